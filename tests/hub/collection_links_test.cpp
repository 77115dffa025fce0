// The win screen's "去看看" for a wallpaper, an avatar or a group photo: the collection
// opens over the finished level on the earned item's page, and back leads to the map.
#include "tests/results/results_fixture.h"

#include "hub/collection_view_controller.h"

#include <gtest/gtest.h>

namespace {

using chatgame::CollectionLayoutType;
using chatgame::UnlockingItemType;
using results_test::Earned;

class CollectionLinksTest : public results_test::ResultsTest {};

TEST_F(CollectionLinksTest, TheEarnedItemOpensTheCollectionOnItsPageAndBackLeadsToTheMap) {
  struct Case {
    UnlockingItemType type;
    const char* panel;
    CollectionLayoutType page;
  };
  const Case cases[] = {
      {UnlockingItemType::Wallpaper, "WallpaperPanel", CollectionLayoutType::Wallpaper},
      {UnlockingItemType::Avatar, "AvatarPanel", CollectionLayoutType::Avatar},
      {UnlockingItemType::Photo, "PhotoPanel", CollectionLayoutType::Photo},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.panel);
    BootResults();
    OpenWin(Earned(c.type, 1, 1, c.type == UnlockingItemType::Photo ? "全家福" : ""));
    game->StepSeconds(1.2);  // the pictures fill
    ASSERT_TRUE(ui->Tap(std::string("UICanvas/WinView/Card/Panels/") + c.panel + "/TowardBtn"));
    auto* collection = engine::FindObjectOfType<chatgame::CollectionViewController>();
    ASSERT_NE(collection, nullptr);
    EXPECT_TRUE(ui->IsVisible("UICanvas/CollectionView"));
    EXPECT_EQ(collection->currentLayout(), c.page);
    if (c.type == UnlockingItemType::Wallpaper) ui->Screenshot("collection_from_the_win_screen");
    ASSERT_TRUE(ui->Tap("UICanvas/CollectionView/Top/TitleRow/BackBtn"));
    EXPECT_TRUE(ReachesMainMap());
  }
}

}  // namespace
