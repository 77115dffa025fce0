// A problem found in the content: which file, where in it, and what. The game logs them;
// the content validator prints them as "file:where: message".
#pragma once

#include <functional>
#include <string>

namespace chatgame {

struct ContentIssue {
  std::string file;   // relative to the assets root, e.g. "Resources/Data/level_data.json"
  std::string where;  // a node id, a record like "friendDatas[2]", or empty
  std::string message;
};

using ContentIssueSink = std::function<void(const ContentIssue&)>;

std::string FormatContentIssue(const ContentIssue& issue);
// The game's sink: each issue becomes an error line of the log.
void LogContentIssue(const ContentIssue& issue);

}  // namespace chatgame
