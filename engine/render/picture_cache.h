// Pictures by file, decoded once and kept while the byte budget allows: the same avatar or
// wallpaper asked for again is the same texture, not another decode and upload. Pictures
// nobody else holds go first, least recently used first; a picture still held (on screen)
// is never dropped. A picture larger than the budget allows for one entry is still given
// out, but not kept (logged once per file).
//
//   auto texture = engine::PictureCache::Streaming("Avatars/3.png");   // null + error line when bad
//   auto sprite = engine::Sprite::Create(texture);
#pragma once

#include "engine/render/texture.h"

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string_view>

namespace engine {

class PictureCache {
 public:
  // A picture under the streaming assets folder (a relative path that stays inside it).
  // With `fitIn`, one decoded into at most that size (a thumbnail), kept apart from the
  // full picture.
  static std::shared_ptr<Texture> Streaming(std::string_view relative, PixelSize fitIn = {});
  // A picture file by path.
  static std::shared_ptr<Texture> File(const std::filesystem::path& file, PixelSize fitIn = {});

  // Decoded bytes the cache may keep (default 24 MiB: a few full-screen wallpapers and
  // every avatar); one picture may take half of it.
  static void SetBudget(size_t bytes);
  static size_t budget();
  static size_t bytes();
  static size_t count();
  // Pictures made from files so far (each decodes once, when first drawn; one served
  // from the cache makes nothing).
  static long long decodes();
  static void Clear();
};

}  // namespace engine
