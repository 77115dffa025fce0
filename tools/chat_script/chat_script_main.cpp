// chatgame-script: compiles chat scripts into the level graphs the game loads, writes the
// developer bundle, converts level graphs into scripts. See tools/README.md.
#include "tools/chat_script/chat_script_tool.h"

#include <iostream>

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  return chat_script::RunChatScriptTool(args, std::cout, std::cerr);
}
