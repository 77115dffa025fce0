// A video file the player can play: a name and where the file is. Nothing is read until
// it plays, so making a clip is free and never fails on a bad file (playing it reports).
//
//   auto clip = engine::VideoClip::FromStreamingAsset("Videos/intro.mp4");  // null if it leaves the root
//   player->SetClip(clip);
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class VideoClip {
 public:
  // Named after the file name without extension.
  static std::shared_ptr<VideoClip> FromFile(const std::filesystem::path& file);
  // A path under the streaming-assets folder; null (logged) when it tries to leave it.
  static std::shared_ptr<VideoClip> FromStreamingAsset(std::string_view relative);

  const std::string& name() const { return m_Name; }
  const std::filesystem::path& path() const { return m_Path; }

 private:
  VideoClip(std::string name, std::filesystem::path path) : m_Name(std::move(name)), m_Path(std::move(path)) {}
  std::string m_Name;
  std::filesystem::path m_Path;
};

}  // namespace engine
