// Bad catalogs: unreadable files, missing sections, unknown recipe names and names
// that would write outside the assets folder.
#include <nlohmann/json.hpp>

#include "tests/tools/generator_test_helpers.h"
#include "tools/content_gen/catalog.h"

namespace generator_test {
namespace {

using content_gen::GenLogLevel;

// Covers three stages at which reading can stop: opening the file, parsing it, and checking the
// type of its top level. The log and the folder are made anew for each case, so a message left by
// one cannot satisfy the next.
TEST(CatalogInput, AnUnreadableCatalogFailsTheRunWithTheFileNamed) {
  struct Case {
    const char* label;
    const char* text;  // nullptr: no catalog file at all
    const char* says;
  };
  // The second text ends inside an open list, which makes it a parse error. The third is valid
  // JSON, so it has to be turned down for being a list.
  const Case cases[] = {{"missing", nullptr, "cannot open the catalog"},
                        {"not json", "{ \"pictures\": [ ", "not valid JSON"},
                        {"not an object", "[1, 2, 3]", "must be a JSON object"}};
  for (const Case& c : cases) {
    LogCapture log;
    testing_support::TempDir dir;
    if (c.text) WriteCatalog(dir.path(), c.text);
    content_gen::GeneratorReport r = Generate(dir.path());
    EXPECT_FALSE(r.catalogRead) << c.label;
    EXPECT_NE(r.ExitCode(), 0) << c.label;
    EXPECT_TRUE(log.Has(GenLogLevel::Error, {"catalog.json", c.says})) << c.label << "\n" << log.All();
  }
}

// A section that is absent and one of the wrong type get different messages, and neither changes
// the exit code: the run still ends with 0 and the one well-formed section produces its picture.
TEST(CatalogInput, MissingSectionsAreErrorsButTheRestIsStillGenerated) {
  LogCapture log;
  testing_support::TempDir dir;
  // "sounds" is present but is an object, so it must be reported as not being a list instead of as
  // missing.
  WriteCatalog(dir.path(), R"({"pictures": [{"name": "猫咪", "motif": "cat", "palette": "warm"}], "sounds": {"oops": 1}})");
  content_gen::GeneratorReport r = Generate(dir.path());
  EXPECT_EQ(r.ExitCode(), 0);
  for (const char* section : {"portraits", "photos", "classIcons", "avatars", "wallpapers", "music"}) {
    EXPECT_TRUE(log.Has(GenLogLevel::Error, {"catalog.json", section, "section missing"})) << section;
  }
  EXPECT_TRUE(log.Has(GenLogLevel::Error, {"catalog.json", "sounds", "not a list"}));
  EXPECT_TRUE(fs::exists(dir.path() / "StreamingAssets/Pictures/猫咪.jpg"));
  // The UI kit does not come from the catalog, so the main sheet is always there.
  EXPECT_TRUE(fs::exists(dir.path() / "Resources/Atlas/main_atlas.png"));
}

// An unknown word in a known field costs a warning, not the entry: the exit code stays 0 and a
// file still comes out under the entry's name.
TEST(CatalogInput, UnknownRecipeNamesWarnAndFallBackToANeutralOutput) {
  LogCapture log;
  testing_support::TempDir dir;
  WriteCatalog(dir.path(), R"({
    "portraits": [{"name": "小雨", "color": "not a colour", "initial": "雨", "motif": "dragon"},
                  {"name": "小风", "color": "#FFFFFF", "motif": "boy", "eyes": "laser", "hairColor": "green",
                   "extras": ["monocle", "glasses"], "sameAs": "谁"},
                  {"name": "喵", "color": "#FFFFFF", "motif": "cat", "eyes": "round"}],
    "pictures": [{"name": "怪兽", "motif": "monster", "palette": "neon"}],
    "photos": [{"name": "合影", "members": ["小雨", "陌生人"], "scene": "moon_base"}],
    "classIcons": [{"name": "奇怪", "motif": "unicorn", "color": "#FFB86B"}],
    "avatars": [], "wallpapers": [{"id": 0, "style": "plaid", "colors": ["#FFFFFF"]}],
    "sounds": [{"name": "叮", "recipe": "kazoo"}], "music": [{"name": "曲", "recipe": "music_metal"}]})");
  content_gen::GeneratorReport r = Generate(dir.path());
  EXPECT_EQ(r.ExitCode(), 0);
  // A row holds the fragments that identify one expected warning, mostly the section with its
  // index and then the offending word. Wallpaper 0 has two rows, one for its style and one for
  // giving a single colour where 2 or 3 are wanted. In portraits[2] the motif is a cat, and the
  // complaint is that the setting applies to people, not that "round" is unknown.
  const std::vector<std::vector<std::string>> warnings{
      {"portraits[0]", "小雨", "dragon"}, {"portraits[0]", "colour"},     {"pictures[0]", "怪兽", "monster"},
      {"pictures[0]", "neon"},            {"photos[0]", "moon_base"},      {"陌生人", "no portrait"},
      {"classIcons[0]", "unicorn"},       {"wallpapers[0]", "plaid"},      {"wallpapers[0]", "2 or 3"},
      {"sounds[0]", "叮", "kazoo"},       {"music[0]", "曲", "music_metal"},
      {"portraits[1]", "小风", "eyes", "laser"}, {"portraits[1]", "hairColor", "green"}, {"portraits[1]", "monocle"},
      {"portraits[1]", "sameAs", "谁"},  {"portraits[2]", "喵", "only apply to people"}};
  for (const auto& w : warnings) EXPECT_TRUE(log.Has(GenLogLevel::Warning, w)) << w[0] << " " << w.back() << "\n" << log.All();
  // The monster picture, the plaid wallpaper and both recordings were asked for with unknown
  // names, so finding their files shows that a fallback was really written.
  for (const char* out : {"StreamingAssets/Pictures/怪兽.jpg", "StreamingAssets/Wallpapers/w0.jpg", "Resources/Audio/叮.wav",
                          "Resources/Audio/曲.wav", "Resources/Atlas/result_photos_atlas.png"}) {
    EXPECT_TRUE(fs::exists(dir.path() / out)) << out;
  }
}

TEST(CatalogInput, UnsafeNamesAreRefusedAndNothingLeavesTheAssetsFolder) {
  LogCapture log;
  testing_support::TempDir outer;
  // Assets sits one level below the temporary folder, so a file written beside it shows up when
  // the outer folder is listed at the end.
  const fs::path assets = outer.path() / "assets";
  // The bad entries are appended to a working catalog, so the same run shows both that they are
  // refused and that their neighbours still come out.
  nlohmann::json doc = nlohmann::json::parse(FixtureCatalog());
  // Path steps, both kinds of slash, a double dot inside a name, a control character, no
  // characters at all, and a name of 201 characters. The names go into three sections, since each
  // section has to refuse them itself or through a shared check.
  const std::vector<std::string> bad{"../escape", "sub/dir", "back\\slash", "a..b", std::string("bell\x07"), "", std::string(201, 'x')};
  for (const std::string& name : bad) {
    doc["pictures"].push_back({{"name", name}, {"motif", "cat"}, {"palette", "warm"}});
    doc["sounds"].push_back({{"name", name}, {"recipe", "click"}});
    doc["portraits"].push_back({{"name", name}, {"color", "#FFFFFF"}, {"motif", "boy"}});
  }
  // Avatars and wallpapers are identified by id instead of name, so they get their own bad values:
  // a negative number here and a path given as text below.
  doc["avatars"].push_back({{"id", -1}, {"color", "#FFFFFF"}});
  doc["wallpapers"].push_back({{"id", "../w"}, {"style", "dots"}, {"colors", {"#FFFFFF", "#EEEEEE"}}});
  WriteCatalog(assets, doc.dump());
  content_gen::GeneratorReport r = Generate(assets);
  EXPECT_EQ(r.ExitCode(), 0);
  // Seven names in three sections plus the two bad ids make 7 * 3 + 2 = 23. The count is exact, so
  // a second error for the same entry, or an error from the fixture's own entries, fails the test.
  EXPECT_EQ(r.errors, static_cast<int>(bad.size() * 3 + 2)) << log.All();
  EXPECT_TRUE(log.Has(GenLogLevel::Error, {"pictures", "../escape", "name refused"}));
  EXPECT_TRUE(log.Has(GenLogLevel::Error, {"avatars", "\"id\""}));
  // Only the assets folder was written to, and the good entries still came out.
  for (const auto& e : fs::directory_iterator(outer.path())) EXPECT_EQ(e.path().filename(), "assets");
  EXPECT_TRUE(fs::exists(assets / "StreamingAssets/Pictures/猫咪.jpg"));
  // The sheet is read back because a refused avatar could still leave a sprite in it; an extra one
  // for id -1 would change the count.
  nlohmann::json avatars = nlohmann::json::parse(ReadText(assets / "Resources/Atlas/avatar_atlas.json"));
  EXPECT_EQ(avatars["sprites"].size(), 2u);
}

// Names clash here in three ways: twice within pictures, between a sound and a piece of music, and
// between a class icon and a sprite of the UI kit. Sounds and music share a namespace because both
// are written to Resources/Audio by name.
TEST(CatalogInput, RepeatedNamesKeepTheFirstEntry) {
  LogCapture log;
  testing_support::TempDir dir;
  WriteCatalog(dir.path(), R"({"portraits": [], "photos": [], "classIcons": [{"name": "coin", "motif": "star", "color": "#FFD66B"}],
    "avatars": [], "wallpapers": [], "music": [{"name": "叮", "recipe": "music_calm"}],
    "pictures": [{"name": "猫", "motif": "cat", "palette": "warm"}, {"name": "猫", "motif": "dog", "palette": "cool"}],
    "sounds": [{"name": "叮", "recipe": "chime"}]})");
  Generate(dir.path());
  EXPECT_TRUE(log.Has(GenLogLevel::Warning, {"pictures[1]", "猫", "repeats"}));
  // The music entry is the one reported although it stands before the sounds in the text, so the
  // order of sections in the file does not decide which counts as first.
  EXPECT_TRUE(log.Has(GenLogLevel::Warning, {"music[0]", "叮", "repeats"}));
  EXPECT_TRUE(log.Has(GenLogLevel::Warning, {"coin", "UI kit already has"}));
  nlohmann::json main = nlohmann::json::parse(ReadText(dir.path() / "Resources/Atlas/main_atlas.json"));
  int coins = 0;
  // The comparison adds 1 for a match and 0 otherwise, so a sheet holding both the kit's coin and
  // the catalog's would give 2.
  for (const auto& s : main["sprites"]) coins += s["name"] == "coin";
  EXPECT_EQ(coins, 1);
}

