// What the generated content holds, for the validator: the sprite names of the three
// atlases, and which pictures, wallpapers, avatars and sounds exist as files.
#pragma once

#include "data/content_issue.h"

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>

namespace chatgame {

class ShippedAssets {
 public:
  // Reads Resources/Atlas/{main,result_photos,avatar}_atlas.json under `root`; a missing
  // or unreadable sheet is reported. Before the generator has run (no Resources/Atlas
  // and no StreamingAssets folder) that one fact is reported and every Has* answers
  // true, so the authored content can still be checked on its own.
  ShippedAssets(std::filesystem::path root, const ContentIssueSink& sink);

  bool generated() const { return m_Generated; }
  bool HasSprite(std::string_view name) const { return !m_Generated || m_Sprites.count(std::string(name)) > 0; }
  // A file under StreamingAssets ("Pictures/猫咪.jpg").
  bool HasStreamingFile(std::string_view relative) const;
  // Resources/Audio/<name> as .wav, .ogg or .mp3.
  bool HasSound(std::string_view name) const;
  bool HasResource(std::string_view path) const;  // a text resource, any of its extensions
  // Empty when the picture under StreamingAssets decodes, else why not ("cannot be decoded").
  std::string PictureProblem(std::string_view relative) const;
  // Empty when the sound Resources/Audio/<name> decodes, else why not.
  std::string SoundProblem(std::string_view name) const;

 private:
  std::filesystem::path m_Root;
  bool m_Generated = true;
  std::set<std::string> m_Sprites;
  mutable std::map<std::string, std::string> m_Pictures;  // relative path → problem ("" when fine)
  // Each atlas texture decoded once, and its sprites' rectangles and sizes checked.
  void CheckSheet(const std::string& file, const nlohmann::json& doc, const ContentIssueSink& sink);
};

}  // namespace chatgame
