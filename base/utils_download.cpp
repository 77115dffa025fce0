// Downloads with endless retries, picture requests, the one-at-a-time picture queue of
// the packaged asset folder, and synchronous picture loads from it.
#include "base/utils.h"

#include "engine/assets/assets.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/net/web_request.h"
#include "engine/platform/platform.h"
#include "engine/render/picture_cache.h"
#include "engine/render/texture.h"

#include <cmath>
#include <cstdint>
#include <filesystem>

namespace chatgame {

std::deque<Utils::QueuedTextureLoad> Utils::m_GetTexturesQueue;

namespace {

// Seconds without any download progress after which a request is given up.
constexpr double kStallSeconds = 15;
constexpr float kDownloadRetrySeconds = 1;
constexpr float kTextureRetrySeconds = 5;

// Waits until the request is done or has made no progress for kStallSeconds (then
// `timedOut` is set). Network time is real time: the stall timer and the retry waits
// ignore the game's time scale.
engine::Routine waitForRequest(const engine::WebRequest& request, bool& timedOut) {
  timedOut = false;
  float lastProgress = 0;
  std::uint64_t lastBytes = 0;
  double stalled = 0;
  while (!request.isDone()) {
    co_await engine::NextFrame();
    if (request.isDone()) break;
    float progress = request.downloadProgress();
    std::uint64_t bytes = request.downloadedBytes();
    if (bytes != lastBytes || std::fabs(progress - lastProgress) > 1e-6f) {
      lastProgress = progress;
      lastBytes = bytes;
      stalled = 0;
    } else {
      stalled += engine::Time::unscaledDeltaTime();
      if (stalled > kStallSeconds) {
        timedOut = true;
        co_return;
      }
    }
  }
}

// "Timeout", the request's error, or "" when it succeeded.
std::string failureOf(const engine::WebRequest& request, bool timedOut) {
  if (timedOut) return "Timeout";
  if (request.result() == engine::WebRequestResult::Success) return {};
  return request.error().empty() ? std::string("Unknown error") : request.error();
}

std::string stemOf(std::string_view pathOrUrl) {
  return std::filesystem::path(std::string(pathOrUrl)).stem().string();
}

// "file://" + the absolute path with every byte outside the unreserved set and "/"
// percent-encoded (file names are often Chinese, and may hold spaces).
std::string fileUrl(const std::filesystem::path& file) {
  std::error_code ec;
  std::filesystem::path absolute = std::filesystem::absolute(file, ec);
  std::string path = (ec ? file : absolute).generic_string();
  static const char* kHex = "0123456789ABCDEF";
  std::string out = "file://";
  for (unsigned char c : path) {
    bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' || c == '~' || c == '/';
    if (plain) {
      out += char(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

// The head of the queue could not be found or read: its callback gets null, on the next
// frame like a real load, and the queue moves on.
engine::Routine deliverNothing(Utils::TextureCallback callback) {
  co_await engine::NextFrame();
  if (callback) callback(nullptr);
}

void startQueueHead();

// Drops loads queued in scenes that are gone, and restarts the head when the routine
// that ran it died (its Utils object went with its scene) or it never started.
void recoverQueue() {
  auto& queue = Utils::m_GetTexturesQueue;
  int serial = engine::SceneManager::loadSerial();
  size_t before = queue.size();
  std::erase_if(queue, [serial](const Utils::QueuedTextureLoad& load) { return load.sceneSerial != serial; });
  if (queue.size() != before)
    engine::log::Warning("Texture queue: dropped {} loads queued in a scene that is gone", before - queue.size());
  if (!queue.empty() && queue.front().alive.expired()) startQueueHead();
}

void startQueueHead() {
  auto& queue = Utils::m_GetTexturesQueue;
  Utils::QueuedTextureLoad& head = queue.front();
  auto token = std::make_shared<int>(0);
  head.alive = token;
  std::string path = head.path;
  std::string name = stemOf(path);

  Utils::TextureCallback onLoaded = [token, name](std::shared_ptr<engine::Texture> texture) {
    auto& q = Utils::m_GetTexturesQueue;
    auto isOurs = [&] { return !q.empty() && q.front().alive.lock() == token; };
    if (!isOurs()) return;  // dropped meanwhile
    if (texture) texture->SetName(name);
    Utils::TextureCallback callback = std::move(q.front().callback);
    if (callback) callback(std::move(texture));
    if (!isOurs()) return;
    q.pop_front();
    if (!q.empty()) startQueueHead();
  };

  Utils* utils = Utils::Instance();
  auto file = engine::assets::Resolve(engine::assets::StreamingAssetsPath(), path);  // logs a refused path
  std::error_code ec;
  if (file && !std::filesystem::is_regular_file(*file, ec)) {
    engine::log::Error("Texture not found in the streaming assets folder: {}", path);
    file = engine::Fail("not found");
  }
  if (!file) {
    utils->StartRoutine(deliverNothing(std::move(onLoaded)));
    return;
  }
  std::string url = engine::platform::IsAndroid() ? file->generic_string() : fileUrl(*file);
  utils->StartRoutine(Utils::GetTextureRoutine(utils, std::move(url), std::move(onLoaded), head.keep));
}

}  // namespace

engine::Routine Utils::DownloadFileRoutine(engine::Component* owner, std::string url, DownloadCallback callback,
                                           std::uint64_t maxBodyBytes) {
  engine::Ref<engine::Component> keeper(owner);
  engine::log::Info("#W# Start download file at: " + url);
  engine::WebRequestOptions options;
  options.maxBodyBytes = maxBodyBytes;
  std::unique_ptr<engine::WebRequest> request = engine::WebRequest::Get(url, options);
  bool timedOut = false;
  engine::Routine wait = waitForRequest(*request, timedOut);
  co_await wait;
  std::string failure = failureOf(*request, timedOut);
  if (!failure.empty()) {
    request.reset();  // a stalled transfer is abandoned now, not kept open during the wait
    engine::log::Error("Download file failed: " + failure + ", retry in 1 secs.");
    co_await engine::WaitForSecondsRealtime(kDownloadRetrySeconds);
    if (engine::Component* runner = keeper.get())
      runner->StartRoutine(DownloadFileRoutine(runner, std::move(url), std::move(callback), maxBodyBytes));
    co_return;
  }
  engine::log::Info("#W# Download finished: " + url);
  if (callback) callback(*request);
}

engine::Routine Utils::GetTextureRoutine(engine::Component* owner, std::string url, TextureCallback callback,
                                         engine::KeepPixels keep) {
  engine::Ref<engine::Component> keeper(owner);
  engine::log::Info("#W# Start get texture at: " + url);
  std::unique_ptr<engine::WebRequest> request = engine::WebRequest::GetTexture(url);
  bool timedOut = false;
  engine::Routine wait = waitForRequest(*request, timedOut);
  co_await wait;
  std::string failure = failureOf(*request, timedOut);
  if (!failure.empty()) {
    request.reset();
    engine::log::Error("Get texture failed: " + failure + ", retry in 5 secs.");
    co_await engine::WaitForSecondsRealtime(kTextureRetrySeconds);
    if (engine::Component* runner = keeper.get())
      runner->StartRoutine(GetTextureRoutine(runner, std::move(url), std::move(callback), keep));
    co_return;
  }
  engine::log::Info("#W# Get texture finished: " + url);
  // Bytes that are not a picture will not become one on a retry: the caller gets null.
  auto texture = engine::Texture::FromBytes(request->bytes(), stemOf(url), keep, url);
  if (!texture) engine::log::Error("Get texture failed: {} is not a picture", url);
  if (callback) callback(std::move(texture));
}

void Utils::EnqueueGetTextureFromStreamingAssetsFolderAsync(const std::string& path, TextureCallback callback,
                                                              engine::KeepPixels keep) {
  recoverQueue();
  m_GetTexturesQueue.push_back({path, std::move(callback), keep, engine::SceneManager::loadSerial(), {}});
  if (m_GetTexturesQueue.size() == 1) startQueueHead();
}

std::shared_ptr<engine::Sprite> Utils::GetSpriteFromStreamingAssetsFolder(const std::string& path,
                                                                          engine::KeepPixels keep) {
  engine::log::Info("#W# Load texture from streaming assets folder: " + path);
  std::string name = stemOf(path);
  std::shared_ptr<engine::Texture> texture;
  if (keep == engine::KeepPixels::No) {
    texture = engine::PictureCache::Streaming(path);  // decoded once, shared by every sprite of it
  } else {
    // A picture whose pixels are read (resized, saved) is its own copy, outside the cache.
    auto bytes = engine::assets::ReadStreamingAsset(path);
    if (!bytes) return nullptr;
    texture = engine::Texture::FromBytes(*bytes, name, keep, path);
  }
  if (!texture) return nullptr;
  auto sprite = engine::Sprite::Create(texture, {}, {0.5f, 0.5f}, 100);
  sprite->SetName(name);
  return sprite;
}

std::shared_ptr<engine::Sprite> Utils::GetThumbnailFromStreamingAssetsFolder(const std::string& path,
                                                                             engine::PixelSize fitIn) {
  auto texture = engine::PictureCache::Streaming(path, fitIn);
  if (!texture) return nullptr;
  auto sprite = engine::Sprite::Create(texture, {}, {0.5f, 0.5f}, 100);
  sprite->SetName(stemOf(path));
  return sprite;
}

}  // namespace chatgame
