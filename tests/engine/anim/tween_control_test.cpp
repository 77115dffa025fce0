// Killing, completing, ids and targets, and changes made from inside tween callbacks.
#include "engine/anim/tweens.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "tests/support/engine_fixture.h"

#include <string>
#include <vector>

namespace {

using engine::Ease;
using engine::GameObject;
using engine::KillMode;
using engine::Tween;
namespace tweens = engine::tweens;

// A component whose field a tween writes through a raw pointer: if a tween touched it
// after its object is gone, the sanitizer build would catch it.
struct Gauge : engine::Behaviour {
  float value = 0;
  int updates = 0, completes = 0;
};

// The start value is read through the getter, and the callbacks all reach g through a bare
// pointer. SetTarget ties the tween's life to the component: without it the setter would go on
// writing after the object is destroyed.
Tween GaugeTween(Gauge* g, float to, float duration) {
  return tweens::Float([g] { return g->value; }, [g](float v) { g->value = v; }, to, duration)
      .SetEase(Ease::Linear)
      .SetTarget(g)
      .OnUpdate([g] { ++g->updates; })
      .OnComplete([g] { ++g->completes; });
}

class TweenControlTest : public testing_support::EngineFixture {};

TEST_F(TweenControlTest, KillByIdOrTargetStopsOrCompletes) {
  enum class By { StringId, IntId, Target };
  struct Case {
    const char* what;
    By by;
    KillMode mode;
  };
  const Case cases[] = {
      {"string id, stop", By::StringId, KillMode::Stop},
      {"string id, complete", By::StringId, KillMode::Complete},
      {"int id, stop", By::IntId, KillMode::Stop},
      {"int id, complete", By::IntId, KillMode::Complete},
      {"target, stop", By::Target, KillMode::Stop},
      {"target, complete", By::Target, KillMode::Complete},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto* hit = GameObject::Create("hit")->AddComponent<Gauge>();
    auto* other = GameObject::Create("other")->AddComponent<Gauge>();
    int key = hit->GetInstanceID();
    GaugeTween(hit, 10, 1).SetId(c.by == By::IntId ? engine::TweenId(key) : engine::TweenId("toast"));
    // The other tween's id is a near miss, the next number or a string that begins with toast, so
    // a loose match would kill two.
    GaugeTween(other, 10, 1).SetId(c.by == By::IntId ? engine::TweenId(key + 1) : engine::TweenId("toast2"));
    Step(30);
    int killed = c.by == By::StringId ? tweens::Kill("toast", c.mode)
                 : c.by == By::IntId  ? tweens::Kill(key, c.mode)
                                      : tweens::Kill(hit, c.mode);
    EXPECT_EQ(killed, 1);
    engine::TweenId id = c.by == By::IntId ? engine::TweenId(key) : engine::TweenId("toast");
    // Asked with no step in between, so a kill has to take effect at once.
    EXPECT_FALSE(c.by == By::Target ? tweens::IsTweening(hit) : tweens::IsTweening(id));
    if (c.mode == KillMode::Complete) {
      EXPECT_EQ(hit->value, 10.0f);
      EXPECT_EQ(hit->completes, 1);
    } else {
      // 30 steps of 1/60 s are half of the 1 s tween, so the linear run to 10 is stopped at 5.
      EXPECT_NEAR(hit->value, 5.0f, 1e-4f);
      EXPECT_EQ(hit->completes, 0);
    }
    float held = hit->value;
    Step(60);
    EXPECT_EQ(hit->value, held);
    EXPECT_EQ(hit->completes, c.mode == KillMode::Complete ? 1 : 0);
    EXPECT_EQ(other->value, 10.0f);  // the other tween ran to its end
    EXPECT_EQ(other->completes, 1);
    EXPECT_EQ(tweens::Kill("toast"), 0);
    engine::Destroy(hit->gameObject());
    engine::Destroy(other->gameObject());
    Step();
  }
}

TEST_F(TweenControlTest, CompletingADelayedTweenStartsItAndLandsOnTheEnd) {
  float value = 2;
  int starts = 0, completes = 0;
  // Complete arrives during the 1 s delay, so it has to do the start first: read 2 from the getter
  // and call OnStart, then place the value at the end of both passes, 2 to 7 and back to 2.
  Tween t = tweens::Float([&] { return value; }, [&](float v) { value = v; }, 7, 0.5f)
                .SetDelay(1)
                .SetLoops(2, engine::LoopType::Yoyo)
                .OnStart([&] { ++starts; })
                .OnComplete([&] { ++completes; });
  Step(10);
  t.Complete();
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(value, 2.0f);  // two yoyo passes end where they began
  t.Complete();            // a second time does nothing
  EXPECT_EQ(completes, 1);
}

TEST_F(TweenControlTest, ADeadTargetStopsItsTweensSilently) {
  auto* g = GameObject::Create("gauge")->AddComponent<Gauge>();
  auto* mover = GameObject::Create("mover");
  int moverCompletes = 0;
  GaugeTween(g, 10, 1);
  // There is no SetTarget here: LocalPosition has to tie the tween to the transform by itself.
  tweens::LocalPosition(mover->transform(), {5, 5}, 1).OnComplete([&] { ++moverCompletes; });
  Step(10);
  EXPECT_EQ(g->updates, 10);
  EXPECT_TRUE(tweens::IsTweening(g));
  engine::Destroy(g->gameObject());
  engine::Destroy(mover);
  EXPECT_TRUE(tweens::IsTweening(g));  // destruction completes at the end of the frame
  // Two seconds are twice the tweens' length, so one that had survived would have completed.
  Step(120);
  EXPECT_EQ(moverCompletes, 0);
  EXPECT_EQ(tweens::ActiveCount(), 0);
}

// Destroys its own object from its tween's update callback.
struct SelfDestroyer : engine::Behaviour {
  float value = 0;
  int* completes = nullptr;
  void Start() override {
    // The pointer is copied out so that OnComplete does not have to reach through this, which may
    // be gone by then.
    int* done = completes;
    tweens::Float([this](float v) { value = v; }, 0, 1, 1)
        .SetTarget(this)
        .OnUpdate([this] {
          if (value > 0.1f) engine::Destroy(gameObject());
        })
        .OnComplete([done] { ++*done; });
  }
};

TEST_F(TweenControlTest, ACallbackMayDestroyItsTarget) {
  int completes = 0;
  engine::Ref<SelfDestroyer> d = GameObject::Create("d")->AddComponent<SelfDestroyer>();
  // Set before the first step, since Start copies the pointer when it makes the tween.
  d->completes = &completes;
  Step(120);
  EXPECT_FALSE(d);
  EXPECT_EQ(completes, 0);
  EXPECT_EQ(tweens::ActiveCount(), 0);
}

TEST_F(TweenControlTest, CallbacksMayKillAndCreateTweensWhileStepping) {
  // a kills itself, b (stepped after it) and completes c (stepped before it), and starts
  // d; e completes normally and kills everything, completing, from its callback.
  std::vector<std::string> log;
  // The handles are declared ahead of the tweens because a's callback uses b, c and d by
  // reference. Tweens are stepped in the order they were made, here c, a, b.
  Tween a, b, c, d;
  c = tweens::Float([&](float) { log.push_back("c"); }, 0, 1, 1).OnComplete([&] { log.push_back("c done"); });
  a = tweens::Float([&](float) { log.push_back("a"); }, 0, 1, 1).OnUpdate([&](const Tween& self) {
    // After one step elapsed is about 0.017 and the callback returns; after two it is about 0.033
    // and the rest runs.
    if (self.elapsed() < 0.03f) return;
    Tween me = self;
    me.Kill();
    b.Kill();
    c.Complete();
    d = tweens::Float([&](float) { log.push_back("d"); }, 0, 1, 0.05f).OnComplete([&] { log.push_back("d done"); });
  });
  b = tweens::Float([&](float) { log.push_back("b"); }, 0, 1, 1);
  Step(2);
  // The first frame logs c, a, b. In the second, c and a write, then a's callback kills b before
  // its turn, and completing c writes its end value once more before "c done". d was made during
  // that step, so it is not in the log yet.
  EXPECT_EQ(log, (std::vector<std::string>{"c", "a", "b", "c", "a", "c", "c done"}));
  log.clear();
  Step(3);  // d waits a frame, then runs its 0.05 s
  EXPECT_EQ(log, (std::vector<std::string>{"d", "d", "d", "d done"}));
  EXPECT_FALSE(a.isActive());
  EXPECT_FALSE(b.isActive());
  EXPECT_EQ(tweens::ActiveCount(), 0);

  log.clear();
  int completes = 0;
  tweens::Float([](float) {}, 0, 1, 0.02f).OnComplete([&] { tweens::KillAll(KillMode::Complete); });
  for (int i = 0; i < 3; ++i) tweens::Float([](float) {}, 0, 1, 5).OnComplete([&] { ++completes; });
  // 0.02 s is over in the second step, while the other three are far from their 5 s, so only
  // KillAll can have completed them.
  Step(2);
  EXPECT_EQ(completes, 3);
  EXPECT_EQ(tweens::ActiveCount(), 0);
}

TEST_F(TweenControlTest, ACallbackMayCompleteItsOwnTweenOnce) {
  int updates = 0, completes = 0;
  float value = 0;
  tweens::Float([&](float v) { value = v; }, 0, 4, 1)
      .OnUpdate([&](const Tween& self) {
        ++updates;
        // Completing from the first update writes 4 and calls OnComplete but not OnUpdate again;
        // otherwise this callback would keep calling itself.
        Tween(self).Complete();
      })
      .OnComplete([&] { ++completes; });
  Step(3);
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(value, 4.0f);
}

TEST_F(TweenControlTest, IdsMatchByKindAndValue) {
  tweens::Wait(1).SetId(7);
  tweens::Wait(1).SetId("7");
  EXPECT_TRUE(tweens::IsTweening(7));
  EXPECT_TRUE(tweens::IsTweening("7"));
  EXPECT_FALSE(tweens::IsTweening(8));
  EXPECT_FALSE(tweens::IsTweening(engine::TweenId()));  // an empty id matches nothing
  // Were an empty id to match tweens that were given none, one such call could stop them all.
  EXPECT_EQ(tweens::Kill(engine::TweenId()), 0);
  EXPECT_EQ(tweens::Kill(7), 1);
  EXPECT_TRUE(tweens::IsTweening("7"));
}

TEST_F(TweenControlTest, TheEndOfARunDropsEveryTween) {
  int calls = 0;
  tweens::Float([&](float) { ++calls; }, 0, 1, 10).OnComplete([&] { ++calls; });
  Step();
  engine().Shutdown();
  EXPECT_EQ(tweens::ActiveCount(), 0);
  SetUp();  // a new run
  // 700 steps are over 11 s, past the 10 s of the old tween; the single call counted is its write
  // in the one step before Shutdown.
  Step(700);
  EXPECT_EQ(calls, 1);
}

}  // namespace