// Mistakes are placed at two depths. An unknown rig or an empty character list loses the whole
// skeleton, while a bad character inside "pets" loses just itself and the skeleton is still
// written.
TEST(CatalogInput, BadSkeletonEntriesAreSkippedAndTheGoodCharactersStillMade) {
  LogCapture log;
  testing_support::TempDir dir;
  WriteCatalog(dir.path(), R"({"portraits": [], "pictures": [], "photos": [], "classIcons": [], "avatars": [], "wallpapers": [],
    "sounds": [], "music": [], "skeletons": [
      {"name": "robot", "rig": "robot"},
      {"name": "nobody", "rig": "characters", "characters": []},
      {"name": "pets", "rig": "characters", "characters": [
        {"prefix": "big_cat", "look": "cat"}, {"prefix": "dog", "look": "dragon"}, {"prefix": "dog", "look": "bear"}]}]})");
  content_gen::GeneratorReport r = Generate(dir.path());
  EXPECT_EQ(r.ExitCode(), 0);
  EXPECT_TRUE(log.Has(GenLogLevel::Error, {"skeletons[0]", "robot", "unknown rig"})) << log.All();
  EXPECT_TRUE(log.Has(GenLogLevel::Error, {"skeletons[1]", "nobody", "at least one character"}));
  EXPECT_TRUE(log.Has(GenLogLevel::Error, {"skeletons[2]", "characters[0]", "\"_\""}));  // animation names split there
  EXPECT_TRUE(log.Has(GenLogLevel::Warning, {"characters[1]", "dragon"}));
  // The repeat is reported on characters[2], so characters[1] had already taken the prefix "dog"
  // in spite of its unknown look.
  EXPECT_TRUE(log.Has(GenLogLevel::Warning, {"characters[2]", "repeats prefix"}));
  EXPECT_FALSE(fs::exists(dir.path() / "Resources/Skeletons/robot.json"));
  nlohmann::json pets = nlohmann::json::parse(ReadText(dir.path() / "Resources/Skeletons/pets.json"));
  EXPECT_TRUE(pets["animations"].contains("dog_hongdian_2"));
  // The prefix and the rest of an animation name are joined by an underscore, so "big_cat_stand"
  // would have two places to split; that is why the prefix is refused.
  EXPECT_FALSE(pets["animations"].contains("big_cat_stand"));
  EXPECT_TRUE(fs::exists(dir.path() / "Resources/Atlas/skeleton_pets.png"));
}

}  // namespace
}  // namespace generator_test
