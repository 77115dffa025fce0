// The demo bot's visit to the collection: from the map it buys the avatar it can pay for,
// uses it, saves it to the gallery (the run's own pictures folder) and goes back to play.
#include "tests/hub/collection_fixture.h"

#include "base/autoplay.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace collection_test {
namespace {

TEST_F(CollectionTest, TheBotBuysAnAvatarUsesItSavesItAndGoesBackToPlay) {
  BootMap(2, 100);
  // The test list's visit would spend the same 100 charm; this case is about the collection
  // (the next boot registers the real driver again).
  chatgame::Autoplay::Register("tests", [](chatgame::Autoplay::Context&) {});
  chatgame::Autoplay::Start(0, false);
  const std::filesystem::path pictures = game->dataDir() / "Pictures";
  auto savedOne = [&] {
    std::error_code ec;
    return std::filesystem::exists(pictures, ec) && !std::filesystem::is_empty(pictures, ec);
  };
  bool played = game->StepUntil([&] { return game->activeSceneIndex() == int(chatgame::SceneType::Game); }, 40);
  chatgame::Autoplay::Stop();
  ASSERT_TRUE(played);
  EXPECT_EQ(StoredText("Avatars"), "[0,2]");  // 橘猫, the one 100 charm pays for
  EXPECT_EQ(StoredInt("curAvatar"), 2);
  EXPECT_EQ(chatgame::GameManager::Instance()->Charm(), 20);
  EXPECT_TRUE(savedOne());
  EXPECT_TRUE(game->Logged("Autoplay: tap UICanvas/CollectionView/Top/TitleRow/BackBtn"));
}

}  // namespace
}  // namespace collection_test
