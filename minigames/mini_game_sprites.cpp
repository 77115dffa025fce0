/*
 * Keeps loaded sprite sheets in a map by sheet name and finds single sprites in them, emptying the
 * map when the renderer generation differs from the one seen at the previous call.
 */
#include "minigames/mini_game_sprites.h"

#include "engine/core/log.h"
#include "engine/render/sprite_sheet.h"
#include "engine/render/texture.h"

#include <map>
#include <string>
#include <vector>

namespace chatgame {

namespace {
// The transparent std::less<> lets find take a string_view without building a std::string for each
// lookup.
std::map<std::string, std::vector<std::shared_ptr<engine::Sprite>>, std::less<>>& sheets() {
  static std::map<std::string, std::vector<std::shared_ptr<engine::Sprite>>, std::less<>> loaded;
  return loaded;
}
}  // namespace

std::shared_ptr<engine::Sprite> MiniGameSprites::Get(std::string_view sheet, std::string_view name) {
  // Uploaded pictures belong to one renderer: a new display loads the sheets again.
  static unsigned generation = 0;
  if (generation != engine::render::RendererGeneration()) {
    sheets().clear();
    generation = engine::render::RendererGeneration();
  }
  auto it = sheets().find(sheet);
  if (it == sheets().end()) {
    auto sprites = engine::SpriteSheet::LoadResource(sheet);
    if (sprites.empty()) engine::log::Error("Sprite sheet {} has no sprites", sheet);
    // An empty sheet is stored too, so its error is logged once per load and not at each request.
    it = sheets().emplace(std::string(sheet), std::move(sprites)).first;
  }
  return engine::FindSprite(it->second, name);
}

void MiniGameSprites::Clear() { sheets().clear(); }

}  // namespace chatgame
