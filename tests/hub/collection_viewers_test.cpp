// The wallpaper and avatar viewers: saving to the gallery (two saves, two pictures; a
// folder that cannot be written), the default wallpaper's save in each kind of build,
// and thumbnails that never come or come too late.
#include "tests/hub/collection_fixture.h"

#include "base/utils.h"
#include "engine/assets/assets.h"
#include "engine/platform/gallery.h"
#include "engine/platform/platform.h"
#include "engine/render/texture.h"
#include "hub/wallpaper_view_controller.h"
#include "tests/base/picture_files.h"
#include "tests/support/real_time.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace collection_test {
namespace {

namespace fs = std::filesystem;
using chatgame::CollectionLayoutType;

std::vector<fs::path> savedPictures(const fs::path& folder) {
  std::vector<fs::path> files;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folder, ec))
    if (entry.path().extension() == ".png") files.push_back(entry.path());
  return files;
}

class ViewerTest : public CollectionTest {
 protected:
  // Waits (in real time: the gallery writes on a worker thread) until the saves are done.
  bool SavesFinish() {
    return testing_support::StepRealUntil([] { return engine::gallery::savesInFlight() == 0; });
  }
};

TEST_F(ViewerTest, SavingAWallpaperTwiceLeavesTwoPicturesOfItInThePicturesFolder) {
  BootMap(6, 0, [] { engine::Settings().SetString("Wallpapers", "[0,3]"); });
  // A headless run saves into its data folder, never into the user's own pictures.
  const fs::path pictures = game->dataDir() / "Pictures";
  EXPECT_EQ(engine::gallery::Folder(), pictures);
  Open(CollectionLayoutType::Wallpaper);
  ASSERT_TRUE(ui->Tap(WallpaperPath(3)));
  ASSERT_TRUE(ui->Tap("UICanvas/WallpaperView/Bottom/SaveBtn"));
  ASSERT_TRUE(SavesFinish());
  game->Step();
  EXPECT_TRUE(Toasted("壁纸已保存进相册"));
  // The second save, and the viewer closed while it is still being written.
  ASSERT_TRUE(ui->Tap("UICanvas/WallpaperView/Bottom/SaveBtn"));
  ASSERT_TRUE(ui->Tap("UICanvas/WallpaperView/BackBtn"));
  ASSERT_TRUE(SavesFinish());
  game->Step();
  EXPECT_TRUE(Toasted("壁纸已保存进相册"));
  std::vector<fs::path> files = savedPictures(pictures);
  ASSERT_EQ(files.size(), 2u);
  auto original = engine::Texture::FromFile(fs::path(CHATGAME_TEST_ASSETS_DIR) / "StreamingAssets/Wallpapers/w3.jpg",
                                            engine::KeepPixels::Yes);
  for (const fs::path& file : files) {
    auto saved = engine::Texture::FromFile(file, engine::KeepPixels::Yes);
    ASSERT_NE(saved, nullptr) << file;
    EXPECT_EQ(saved->GetPixels(), original->GetPixels()) << file;
  }
  EXPECT_TRUE(game->Logged("wallpaper_usage"));
}

TEST_F(ViewerTest, AnAvatarIsSavedAndAFolderThatCannotBeWrittenSaysTheSaveFailed) {
  BootMap(6, 0);
  Open();
  ASSERT_TRUE(ui->Tap(AvatarPath(0)));  // the default avatar can be saved too
  ASSERT_TRUE(ui->Tap("UICanvas/AvatarView/Card/SaveBtn"));
  ASSERT_TRUE(SavesFinish());
  game->Step();
  EXPECT_TRUE(Toasted("头像已保存进相册"));
  EXPECT_EQ(savedPictures(game->dataDir() / "Pictures").size(), 1u);

  std::ofstream(game->dataDir() / "not a folder") << "x";
  engine::gallery::SetFolder(game->dataDir() / "not a folder" / "Pictures");
  game->StepSeconds(1.7);
  ASSERT_TRUE(ui->Tap("UICanvas/AvatarView/Card/SaveBtn"));
  ASSERT_TRUE(SavesFinish());
  game->Step();
  EXPECT_TRUE(Toasted("保存失败，请检查相册权限后再试"));
  EXPECT_TRUE(game->Logged("Gallery: saving '头像' failed"));
}

TEST_F(ViewerTest, TheDefaultWallpaperPaysTenThousandInADevelopmentBuildOnly) {
  for (bool development : {true, false}) {
    SCOPED_TRACE(development ? "development build" : "player's build");
    BootMap(6, 50);
    engine::platform::AppDescription app = engine::platform::App();
    app.development = development;
    engine::platform::SetAppDescription(app);
    Open(CollectionLayoutType::Wallpaper);
    ASSERT_TRUE(ui->Tap(WallpaperPath(0)));
    ASSERT_TRUE(ui->Tap("UICanvas/WallpaperView/Bottom/SaveBtn"));
    EXPECT_EQ(chatgame::GameManager::Instance()->Charm(), development ? 10050 : 50);
    EXPECT_TRUE(Toasted(development ? "Coin +10000" : "默认壁纸无法保存哦"));
    EXPECT_EQ(engine::gallery::savesInFlight(), 0);
    EXPECT_TRUE(savedPictures(game->dataDir() / "Pictures").empty());
  }
}

// Pictures that cannot be decoded keep the loading look; one that arrives after its screen
// went is dropped.
TEST_F(ViewerTest, ThumbnailsThatCannotBeShownKeepTheLoadingLook) {
  testing_support::TempDir assets;
  const fs::path realRoot = engine::assets::Root();
  BootMap(6, 0);
  chatgame::testing_pictures::WriteCorruptPng(assets.path() / "StreamingAssets/Wallpapers/w1.jpg");
  chatgame::testing_pictures::WriteFile(assets.path() / "StreamingAssets/Wallpapers/w2.jpg", "");
  engine::assets::SetRoot(assets.path());  // every other wallpaper is missing
  Open(CollectionLayoutType::Wallpaper);
  ASSERT_TRUE(testing_support::StepRealUntil([] { return chatgame::Utils::m_GetTexturesQueue.empty(); }));
  for (int id : {1, 2, 3}) {
    SCOPED_TRACE(id);
    auto* item = Item<chatgame::Wallpaper>(WallpaperPath(id));
    EXPECT_EQ(item->thumbnailImage->sprite(), nullptr);
    EXPECT_TRUE(item->loadingText->gameObject()->activeSelf());
  }
  EXPECT_TRUE(game->Logged("Wallpaper 1: no picture for the thumbnail"));

  // Back to the real pictures: the screen goes before its thumbnails arrive.
  engine::assets::SetRoot(realRoot);
  engine::SceneManager::LoadScene(int(chatgame::SceneType::Main));
  game->Step();
  Open(CollectionLayoutType::Wallpaper);
  engine::SceneManager::LoadScene(int(chatgame::SceneType::Main));
  game->Step();
  testing_support::StepRealUntil([] { return chatgame::Utils::m_GetTexturesQueue.empty(); },
                                 std::chrono::milliseconds(500));
  game->Step(5);
  EXPECT_FALSE(game->Logged("runtime error"));
  EXPECT_EQ(chatgame::Wallpaper::ThumbnailSize(0, 1920), (std::pair{0, 0}));
  EXPECT_EQ(chatgame::Wallpaper::ThumbnailSize(1080, 1920), (std::pair{280, 498}));
}

}  // namespace
}  // namespace collection_test
