// Reading catalog.json: sections, entries, names, colours and recipe names, each
// problem logged with the file, the section, the entry and what is wrong.
#include "tools/content_gen/catalog.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "tools/content_gen/gen_log.h"

namespace content_gen {
namespace {

using nlohmann::json;

// Turns the catalog's JSON into typed entries, section by section, and goes on past bad entries so
// that one run reports as many problems as it can. ReadCatalog opens and parses the file, then a
// shared Reader walks the sections, counting and logging each problem. A name or id that cannot be
// used drops its entry, while a bad colour, motif or recipe is replaced by a fallback such as this
// grey. Portraits are read in order, since one may borrow from those before it. Checks that span
// sections, for sounds and photo members, run last. The word lists at the end decide what is
// accepted.
const Rgba kNeutral = Hex(0xC9C3D6);

bool Contains(const std::vector<std::string>& list, const std::string& name) {
  return std::find(list.begin(), list.end(), name) != list.end();
}

// Holds what the section loops share: the file name for messages, the result whose counters it
// raises, and the position of each entry. Going through Error and Warning keeps the counts in step
// with the log.
class Reader {
 public:
  // Keeps a reference to the result, which must outlive the reader.
  Reader(std::string file, CatalogReadResult& result) : m_File(std::move(file)), m_Result(result) {}

  void Error(const std::string& where, const std::string& what) {
    ++m_Result.errors;
    genlog::Error(m_File + ": " + where + ": " + what);
  }
  void Warning(const std::string& where, const std::string& what) {
    ++m_Result.warnings;
    genlog::Warning(m_File + ": " + where + ": " + what);
  }

  // The entries of one section, or none (with an error) when it is missing or not a list.
  std::vector<const json*> Section(const json& root, const char* key) {
    std::vector<const json*> entries;
    auto it = root.find(key);
    if (it == root.end()) {
      Error(std::string("\"") + key + "\"", "section missing (nothing of this kind is generated)");
      return entries;
    }
    if (!it->is_array()) {
      Error(std::string("\"") + key + "\"", "section is not a list");
      return entries;
    }
    // A bad element is skipped but still counted in i, so the index in later messages matches the
    // position in the file.
    for (size_t i = 0; i < it->size(); ++i) {
      const json& entry = (*it)[i];
      if (!entry.is_object()) {
        Error(Where(key, i, ""), "entry is not an object, skipped");
        continue;
      }
      // Remembered by address, so later messages can give the position from the entry alone. This
      // relies on the parsed tree staying unmoved and unchanged while the reader is in use.
      m_Indices[&entry] = i;
      entries.push_back(&entry);
    }
    return entries;
  }

  std::string Where(const char* section, size_t index, const std::string& name) const {
    std::ostringstream s;
    s << section << "[" << index << "]";
    if (!name.empty()) s << " \"" << name << "\"";
    return s.str();
  }
  std::string Where(const char* section, const json& entry, const std::string& name) const {
    // An entry that did not come from Section has no recorded position and is shown as index 0.
    auto it = m_Indices.find(&entry);
    return Where(section, it == m_Indices.end() ? 0 : it->second, name);
  }

  // Missing, null and non-text values all come back as an empty string without a log line; callers
  // decide whether empty is a problem.
  std::string Text(const json& entry, const char* key) {
    auto it = entry.find(key);
    if (it == entry.end() || it->is_null()) return {};
    if (it->is_string()) return it->get<std::string>();
    return {};
  }

  // A safe name, or nothing (error logged) when the entry must be skipped.
  bool Name(const char* section, const json& entry, const char* key, std::string& out) {
    auto it = entry.find(key);
    if (it == entry.end() || !it->is_string()) {
      Error(Where(section, entry, ""), std::string("\"") + key + "\" missing or not text, entry skipped");
      return false;
    }
    // Filled before the check, so a refused name can still be shown in the message. Callers must
    // use it only when true is returned.
    out = it->get<std::string>();
    std::string why = WhyNameIsUnsafe(out);
    if (!why.empty()) {
      Error(Where(section, entry, out), "name refused (" + why + "), entry skipped");
      return false;
    }
    return true;
  }

