#include "data/shipped_assets.h"

#include "engine/assets/assets.h"

#include <nlohmann/json.hpp>


namespace chatgame {

namespace fs = std::filesystem;

ShippedAssets::ShippedAssets(fs::path root, const ContentIssueSink& sink) : m_Root(std::move(root)) {
  std::error_code ec;
  if (!fs::is_directory(m_Root / "Resources" / "Atlas", ec) && !fs::is_directory(m_Root / "StreamingAssets", ec)) {
    m_Generated = false;
    sink({"StreamingAssets", "", "the generated pictures, sprites and sounds are missing (run the content generator); "
                                 "only the authored content was checked"});
    return;
  }
  for (const char* sheet : {"main_atlas", "result_photos_atlas", "avatar_atlas"}) {
    std::string file = std::string("Resources/Atlas/") + sheet + ".json";
    auto text = engine::assets::ReadText(m_Root / file);
    if (!text) {
      sink({file, "", "sprite sheet not found or unreadable (is the content generated?)"});
      continue;
    }
    nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
    auto sprites = doc.is_object() ? doc.find("sprites") : doc.end();
    if (doc.is_discarded() || sprites == doc.end() || !sprites->is_array()) {
      sink({file, "", "not a sprite sheet description (an object with a \"sprites\" list)"});
      continue;
    }
    for (const auto& sprite : *sprites)
      if (sprite.is_object() && sprite.contains("name") && sprite["name"].is_string())
        m_Sprites.insert(sprite["name"].get<std::string>());
  }
}

bool ShippedAssets::HasStreamingFile(std::string_view relative) const {
  if (!m_Generated) return true;
  auto path = engine::assets::Resolve(m_Root / "StreamingAssets", relative);
  std::error_code ec;
  return path && fs::is_regular_file(*path, ec);
}

bool ShippedAssets::HasSound(std::string_view name) const {
  if (!m_Generated) return true;
  auto base = engine::assets::Resolve(m_Root / "Resources" / "Audio", name);
  if (!base) return false;
  std::error_code ec;
  for (const char* ext : {".wav", ".ogg", ".mp3"}) {
    fs::path candidate = *base;
    candidate += ext;
    if (fs::is_regular_file(candidate, ec)) return true;
  }
  return false;
}

bool ShippedAssets::HasResource(std::string_view path) const {
  auto base = engine::assets::Resolve(m_Root / "Resources", path);
  if (!base) return false;
  std::error_code ec;
  for (const char* ext : {".json", ".txt", ".bytes", ""}) {
    fs::path candidate = *base;
    candidate += ext;
    if (fs::is_regular_file(candidate, ec)) return true;
  }
  return false;
}

}  // namespace chatgame
