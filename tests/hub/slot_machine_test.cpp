// The slot machine before a mini-game level, driven headless through the real input from
// the map's start button: the pull (by itself, by a drag, by the bot), the reels landing
// on the game's picture in turn, the level starting after it, and what goes wrong.
#include "base/autoplay.h"
#include "data/game_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/skeleton/skeleton_json.h"
#include "engine/storage/settings_store.h"
#include "engine/ui/rect_transform.h"
#include "hub/main_map_links.h"
#include "hub/main_view_controller.h"
#include "hub/slot_icon.h"
#include "hub/slot_machine_view_controller.h"
#include "tests/support/game_harness.h"
#include "tests/support/ui_driver.h"
#include "widgets/sounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace chatgame {
namespace {

using Machine = SlotMachineViewController;

// Level 6 is the first mini-game level (scene 6); the check-in is claimed today.
testing_support::HarnessOptions MapAt(int progress) {
  MainViewController::m_CurrentPage = -1;
  MainViewController::m_OpenCount = 0;
  MainMapLinks::Get() = MainMapLinks{};
  testing_support::HarnessOptions options;
  options.startScene = 1;
  options.beforeBoot = [progress] {
    engine::Settings().SetInt("CurrentProgress", progress);
    GameManager::Instance()->UpdateCheckInTime();
  };
  return options;
}

Machine* TheMachine() { return engine::FindObjectOfType<Machine>(true); }
MainViewController* TheMap() { return engine::FindObjectOfType<MainViewController>(); }
double Now() { return engine::Time::timeAsDouble(); }
int LevelPlayed() {
  auto level = GameManager::Instance()->CurrentLevelData();
  return level ? level->level : -1;
}

struct SlotMachineTest : ::testing::Test {
  ~SlotMachineTest() override { Autoplay::Stop(); }

  // Boots the map at level 6, lets it settle and presses start; `before` runs first.
  void Open(const std::function<void(Machine*)>& before = {}) {
    game.emplace(MapAt(6));
    ASSERT_TRUE(game->StepUntil([] { return TheMap() && TheMap()->isSettled(); }, 3));
    machine = TheMachine();
    ASSERT_NE(machine, nullptr);
    if (before) before(machine);
    ASSERT_TRUE(ui.Tap("StartBtn"));
    shownAt = Now() - machine->idleTime();
  }

  // A point on the handle, `below` canvas units under the knob at rest, on the screen.
  engine::Vec2 Knob(float below = 0) const { return machine->dragArea->transform()->TransformPoint({0, 112 - below}); }

  std::string Pull() const {
    auto* entry = machine->skeletonGraphic->state().current(0);
    return entry ? entry->animationName() : "";
  }

  // Steps until the machine finishes, noting when (real time) and in which order the reels stop.
  struct Stops {
    std::vector<int> order;
    double at[Machine::kReels] = {-1, -1, -1};
  };
  Stops RunToTheEnd() {
    Stops stops;
    game->StepUntil(
        [&] {
          for (int r = 0; r < Machine::kReels; ++r)
            if (stops.at[r] < 0 && machine->IsReelStopped(r)) {
              stops.at[r] = engine::Time::realtimeAsDouble();
              stops.order.push_back(r);
            }
          return machine->isFinished();
        },
        20);
    return stops;
  }

  // The icon of `reel` nearest the pay line.
  SlotIcon* OnThePayLine(int reel) const {
    SlotIcon* best = nullptr;
    const float centre = machine->centerPoint->anchoredPosition().y;
    for (size_t i = reel; i < machine->icons.size(); i += Machine::kReels)
      if (!best || std::fabs(machine->icons[i]->y() - centre) < std::fabs(best->y() - centre)) best = machine->icons[i].get();
    return best;
  }