  bool Id(const char* section, const json& entry, int& out) {
    auto it = entry.find("id");
    // The range is tested on the wide type first, so the narrowing to int below cannot change the
    // number. 0 and 1000000 are both accepted; 3.0 is refused because it is not a whole-number
    // type in JSON.
    if (it == entry.end() || !it->is_number_integer() || it->get<long long>() < 0 ||
        it->get<long long>() > 1000000) {
      Error(Where(section, entry, ""), "\"id\" missing or not a small non-negative whole number, entry skipped");
      return false;
    }
    out = it->get<int>();
    return true;
  }

  // Pass a null pointer for a missing key. The result is usable either way, so a bad colour never
  // costs the entry.
  Rgba Color(const char* section, const json& entry, const std::string& name, const json* value) {
    if (value && value->is_string()) {
      // A string that does not parse falls through to the same warning as a missing or non-text
      // value.
      if (auto c = ParseHexColor(value->get<std::string>())) return *c;
    }
    Warning(Where(section, entry, name),
            "colour " + (value ? value->dump() : std::string("missing")) + " is not #RRGGBB, using a neutral grey");
    return kNeutral;
  }

  // Picks one word from a closed list. The fallback is returned unchecked, which lets callers pass
  // an empty string to mean that no motif or scene was chosen; fallbackText only completes the
  // warning.
  std::string Choice(const char* section, const json& entry, const std::string& name, const char* key,
                     const std::vector<std::string>& known, const std::string& fallback, const char* fallbackText) {
    std::string value = Text(entry, key);
    if (Contains(known, value)) return value;
    // A key that is present but not text arrives here as an empty value and is reported as
    // unknown, not as missing.
    if (entry.find(key) == entry.end()) Warning(Where(section, entry, name), std::string(key) + " missing, " + fallbackText);
    else Warning(Where(section, entry, name), std::string("unknown ") + key + " \"" + value + "\", " + fallbackText);
    return fallback;
  }

  // Skips repeats: lookups take the first match, so a second one could never show.
  bool FirstOf(std::set<std::string>& seen, const std::string& key, const char* section, const json& entry,
               const std::string& name) {
    // Insertion does the test and the claim in one step, so calling this twice for the same entry
    // would report it as a repeat.
    if (seen.insert(key).second) return true;
    Warning(Where(section, entry, name), "repeats an earlier entry of the same name, skipped");
    return false;
  }

