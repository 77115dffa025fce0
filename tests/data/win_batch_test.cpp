// A win's progress and rewards reach the store file together: whichever write fails, the
// file holds all of them or none (a kill at that moment would leave the same).
#include "engine/storage/settings_store.h"
#include "tests/data/content_fixture.h"
#include "tests/support/temp_dir.h"

#include <nlohmann/json.hpp>

namespace chatgame {
namespace {

class WinBatchTest : public testing_support::ContentFixture {};

TEST_F(WinBatchTest, AWinIsSavedWholeOrNotAtAllWhateverWriteFails) {
  // Level 3 earns wallpaper 5, the friend 小雨 and the photo 海边.
  levelTable[2]["Photo"] = "海边";
  dataManager["wallpaperDatas"].push_back({{"ID", 5}, {"wallpaperType", "UnlockByLevel"}, {"levels", {3}}});
  testing_support::TempDir dir;
  std::filesystem::path file = dir.path() / "settings.db";
  bool sawNone = false, sawAll = false;
  // Each pass lets one more write through before the failures begin, so they start at one write of
  // the win after another until a late pass saves it whole.
  for (int failFrom = 1; failFrom <= 12; ++failFrom) {
    SCOPED_TRACE(failFrom);
    // The previous pass's store is released before its file goes, and the -wal file goes too,
    // since leftover writes there could bring old values back.
    engine::SetSettings(nullptr);
    std::filesystem::remove(file);
    std::filesystem::remove(file.string() + "-wal");
    auto store = engine::SettingsStore::Open(file);
    store->SetInt("CurrentProgress", 3);
    store->SetInt("Charm", 100);
    engine::SetSettings(std::move(store));
    // Data() outlives each pass's store; without a reset 小雨 could still be unlocked from the pass
    // before and earn nothing.
    Data()->ResetFriendProgress();
    GameManager* manager = Manager();
    manager->StarGameByLevel(3, false);
    engine::Settings().FailWritesFromForTesting(failFrom);
    ASSERT_TRUE(manager->ApplyWinRules().newestLevelWon);

    // The file is read directly, because the open store could answer with values that never
    // reached it.
    engine::Result<engine::SettingMap> onDisk = engine::SettingsStore::ReadWithoutChanging(file);
    ASSERT_TRUE(onDisk) << onDisk.error();
    auto text = [&](const char* key) {
      auto it = onDisk->find(key);
      return it == onDisk->end() ? std::string() : std::get<std::string>(it->second);
    };
    int progress = std::get<int>(onDisk->at("CurrentProgress"));
    bool photo = text("Photos") == R"(["海边"])" && text("NewPhotos") == R"(["海边"])";
    // An absent key reads as empty text, which parse would throw on, so it is taken as an empty
    // list.
    nlohmann::json wallpapers = nlohmann::json::parse(text("Wallpapers").empty() ? "[]" : text("Wallpapers"));
    bool wallpaper = std::find(wallpapers.begin(), wallpapers.end(), 5) != wallpapers.end();
    bool friendSaved = text("FriendDatas").find(R"({"id":1,"progress":0})") != std::string::npos;
    if (progress == 3) {
      EXPECT_FALSE(photo || wallpaper || friendSaved) << "part of the win was saved without its progress";
      sawNone = true;
    } else {
      EXPECT_EQ(progress, 4);
      EXPECT_TRUE(photo && wallpaper && friendSaved) << "the progress was saved without all its rewards";
      sawAll = true;
    }
    engine::Settings().FailWritesFromForTesting(0);
  }
  // Both outcomes must turn up: if no failure came in time, or twelve passes were too few to save
  // the win, the loop would have checked only half of the rule.
  EXPECT_TRUE(sawNone);
  EXPECT_TRUE(sawAll);
}

}  // namespace
}  // namespace chatgame
