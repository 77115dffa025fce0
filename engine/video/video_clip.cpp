/*
 * Makes clips through one factory that names each by its file stem; the streaming-asset route
 * resolves its path first and returns null when that fails.
 */
#include "engine/video/video_clip.h"

#include "engine/assets/assets.h"

namespace engine {

std::shared_ptr<VideoClip> VideoClip::FromFile(const std::filesystem::path& file) {
  return std::shared_ptr<VideoClip>(new VideoClip(file.stem().string(), file));
}

std::shared_ptr<VideoClip> VideoClip::FromStreamingAsset(std::string_view relative) {
  auto path = assets::Resolve(assets::StreamingAssetsPath(), relative);
  if (!path) return nullptr;  // Resolve logged the path
  return FromFile(*path);
}

}  // namespace engine