 private:
  std::string m_File;
  CatalogReadResult& m_Result;
  // Positions for all sections together; addresses differ between entries, so the sections cannot
  // collide.
  std::map<const json*, size_t> m_Indices;
};

// One named trait: its value when the word is known; otherwise a warning and nothing,
// so the name chooses it.
template <typename T>
std::optional<T> Trait(Reader& r, const char* section, const json& e, const std::string& name, const char* key,
                       const std::vector<std::string>& words) {
  auto it = e.find(key);
  // Leaving a trait out is normal and gives no warning. The empty optional matters later, because
  // \"sameAs\" fills only traits that are unset.
  if (it == e.end()) return std::nullopt;
  if (it->is_string()) {
    auto word = std::find(words.begin(), words.end(), it->get<std::string>());
    // The word's index becomes the enum value, so each name list must keep the order of its enum.
    // The third word, for example, gives value 2; inserting a word in only one of the two would
    // shift the traits after it.
    if (word != words.end()) return static_cast<T>(word - words.begin());
  }
  r.Warning(r.Where(section, e, name), std::string("unknown ") + key + " " + it->dump() + ", choosing one from the name");
  return std::nullopt;
}

// Each field stays unset when its key is missing or its value is unknown, so one bad word leaves
// the other traits intact.
PortraitTraits ReadTraits(Reader& r, const char* section, const json& e, const std::string& name) {
  PortraitTraits t;
  t.shape = Trait<FaceShape>(r, section, e, name, "face", FaceShapeNames());
  t.eyes = Trait<EyeStyle>(r, section, e, name, "eyes", EyeStyleNames());
  t.brows = Trait<BrowStyle>(r, section, e, name, "brows", BrowStyleNames());
  t.mouth = Trait<MouthStyle>(r, section, e, name, "mouth", MouthStyleNames());
  t.skin = Trait<SkinTone>(r, section, e, name, "skin", SkinToneNames());
  t.hair = Trait<HairStyle>(r, section, e, name, "hair", HairStyleNames());
  t.outfit = Trait<Outfit>(r, section, e, name, "outfit", OutfitNames());
  if (auto it = e.find("hairColor"); it != e.end()) {
    if (auto c = it->is_string() ? ParseHexColor(it->get<std::string>()) : std::nullopt) t.hairColor = *c;
    else r.Warning(r.Where(section, e, name), "hairColor " + it->dump() + " is not #RRGGBB, choosing one from the name");
  }
  if (auto it = e.find("extras"); it != e.end()) {
    if (!it->is_array()) {
      r.Warning(r.Where(section, e, name), "\"extras\" is not a list, choosing them from the name");
    } else {
      // Makes the list present even if it stays empty. An empty \"extras\" thus means none at all,
      // unlike a missing key, and \"sameAs\" will not fill it.
      t.extras.emplace();
      for (const json& x : *it) {
        // The begin and end iterators come from separate calls, so ExtraNames has to return the
        // same list by reference each time.
        auto word = x.is_string() ? std::find(ExtraNames().begin(), ExtraNames().end(), x.get<std::string>()) : ExtraNames().end();
        if (word == ExtraNames().end()) r.Warning(r.Where(section, e, name), "unknown extra " + x.dump() + ", left out");
        else t.extras->push_back(static_cast<Extra>(word - ExtraNames().begin()));
      }
    }
  }
  return t;
}

// An empty but present extras list counts as a trait, since the optional itself is tested and not
// its contents.
bool HasAnyTrait(const PortraitTraits& t) {
  return t.shape || t.eyes || t.brows || t.mouth || t.skin || t.hair || t.hairColor || t.outfit || t.extras;
}

// Shared by portraits and avatars. None of the fields can reject the entry: a bad one is replaced,
// cleared or left unset, with a warning where a value was unusable.
void ReadPortraitLike(Reader& r, const char* section, const json& e, const std::string& name, Rgba& color,
                      std::string& initial, std::string& motif, PortraitTraits& traits) {
  auto colorIt = e.find("color");
  color = r.Color(section, e, name, colorIt == e.end() ? nullptr : &*colorIt);
  initial = r.Text(e, "initial");
  motif = r.Text(e, "motif");
  // An empty motif is allowed without a warning. An unknown one is cleared before the traits are
  // checked, since that check depends on the final motif.
  if (!motif.empty() && !Contains(PortraitMotifNames(), motif)) {
    r.Warning(r.Where(section, e, name), "unknown motif \"" + motif + "\", drawing the initial only");
    motif.clear();
  }
  traits = ReadTraits(r, section, e, name);
  if (HasAnyTrait(traits) && !IsHumanMotif(motif)) {
    r.Warning(r.Where(section, e, name), "face and hair traits only apply to people (girl, boy, woman, man, grandma, grandpa), ignored");
    // Cleared as a whole, so no later step sees traits on a motif they do not apply to.
    traits = {};
  }
}

// "sameAs": the same person as an earlier entry; its traits fill whatever this entry leaves open.
void ReadSameAs(Reader& r, const json& e, const std::vector<PortraitEntry>& earlier, PortraitEntry& p) {
  auto it = e.find("sameAs");
  if (it == e.end()) return;
  const PortraitEntry* other = nullptr;
  // Only portraits already stored are searched, so an entry can name neither itself nor a later
  // one, and no circle can form.
  for (const PortraitEntry& q : earlier) {
    if (it->is_string() && q.name == it->get<std::string>()) other = &q;
  }
  if (!other) {
    r.Warning(r.Where("portraits", e, p.name), "sameAs " + it->dump() + " names no earlier portrait, drawn as its own person");
    return;
  }
  // Takes the seed the earlier entry itself uses, so traits left open by both are chosen from the
  // same name.
  p.seedName = other->FaceSeed();
  const PortraitTraits& o = other->traits;
  PortraitTraits& t = p.traits;
  // The entry's own traits win, which is why this runs after they are read. Stored entries already
  // hold what they inherited, so chains work: if B takes its hair from A, then C with \"sameAs\" B
  // gets A's hair too.
  if (!t.shape) t.shape = o.shape;
  if (!t.eyes) t.eyes = o.eyes;
  if (!t.brows) t.brows = o.brows;
  if (!t.mouth) t.mouth = o.mouth;
  if (!t.skin) t.skin = o.skin;
  if (!t.hair) t.hair = o.hair;
  if (!t.hairColor) t.hairColor = o.hairColor;
  if (!t.outfit) t.outfit = o.outfit;
  if (!t.extras) t.extras = o.extras;
}

// Animation names are split at their first "_", so a prefix holds none.
void ReadCharacters(Reader& r, const json& e, SkeletonEntry& k) {
  auto list = e.find("characters");
  // Returns without a message; the caller reports a rig that ends up with no characters.
  if (list == e.end() || !list->is_array()) return;
  std::set<std::string> prefixes;
  for (size_t i = 0; i < list->size(); ++i) {
    const json& ch = (*list)[i];
    std::string where = r.Where("skeletons", e, k.name) + " characters[" + std::to_string(i) + "]";
    CharacterEntry c;
    // A non-object gives an empty prefix and is skipped just below, so the later lookups run on
    // objects only.
    c.prefix = ch.is_object() ? r.Text(ch, "prefix") : "";
    if (c.prefix.empty() || c.prefix.find('_') != std::string::npos || !WhyNameIsUnsafe(c.prefix).empty()) {
      r.Error(where, "\"prefix\" missing, unsafe or holding \"_\", character skipped");
      continue;
    }
    // Checked after the prefix is accepted, so skipped characters do not take up a name.
    if (!prefixes.insert(c.prefix).second) {
      r.Warning(where, "repeats prefix \"" + c.prefix + "\", skipped");
      continue;
    }
    c.look = r.Text(ch, "look");
    if (!Contains(CharacterLookNames(), c.look)) {
      r.Warning(where, "unknown look \"" + c.look + "\", using \"cat\"");
      c.look = "cat";
    }
    auto colorIt = ch.find("color");
    if (colorIt != ch.end()) {
      // A missing colour and an unreadable one both leave this unset, which stands for the look's
      // own colour; only the unreadable one is warned about.
      c.color = colorIt->is_string() ? ParseHexColor(colorIt->get<std::string>()) : std::nullopt;
      if (!c.color) r.Warning(where, "colour " + colorIt->dump() + " is not #RRGGBB, using the look's own");
    }
    k.characters.push_back(std::move(c));
  }
}

// The skins of one mini-game's sheet: each needs a safe, unique key; a bad motif or colour
// falls back with a warning.
void ReadMiniGameSkins(Reader& r, const json& e, MiniGameArtEntry& m) {
  auto list = e.find("skins");
  if (list == e.end() || !list->is_array()) {
    r.Warning(r.Where("miniGames", e, m.name), "\"skins\" missing or not a list, no presets painted");
    return;
  }
  // The list must hold at least one word, as its first is the fallback motif below. The game's
  // name has been checked by the caller.
  const std::vector<std::string>& motifs = MiniGameMotifNames(m.name);
  std::set<std::string> keys;
  for (size_t i = 0; i < list->size(); ++i) {
    const json& skin = (*list)[i];
    std::string where = r.Where("miniGames", e, m.name) + " skins[" + std::to_string(i) + "]";
    MiniGameSkinEntry s;
    // As with characters, a non-object yields an empty key and is skipped before anything else is
    // looked up in it.
    s.key = skin.is_object() ? r.Text(skin, "key") : "";
    if (s.key.empty() || !WhyNameIsUnsafe(s.key).empty()) {
      r.Error(where, "\"key\" missing or unsafe, skin skipped");
      continue;
    }
    if (!keys.insert(s.key).second) {
      r.Warning(where, "repeats key \"" + s.key + "\", skipped");
      continue;
    }
    s.motif = r.Text(skin, "motif");
    // Unlike pictures, a missing motif is not told apart from an unknown one: both take the first
    // of the game's list. For \"line\" that is \"delivery\".
    if (!Contains(motifs, s.motif)) {
      r.Warning(where, "unknown motif \"" + s.motif + "\", using \"" + motifs.front() + "\"");
      s.motif = motifs.front();
    }
    auto colorIt = skin.find("color");
    s.color = r.Color("miniGames", e, m.name + " skin " + s.key, colorIt == skin.end() ? nullptr : &*colorIt);
    auto accentIt = skin.find("accent");
    // Without an accent the main colour is reused silently, including the grey it may have fallen
    // back to. An accent that is present but unreadable becomes grey with a warning of its own.
    s.accent = accentIt == skin.end() ? s.color : r.Color("miniGames", e, m.name + " skin " + s.key, &*accentIt);
    m.skins.push_back(std::move(s));
  }
}

}  // namespace

// Searches in order and returns null when nothing matches. The pointer leads into the portraits
// list, so it holds only until that list changes.
const PortraitEntry* Catalog::FindPortrait(const std::string& name) const {
  for (const auto& p : portraits) {
    if (p.name == name) return &p;
  }
  return nullptr;
}

// Gives the reason for refusing a name, or an empty string when it is accepted, so callers test
// for empty and can put the text straight into their message.
std::string WhyNameIsUnsafe(const std::string& name) {
  if (name.empty()) return "empty";
  // Counts bytes, not characters: in UTF-8, 66 Chinese characters of three bytes each make 198 and
  // pass, while 67 make 201 and are refused.
  if (name.size() > 200) return "longer than 200 bytes";
  if (name.find('/') != std::string::npos) return "contains \"/\"";
  if (name.find('\\') != std::string::npos) return "contains \"\\\"";
  // Refused anywhere in the name, so \"a..b\" fails as well as \"..\" alone; a single dot is
  // allowed.
  if (name.find("..") != std::string::npos) return "contains \"..\"";
  // The bytes are read as unsigned, because with a signed char the UTF-8 bytes from 0x80 up would
  // be negative and count as control characters.
  for (unsigned char c : name) {
    if (c < 0x20 || c == 0x7F) return "contains a control character";
  }
  return {};
}

// Returns early only when the file cannot be opened, parsed or used as an object; readable then
// stays false. After that point problems are counted but the rest of the catalog is still read, so
// readable being true does not mean there were no errors.
CatalogReadResult ReadCatalog(const std::filesystem::path& path) {
  CatalogReadResult result;
  const std::string file = path.string();
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    ++result.errors;
    genlog::Error(file + ": cannot open the catalog");
    return result;
  }
  json root;
  try {
    root = json::parse(in);
  } catch (const json::parse_error& e) {
    ++result.errors;
    genlog::Error(file + ": not valid JSON: " + e.what());
    return result;
  }
  if (!root.is_object()) {
    ++result.errors;
    genlog::Error(file + ": the catalog must be a JSON object with sections");
    return result;
  }
  result.readable = true;
  Reader r(file, result);
  Catalog& c = result.catalog;

