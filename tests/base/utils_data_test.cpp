/*
 * Checks how lists are stored as text, how numbers and digests are taken from strings, and how
 * lists are shuffled and searched by key. The list, number and digest cases share a fixture that
 * installs an in-memory settings store and collects error lines, so a case can assert both the
 * value returned and whether a failure was logged. The shuffle and lookup cases need neither, but
 * shuffling works on the shared generator of MyExtensions, which is reseeded where a known order
 * matters.
 */
#include "base/key_object_pair.h"
#include "base/my_extensions.h"
#include "base/utils.h"
#include "engine/core/log.h"
#include "engine/storage/settings_store.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace chatgame {
namespace {

class UtilsData : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::log::SetConsoleEnabled(false);
    engine::SetSettings(engine::SettingsStore::OpenInMemory());
    m_Listener = engine::log::AddListener([this](engine::LogLevel level, std::string_view line) {
      if (level == engine::LogLevel::Error) errors.emplace_back(line);
    });
  }
  // The listener captures this fixture and appends to errors, so it goes first; left registered,
  // it would write into a destroyed vector on the next error.
  void TearDown() override {
    engine::log::RemoveListener(m_Listener);
    engine::SetSettings(nullptr);
  }
  engine::SettingsStore& store() { return engine::Settings(); }
  std::vector<std::string> errors;

 private:
  int m_Listener = 0;
};

TEST_F(UtilsData, StoredListsUseCompactJsonText) {
  EXPECT_TRUE(Utils::GetList<int>("Wallpapers").empty());
  EXPECT_FALSE(store().HasKey("Wallpapers"));  // reading writes nothing

  Utils::SetList<int>("Wallpapers", {0, 3, 12});
  EXPECT_EQ(store().GetString("Wallpapers"), "[0,3,12]");
  EXPECT_EQ(Utils::GetList<int>("Wallpapers"), (std::vector<int>{0, 3, 12}));

  Utils::SetList<std::string>("Photos", {"全家福", "海边的\"我们\""});
  // Quotes inside an entry are escaped, while the Chinese text is stored as it is and not as
  // numeric escapes.
  EXPECT_EQ(store().GetString("Photos"), R"(["全家福","海边的\"我们\""])");
  EXPECT_EQ(Utils::GetList<std::string>("Photos"), (std::vector<std::string>{"全家福", "海边的\"我们\""}));

  Utils::SetList<int>("Avatars", {});
  EXPECT_EQ(store().GetString("Avatars"), "[]");
  EXPECT_TRUE(Utils::GetList<int>("Avatars").empty());
  EXPECT_TRUE(errors.empty());
}

TEST_F(UtilsData, ADamagedStoredListReadsAsEmptyAndTouchesNothing) {
  store().SetString("Avatars", "[0,3");
  store().SetString("Photos", "[\"a\",1,\"b\"]");
  store().SetInt("Charm", 55);
  // ints and texts are the entry counts expected from reading the same value as each type. Without
  // its closing bracket "[0,3" yields nothing, not even 0 and 3; the mixed array gives 1 to the
  // int read and a, b to the string read.
  struct Case {
    const char* key;
    std::string value;
    size_t ints;
    size_t texts;
  } cases[] = {
      {"Avatars", "[0,3", 0, 0},
      {"Photos", "[\"a\",1,\"b\"]", 1, 2},  // the readable entries survive
  };
  for (const Case& c : cases) {
    errors.clear();
    EXPECT_EQ(Utils::GetList<int>(c.key).size(), c.ints) << c.key;
    EXPECT_EQ(Utils::GetList<std::string>(c.key).size(), c.texts) << c.key;
    ASSERT_FALSE(errors.empty()) << c.key;
    EXPECT_NE(errors[0].find(std::string("\"") + c.key + "\""), std::string::npos) << errors[0];
    EXPECT_EQ(store().GetString(c.key), c.value);  // left as it was
  }
  EXPECT_EQ(store().GetInt("Charm"), 55);
}

