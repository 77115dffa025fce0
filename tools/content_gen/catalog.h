// The art and sound catalog (Resources/Art/catalog.json), read and checked once.
// Every entry that survives reading is drawable: bad names are dropped, unknown
// motifs, styles and recipes are kept with a neutral fallback and a warning.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tools/content_gen/color.h"
#include "tools/content_gen/portrait_look.h"

namespace content_gen {

struct PortraitEntry {
  std::string name;
  Rgba color;
  std::string initial;
  std::string motif;  // empty = initial only; unknown names were reset to empty
  PortraitTraits traits;
  // Whose face this is: the name, or with "sameAs" the other entry's (one person
  // under two names, e.g. a nickname).
  std::string seedName;

  const std::string& FaceSeed() const { return seedName.empty() ? name : seedName; }
};

struct PictureEntry {
  std::string name;
  std::string motif;  // empty = neutral fallback drawing
  std::string palette;
};

struct PhotoEntry {
  std::string name;
  std::vector<std::string> members;
  std::string scene;  // empty = plain backdrop
};

struct ClassIconEntry {
  std::string name;
  std::string motif;
  Rgba color;
};

struct AvatarEntry {
  int id = 0;
  Rgba color;
  std::string initial;
  std::string motif;
  PortraitTraits traits;
};

struct WallpaperEntry {
  int id = 0;
  std::string style;
  std::vector<Rgba> colors;  // always 2 or 3
};

struct SoundEntry {
  std::string name;
  std::string recipe;
};

// A short clip (StreamingAssets/Videos/<name>.mp4) drawn and scored by a recipe.
struct VideoEntry {
  std::string name;
  std::string recipe;
};

// One animated character of a "characters" skeleton: its animations are named
// prefix + "_stand", "_hongdian_1", … ; `look` picks the animal, `color` its fur.
struct CharacterEntry {
  std::string prefix;
  std::string look;
  std::optional<Rgba> color;  // none: the look's own
};

struct SkeletonEntry {
  std::string name;  // Resources/Skeletons/<name>.json, sheet Atlas/skeleton_<name>
  std::string rig;   // "slot_machine" or "characters"
  std::vector<CharacterEntry> characters;
};

// One look of a mini-game's preset (the needle game: the disc's motif and colour).
struct MiniGameSkinEntry {
  std::string key;    // the preset's key, "1", "2", ...
  std::string motif;  // known per game (MiniGameMotifNames)
  Rgba color;
  Rgba accent;        // the pieces' colour (the needle game's needles); `color` when not given
};

// A mini-game's own sprite sheet (Resources/Atlas/minigame_<name>), painted from its skins.
struct MiniGameArtEntry {
  std::string name;  // the game: "needle"
  std::vector<MiniGameSkinEntry> skins;
};

struct Catalog {
  std::vector<PortraitEntry> portraits;
  std::vector<PictureEntry> pictures;
  std::vector<PhotoEntry> photos;
  std::vector<ClassIconEntry> classIcons;
  std::vector<AvatarEntry> avatars;
  std::vector<WallpaperEntry> wallpapers;
  std::vector<SoundEntry> sounds;
  std::vector<SoundEntry> music;
  std::vector<VideoEntry> videos;  // optional section
  std::vector<SkeletonEntry> skeletons;
  std::vector<MiniGameArtEntry> miniGames;  // optional section

  const PortraitEntry* FindPortrait(const std::string& name) const;
};

struct CatalogReadResult {
  bool readable = false;  // false: the file is missing or not a JSON object
  Catalog catalog;
  int errors = 0;
  int warnings = 0;
};

CatalogReadResult ReadCatalog(const std::filesystem::path& path);

// Names become file names: refused when empty, too long, or holding "/", "\",
// ".." or control characters. Returns why, or an empty string when the name is fine.
std::string WhyNameIsUnsafe(const std::string& name);

// Known recipe vocabularies (the README lists the same).
const std::vector<std::string>& PictureMotifNames();
const std::vector<std::string>& PortraitMotifNames();
const std::vector<std::string>& PaletteNames();
const std::vector<std::string>& SceneNames();
const std::vector<std::string>& WallpaperStyleNames();
const std::vector<std::string>& SoundRecipeNames();
const std::vector<std::string>& MusicRecipeNames();
const std::vector<std::string>& VideoRecipeNames();
const std::vector<std::string>& SkeletonRigNames();
const std::vector<std::string>& CharacterLookNames();
const std::vector<std::string>& MiniGameArtNames();
// The motifs a game's skins may name ("needle": heart, flower, star).
const std::vector<std::string>& MiniGameMotifNames(const std::string& game);
// Sound names the game asks for by name.
const std::vector<std::string>& GameSoundNames();

}  // namespace content_gen