  std::set<std::string> portraitNames;
  for (const json* e : r.Section(root, "portraits")) {
    PortraitEntry p;
    // The name is checked before it is claimed, so a refused one never enters the set. The same
    // pairing guards the named sections that follow.
    if (!r.Name("portraits", *e, "name", p.name) || !r.FirstOf(portraitNames, p.name, "portraits", *e, p.name)) continue;
    ReadPortraitLike(r, "portraits", *e, p.name, p.color, p.initial, p.motif, p.traits);
    // Has to come after the entry's own traits are read and before it is stored, so that the list
    // holds earlier portraits only.
    ReadSameAs(r, *e, c.portraits, p);
    c.portraits.push_back(std::move(p));
  }

  std::set<std::string> pictureNames;
  for (const json* e : r.Section(root, "pictures")) {
    PictureEntry p;
    if (!r.Name("pictures", *e, "name", p.name) || !r.FirstOf(pictureNames, p.name, "pictures", *e, p.name)) continue;
    // An empty motif marks the neutral picture; the entry itself is kept so that a picture of this
    // name still exists.
    p.motif = r.Choice("pictures", *e, p.name, "motif", PictureMotifNames(), "", "drawing a neutral picture");
    p.palette = r.Choice("pictures", *e, p.name, "palette", PaletteNames(), "pastel", "using \"pastel\"");
    c.pictures.push_back(std::move(p));
  }

