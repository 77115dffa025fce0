// Screenshots of the chat's moments for scripted runs (--screenshots DIR): the intro, the
// first reply buttons, a picture message and the result panel. Off unless a folder is set.
#pragma once

#include <filesystem>
#include <string_view>

namespace chatgame {

void SetChatScreenshotFolder(const std::filesystem::path& folder);
// Saves <folder>/<label>.png (a number is added when the label was used before). False
// when no folder is set or saving failed.
bool CaptureChatScreenshot(std::string_view label);

}  // namespace chatgame
