// Helpers every subsystem uses. Utils is also the scene's routine runner: delayed calls
// and background routines run on Utils::Instance() and die with its scene.
//
// Sections: time and routines (utils.cpp) · stored lists, numbers, digests (utils_data.cpp)
// · layout and pointer tests (utils_ui.cpp) · downloads and pictures (utils_download.cpp)
// · start-up report (utils_remote_logging.cpp)
#pragma once

#include "base/singleton.h"
#include "engine/core/routine.h"
#include "engine/render/sprite.h"

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
class Transform;
class WebRequest;
struct RaycastResult;
}  // namespace engine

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
  // The same, but a stored value that is not a JSON array gives nullopt (logged), so a
  // caller about to write the list back can keep what it could not read.
  template <class T>
  static std::optional<std::vector<T>> TryGetList(std::string_view key);
  template <class T>
  static void SetList(std::string_view key, const std::vector<T>& list);
  // The first run of decimal digits in the text.
  static int GetNumberFromString(std::string_view text);
  // MD5 of the text in ASCII (non-ASCII characters become '?'), 32 upper-case hex digits.
  static std::string CreateMD5(std::string_view text);

  // ---- layout and pointer tests ----
  // Lays the object's layout groups out now and updates every canvas (sizes and scroll
  // extents are right in the same frame).
  static void UpdateLayout(engine::GameObject* object);
  static void UpdateLayout(engine::Transform* transform);
  // Destroys every child of the transform (gone at the end of the frame).
  static void DestoryChildren(engine::Transform* transform);
  // Whether touch 0 hits the object on the "UICanvas" canvas; false without a touch.
  static bool IsPointerClickOnObject(const engine::GameObject* object);
  // The hit list IsPointerClickOnObject reuses.
  static std::vector<engine::RaycastResult> m_RaycastResults;

  // ---- downloads and pictures ----
  using DownloadCallback = std::function<void(const engine::WebRequest&)>;
  // Null only when the bytes arrived but are not a picture (never retried).
  using TextureCallback = std::function<void(std::shared_ptr<engine::Texture>)>;
  // GETs the URL until it succeeds: a stall of 15 s without progress, a network error, an
  // error status or a body over `maxBodyBytes` (0: the engine's limit for a download) logs
  // "Download file failed: ..., retry in 1 secs." and a fresh routine starts on `owner` 1 s
  // later. Run it on `owner`: owner->StartRoutine(DownloadFileRoutine(owner, ...)).
  static engine::Routine DownloadFileRoutine(engine::Component* owner, std::string url, DownloadCallback callback,
                                             std::uint64_t maxBodyBytes = 0);
  // The same for a picture, retried every 5 s; the callback gets the decoded texture.
  static engine::Routine GetTextureRoutine(engine::Component* owner, std::string url, TextureCallback callback,
                                           engine::KeepPixels keep = engine::KeepPixels::No);
  // Loads a picture of the packaged asset folder through a queue that runs one load at a
  // time, callbacks in the order queued; the texture is named after the file without its
  // extension. A missing file, a path leaving the folder or bad bytes give an error line
  // and a null texture in turn. Loads queued in a scene that is gone are dropped (their
  // callers went with it); a load queued in the new scene restarts the queue.
  // With KeepPixels::Yes the texture keeps its CPU copy (to resize or save it).
  static void EnqueueGetTextureFromStreamingAssetsFolderAsync(const std::string& path, TextureCallback callback,
                                                              engine::KeepPixels keep = engine::KeepPixels::No);
  struct QueuedTextureLoad {
    std::string path;
    TextureCallback callback;
    engine::KeepPixels keep = engine::KeepPixels::No;
    int sceneSerial = 0;         // the scene load it was queued in
    std::weak_ptr<void> alive;   // held by the routine loading it; expires if that dies
  };
  static std::deque<QueuedTextureLoad> m_GetTexturesQueue;

  // A picture of the packaged asset folder as a sprite over the whole texture (pivot at the
  // centre, 100 pixels per unit), named after the file without its extension. Null (with an
  // error naming the file) when the file is missing or not a picture.
  static std::shared_ptr<engine::Sprite> GetSpriteFromStreamingAssetsFolder(
      const std::string& path, engine::KeepPixels keep = engine::KeepPixels::No);
  // The same picture decoded into at most `fitIn` pixels, for one shown small.
  static std::shared_ptr<engine::Sprite> GetThumbnailFromStreamingAssetsFolder(const std::string& path,
                                                                               engine::PixelSize fitIn);

  // ---- start-up report ----
  // Posts "version", "deviceid", "app", "platform" to "/log.php" of the web service once;
  // the answer is ignored and nothing is retried (a post unanswered for 60 s is given up).
  // Without a service address: one info line. Run it on an object that outlives the
  // loading scene (Main does), or a slow answer dies with the scene.
  static engine::Routine RemoteLogging();
  // The web service's base address: the stored string "WebServiceBaseUrl", else the
  // environment variable CHATGAME_SERVICE_URL; "" when neither is set (the game runs
  // offline) or when it is unusable (logged): only https, or http to this machine.
  static std::string GetWebServiceBaseUrl();
};

}  // namespace chatgame