  std::set<std::string> photoNames;
  for (const json* e : r.Section(root, "photos")) {
    PhotoEntry p;
    if (!r.Name("photos", *e, "name", p.name) || !r.FirstOf(photoNames, p.name, "photos", *e, p.name)) continue;
    auto members = e->find("members");
    if (members != e->end() && members->is_array()) {
      for (const json& m : *members) {
        // Members are taken as written here and matched against the portraits at the end of the
        // read.
        if (m.is_string()) p.members.push_back(m.get<std::string>());
        else r.Warning(r.Where("photos", *e, p.name), "member " + m.dump() + " is not a name, left out");
      }
    } else {
      r.Warning(r.Where("photos", *e, p.name), "\"members\" missing or not a list, drawing the scene only");
    }
    p.scene = r.Choice("photos", *e, p.name, "scene", SceneNames(), "", "using a plain backdrop");
    c.photos.push_back(std::move(p));
  }

  std::set<std::string> iconNames;
  for (const json* e : r.Section(root, "classIcons")) {
    ClassIconEntry p;
    if (!r.Name("classIcons", *e, "name", p.name) || !r.FirstOf(iconNames, p.name, "classIcons", *e, p.name)) continue;
    // Class icons draw on the same motif words as pictures, so a word added to that list is
    // accepted in both sections.
    p.motif = r.Choice("classIcons", *e, p.name, "motif", PictureMotifNames(), "", "drawing a plain badge");
    auto colorIt = e->find("color");
    p.color = r.Color("classIcons", *e, p.name, colorIt == e->end() ? nullptr : &*colorIt);
    c.classIcons.push_back(std::move(p));
  }

