// The chatgame-server command line: the service itself, and the operator's commands on the
// same database. A running service sees a changed setting on its next request.
//
//   chatgame-server serve [--port N] [--bind ADDR] [--db FILE]
//   chatgame-server set KEY VALUE [--db FILE]     VALUE is JSON when it parses, else text
//   chatgame-server unset KEY [--db FILE]
//   chatgame-server get [KEY] [--db FILE]
//   chatgame-server reports --since TIME [--db FILE]
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace chatgame::server {

// Runs one command line (without the program name); returns the exit code: 0 done,
// 1 failed, 2 not understood. `serve` returns when it receives SIGINT or SIGTERM.
int RunOperatorCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace chatgame::server
