// The per-chat table of `chatgame-script --stats`: what a player meets on the successful
// runs of each chat, one Markdown row per script and a total.
#pragma once

#include "tools/chat_script/story_walk.h"

#include <string>
#include <vector>

namespace chat_script {

struct StoryRow {
  std::string name;  // the script's asset name
  StoryWalk walk;
};

std::string FormatStoryTable(const std::vector<StoryRow>& rows);

}  // namespace chat_script