  std::set<std::string> avatarIds;
  for (const json* e : r.Section(root, "avatars")) {
    AvatarEntry a;
    // Ids are turned into text so that they can share the name-based repeat check and serve as the
    // label in messages.
    if (!r.Id("avatars", *e, a.id) || !r.FirstOf(avatarIds, std::to_string(a.id), "avatars", *e, std::to_string(a.id)))
      continue;
    ReadPortraitLike(r, "avatars", *e, std::to_string(a.id), a.color, a.initial, a.motif, a.traits);
    c.avatars.push_back(std::move(a));
  }

  std::set<std::string> wallpaperIds;
  for (const json* e : r.Section(root, "wallpapers")) {
    WallpaperEntry w;
    if (!r.Id("wallpapers", *e, w.id) ||
        !r.FirstOf(wallpaperIds, std::to_string(w.id), "wallpapers", *e, std::to_string(w.id)))
      continue;
    // Messages name the wallpaper by this label, for example \"w12\" for id 12.
    const std::string label = "w" + std::to_string(w.id);
    w.style = r.Choice("wallpapers", *e, label, "style", WallpaperStyleNames(), "gradient", "using \"gradient\"");
    auto colors = e->find("colors");
    if (colors != e->end() && colors->is_array()) {
      // An unreadable colour becomes grey instead of being dropped, so the others keep their
      // places and the count below is the number written in the catalog.
      for (const json& v : *colors) w.colors.push_back(r.Color("wallpapers", *e, label, &v));
    }
    if (w.colors.size() < 2 || w.colors.size() > 3) {
      r.Warning(r.Where("wallpapers", *e, label), "\"colors\" should hold 2 or 3 colours, " +
                                                      std::to_string(w.colors.size()) + " given");
    }
    // These steps run in order and leave 2 or 3 colours. An empty list first gets a pale colour,
    // which the next line then pairs with a lighter version; a single colour gets only the lighter
    // partner; of five, the first three are kept.
    if (w.colors.empty()) w.colors.push_back(Hex(0xF4F1F8));
    if (w.colors.size() == 1) w.colors.push_back(Lighten(w.colors[0], 0.5f));
    if (w.colors.size() > 3) w.colors.resize(3);
    c.wallpapers.push_back(std::move(w));
  }

