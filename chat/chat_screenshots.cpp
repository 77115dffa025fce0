/*
 * Saves labelled screenshots into one folder held, with a use count per label, in a function-local
 * static. Setting the folder restarts the counts, and an empty path turns capturing off.
 */
#include "chat/chat_screenshots.h"

#include "engine/core/log.h"
#include "engine/render/display.h"

#include <map>
#include <string>
#include <system_error>

namespace chatgame {

namespace {
struct Folder {
  std::filesystem::path path;
  std::map<std::string, int, std::less<>> used;
};
Folder& folder() {
  static Folder f;
  return f;
}
}  // namespace

void SetChatScreenshotFolder(const std::filesystem::path& path) {
  folder().path = path;
  folder().used.clear();
}

bool CaptureChatScreenshot(std::string_view label) {
  Folder& f = folder();
  if (f.path.empty()) return false;
  std::error_code error;
  std::filesystem::create_directories(f.path, error);
  // The first "intro" gives intro.png, the second intro_2.png; a failed save uses up its number
  // too.
  int n = ++f.used[std::string(label)];
  std::string name = std::string(label) + (n > 1 ? "_" + std::to_string(n) : std::string()) + ".png";
  bool saved = engine::render::Display::SaveScreenshot(f.path / name);
  if (saved) engine::log::Info("Screenshot: {}", (f.path / name).string());
  return saved;
}

}  // namespace chatgame
