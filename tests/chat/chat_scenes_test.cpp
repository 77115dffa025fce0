// The loading scene's look, and the demo bot playing level 1 from a fresh start to its
// result, with the chat's screenshot moments.
#include "base/autoplay.h"
#include "base/screenshot_recorder.h"
#include "tests/chat/chat_level_fixture.h"

#include <filesystem>

namespace {

using chatgame::SceneType;

TEST(LoadingLook, TheLoadBarFillsAsTheNextSceneLoads) {
  testing_support::GameHarness game;
  testing_support::UiDriver ui;
  ASSERT_EQ(game.activeSceneIndex(), int(SceneType::Intro));
  auto* bar = engine::FindGameObject("ProgressBar")->GetComponent<engine::Image>();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(ui.TextOf("Title"), "聊天物语");
  game.StepSeconds(0.5);
  ui.Screenshot("loading_scene");
  float width = 0;
  // Held at 0.9 until the minimum time has passed, then full at the fade's midpoint.
  ASSERT_TRUE(game.StepUntil([&] {
    if (game.activeSceneIndex() != int(SceneType::Intro)) return true;
    width = bar->rectTransform()->rect().width;
    return false;
  }, 4));
  EXPECT_GE(width, 0.9f * 640 - 0.5f);
  EXPECT_EQ(game.activeSceneIndex(), int(SceneType::Game));  // a new player goes to level 1
}

// With the bot, a fresh start plays level 1 to its result and taps on to the map.
TEST(ChatAutoplay, PlaysLevelOneFromAFreshStartToItsResult) {
  for (unsigned seed : {0u, 7u}) {
    auto shots = testing_support::UiDriver::ArtifactDir() / ("autoplay_seed" + std::to_string(seed));
    std::filesystem::remove_all(shots);
    testing_support::GameHarness game;
    chatgame::Autoplay::Start(seed, false);
    chatgame::ScreenshotRecorder::Start(shots);
    bool back = game.StepUntil([&] { return game.activeSceneIndex() == int(SceneType::Main); }, 60);
    chatgame::Autoplay::Stop();
    chatgame::ScreenshotRecorder::Stop();
    ASSERT_TRUE(back) << "seed " << seed;
    EXPECT_TRUE(game.Logged("Autoplay: tap UICanvas/GameView/IntroView"));
    EXPECT_TRUE(game.Logged("#W# Start level: 1"));
    auto saved = [&](const std::string& label) {
      for (auto& entry : std::filesystem::directory_iterator(shots))
        if (entry.path().filename().string().find("_" + label + ".png") != std::string::npos) return true;
      return false;
    };
    for (const char* shot : {"chat_intro", "chat_buttons", "chat_result"}) EXPECT_TRUE(saved(shot)) << shot;
    if (seed == 0) {
      // Reply A all the way reaches the picture and the win.
      EXPECT_TRUE(saved("chat_picture"));
      EXPECT_EQ(chatgame::GameManager::Instance()->CurrentProgress(), 2);
    }
  }
}

}  // namespace