  // Effects and music share Resources/Audio, so one name set covers both.
  std::set<std::string> soundNames;
  for (const json* e : r.Section(root, "sounds")) {
    SoundEntry s;
    if (!r.Name("sounds", *e, "name", s.name) || !r.FirstOf(soundNames, s.name, "sounds", *e, s.name)) continue;
    s.recipe = r.Choice("sounds", *e, s.name, "recipe", SoundRecipeNames(), "click", "using \"click\"");
    c.sounds.push_back(std::move(s));
  }
  // Read after the effects, so when both sections use a name the effect stays and the music entry
  // is skipped.
  for (const json* e : r.Section(root, "music")) {
    SoundEntry s;
    if (!r.Name("music", *e, "name", s.name) || !r.FirstOf(soundNames, s.name, "music", *e, s.name)) continue;
    s.recipe = r.Choice("music", *e, s.name, "recipe", MusicRecipeNames(), "music_calm", "using \"music_calm\"");
    c.music.push_back(std::move(s));
  }
  // Videos are optional: a catalog without the section simply makes none.
  if (root.contains("videos")) {
    std::set<std::string> videoNames;
    // Calling Section without the check around it would log an error for a catalog that has no
    // videos.
    for (const json* e : r.Section(root, "videos")) {
      VideoEntry v;
      if (!r.Name("videos", *e, "name", v.name) || !r.FirstOf(videoNames, v.name, "videos", *e, v.name)) continue;
      v.recipe = r.Choice("videos", *e, v.name, "recipe", VideoRecipeNames(), "chat_teaser", "using \"chat_teaser\"");
      c.videos.push_back(std::move(v));
    }
  }
  std::set<std::string> skeletonNames;
  for (const json* e : r.Section(root, "skeletons")) {
    SkeletonEntry k;
    if (!r.Name("skeletons", *e, "name", k.name) || !r.FirstOf(skeletonNames, k.name, "skeletons", *e, k.name)) continue;
    k.rig = r.Text(*e, "rig");
    // An unknown rig has no fallback, unlike a motif or recipe, so the entry is dropped. The
    // message spells out the accepted rigs by hand and has to change along with SkeletonRigNames.
    if (!Contains(SkeletonRigNames(), k.rig)) {
      r.Error(r.Where("skeletons", *e, k.name), "unknown rig \"" + k.rig + "\" (slot_machine, characters), entry skipped");
      continue;
    }
    if (k.rig == "characters") {
      ReadCharacters(r, *e, k);
      // Catches a missing list as well as one whose characters were all refused.
      if (k.characters.empty()) {
        r.Error(r.Where("skeletons", *e, k.name), "a characters rig needs at least one character, entry skipped");
        continue;
      }
    }
    c.skeletons.push_back(std::move(k));
  }
  // Mini-game sheets are optional too.
  if (root.contains("miniGames")) {
    std::set<std::string> games;
    for (const json* e : r.Section(root, "miniGames")) {
      MiniGameArtEntry m;
      if (!r.Name("miniGames", *e, "name", m.name) || !r.FirstOf(games, m.name, "miniGames", *e, m.name)) continue;
      // Runs before the skins are read, because their motif words depend on the game. The names in
      // the message are written by hand and must follow MiniGameArtNames.
      if (!Contains(MiniGameArtNames(), m.name)) {
        r.Error(r.Where("miniGames", *e, m.name), "unknown game \"" + m.name + "\" (needle, line, red_dot), entry skipped");
        continue;
      }
      ReadMiniGameSkins(r, *e, m);
      c.miniGames.push_back(std::move(m));
    }
  }
  // The set now holds the names from both sounds and music, so a needed name may come from either.
  // A gap is only a warning and the catalog stays usable.
  for (const std::string& needed : GameSoundNames()) {
    if (!soundNames.count(needed)) {
      ++result.warnings;
      genlog::Warning(file + ": the game plays \"" + needed + "\" but the catalog has no sound of that name");
    }
  }
  // A missing portrait is only warned about; the member stays in the photo's list, so its place is
  // kept.
  for (const PhotoEntry& photo : c.photos) {
    for (const std::string& m : photo.members) {
      if (!c.FindPortrait(m)) {
        ++result.warnings;
        genlog::Warning(file + ": photos \"" + photo.name + "\": member \"" + m +
                        "\" has no portrait, drawing a neutral one");
      }
    }
  }
  return result;
}

