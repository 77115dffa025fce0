// chatgame-server: the game's web service and its operator commands (see operator_cli.h).
#include "server/operator_cli.h"

#include <spdlog/spdlog.h>

#include <iostream>

int main(int argc, char** argv) {
  spdlog::set_pattern("[%Y-%m-%d %H:%M:%S.%e] [%l] %v");
  std::vector<std::string> args(argv + 1, argv + argc);
  return chatgame::server::RunOperatorCommand(args, std::cout, std::cerr);
}
