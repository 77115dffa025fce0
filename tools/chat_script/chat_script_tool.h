// chatgame-script's command line, callable from tests: compiles chat scripts into level
// graphs, writes the developer bundle, converts graphs into scripts. Returns the exit
// code: 0 done, 1 a script had errors or a file could not be read or written, 2 usage.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace chat_script {

int RunChatScriptTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace chat_script
