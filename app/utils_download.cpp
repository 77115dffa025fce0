// Downloads and pictures of the packaged asset folder.
#include "app/utils.h"

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/render/texture.h"

#include <filesystem>

namespace chatgame {

// Both early returns keep a null from reaching Sprite::Create: one for unread bytes, one for bytes
// that give no texture. Texture and sprite share the file's stem, so "Pics/cat.png" gives "cat"
// for both.
std::shared_ptr<engine::Sprite> Utils::GetSpriteFromStreamingAssetsFolder(const std::string& path) {
  engine::log::Info("#W# Load texture from streaming assets folder: " + path);
  auto bytes = engine::assets::ReadStreamingAsset(path);
  if (!bytes) return nullptr;
  std::string name = std::filesystem::path(path).stem().string();
  auto texture = engine::Texture::FromBytes(*bytes, name, engine::KeepPixels::No, path);
  if (!texture) return nullptr;
  auto sprite = engine::Sprite::Create(texture, {}, {0.5f, 0.5f}, 100);
  sprite->SetName(name);
  return sprite;
}

}  // namespace chatgame