// A huge damaged value is named in the log by its start and its length, never whole.
TEST_F(UtilsData, AHugeDamagedValueIsCutInItsLogLine) {
  std::string huge(50u << 20, 'x');
  // The bracket opens an array and the x after it is not JSON, so parsing must fail; 50 << 20 is
  // the 52428800 expected in the log line.
  huge[0] = '[';
  store().SetString("Photos", huge);
  EXPECT_TRUE(Utils::GetList<std::string>("Photos").empty());
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_LT(errors[0].size(), 500u);
  EXPECT_NE(errors[0].find("(52428800 bytes)"), std::string::npos) << errors[0];
}

TEST_F(UtilsData, GetNumberFromStringTakesTheFirstDigitRun) {
  // The run ends at the first non-digit and leading zeros drop out: a0012b34 gives 12 and the 34
  // is ignored. A run above INT32_MAX counts as a failure, with -1 and an error just as for text
  // without digits.
  struct Case {
    const char* text;
    int number;
    bool error;
  } cases[] = {
      {"Level_1001", 1001, false}, {"a0012b34", 12, false}, {"7", 7, false},          {"小雨_2", 2, false},
      {"2147483647", INT32_MAX, false}, {"no digits", -1, true}, {"", -1, true}, {"x99999999999", -1, true},
  };
  for (const Case& c : cases) {
    errors.clear();
    EXPECT_EQ(Utils::GetNumberFromString(c.text), c.number) << c.text;
    EXPECT_EQ(!errors.empty(), c.error) << c.text;
  }
}

TEST_F(UtilsData, CreateMD5HashesAsciiWithEveryOtherCharacterAsAQuestionMark) {
  struct Case {
    const char* text;
    const char* digest;
  } cases[] = {
      {"abc", "900150983CD24FB0D6963F7D28E17F72"},
      {"", "D41D8CD98F00B204E9800998ECF8427E"},
      {"中", "D1457B72C3FB323A2671125AEF3EAB5D"},    // one character, one "?"
      {"a中b", "0166D849F21A9D699D896EA2A79A375F"},  // "a?b"
      {"😀中", "EA03FCB8C47822BCE772CF6C07D0EBBB"},  // a 4-byte character is one "?" too
      {"\xff", "D1457B72C3FB323A2671125AEF3EAB5D"},  // a stray byte as well
  };
  for (const Case& c : cases) EXPECT_EQ(Utils::CreateMD5(c.text), c.digest) << c.text;
}

TEST(MyExtensions, ShuffleIsAPermutationAndShortListsDrawNothing) {
  for (std::vector<int> list : {std::vector<int>{}, std::vector<int>{42}}) {
    std::mt19937 before = MyExtensions::rng;
    std::vector<int> copy = list;
    MyExtensions::Shuffle(list);
    EXPECT_EQ(list, copy);
    EXPECT_EQ(MyExtensions::rng, before);  // no number was drawn
  }
  // Seeded, the same draw gives the same order; every element stays.
  std::vector<int> a{1, 2, 3, 4, 5, 6, 7, 8}, b = a;
  MyExtensions::rng.seed(7);
  MyExtensions::Shuffle(a);
  MyExtensions::rng.seed(7);
  MyExtensions::Shuffle(b);
  EXPECT_EQ(a, b);
  std::vector<int> sorted = a;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
  // Every position takes every value over many shuffles (no element is pinned).
  std::vector<std::vector<int>> seen(3, std::vector<int>(3, 0));
  // Each value is expected about 100 times per position, so 50 leaves wide room for chance, while
  // a pinned element would leave some counts at 0.
  for (int i = 0; i < 300; ++i) {
    std::vector<int> three{0, 1, 2};
    MyExtensions::Shuffle(three);
    for (int p = 0; p < 3; ++p) ++seen[size_t(p)][size_t(three[size_t(p)])];
  }
  for (auto& position : seen)
    for (int count : position) EXPECT_GT(count, 50);
}

TEST(KeyObjectPair, TheFirstEntryWithTheKeyIsFound) {
  std::vector<KeyObjectPair<int>> presets{{"easy", {1}}, {"hard", {2, 3}}, {"easy", {9}}};
  ASSERT_NE(FindKeyObjectPair(presets, "easy"), nullptr);
  EXPECT_EQ(FindKeyObjectPair(presets, "easy")->objects, std::vector<int>{1});
  EXPECT_EQ(FindKeyObjectPair(presets, "Easy"), nullptr);
}

}  // namespace
}  // namespace chatgame
