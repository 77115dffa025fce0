// Charm counters, the "+N" label and the coin burst, on an empty test scene.
#include "audio/audio_manager.h"
#include "data/game_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/display.h"
#include "engine/storage/settings_store.h"
#include "engine/ui/ui.h"
#include "tests/support/game_harness.h"
#include "widgets/charm_view.h"
#include "widgets/coin_effect.h"
#include "widgets/effect_manager.h"
#include "widgets/ui_kit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace chatgame {
namespace {

// Boots the game into a small registered scene with one counter and a stored balance of 120, then
// plays labels and coin bursts on that counter. Labels are found by their object name, and sounds
// are compared as a difference before and after a call, since earlier ones may still be playing. A
// burst is followed through a Ref, which turns false once the burst has destroyed itself. Time
// moves only by stepping the game, so each lifetime is checked just before and just after its end.
constexpr int kEffectsScene = 90;

class CharmEffects : public ::testing::Test {
 protected:
  static testing_support::HarnessOptions Options() {
    // Registered before the options are returned, because the harness built from them starts in
    // this scene.
    engine::SceneManager::Register(kEffectsScene, "HubEffectsTest", [](engine::Scene&) {
      auto* canvas = kit::CreateSceneCanvas();
      auto* counter = BuildCharmView(canvas, "Counter");
      kit::Place(counter->transform(), {1, 1}, {-48, -48});
    });
    testing_support::HarnessOptions options;
    options.startScene = kEffectsScene;
    // Written before the game boots, so that the counter already finds 120 on its first frame.
    options.beforeBoot = [] {
      engine::Settings().SetInt("CurrentProgress", 3);  // not a first run
      engine::Settings().SetInt("Charm", 120);
    };
    return options;
  }

  // One frame is run here, so each test body starts with the counter already showing its value.
  CharmEffects() : game(Options()) { game.Step(); }

  // One-shots still sounding on the effect source (the charm sound is longer than a frame).
  static int SoundsPlaying() { return AudioManager::Instance()->GetAudioSource()->oneShotsPlaying(); }
  static int Labels() {
    int n = 0;
    for (auto* t : engine::FindObjectsOfType<engine::Transform>())
      if (t->gameObject()->name() == "LoveEffect") ++n;
    return n;
  }
  static CharmView* Counter() { return engine::FindGameObject("Counter")->GetComponent<CharmView>(); }

  testing_support::GameHarness game;
};

TEST_F(CharmEffects, CounterShowsTheStoredBalanceOnItsFirstFrameAndOnlyRefreshesWhenTold) {
  CharmView* counter = Counter();
  EXPECT_EQ(counter->Value(), 120);
  // Changes the stored balance without telling the counter: after three frames it still shows 120,
  // and UpdateAll() brings it to 75.
  engine::Settings().SetInt("Charm", 75);
  game.Step(3);
  EXPECT_EQ(counter->Value(), 120);
  CharmView::UpdateAll();
  EXPECT_EQ(counter->Value(), 75);
  // Value() is read back from the text shown, so a text that is no number gives 0 and a log line.
  counter->SetText("许多");
  EXPECT_EQ(counter->Value(), 0);
  EXPECT_TRUE(game.Logged("is not a number"));
}

TEST_F(CharmEffects, LabelReadsTheSignedValueAndIsGoneTwoSecondsLater) {
  struct Case {
    int value;
    const char* text;
  };
  for (Case c : {Case{10, "+10"}, Case{-20, "-20"}, Case{0, "0"}}) {
    SCOPED_TRACE(c.text);
    auto* parent = engine::FindGameObject("Counter")->transform();
    // No frame is stepped between the two counts, so no old sound can end in between and the
    // difference is exactly what this call started.
    int sounding = SoundsPlaying();
    EffectManager::PlayLoveEffect(parent, c.value);
    EXPECT_EQ(SoundsPlaying() - sounding, 1);  // gains and spends alike
    engine::Transform* label = parent->Find("LoveEffect");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->gameObject()->GetComponentInChildren<engine::Text>(true)->text(), c.text);
    // Brackets the two seconds: still there at 1.9 s, gone at 2.1 s.
    game.StepSeconds(1.9);
    EXPECT_EQ(Labels(), 1);
    game.StepSeconds(0.2);
    EXPECT_EQ(Labels(), 0);
  }
}

