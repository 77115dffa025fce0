/*
 * Examines the generated content under one root, so that names used by authored content can be
 * checked against it. The constructor decides once whether generated content is there, collects
 * the sprite names and checks each sheet against its texture. The later questions about pictures,
 * sounds and files go to the disk, and only picture results are remembered.
 */
#include "data/shipped_assets.h"

#include "engine/assets/assets.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/texture.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>


namespace chatgame {

namespace fs = std::filesystem;

ShippedAssets::ShippedAssets(fs::path root, const ContentIssueSink& sink) : m_Root(std::move(root)) {
  std::error_code ec;
  // Either folder alone counts as generated content, and each missing sheet is then reported by
  // itself below. The error code makes a failed lookup read as false instead of throwing.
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
    // The end iterator stands both for a document that is no object and for one without "sprites",
    // so one test below covers the two cases.
    auto sprites = doc.is_object() ? doc.find("sprites") : doc.end();
    if (doc.is_discarded() || sprites == doc.end() || !sprites->is_array()) {
      sink({file, "", "not a sprite sheet description (an object with a \"sprites\" list)"});
      continue;
    }
    // Names are collected before the texture is checked, so a sheet with a broken picture still
    // answers HasSprite and causes one report instead of one for each sprite used.
    for (const auto& sprite : *sprites)
      if (sprite.is_object() && sprite.contains("name") && sprite["name"].is_string())
        m_Sprites.insert(sprite["name"].get<std::string>());
    CheckSheet(file, doc, sink);
  }
}

void ShippedAssets::CheckSheet(const std::string& file, const nlohmann::json& doc, const ContentIssueSink& sink) {
  auto textureName = doc.find("texture");
  if (textureName == doc.end() || !textureName->is_string()) {
    sink({file, "", "the sheet names no \"texture\""});
    return;
  }
  std::string texture = "Resources/Atlas/" + textureName->get<std::string>();
  auto path = engine::assets::Resolve(m_Root / "Resources" / "Atlas", textureName->get<std::string>());
  // A texture name that Resolve refuses becomes a failed read, and so ends in the same report as a
  // missing or damaged file.
  auto bytes = path ? engine::assets::ReadBytes(*path) : engine::Result<std::vector<uint8_t>>(engine::Fail("refused"));
  std::shared_ptr<engine::Texture> picture =
      bytes ? engine::Texture::FromBytes(*bytes, texture, engine::KeepPixels::No, texture) : nullptr;
  if (!picture) {
    sink({file, "", fmt::format("its texture {} cannot be read or decoded", texture)});
    return;
  }
  int index = 0;
  for (const auto& sprite : doc["sprites"]) {
    // Counted before the skip, so the number is the entry's place in the list: after a first entry
    // that is no object, an unnamed second one is "sprite #2".
    ++index;
    if (!sprite.is_object()) continue;
    std::string where = sprite.contains("name") && sprite["name"].is_string() ? sprite["name"].get<std::string>()
                                                                              : fmt::format("sprite #{}", index);
    auto number = [&](const char* key) -> std::optional<double> {
      auto it = sprite.find(key);
      if (it == sprite.end() || !it->is_number()) return std::nullopt;
      return it->get<double>();
    };
    auto x = number("x"), y = number("y"), w = number("w"), h = number("h");
    // The far edge may touch the border: in a texture 1024 wide, x 1000 with w 24 passes and w 25
    // is reported. A missing or non-numeric value is reported as well, shown as -1 for x or y and
    // 0 for w or h.
    if (!x || !y || !w || !h || *x < 0 || *y < 0 || *w <= 0 || *h <= 0 || *x + *w > picture->width() ||
        *y + *h > picture->height())
      sink({file, where,
            fmt::format("the rectangle ({}, {}, {}, {}) lies outside its {}x{} texture", x.value_or(-1), y.value_or(-1),
                        w.value_or(0), h.value_or(0), picture->width(), picture->height())});
    // "ppu" may be left out; when present but not a number it reads as 0 and is reported.
    if (sprite.contains("ppu") && !(number("ppu").value_or(0) > 0))
      sink({file, where, "pixels per unit (\"ppu\") must be a number above 0"});
  }
}

std::string ShippedAssets::PictureProblem(std::string_view relative) const {
  if (!m_Generated) return {};
  auto path = engine::assets::Resolve(m_Root / "StreamingAssets", relative);
  if (!path) return "is not a path inside StreamingAssets";
  // Good pictures are remembered too, as an empty text, so a path asked for again is not decoded
  // again.
  if (auto known = m_Pictures.find(std::string(relative)); known != m_Pictures.end()) return known->second;
  auto bytes = engine::assets::ReadBytes(*path);
  std::string why;
  if (!bytes) why = "cannot be read";
  else if (!engine::Texture::FromBytes(*bytes, std::string(relative), engine::KeepPixels::No, path->string()))
    why = "is not a picture that can be decoded (or is larger than a picture may be)";
  m_Pictures.emplace(std::string(relative), why);
  return why;
}

std::string ShippedAssets::SoundProblem(std::string_view name) const {
  if (!m_Generated) return {};
  auto base = engine::assets::Resolve(m_Root / "Resources" / "Audio", name);
  if (!base) return "is not a name inside Resources/Audio";
  std::error_code ec;
  // The first extension that exists decides: a damaged .wav is reported even when a good .ogg of
  // the same name lies beside it.
  for (const char* ext : {".wav", ".ogg", ".mp3"}) {
    fs::path candidate = *base;
    // Appends to the name; replace_extension would turn "door.open" into "door.wav" instead of
    // "door.open.wav".
    candidate += ext;
    if (!fs::is_regular_file(candidate, ec)) continue;
    if (!engine::AudioClip::LoadFromFile(candidate, false))
      return fmt::format("sound file {} cannot be decoded", candidate.filename().string());
    return {};
  }
  return "sound file (.wav, .ogg or .mp3) does not exist";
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

// Asks the disk even when nothing has been generated, unlike the lookups above.
bool ShippedAssets::HasResource(std::string_view path) const {
  auto base = engine::assets::Resolve(m_Root / "Resources", path);
  if (!base) return false;
  std::error_code ec;
  // The empty extension comes last and matches a path that already carries its own.
  for (const char* ext : {".json", ".txt", ".bytes", ""}) {
    fs::path candidate = *base;
    candidate += ext;
    if (fs::is_regular_file(candidate, ec)) return true;
  }
  return false;
}

}  // namespace chatgame
