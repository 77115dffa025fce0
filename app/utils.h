// Helpers every subsystem uses. Utils is also the scene's routine runner: delayed calls
// and background routines run on Utils::Instance() and die with its scene.
//
// Sections: time and routines (utils.cpp) · stored lists, numbers, digests (utils_data.cpp)
// · layout and pointer tests (utils_ui.cpp) · downloads and pictures (utils_download.cpp)
// · start-up report (utils_remote_logging.cpp)
#pragma once

#include "app/singleton.h"
#include "engine/core/routine.h"
#include "engine/render/sprite.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace chatgame {

class Utils : public Singleton<Utils> {
 public:
  // ---- time and routines ----
  // Calls `action` after `seconds` of game time; never before the caller returns, even
  // for 0. A scene change drops pending calls (they die with Utils::Instance()).
  static void DelayToExecute(float seconds, std::function<void()> action);
  static engine::RoutineHandle RunRoutine(engine::Routine routine);
  // Seconds since 1970-01-01 UTC with millisecond resolution.
  static double GetUnixTimestampInMilliseconds();
  static std::filesystem::path GetHomeFolderPath();

  // ---- stored lists, numbers, digests ----
  // A list stored under one key as compact JSON text ("[0,3,12]", "[\"小雨\"]", "[]").
  // Element types: int and std::string.
  template <class T>
  static std::vector<T> GetList(std::string_view key);
  template <class T>
  static void SetList(std::string_view key, const std::vector<T>& list);
  // The first run of decimal digits in the text.
  static int GetNumberFromString(std::string_view text);
  // MD5 of the text in ASCII (non-ASCII characters become '?'), 32 upper-case hex digits.
  static std::string CreateMD5(std::string_view text);

  // ---- downloads and pictures ----
  // A picture of the packaged asset folder as a sprite over the whole texture (pivot at the
  // centre, 100 pixels per unit), named after the file without its extension. Null (with an
  // error naming the file) when the file is missing or not a picture.
  static std::shared_ptr<engine::Sprite> GetSpriteFromStreamingAssetsFolder(const std::string& path);
};

}  // namespace chatgame