TEST_F(CharmEffects, UseEffectPopsALabelAndASoundOnEveryCounter) {
  auto* second = BuildCharmView(engine::FindWithTag("UICanvas")->transform(), "SecondCounter");
  kit::Place(second->transform(), {0, 1}, {48, -48});
  game.Step();
  int before = SoundsPlaying();
  // A single call serves both counters, so it makes two labels and two sounds.
  CharmView::PlayUseEffect(10);
  EXPECT_EQ(Labels(), 2);
  EXPECT_EQ(SoundsPlaying() - before, 2);
  game.StepSeconds(0.25);
  EXPECT_TRUE(engine::render::Display::SaveScreenshot(std::string(CHATGAME_BINARY_DIR) + "/artifacts/charm_labels.png"));
}

TEST_F(CharmEffects, GainAndSpendPopTheirLabelsOnTheCounters) {
  engine::Transform* counter = engine::FindGameObject("Counter")->transform();
  GameManager::Instance()->GainCoin(10);
  GameManager::Instance()->SpendCoin(20);
  std::vector<std::string> texts;
  // The counter has a text of its own, so only texts whose grandparent is a label object are
  // collected. They come in the order the labels were made, the gain first.
  for (auto* text : counter->gameObject()->GetComponentsInChildren<engine::Text>(true))
    if (text->gameObject()->parentObject()->parentObject()->name() == "LoveEffect") texts.push_back(text->text());
  EXPECT_EQ(texts, (std::vector<std::string>{"+10", "-20"}));
  // 120 + 10 - 20 = 110 is the balance at once, while the counter keeps its old text.
  EXPECT_EQ(GameManager::Instance()->Charm(), 110);
  EXPECT_EQ(Counter()->Value(), 120);  // the caller refreshes it when its effect ends
}

// A burst's life on the frame clock: spawned, then the first coin (no stagger) lands after
// the 0.2 s fan-out and the 0.666 s flight.
TEST_F(CharmEffects, ReachedRunsOnceWhenTheFirstCoinArrives) {
  auto* target = engine::FindGameObject("Counter")->transform();
  CoinEffect* effect = CoinEffect::Spawn(target, {540, 600, 0});
  ASSERT_NE(effect, nullptr);
  engine::Ref<CoinEffect> alive(effect);
  int reached = 0;
  // Set after Spawn() returns and still in time, since the burst does not start until the next
  // frames.
  effect->onReached = [&] { ++reached; };
  game.Step(2);  // wakes, bursts, first tween step
  EXPECT_EQ(effect->transform()->childCount(), CoinEffect::k_Amount);
  game.StepSeconds(0.3);
  EXPECT_TRUE(engine::render::Display::SaveScreenshot(std::string(CHATGAME_BINARY_DIR) + "/artifacts/coin_burst.png"));
  game.StepSeconds(0.5);  // 0.8 s + 2 frames: still on the way
  EXPECT_EQ(reached, 0);
  // The first coin is due at 0.2 + 0.666 = 0.866 s. The check before this step stood at about 0.83
  // s, and this one stands at about 0.93 s.
  game.StepSeconds(0.1);
  EXPECT_EQ(reached, 1);
  game.StepSeconds(1.0);  // the other nine land too
  EXPECT_EQ(reached, 1);
  // The burst lives five seconds past its first arrival, until about 5.87 s. This step ends at
  // about 5.73 s and the next at about 5.93 s.
  game.StepSeconds(3.8);
  EXPECT_TRUE(alive);
  game.StepSeconds(0.2);
  EXPECT_FALSE(alive);
}

TEST_F(CharmEffects, ASecondBurstStopsTheFirstWhichStillReachesAndDiesFiveSecondsLater) {
  auto* target = engine::FindGameObject("Counter")->transform();
  engine::Ref<CoinEffect> first(CoinEffect::Spawn(target, {300, 500, 0}));
  int firstReached = 0, secondReached = 0;
  first->onReached = [&] { ++firstReached; };
  game.StepSeconds(0.5);
  // From here the first burst is no longer the remembered one and has five seconds left, so it
  // ends at 5.5 s on its own clock, not at the 5.87 s it would reach undisturbed.
  engine::Ref<CoinEffect> second(CoinEffect::Spawn(target, {700, 500, 0}));
  second->onReached = [&] { ++secondReached; };
  EXPECT_EQ(CoinEffect::remembered(), second.get());
  game.StepSeconds(0.5);  // the first one's first coin lands at about 0.87 s
  EXPECT_EQ(firstReached, 1);
  EXPECT_EQ(secondReached, 0);
  game.StepSeconds(4.4);  // 4.9 s after the second was spawned
  EXPECT_TRUE(first);
  // Now 5.6 s after the first spawn and 5.1 s after the second: the first is past its end, while
  // the second, due to go at about 5.87 s of its own time, remains.
  game.StepSeconds(0.2);
  EXPECT_FALSE(first);
  EXPECT_TRUE(second);
  EXPECT_EQ(secondReached, 1);
}

}  // namespace
}  // namespace chatgame
