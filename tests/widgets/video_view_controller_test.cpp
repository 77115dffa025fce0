// The video screen over a home screen, in the real game headless on the fixed clock: the
// music is muted while the generated clip plays, the screen pops at the clip's end or on
// back, and the music comes back as the setting says; a file that is no video closes it.
#include "base/view_manager.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio_source.h"
#include "engine/core/input.h"
#include "engine/ui/raw_image.h"
#include "engine/video/video_clip.h"
#include "engine/video/video_player.h"
#include "tests/support/temp_dir.h"
#include "tests/widgets/widget_scene.h"
#include "widgets/video_view_controller.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace chatgame::widget_test {
namespace {

class HomeViewController : public ViewController {};

class VideoViewTest : public WidgetTest {
 protected:
  void BuildScene(engine::RectTransform* root) override {
    auto* home = kit::Screen(root, "HomeView");
    home->gameObject()->AddComponent<HomeViewController>();
    kit::TitleBar(home, "聊天物语");
    view = BuildVideoView(root);
  }
  // The home screen with its music, then the video over it.
  void PlayOver(bool musicOn, std::shared_ptr<engine::VideoClip> clip) {
    audio()->SetIsMusicOn(musicOn);
    audio()->PlayMusic("VacationDay");
    ViewManager::Push<HomeViewController>();
    game->Step();
    ViewManager::Push<VideoViewController>()->Play(std::move(clip));
    game->Step();
  }
  std::shared_ptr<engine::VideoClip> Teaser() const {
    return engine::VideoClip::FromStreamingAsset(VideoViewController::kTeaserClip);
  }
  bool shown() const { return view->gameObject()->activeInHierarchy(); }
  bool homeIsCurrent() const {
    return ViewManager::Instance()->m_CurrentView.get() == ViewManager::GetViewController<HomeViewController>();
  }
  engine::AudioSource* music() const { return audio()->GetMusicAudioSource(); }

  VideoViewController* view = nullptr;
};

TEST_F(VideoViewTest, TheClipPlaysToItsEndWithTheMusicMutedThenThePreviousScreenAndMusicReturn) {
  PlayOver(true, Teaser());
  EXPECT_TRUE(shown());
  EXPECT_TRUE(view->videoPlayer->isPlaying());
  EXPECT_TRUE(music()->mute());
  EXPECT_TRUE(music()->isPlaying());  // the track runs on silently
  game->StepSeconds(2.5);
  EXPECT_TRUE(shown());
  EXPECT_TRUE(ui->IsVisible("UICanvas/VideoView/Picture"));
  EXPECT_EQ(view->picture->texture(), view->videoPlayer->texture());
  ui->Screenshot("video_view");

  ASSERT_TRUE(game->StepUntil([&] { return !shown(); }, 3));
  EXPECT_NEAR(view->videoPlayer->time(), 0, 1e-9);  // stopped
  EXPECT_TRUE(homeIsCurrent());
  EXPECT_FALSE(music()->mute());
  EXPECT_TRUE(music()->isPlaying());
  EXPECT_FALSE(game->Logged("cannot be played"));
}

TEST_F(VideoViewTest, ClosingByBackOrEscLeavesTheMusicAsTheSettingSays) {
  struct Case {
    const char* what;
    bool musicOn;
    bool escape;
  } cases[] = {{"back, music on", true, false},
               {"back, music off", false, false},
               {"Esc, music on", true, true},
               {"Esc, music off", false, true}};
  for (const Case& c : cases) {
    PlayOver(c.musicOn, Teaser());
    game->StepSeconds(1);
    ASSERT_TRUE(shown()) << c.what;
    EXPECT_TRUE(music()->mute()) << c.what;
    if (c.escape) {
      engine::Input::KeyDown(engine::Key::Escape);
      game->Step();
      engine::Input::KeyUp(engine::Key::Escape);
      game->Step();
    } else {
      ASSERT_TRUE(ui->Tap("UICanvas/VideoView/Top/BackBtn")) << c.what;
    }
    EXPECT_FALSE(shown()) << c.what;
    EXPECT_FALSE(view->videoPlayer->isPlaying()) << c.what;
    EXPECT_TRUE(homeIsCurrent()) << c.what;
    EXPECT_EQ(music()->mute(), !c.musicOn) << c.what;
    ViewManager::Pop();  // the home screen, for the next case
  }
}

TEST_F(VideoViewTest, AClipThatIsNoVideoClosesTheScreenWithALoggedError) {
  testing_support::TempDir dir;
  std::ifstream in(engine::assets::StreamingAssetsPath() / VideoViewController::kTeaserClip, std::ios::binary);
  std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
  auto cut = dir.path() / "cut.mp4";
  std::ofstream(cut, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size() / 3));

  PlayOver(true, engine::VideoClip::FromFile(cut));
  game->Step(2);
  EXPECT_FALSE(shown());
  EXPECT_TRUE(homeIsCurrent());
  EXPECT_TRUE(game->Logged("Video \"cut\" cannot be played"));
  EXPECT_FALSE(music()->mute());

  ViewManager::Pop();
  PlayOver(false, nullptr);  // no clip at all
  game->Step(2);
  EXPECT_FALSE(shown());
  EXPECT_TRUE(music()->mute());
}

}  // namespace
}  // namespace chatgame::widget_test