  std::optional<testing_support::GameHarness> game;
  testing_support::UiDriver ui;
  Machine* machine = nullptr;
  double shownAt = 0;
};

TEST_F(SlotMachineTest, UntouchedItPullsItselfAndEveryReelLandsOnTheGameThenTheLevelStarts) {
  std::vector<std::string> sounds;
  int listener = sounds::requested().Subscribe([&](const std::string& name) { sounds.push_back(name); });
  Open();
  EXPECT_TRUE(game->IsActive("SlotMachineView"));
  EXPECT_TRUE(game->IsActive("UICanvas/SlotMachineView/CloseBtn"));
  EXPECT_FALSE(game->IsActive("UICanvas/SlotMachineView/Machine/Highlight"));
  for (auto& icon : machine->icons) EXPECT_FALSE(icon->pictureId().empty());
  game->StepSeconds(0.5);
  ui.Screenshot("slot_machine_idle");

  ASSERT_TRUE(game->StepUntil([&] { return machine->isStarted(); }, 4));
  sounds.clear();
  EXPECT_NEAR(Now() - shownAt, Machine::kAutoPullSeconds, 2.5 / 60);
  EXPECT_EQ(Pull(), "yaodong");
  EXPECT_FLOAT_EQ(machine->skeletonGraphic->state().current(0)->timeScale(), 2);  // the quick pull
  EXPECT_FALSE(game->IsActive("UICanvas/SlotMachineView/Machine/Guide"));
  const double pulledAt = Now();
  ASSERT_TRUE(game->StepUntil([&] { return machine->isRolling(); }, 1));
  const double rolledAt = Now();
  EXPECT_NEAR(rolledAt - pulledAt, Machine::kPullDelay, 1.5 / 60);
  EXPECT_EQ(Pull(), "shandeng");
  EXPECT_FALSE(game->IsActive("UICanvas/SlotMachineView/CloseBtn"));
  EXPECT_EQ(sounds, (std::vector<std::string>{"老虎机拉杆", "SlotMachineLoop"}));
  machine->OnClickCloseSlotMachine();  // too late to close
  EXPECT_TRUE(game->IsActive("SlotMachineView"));
  game->StepSeconds(0.4);
  ui.Screenshot("slot_machine_spinning");

  Stops stops = RunToTheEnd();
  ASSERT_TRUE(machine->isFinished());
  EXPECT_EQ(stops.order, (std::vector<int>{0, 1, 2}));
  EXPECT_GE(stops.at[0] - rolledAt, Machine::kStopAfterSeconds - 1e-6);
  EXPECT_GT(stops.at[1] - stops.at[0], Machine::kStopGapSeconds);
  EXPECT_GT(stops.at[2] - stops.at[1], Machine::kStopGapSeconds);
  const double finishedAt = Now();
  EXPECT_TRUE(game->IsActive("UICanvas/SlotMachineView/Machine/Highlight"));
  EXPECT_EQ(std::vector<std::string>(sounds.end() - 2, sounds.end()), (std::vector<std::string>{"", "结束三连响"}));
  game->StepSeconds(0.25);  // the last reel's glide
  const float centre = machine->centerPoint->anchoredPosition().y;
  for (int r = 0; r < Machine::kReels; ++r) {
    SlotIcon* shown = OnThePayLine(r);
    EXPECT_EQ(shown->pictureId(), "6") << "reel " << r;
    EXPECT_NEAR(shown->y(), centre, 0.01f) << "reel " << r;
  }
  ui.Screenshot("slot_machine_stopped");

  // The map starts the level 2 s after the machine finished, and not before.
  ui.Tap("StartBtn");  // under the machine: nothing happens
  game->StepSeconds(finishedAt + MainViewController::kSlotMachineFinishDelay - 0.1 - Now());
  EXPECT_EQ(LevelPlayed(), -1);
  ASSERT_TRUE(game->StepUntil([&] { return LevelPlayed() == 6; }, 0.5));
  EXPECT_NEAR(Now() - finishedAt, MainViewController::kSlotMachineFinishDelay, 2.5 / 60);
  ASSERT_TRUE(game->StepUntil([&] { return game->activeSceneIndex() == 6; }, 1));
  sounds::requested().Unsubscribe(listener);
}

// Where the press starts and how far it goes: on the handle the handle follows the finger
// and 144 units start the reels at once; let go early, it pulls itself the rest of the way;
// a press elsewhere drags nothing and the machine pulls itself after 3 s.
TEST_F(SlotMachineTest, TheHandleFollowsADragThatStartsOnIt) {
  struct Case {
    const char* name;
    bool onHandle;
    float distance;
    bool rollsDuringTheDrag;
  };
  const Case cases[] = {{"a 150-unit pull", true, 150, true},
                        {"a 60-unit pull let go", true, 60, false},
                        {"a press beside the handle", false, 150, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Open();
    game->Step(6);
    const engine::Vec2 from = c.onHandle ? Knob() : ui.CenterOf("UICanvas/SlotMachineView/Machine/Reels");
    const engine::Vec2 down = Knob(10) - Knob();  // 10 units, in screen pixels
    engine::Input::PointerDown(from);
    game->Step(1);
    EXPECT_EQ(machine->isDragging(), c.onHandle);
    bool rolledEarly = false;
    const int steps = int(c.distance / 10);
    for (int i = 1; i <= steps; ++i) {
      engine::Input::PointerMove(from + down * float(i));
      game->Step(1);
      if (machine->isRolling()) {
        rolledEarly = true;
        break;
      }
      if (c.onHandle) {
        EXPECT_EQ(Pull(), "yaodong");
        EXPECT_NEAR(machine->skeletonGraphic->state().current(0)->trackTime(), float(i) * 10 / 180, 0.02f);
      }
    }
    EXPECT_EQ(rolledEarly, c.rollsDuringTheDrag);
    EXPECT_LT(Now() - shownAt, Machine::kAutoPullSeconds);  // whatever moved it, it was not the auto-pull
    engine::Input::PointerUp(from + down * float(steps));
    game->Step(1);
    if (c.onHandle && !c.rollsDuringTheDrag) {
      EXPECT_TRUE(machine->isStarted());  // the quick pull, from where the finger left it
      EXPECT_FLOAT_EQ(machine->skeletonGraphic->state().current(0)->timeScale(), 2);
      EXPECT_GT(machine->skeletonGraphic->state().current(0)->trackTime(), 0.3f);
      EXPECT_TRUE(game->StepUntil([&] { return machine->isRolling(); }, 0.55));
    }
    if (!c.onHandle) {
      EXPECT_FALSE(machine->isStarted());
      ASSERT_TRUE(game->StepUntil([&] { return machine->isStarted(); }, 3));
      EXPECT_NEAR(Now() - shownAt, Machine::kAutoPullSeconds, 2.5 / 60);
    }
    game.reset();
  }
}

TEST_F(SlotMachineTest, ClosedBeforeThePullItIsBackOnTheMapAndOpensAfresh) {
  Open();
  game->StepSeconds(1);
  ASSERT_TRUE(ui.Tap("UICanvas/SlotMachineView/CloseBtn"));
  EXPECT_FALSE(game->IsActive("SlotMachineView"));
  game->StepSeconds(3);
  EXPECT_FALSE(machine->isStarted());
  EXPECT_EQ(LevelPlayed(), -1);
  ASSERT_TRUE(game->StepUntil([] { return TheMap()->isSettled(); }, 1));
  ASSERT_TRUE(ui.Tap("StartBtn"));
  EXPECT_TRUE(game->IsActive("SlotMachineView"));
  EXPECT_LT(machine->idleTime(), 0.1f);
  // The phone's back key closes it the same way.
  engine::Input::KeyDown(engine::Key::Escape);
  game->Step(1);
  engine::Input::KeyUp(engine::Key::Escape);
  game->Step(1);
  EXPECT_FALSE(game->IsActive("SlotMachineView"));
}

// Content the machine cannot use never keeps the player on the map: it is logged and the
// level starts anyway.
TEST_F(SlotMachineTest, ATargetWithoutAPictureOrABrokenSkeletonStillStartsTheLevel) {
  struct Case {
    const char* name;
    std::function<void(Machine*)> spoil;
    const char* logged;
    bool shown;
  };
  const Case cases[] = {
      {"no picture for the target",
       [](Machine* m) { std::erase_if(m->sprites, [](const auto& entry) { return entry.key == "6"; }); },
       "no reel picture for \"6\"", false},
      {"a missing skeleton file", [](Machine* m) { m->skeletonGraphic->SetSkeleton("Skeletons/no_such_machine"); },
       "Skeletons/no_such_machine not found", true},
      {"a skeleton without the pull and the lights",
       [](Machine* m) {
         m->skeletonGraphic->SetSkeletonData(engine::SkeletonJson::Parse(
             R"({"bones": [{"name": "root"}], "animations": {"idle": {"duration": 1}}})", "bare_machine"));
       },
       "Skeleton bare_machine: no animation \"yaodong\"", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Open(c.spoil);
    EXPECT_EQ(game->IsActive("SlotMachineView"), c.shown);
    ui.Tap("StartBtn");  // a second press while it waits starts nothing more
    ASSERT_TRUE(game->StepUntil([&] { return game->activeSceneIndex() == 6; }, 15));
    EXPECT_TRUE(game->Logged(c.logged));
    EXPECT_EQ(LevelPlayed(), 6);
    game.reset();
  }
}

TEST_F(SlotMachineTest, TheBotPullsTheHandleLikeAPlayer) {
  Open();
  Autoplay::Start(0, false);
  ASSERT_TRUE(game->StepUntil([&] { return machine->isRolling(); }, 4));
  EXPECT_LT(Now() - shownAt, Machine::kAutoPullSeconds);  // pulled by hand, not by itself
  EXPECT_TRUE(game->Logged("Autoplay: drag"));
  EXPECT_TRUE(game->StepUntil([&] { return game->activeSceneIndex() == 6; }, 15));
  Autoplay::Stop();
}

}  // namespace
}  // namespace chatgame
