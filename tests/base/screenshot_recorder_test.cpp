// The --screenshots recorder in the real game: a numbered PNG per scene load and per
// screen shown, a settling delay on the fixed clock, extra moments, stale ones dropped.
#include "base/screenshot_recorder.h"

#include "base/view_manager.h"
#include "engine/core/scene.h"
#include "tests/support/temp_dir.h"
#include "tests/widgets/common_screens_scene.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

namespace chatgame {
namespace {

class ScreenshotRecorderTest : public ::testing::Test {
 protected:
  std::vector<std::string> files() const {
    std::vector<std::string> names;
    // The recorder may not have created the folder yet, and iterating over a missing one would
    // throw. That case gives an empty list.
    if (std::filesystem::exists(folder))
      for (auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    // Directory order is unspecified. The names start with a zero-padded number, so sorting puts
    // them in the order they were saved.
    std::sort(names.begin(), names.end());
    return names;
  }

  testing_support::GameHarness game{testing_scene::ScreensSceneOptions()};
  testing_support::TempDir dir;
  // Initialised from dir, so it must stay declared after it.
  std::filesystem::path folder = dir.path() / "shots";
};

TEST_F(ScreenshotRecorderTest, SavesANumberedPictureForEveryNewScreenOnceItSettled) {
  ScreenshotRecorder::Start(folder);
  game.Step(ScreenshotRecorder::kSettleFrames);
  EXPECT_EQ(files(), std::vector<std::string>{"001_AppScreensTest.png"});

  ViewManager::Push<testing_scene::SampleViewController>();
  // One frame short of the delay, to pin down the exact frame on which the picture is saved.
  game.Step(ScreenshotRecorder::kSettleFrames - 1);
  EXPECT_EQ(files().size(), 1u);  // still settling
  game.Step();
  EXPECT_EQ(files().back(), "002_SampleViewController.png");

  ScreenshotRecorder::Capture("first reply buttons");
  // Asked for second but with no delay, so it is saved first and gets 003: numbers are given on
  // saving. Dots, slashes and spaces each become an underscore, so "../" turns into three and the
  // name can't leave the folder.
  ScreenshotRecorder::Capture("../回复/按钮", 0);
  game.Step(ScreenshotRecorder::kSettleFrames);
  EXPECT_EQ(files(), (std::vector<std::string>{"001_AppScreensTest.png", "002_SampleViewController.png",
                                               "003____回复_按钮.png", "004_first_reply_buttons.png"}));

  // A screen shown just before the scene changes is not pictured over the new scene.
  ViewManager::Pop();
  // Pop brings up another screen whose picture is still settling when the scene changes. It is
  // dropped, so the count rises by one, to 5, and no number is skipped.
  engine::SceneManager::LoadScene(testing_scene::kScreensScene);
  game.Step(ScreenshotRecorder::kSettleFrames + 1);
  EXPECT_EQ(files().size(), 5u);
  EXPECT_EQ(files().back(), "005_AppScreensTest.png");
  EXPECT_EQ(ScreenshotRecorder::savedCount(), 5);

  SDL_Surface* picture = IMG_Load((folder / "002_SampleViewController.png").string().c_str());
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->w, 1080);
  EXPECT_EQ(picture->h, 1920);
  SDL_FreeSurface(picture);
}

TEST_F(ScreenshotRecorderTest, DoesNothingUnlessStarted) {
  // A request made while the recorder is off isn't kept, and not even the folder is created.
  ScreenshotRecorder::Capture("first reply buttons");
  ViewManager::Push<testing_scene::SampleViewController>();
  game.Step(ScreenshotRecorder::kSettleFrames + 1);
  EXPECT_FALSE(ScreenshotRecorder::active());
  EXPECT_FALSE(std::filesystem::exists(folder));
}

TEST_F(ScreenshotRecorderTest, StopsWhenTheGameShutsDown) {
  ScreenshotRecorder::Start(folder);
  ScreenshotRecorder::Capture("later");
  // No frame has run yet, so the scene's picture and "later" are both still pending. Shutdown
  // discards them, and the new boot doesn't start the recorder again.
  game.Shutdown();
  EXPECT_FALSE(ScreenshotRecorder::active());
  game.Boot();
  game.Step(ScreenshotRecorder::kSettleFrames + 1);
  EXPECT_TRUE(files().empty());
}

}  // namespace
}  // namespace chatgame
