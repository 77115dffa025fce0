// The demo bot's reading tour (--autoplay-reading): from a fresh start it turns the text
// speed to instant, leaves a chat half-way and resumes it, and reads a finished chat again,
// through the real screens; a plain bot run does none of it.
#include "base/autoplay.h"
#include "base/screenshot_recorder.h"
#include "data/reading_settings.h"
#include "tests/chat/chat_level_fixture.h"

#include <filesystem>

namespace {

TEST(ReadingTour, TheBotReadsAtInstantSpeedResumesAChatAndReadsOneAgain) {
  auto shots = testing_support::UiDriver::ArtifactDir() / "reading_tour";
  std::filesystem::remove_all(shots);
  testing_support::GameHarness game;
  chatgame::Autoplay::Start(0, false, /*readingTour=*/true);
  chatgame::ScreenshotRecorder::Start(shots);
  bool done = game.StepUntil([&] { return game.Logged("Autoplay: replay done"); }, 240);
  chatgame::Autoplay::Stop();
  chatgame::ScreenshotRecorder::Stop();
  ASSERT_TRUE(done);
  for (const char* step : {"Autoplay: instant text done", "Autoplay: left half-way done", "Autoplay: resumed done",
                           "Chat 1002: resumed after", "Chat 1001: read again"})
    EXPECT_TRUE(game.Logged(step)) << step;
  EXPECT_EQ(chatgame::ReadingSettings::Speed(), chatgame::TextSpeed::Instant);
}

TEST(ReadingTour, APlainBotRunLeavesTheReadingSettingsAlone) {
  testing_support::GameHarness game;
  chatgame::Autoplay::Start(7, false);
  bool back = game.StepUntil([&] { return chatgame::GameManager::Instance()->CurrentProgress() >= 2 &&
                                          game.activeSceneIndex() == int(chatgame::SceneType::Main); }, 90);
  game.StepSeconds(3);
  chatgame::Autoplay::Stop();
  ASSERT_TRUE(back);
  EXPECT_FALSE(engine::Settings().HasKey(chatgame::ReadingSettings::kSpeedKey));
  EXPECT_FALSE(game.Logged("Autoplay: instant text done"));
  EXPECT_FALSE(game.Logged("read again"));
}

}  // namespace