// The list is built on first use and returned by reference, as are those below, so callers may
// hold on to it. Words are compared exactly, including case and underscores.
const std::vector<std::string>& PictureMotifNames() {
  static const std::vector<std::string> names{
      "cat",    "dog",      "rabbit",  "bird",     "fish",     "coffee", "tea",    "cake",    "ice_cream", "pizza",
      "noodles", "apple",   "strawberry", "flower", "tree",    "leaf",   "sun",    "moon",    "stars",     "rainbow",
      "cloud",  "rain",     "snowman", "mountain", "sea",      "house",  "city",   "heart",   "gift",      "balloon",
      "star",   "ring",     "letter",  "book",     "music",    "guitar", "camera", "plane",   "car",       "bicycle",
      "clock",  "key",      "candle",  "firework", "game",     "phone",  "umbrella", "kittens", "cat_in_tree",
      "starfish", "sakura", "maple",   "autumn_tree", "sunflower", "rose", "phone_call", "scarf", "rabbit_lantern",
      "bubble_tea", "dried_fish"};
  return names;
}

// Holds people and other figures together; traits are kept only for the motifs that IsHumanMotif
// accepts.
const std::vector<std::string>& PortraitMotifNames() {
  static const std::vector<std::string> names{"girl", "boy", "woman", "man", "grandma", "grandpa", "cat", "dog", "robot"};
  return names;
}

const std::vector<std::string>& PaletteNames() {
  static const std::vector<std::string> names{"warm", "cool", "pastel", "night", "spring", "autumn"};
  return names;
}

const std::vector<std::string>& SceneNames() {
  static const std::vector<std::string> names{"sea", "city", "mountain", "flower", "firework", "house", "stars"};
  return names;
}

const std::vector<std::string>& WallpaperStyleNames() {
  static const std::vector<std::string> names{"gradient", "dots",   "waves", "stars",  "hearts", "stripes",  "bokeh",
                                              "clouds",   "petals", "grid",  "sunset", "night",  "confetti"};
  return names;
}

const std::vector<std::string>& SoundRecipeNames() {
  static const std::vector<std::string> names{"click", "blip_up", "blip_down", "pop",   "chime",       "fanfare",
                                              "fail",  "coin",    "whoosh",    "tick",  "lever",       "triple_bell",
                                              "scratch", "bounce", "jelly",    "thud",  "spin_loop",   "needle_stick",
                                              "needle_fail"};
  return names;
}

// Kept apart from the effect recipes, so \"click\" under music is unknown and becomes
// \"music_calm\".
const std::vector<std::string>& MusicRecipeNames() {
  static const std::vector<std::string> names{"music_calm", "music_bright", "music_playful"};
  return names;
}

const std::vector<std::string>& VideoRecipeNames() {
  static const std::vector<std::string> names{"chat_teaser"};
  return names;
}

const std::vector<std::string>& SkeletonRigNames() {
  static const std::vector<std::string> names{"slot_machine", "characters"};
  return names;
}

const std::vector<std::string>& CharacterLookNames() {
  static const std::vector<std::string> names{"cat", "rabbit", "bear", "chick"};
  return names;
}

// A game added here also needs its own words in MiniGameMotifNames; otherwise its skins are
// limited to the empty motif.
const std::vector<std::string>& MiniGameArtNames() {
  static const std::vector<std::string> names{"needle", "line", "red_dot"};
  return names;
}

// The first word of each list is the fallback for its skins, so the order matters there.
const std::vector<std::string>& MiniGameMotifNames(const std::string& game) {
  static const std::vector<std::string> needle{"heart", "flower", "star", "cork"};
  static const std::vector<std::string> line{"delivery", "garden", "night"};
  static const std::vector<std::string> redDot{"bus", "beach", "park"};
  // Holds one empty word instead of nothing, so taking the first element stays valid for an
  // unknown game.
  static const std::vector<std::string> none{""};
  if (game == "line") return line;
  if (game == "red_dot") return redDot;
  return game == "needle" ? needle : none;
}

// These must match the catalog's names byte for byte, including the \"-\" and the Chinese
// characters; a name that differs is reported as missing.
const std::vector<std::string>& GameSoundNames() {
  static const std::vector<std::string> names{
      "背景音乐", "VacationDay", "小游戏背景音乐", "SlotMachineLoop", "Button", "发消息", "收信息", "Cheers",
      "成功-2", "失败音效", "Warm_Interface_Sound", "扣除魅力值音效", "Jelly_destroy", "见缝插针-插入音效",
      "见缝插针和充电游戏-失败音效", "擦除游戏-擦除音效", "收集球球-单个小球碰撞触发音效", "老虎机拉杆", "结束三连响"};
  return names;
}

}  // namespace content_gen
