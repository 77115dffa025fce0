// The story rules a shipped chat keeps, beyond holding together (script_checker.h): its
// choices matter and its guesses are fair. Checked by `chatgame-script --story` (the build
// passes it) and written down in assets/README.md:
// - at least two messages where only one reply can still win, and neither button is that
//   reply at more than 60 % of them;
// - at least two success endings with different result texts;
// - at least one failure a reply leads to (not only a wrong guess);
// - a line marked @clue on every way to a picture guess, after the guess before it;
// - no result card that repeats the bubble just before it.
#pragma once

#include "tools/chat_script/diagnostic.h"
#include "tools/chat_script/script_compiler.h"
#include "tools/chat_script/story_walk.h"

#include <string>
#include <string_view>

namespace chat_script {

inline constexpr int kMaxWinnerShare = 60;   // % of the deciding messages one button may win
inline constexpr size_t kRepeatRun = 6;      // characters in a row that make a result card a repeat

Diagnostics CheckStoryRules(const CompileOutput& compiled, const StoryWalk& walk, const std::string& file);

// The longest run of characters two texts share, punctuation and spaces left out.
size_t SharedRun(std::string_view a, std::string_view b);

}  // namespace chat_script
