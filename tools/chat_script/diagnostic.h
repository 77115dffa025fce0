// One problem of a script, as an editor jumps to it: "file:line: message".
#pragma once

#include <string>
#include <vector>

namespace chat_script {

struct Diagnostic {
  std::string file;
  int line = 1;
  std::string message;

  std::string ToString() const { return file + ":" + std::to_string(line) + ": " + message; }
  bool operator==(const Diagnostic&) const = default;
};

using Diagnostics = std::vector<Diagnostic>;

}  // namespace chat_script
