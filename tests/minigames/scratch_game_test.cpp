// The scratch-off game's rules in its real scene: the layer at the screen's size, strokes
// of stamps, the finger and the rubbing sound, the first level's guide word, the win by the
// count of what is left (once), a press held from before play, a count that ends after the
// scene has gone, and presets whose layer picture is missing or not a picture.
#include "engine/core/input.h"
#include "engine/core/screen.h"
#include "engine/core/task_runner.h"
#include "engine/render/texture.h"
#include "engine/world/camera.h"
#include "engine/world/sprite_renderer.h"
#include "minigames/scratch/wipe_game.h"
#include "minigames/scratch/wipe_game_camera.h"
#include "minigames/scratch/wipe_game_scene.h"
#include "minigames/scratch/wipe_game_view_controller.h"
#include "tests/minigames/mini_game_fixture.h"

#include <algorithm>
#include <cmath>

namespace {

using chatgame::WipeGame;
using chatgame::WipeGameCamera;
using namespace minigame_testing;

constexpr int kScratchLevel = 10;

TEST(ScratchRules, TheLayerIsWonBelowAThousandthOfItsPixels) {
  struct Case {
    size_t left;
    int w, h;
    bool won;
  };
  for (Case c : {Case{2073, 1080, 1920, true}, Case{2074, 1080, 1920, false}, Case{0, 1080, 1920, true},
                 Case{0, 10, 10, true}, Case{1, 10, 10, false}, Case{922, 720, 1280, false}, Case{921, 720, 1280, true}})
    EXPECT_EQ(WipeGameCamera::IsCleared(c.left, c.w, c.h), c.won) << c.left << " of " << c.w << "x" << c.h;
}

TEST(ScratchRules, AStrokePlacesCeilTwiceItsLengthStampsHalfAUnitApart) {
  auto stamps = WipeGame::StrokeStamps({1, 2}, {2.2f, 2});
  ASSERT_EQ(stamps.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(stamps[size_t(i)].x, 1 + 0.5f * float(i), 1e-5);
    EXPECT_NEAR(stamps[size_t(i)].y, 2, 1e-5);
  }
  EXPECT_EQ(WipeGame::StrokeStamps({0, 0}, {0, 1}).size(), 2u);  // the last stamp may fall short of b
  EXPECT_EQ(WipeGame::StrokeStamps({0, 0}, {0.3f, 0.4f}).size(), 1u);
  EXPECT_TRUE(WipeGame::StrokeStamps({0, 0}, {0, 0}).empty());
  float inf = std::numeric_limits<float>::infinity();
  EXPECT_TRUE(WipeGame::StrokeStamps({-inf, -inf}, {0, 0}).empty());
}

class ScratchGameTest : public MiniGameTest {
 protected:
  bool LaunchScratch(int levelId = 2000701, std::function<void()> afterBoot = {}) {
    BootMap(kScratchLevel, [levelId] { LevelRow(kScratchLevel)["ID"] = levelId; });
    if (afterBoot) afterBoot();  // the boot registers the scenes: a test's own goes after it
    bool up = Launch(kScratchLevel);
    game->StepSeconds(0.5);  // the fade's cover is gone: touches reach the card
    return up;
  }
  // Steps until the count in flight (or the next one) has been delivered.
  void StepUntilCounted(WipeGameCamera* cam) {
    int delivered = cam->countsDelivered();
    game->StepUntil([&] {
      cam->WaitForCount();
      return cam->countsDelivered() > delivered;
    }, 1);
  }
  WipeGame* wipe() const { return engine::FindObjectOfType<WipeGame>(); }
  engine::Vec2 Screen(engine::Vec2 world) const { return wipe()->camera->WorldToScreenPoint(world); }
  void Press(engine::Vec2 world) { engine::Input::PointerDown(Screen(world)); }
  void Move(engine::Vec2 world) { engine::Input::PointerMove(Screen(world)); }
  void Release(engine::Vec2 world) { engine::Input::PointerUp(Screen(world)); }
  int Heard(const std::string& name) const { return int(std::count(sounds.begin(), sounds.end(), name)); }
};

TEST_F(ScratchGameTest, TheLayerCoversTheCardOnAScreenSizedPictureAndTheGuideWordWaitsForTheFirstTouch) {
  ASSERT_TRUE(LaunchScratch());
  WipeGame* g = wipe();
  ASSERT_TRUE(g && g->IsPlaying());
  WipeGameCamera* cam = g->layerCamera.get();
  EXPECT_EQ(cam->width(), engine::Screen::width());
  EXPECT_EQ(cam->height(), engine::Screen::height());
  // Opaque over the card, clear around it.
  engine::Rect card = g->layerRect();
  auto alphaAt = [&](engine::Vec2 world) {
    engine::Vec2 px = cam->ToLayerPixel(world);
    return cam->layer()->pixels()[(size_t(px.y) * size_t(cam->width()) + size_t(px.x)) * 4 + 3];
  };
  EXPECT_EQ(alphaAt(card.center()), 255);
  EXPECT_EQ(alphaAt({card.xMin() - 0.3f, card.center().y}), 0);
  EXPECT_EQ(alphaAt({card.center().x, card.yMax() + 0.5f}), 0);
  StepUntilCounted(cam);
  EXPECT_GT(cam->countsDelivered(), 0);
  EXPECT_GT(cam->lastCount(), size_t(cam->width()) * size_t(cam->height()) / 3);
  EXPECT_TRUE(engine::FindObjectOfType<chatgame::WipeGameViewController>()->isShowingGuideWord());
  ui->Screenshot("scratch_start");
  Press(card.center());
  game->Step();
  EXPECT_FALSE(engine::FindObjectOfType<chatgame::WipeGameViewController>()->isShowingGuideWord());
  Release(card.center());
  game->Step(2);
}

TEST_F(ScratchGameTest, LevelTwoHasNoGuideWord) {
  ASSERT_TRUE(LaunchScratch(2000702));
  ASSERT_TRUE(wipe() && wipe()->IsPlaying());
  EXPECT_FALSE(engine::FindObjectOfType<chatgame::WipeGameViewController>()->isShowingGuideWord());
}

TEST_F(ScratchGameTest, StrokesNeedDistanceInsideTheTouchAreaAndTheFingerFollowsEverywhere) {
  ASSERT_TRUE(LaunchScratch());
  WipeGame* g = wipe();
  engine::Rect card = g->layerRect();
  engine::Vec2 a = card.center();
  Press(a);
  game->Step();
  EXPECT_EQ(g->stampsPlaced(), 0);
  EXPECT_NEAR(g->lastTouchPoint().x, a.x, 0.02);
  // Less than about 0.316: nothing yet, and the distance builds up from the same point.
  Move(a + engine::Vec2{0.2f, 0});
  game->Step();
  EXPECT_EQ(g->stampsPlaced(), 0);
  Move(a + engine::Vec2{0.4f, 0});
  game->Step();
  EXPECT_EQ(g->stampsPlaced(), 1);  // ceil(2 × 0.4)
  EXPECT_NEAR(g->lastTouchPoint().x, a.x + 0.4f, 0.02);
  // The finger sits beside the touch point.
  engine::Vec3 f = g->fingerSr->transform()->position();
  EXPECT_NEAR(f.x, a.x + 0.4f - 0.3f, 0.02);
  EXPECT_NEAR(f.y, a.y + 0.3f, 0.02);
  EXPECT_TRUE(g->fingerSr->enabled());
  // Outside the touch area: the finger moves, nothing is stamped, the last point stays.
  engine::Vec2 outside{card.xMax() + 1.5f, a.y};
  Move(outside);
  game->Step();
  EXPECT_EQ(g->stampsPlaced(), 1);
  EXPECT_NEAR(g->fingerSr->transform()->position().x, outside.x - 0.3f, 0.02);
  EXPECT_NEAR(g->lastTouchPoint().x, a.x + 0.4f, 0.02);
  // Back inside: the stroke starts from the last point inside (1.2 long: 3 stamps).
  Move(a + engine::Vec2{1.6f, 0});
  game->Step();
  EXPECT_EQ(g->stampsPlaced(), 4);
  // The stamps cleared the layer along the stroke.
  WipeGameCamera* cam = g->layerCamera.get();
  engine::Vec2 px = cam->ToLayerPixel(a + engine::Vec2{0.9f, 0});
  EXPECT_EQ(cam->layer()->pixels()[(size_t(px.y) * size_t(cam->width()) + size_t(px.x)) * 4 + 3], 0);
  Release(a);
  game->Step(2);
}

TEST_F(ScratchGameTest, TheRubbingSoundStartsAgainEveryHalfSecondAndStopsOnRelease) {
  ASSERT_TRUE(LaunchScratch());
  WipeGame* g = wipe();
  engine::Vec2 a = g->layerRect().center();
  sounds.clear();
  Press(a);
  game->Step();
  EXPECT_EQ(Heard(WipeGame::kRubSound), 1);
  game->StepSeconds(0.45);
  EXPECT_EQ(Heard(WipeGame::kRubSound), 1);
  game->StepSeconds(0.2);  // the timer wrapped past 0.5 to 0: the next frame plays it again
  EXPECT_EQ(Heard(WipeGame::kRubSound), 2);
  float timer = g->holdingTimer();
  Release(a);
  game->Step(2);
  EXPECT_EQ(Heard(""), 1);  // StopPlayAudio
  EXPECT_FLOAT_EQ(g->holdingTimer(), timer);  // kept: the next press plays at once only after a wrap
  EXPECT_GT(timer, 0);
  Press(a);
  game->Step();
  EXPECT_EQ(Heard(WipeGame::kRubSound), 2);
  Release(a);
  game->Step(2);
}

TEST_F(ScratchGameTest, APressHeldWhenPlayBeginsStrokesOnlyFromItsFirstPointInPlay) {
  ASSERT_TRUE(LaunchScratch());
  WipeGame* g = wipe();
  engine::Vec2 a = g->layerRect().center();
  // Not playing yet when the press begins: it never "began" in play, and there is no
  // last point (negative infinity) when play starts under the held finger.
  g->MiniGameBase::GameOver();
  Press(a);
  game->Step();
  Move(a + engine::Vec2{0.5f, 0});
  game->Step();
  g->StartGame();
  ASSERT_TRUE(g->IsPlaying());
  ASSERT_FALSE(std::isfinite(g->lastTouchPoint().x));
  Move(a + engine::Vec2{1.0f, 0});
  game->Step();
  EXPECT_EQ(g->stampsPlaced(), 0);  // the first point in play, no stroke from infinity
  EXPECT_NEAR(g->lastTouchPoint().x, a.x + 1.0f, 0.02);
  Move(a + engine::Vec2{1.0f, -0.9f});
  game->Step();
  EXPECT_EQ(g->stampsPlaced(), 2);  // ceil(2 × 0.9)
  Release(a);
  game->Step(2);
}

TEST_F(ScratchGameTest, AClearedLayerWinsOnceOnTheMainThreadAndTheCardIsRevealed) {
  ASSERT_TRUE(LaunchScratch());
  WipeGame* g = wipe();
  WipeGameCamera* cam = g->layerCamera.get();
  // Rubbed down to 2073 pixels of a 1080 x 1920 layer: a thin strip of the card is left.
  cam->layer()->Fill(engine::Color::Clear());
  size_t keep = size_t(std::floor(WipeGameCamera::kWinShare * cam->width() * cam->height()));
  for (size_t i = 0; i < keep; ++i) cam->layer()->Stamp(engine::Brush{1, {255}}, {0.5f + float(i % 500), 900.5f + float(i / 500)}, engine::StampMode::Paint);
  ASSERT_EQ(engine::CountPixelsWithAlpha(cam->layer()->pixels()), keep);
  EXPECT_TRUE(game->StepUntil([&] {
    cam->WaitForCount();
    return g->winRecorded();
  }, 1));
  EXPECT_EQ(cam->lastCount(), keep);
  EXPECT_EQ(g->winsDeclared(), 1);
  EXPECT_FALSE(g->fingerSr->enabled());
  EXPECT_GE(Heard(""), 1);  // StopPlayAudio on the win
  // A second count that finds it cleared too changes nothing.
  cam->ApplyCount(0);
  cam->ApplyCount(0);
  EXPECT_EQ(g->winsDeclared(), 1);
  int started = cam->countsStarted();
  game->StepSeconds(0.6);
  EXPECT_EQ(cam->countsStarted(), started);  // the test stops once the game is over
  EXPECT_TRUE(Showing(view()->successPanel));
  ui->Screenshot("scratch_won");
  EXPECT_EQ(progress(), kScratchLevel + 1);
  EXPECT_EQ(LinesWith("#W# Finish level: 10"), 1);
}

TEST_F(ScratchGameTest, ALayerWithTooManyPixelsLeftIsNotWon) {
  ASSERT_TRUE(LaunchScratch());
  WipeGame* g = wipe();
  WipeGameCamera* cam = g->layerCamera.get();
  cam->layer()->Fill(engine::Color::Clear());
  size_t keep = size_t(std::ceil(WipeGameCamera::kWinShare * cam->width() * cam->height()));
  for (size_t i = 0; i < keep; ++i) cam->layer()->Stamp(engine::Brush{1, {255}}, {0.5f + float(i % 500), 900.5f + float(i / 500)}, engine::StampMode::Paint);
  for (int i = 0; i < 4; ++i) StepUntilCounted(cam);
  EXPECT_GE(cam->countsDelivered(), 4);
  EXPECT_EQ(cam->lastCount(), keep);
  EXPECT_TRUE(g->IsPlaying());
  EXPECT_FALSE(g->winRecorded());
}

TEST_F(ScratchGameTest, ACountThatEndsAfterTheSceneHasGoneReachesNothing) {
  ASSERT_TRUE(LaunchScratch());
  WipeGame* g = wipe();
  WipeGameCamera* cam = g->layerCamera.get();
  cam->layer()->Fill(engine::Color::Clear());
  // Step to the frame a count starts, leave the scene in that frame, let the count finish.
  ASSERT_TRUE(game->StepUntil([&] { return cam->countInFlight() || g->winRecorded(); }, 1));
  if (g->winRecorded()) GTEST_SKIP() << "the count was delivered in the frame it started";
  cam->WaitForCount();  // its result waits in the main-thread queue
  engine::SceneManager::LoadNow(int(SceneType::Main));
  game->Step(3);
  EXPECT_EQ(game->activeSceneIndex(), int(SceneType::Main));
  EXPECT_EQ(progress(), kScratchLevel);
  EXPECT_EQ(LinesWith("#W# Finish level"), 0);
}

struct BrokenLayerCase {
  const char* name;
  bool remove;  // the layer's sprite is gone from the sheet; else it is no picture to read
};

class ScratchBrokenLayer : public ScratchGameTest, public ::testing::WithParamInterface<BrokenLayerCase> {};

TEST_P(ScratchBrokenLayer, IsLoggedShowsTheNoticeAndIsNeverWon) {
  bool remove = GetParam().remove;
  auto breakLayer = [remove] {
    engine::SceneManager::Register(int(SceneType::WipeGame), "WipeGame", [remove](engine::Scene& scene) {
      chatgame::BuildWipeGameScene(scene);
      auto& layer = engine::FindObjectOfType<WipeGame>(true)->persets[0].objects[chatgame::kWipeLayerIndex];
      if (remove) {
        layer.sprite = nullptr;
        return;
      }
      // A texture whose pixels stay on the renderer: nothing the layer can be made of.
      std::vector<uint8_t> px(64 * 64 * 4, 255);
      layer.sprite = engine::Sprite::Create(engine::Texture::FromPixels(64, 64, px, "not_a_picture", engine::KeepPixels::No));
    });
  };
  ASSERT_TRUE(LaunchScratch(2000701, breakLayer));
  WipeGame* g = wipe();
  ASSERT_NE(g, nullptr);
  EXPECT_TRUE(g->isUnplayable());
  EXPECT_FALSE(g->IsPlaying());
  EXPECT_TRUE(view()->isShowingNotice());
  EXPECT_TRUE(game->Logged(remove ? "has no layer picture: \"scratch_layer_1\"" : "is not a picture the layer can be made of"));
  // Rubbing and counts change nothing.
  Press({0, 0});
  game->Step();
  Release({0, 0});
  game->StepSeconds(0.5);
  EXPECT_EQ(g->layerCamera->countsStarted(), 0);
  g->Win();
  game->Step(2);
  EXPECT_FALSE(g->winRecorded());
  EXPECT_EQ(progress(), kScratchLevel);
  ASSERT_TRUE(ui->Tap("NoticeBackBtn"));
  EXPECT_TRUE(ReachesMainMap());
  EXPECT_EQ(progress(), kScratchLevel);
}

INSTANTIATE_TEST_SUITE_P(Cases, ScratchBrokenLayer,
                         ::testing::Values(BrokenLayerCase{"LayerPictureMissing", true},
                                           BrokenLayerCase{"LayerNotAPicture", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
