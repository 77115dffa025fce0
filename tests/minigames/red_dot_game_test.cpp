// The red-dot game's rules in its real scene, driven by real taps on the frame clock: the
// dot's round (up, tappable, popped), thirty pops winning once, level 1's guide holding the
// timed dots back until the first pop, scenes with fewer characters than kinds, and
// content it cannot use.
#include "base/my_extensions.h"
#include "engine/assets/assets.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/skeleton/skeleton_json.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "engine/world/camera.h"
#include "minigames/mini_game_scene.h"
#include "minigames/red_dot/red_dot_scene.h"
#include "minigames/red_dot/red_dot_screen_layout.h"
#include "minigames/red_dot/red_dot_stage.h"
#include "minigames/red_dot/reddot.h"
#include "minigames/shoot_needle_view_controller.h"
#include "tests/minigames/mini_game_fixture.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <set>

namespace {

using chatgame::Reddot;
using engine::SkeletonRenderer;
using namespace minigame_testing;

constexpr int kRedDotLevel = 22;

class RedDotGameTest : public MiniGameTest {
 protected:
  void TearDown() override {
    // A test that built its own scene puts the game's builder back.
    engine::SceneManager::Register(chatgame::kRedDotScene, "RedDotGame", chatgame::BuildRedDotScene);
    MiniGameTest::TearDown();
  }
  // Level 22 with the given id (2001001 plays preset 1, the guide level), in the game's
  // scene or one the test builds.
  bool Play(int id = 2001002, std::function<void(engine::Scene&)> scene = {}) {
    BootMap(kRedDotLevel, [id] { LevelRow(kRedDotLevel)["ID"] = id; });
    if (scene) engine::SceneManager::Register(chatgame::kRedDotScene, "RedDotGame", std::move(scene));
    chatgame::MyExtensions::rng.seed(5);
    if (!Launch(kRedDotLevel)) return false;
    if (Reddot* g = reddot()) g->SetSeed(11);
    return reddot() != nullptr;
  }
  Reddot* reddot() const { return engine::FindObjectOfType<Reddot>(); }
  static std::string StateOf(SkeletonRenderer* c) { return c->player().animationName(); }
  static bool In(SkeletonRenderer* c, const char* state) { return StateOf(c) == c->gameObject()->name() + state; }
  std::vector<SkeletonRenderer*> WithDots() const {
    std::vector<SkeletonRenderer*> out;
    for (SkeletonRenderer* c : reddot()->characters())
      if (Reddot::ShowsDot(*c)) out.push_back(c);
    return out;
  }
  // A real tap on the middle of a character.
  void TapOn(SkeletonRenderer* c) {
    engine::Rect box = c->bounds();
    engine::Vec2 body{box.x + box.width / 2, box.y + box.height * 0.4f};
    ui->TapAt(engine::Camera::main()->WorldToScreenPoint(body));
  }
  int Pops() const { return int(std::count(sounds.begin(), sounds.end(), Reddot::kPopSound)); }
};

TEST_F(RedDotGameTest, ADotComesUpBecomesTappableAndPopsThirtyPopsWinOnce) {
  ASSERT_TRUE(Play());
  Reddot* g = reddot();
  ASSERT_TRUE(g->IsPlaying());
  EXPECT_EQ(ui->TextOf("DotsLeft"), "30");
  EXPECT_FALSE(Showing(g->guideCanvas));  // not level 1
  ASSERT_EQ(g->characters().size(), 4u);
  std::set<std::string> kinds;
  for (SkeletonRenderer* c : g->characters()) kinds.insert(c->gameObject()->name());
  EXPECT_EQ(kinds, (std::set<std::string>{"bear", "cat", "chick", "rabbit"}));

  // The first timed dot: coming up, a tap does nothing; up, a tap pops it; popping, a
  // second tap does nothing either.
  SkeletonRenderer* first = nullptr;
  ASSERT_TRUE(game->StepUntil([&] {
    for (SkeletonRenderer* c : g->characters())
      if (In(c, Reddot::kDotAppears)) first = c;
    return first != nullptr;
  }, 3));
  TapOn(first);
  EXPECT_EQ(g->amount(), 30);
  EXPECT_TRUE(In(first, Reddot::kDotAppears));
  ASSERT_TRUE(game->StepUntil([&] { return In(first, Reddot::kDotShows); }, 2));
  ui->Screenshot("reddot_play");
  TapOn(first);
  EXPECT_EQ(g->amount(), 29);
  EXPECT_EQ(ui->TextOf("DotsLeft"), "29");
  EXPECT_TRUE(In(first, Reddot::kDotPops));
  TapOn(first);
  EXPECT_EQ(g->amount(), 29);
  EXPECT_EQ(Pops(), 1);
  // The pop plays through, then the character stands again.
  ASSERT_TRUE(game->StepUntil([&] { return In(first, Reddot::kStand); }, 2));

  // Every dot that shows is popped, until none is left to pop.
  ASSERT_TRUE(game->StepUntil([&] {
    for (SkeletonRenderer* c : WithDots()) TapOn(c);
    return g->amount() <= 0;
  }, 120));
  EXPECT_EQ(g->amount(), 0);
  EXPECT_EQ(ui->TextOf("DotsLeft"), "0");
  EXPECT_EQ(Pops(), 30);
  EXPECT_FALSE(g->IsPlaying());
  EXPECT_EQ(progress(), kRedDotLevel + 1);
  EXPECT_EQ(LinesWith("#W# Finish level: 22"), 1);
  game->StepSeconds(0.5);
  EXPECT_TRUE(Showing(view()->successPanel));
  ui->Screenshot("reddot_won");
  // After the win the dots may still come and go, but taps and timed dots have stopped.
  float lastSpawn = g->lastSpawnTime();
  game->StepSeconds(3);
  EXPECT_EQ(g->lastSpawnTime(), lastSpawn);
  for (SkeletonRenderer* c : g->characters()) g->TapAt(c->bounds().center());
  EXPECT_EQ(g->amount(), 0);
  EXPECT_EQ(LinesWith("#W# Finish level: 22"), 1);
}

TEST_F(RedDotGameTest, LevelOneShowsTheGuidesDotAndNoOtherUntilThePlayerPopsIt) {
  ASSERT_TRUE(Play(2001001));
  Reddot* g = reddot();
  SkeletonRenderer* guide = g->guideObject.get();
  ASSERT_NE(guide, nullptr);
  EXPECT_TRUE(Showing(g->guideCanvas));
  EXPECT_EQ(g->lastSpawnTime(), Reddot::kNoTimedDots);
  ASSERT_TRUE(game->StepUntil([&] { return In(guide, Reddot::kDotShows); }, 2));
  ui->Screenshot("reddot_guide");
  // Ten seconds of real time: the guide's dot keeps waiting, nobody else gets one.
  double start = engine::Time::realtimeAsDouble();
  game->StepSeconds(10);
  EXPECT_GE(engine::Time::realtimeAsDouble() - start, 9.9);
  for (SkeletonRenderer* c : g->characters())
    EXPECT_TRUE(c == guide ? In(c, Reddot::kDotShows) : In(c, Reddot::kStand)) << c->gameObject()->name();
  EXPECT_EQ(g->lastSpawnTime(), Reddot::kNoTimedDots);

  TapOn(guide);
  EXPECT_EQ(g->amount(), 29);
  EXPECT_FALSE(Showing(g->guideCanvas));
  EXPECT_NE(g->lastSpawnTime(), Reddot::kNoTimedDots);
  // Now the timed dots run: one within two seconds of real time.
  ASSERT_TRUE(game->StepUntil([&] {
    for (SkeletonRenderer* c : g->characters())
      if (In(c, Reddot::kDotAppears) || In(c, Reddot::kDotShows)) return true;
    return false;
  }, 2.2));
}

// A scene of the test's own: the game's screen and `count` characters at `spots`, with
// the shipped skeleton or `data`.
void BuildScene(std::vector<engine::Vec2> spots, std::shared_ptr<const engine::SkeletonData> data = {}) {
  chatgame::MiniGameScene scene = chatgame::BeginMiniGameScene({.title = "戳红点", .icon = "mini_10"});
  if (!data) data = engine::SkeletonJson::LoadResource(chatgame::kRedDotSkeleton);
  SkeletonRenderer* first = nullptr;
  for (size_t i = 0; i < spots.size(); ++i) {
    auto* c = chatgame::MakeRedDotCharacter(data, spots[i], 1, 0, "Character " + std::to_string(i + 1));
    if (!first) first = c;
  }
  chatgame::RedDotScreen screen = chatgame::BuildRedDotScreenLayout(scene.screen, scene.camera, {});
  auto* g = engine::GameObject::Create("Game")->AddComponent<Reddot>();
  g->camera = scene.camera;
  g->guideObject = first;
  g->guideCanvas = screen.guideCanvas;
  g->viewController = screen.counter;
  chatgame::FinishMiniGameScene(scene);
}

TEST_F(RedDotGameTest, FewerCharactersThanKindsPlaysWithThoseAndOneTapPopsOverlappingDotsTogether) {
  // Two, nearly on top of each other.
  ASSERT_TRUE(Play(2001002, [](engine::Scene&) { BuildScene({{0, -4}, {0.3f, -4}}); }));
  Reddot* g = reddot();
  ASSERT_TRUE(g->IsPlaying());
  ASSERT_EQ(g->prefixes().size(), 2u);
  EXPECT_NE(g->prefixes()[0], g->prefixes()[1]);
  EXPECT_EQ(LinesWith("2 characters for 4 kinds of character"), 1);
  std::vector<SkeletonRenderer*> both = g->characters();
  ASSERT_TRUE(game->StepUntil([&] {
    g->PlayRedDot();  // a dot on whoever stands without one
    return WithDots().size() == 2;
  }, 5));
  TapOn(both[0]);
  EXPECT_EQ(g->amount(), 28);
  EXPECT_EQ(Pops(), 2);
  // With every character busy, a timed dot changes nothing.
  game->Step();
  std::vector<std::string> before{StateOf(both[0]), StateOf(both[1])};
  g->PlayRedDot();
  EXPECT_EQ(before, (std::vector<std::string>{StateOf(both[0]), StateOf(both[1])}));
}

TEST_F(RedDotGameTest, ADotAnimationMissingFromTheSkeletonLeavesThatKindOutAndTheRestPlays) {
  ASSERT_TRUE(Play(2001002, [](engine::Scene&) {
    auto text = engine::assets::LoadTextResource(chatgame::kRedDotSkeleton);
    nlohmann::json doc = nlohmann::json::parse(text.ok() ? text.value() : "{}");
    doc["animations"].erase("bear_hongdian_2");
    BuildScene({{-3, -4}, {-1, -4}, {1, -4}, {3, -4}}, engine::SkeletonJson::Parse(doc.dump(), "characters (test copy)"));
  }));
  Reddot* g = reddot();
  ASSERT_TRUE(g->IsPlaying());
  EXPECT_EQ(LinesWith("no animation \"bear_hongdian_2\""), 1);
  EXPECT_EQ(g->prefixes().size(), 3u);
  EXPECT_EQ(std::count(g->prefixes().begin(), g->prefixes().end(), "bear"), 0);
  int shown = 0;
  for (SkeletonRenderer* c : g->characters()) shown += c->gameObject()->activeInHierarchy();
  EXPECT_EQ(shown, 3);  // the fourth has no kind to play: not shown
  ASSERT_TRUE(game->StepUntil([&] {
    for (SkeletonRenderer* c : WithDots()) TapOn(c);
    return g->amount() <= 27;
  }, 30));
}

TEST_F(RedDotGameTest, ContentItCannotPlayStopsWithTheNoticeAndAMissingPictureOnlyLogs) {
  struct Case {
    const char* what;
    int id;
    std::function<void(engine::Scene&)> scene;
    const char* logged;
    bool playable;
  };
  auto empty = engine::SkeletonJson::Parse("not json", "characters (broken)");
  const Case cases[] = {
      {"no preset for the level number", 2001009, {}, "there is no red-dot preset \"9\"", false},
      {"a skeleton without animations", 2001002, [empty](engine::Scene&) { BuildScene({{0, -4}}, empty); },
       "has no character with all four dot animations", false},
      {"a scene without characters", 2001002, [](engine::Scene&) { BuildScene({}); }, "the scene has no characters", false},
      {"a preset naming pictures the sheet lacks", 2001002,
       [](engine::Scene& scene) {
         chatgame::BuildRedDotScene(scene);  // the shipped preset's world, then one with missing pictures
         using T = chatgame::RedDotObjectType;
         chatgame::BuildRedDotStage({"2", {{.type = T::Backdrop, .sprite = "reddot_bg_gone"}, {.type = T::Front, .sprite = "reddot_seat_gone"}}},
                                    engine::Camera::main());
       },
       "has no \"reddot_seat_gone\"; that piece is left out", true},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(Play(c.id, c.scene)) << c.what;
    EXPECT_GE(LinesWith(c.logged), 1) << c.what;
    EXPECT_EQ(reddot()->IsPlaying(), c.playable) << c.what;
    if (c.playable) {
      EXPECT_TRUE(game->Logged("has no \"reddot_bg_gone\"; the plain background shows"));
      game->StepSeconds(2.2);  // and the game goes on: timed dots have come
      EXPECT_GT(reddot()->lastSpawnTime(), 0) << c.what;
      continue;
    }
    EXPECT_TRUE(view()->isShowingNotice()) << c.what;
    game->StepSeconds(0.5);  // the scene fade has uncovered the notice
    EXPECT_TRUE(ui->Tap("NoticeBackBtn")) << c.what;
    EXPECT_TRUE(ReachesMainMap()) << c.what;
    EXPECT_EQ(progress(), kRedDotLevel) << c.what;
  }
}

}  // namespace
