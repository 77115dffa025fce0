// Sprite sheet loading: every problem is logged with the file (and sprite) it is about.
#include "engine/render/sprite_sheet.h"

#include "engine/assets/assets.h"
#include "engine/core/log.h"

#include <nlohmann/json.hpp>

namespace engine {

// Faults in the sheet itself end with an empty list; a fault in one sprite skips that sprite or
// falls back to a default. The texture comes before the sprites because their rects are checked
// against its size.
std::vector<std::shared_ptr<Sprite>> SpriteSheet::Parse(std::string_view text, const std::filesystem::path& folder,
                                                        std::string_view where) {
  std::vector<std::shared_ptr<Sprite>> out;
  // With exceptions off, bad JSON comes back as a discarded value instead of throwing.
  nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    log::Error("Sprite sheet {} is not valid JSON", where);
    return out;
  }
  if (!doc.contains("texture") || !doc["texture"].is_string()) {
    log::Error("Sprite sheet {} names no \"texture\"", where);
    return out;
  }
  auto texturePath = assets::Resolve(folder, doc["texture"].get<std::string>());
  if (!texturePath) return out;  // Resolve logged the refusal
  // Decoded when first drawn (a sheet that is never shown costs its size only), and kept on
  // the renderer alone: the greyed copy and pixel reads decode the file again.
  auto texture = Texture::FromFileDeferred(*texturePath);
  if (!texture) {
    log::Error("Sprite sheet {}: its texture {} could not be loaded", where, texturePath->string());
    return out;
  }
  if (!doc.contains("sprites") || !doc["sprites"].is_array()) {
    log::Error("Sprite sheet {} has no \"sprites\" list", where);
    return out;
  }
  int index = 0;
  for (const auto& s : doc["sprites"]) {
    // Counted before any check, so error lines number sprites from 1 and include the refused ones.
    ++index;
    // A missing key and a value that is not a number both give the fallback.
    auto num = [&](const char* key, float fallback) {
      return s.contains(key) && s[key].is_number() ? s[key].get<float>() : fallback;
    };
    if (!s.is_object() || !s.contains("name") || !s["name"].is_string()) {
      log::Error("Sprite sheet {}: sprite #{} has no name", where, index);
      continue;
    }
    std::string name = s["name"].get<std::string>();
    // The fallbacks are invalid on purpose: leaving out x, y, w or h fails the check below. In a
    // 1024-pixel-wide texture, x 928 with w 96 ends exactly at the edge and passes; x 960 is
    // refused.
    Rect r(num("x", -1), num("y", -1), num("w", 0), num("h", 0));
    if (r.x < 0 || r.y < 0 || r.width <= 0 || r.height <= 0 || r.xMax() > float(texture->width()) ||
        r.yMax() > float(texture->height())) {
      log::Error("Sprite sheet {}: sprite '{}' rect ({}, {}, {}, {}) lies outside its {}x{} texture", where, name, r.x, r.y,
                 r.width, r.height, texture->width(), texture->height());
      continue;
    }
    Vec2 pivot{0.5f, 0.5f};
    // Anything but two numbers leaves the pivot at the centre, without a log line.
    if (s.contains("pivot") && s["pivot"].is_array() && s["pivot"].size() == 2 && s["pivot"][0].is_number() &&
        s["pivot"][1].is_number())
      pivot = {s["pivot"][0].get<float>(), s["pivot"][1].get<float>()};
    SpriteBorder border;
    if (s.contains("border")) {
      const auto& b = s["border"];
      if (b.is_array() && b.size() == 4 && b[0].is_number() && b[1].is_number() && b[2].is_number() && b[3].is_number()) {
        border = {b[0].get<float>(), b[1].get<float>(), b[2].get<float>(), b[3].get<float>()};
        // Opposite borders may meet but not overlap: 28 + 28 fits in a width of 96, while 50 + 50
        // drops the whole border.
        if (border.left + border.right > r.width || border.bottom + border.top > r.height) {
          log::Warning("Sprite sheet {}: sprite '{}' border is wider than the sprite; it is ignored", where, name);
          border = {};
        }
      } else {
        log::Warning("Sprite sheet {}: sprite '{}' border is not four numbers; it is ignored", where, name);
      }
    }
    float ppu = num("ppu", 100);
    if (!(ppu > 0)) {
      // A world size divides by it: 0 or less would make the sprite infinite or mirrored.
      log::Warning("Sprite sheet {}: sprite '{}' has pixels per unit {}; 100 is used", where, name, ppu);
      ppu = 100;
    }
    // Each sprite shares the one texture, which lives as long as any of them. An empty name passes
    // the check above, and Create then uses the texture's name.
    out.push_back(Sprite::Create(texture, r, pivot, ppu, border, name));
  }
  return out;
}

// The sheet's own folder is passed on, so the texture name is resolved beside the JSON. Text that
// can't be read gives an empty list.
std::vector<std::shared_ptr<Sprite>> SpriteSheet::Load(const std::filesystem::path& jsonFile) {
  auto text = assets::ReadText(jsonFile);
  if (!text) return {};
  return Parse(*text, jsonFile.parent_path(), jsonFile.string());
}

// Only finds the file; an empty result can mean a missing sheet or any failure in Load.
std::vector<std::shared_ptr<Sprite>> SpriteSheet::LoadResource(std::string_view path) {
  auto file = assets::FindResource(path, {".json"});
  if (!file) {
    log::Error("Sprite sheet {} not found in the resources", path);
    return {};
  }
  return Load(*file);
}

// A linear search that skips null entries. Parse accepts duplicate names, and the earliest in
// sheet order wins.
std::shared_ptr<Sprite> FindSprite(const std::vector<std::shared_ptr<Sprite>>& sprites, std::string_view name) {
  for (auto& s : sprites)
    if (s && s->name() == name) return s;
  return nullptr;
}

}  // namespace engine
