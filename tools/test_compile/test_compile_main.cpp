// chatgame-test-compile: personality tests from their source into the game's data files.
// See tools/README.md.
#include "tools/test_compile/test_compiler.h"

#include <iostream>

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  return test_compile::RunTestCompileTool(args, std::cout, std::cerr);
}
