// The small scene behaviours: the animation-end relay and the visibility logger.
#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "tests/widgets/widget_scene.h"
#include "widgets/animation_event_handler.h"
#include "widgets/highlight_boarder.h"
#include "widgets/new_behaviour_script.h"

#include <gtest/gtest.h>
#include <thread>

namespace chatgame::widget_test {
namespace {

// Calls the relay and moves, disables or hides a picture, then counts what came out: callbacks for
// the relay, log lines for the logger. The logger's counts are totals for the whole test, so each
// check builds on the one before, and a frame is stepped after every change before the log is
// read.
class SmallBehavioursTest : public WidgetTest {
 protected:
  int Count(std::string_view line) const {
    int n = 0;
    // Compares whole lines, so a longer message that merely contains "shown" is not counted.
    for (const auto& l : game->logLines()) n += l == line;
    return n;
  }
};

TEST_F(SmallBehavioursTest, TheAnimationRelayCallsItsSubscribersAndNothingWithoutThem) {
  auto* relay = canvas->gameObject()->AddComponent<AnimationEventHandler>();
  relay->HandleOnAnimationComplete();  // nobody listens: nothing happens
  EXPECT_TRUE(relay->OnAnimationComplete.empty());

  int first = 0, second = 0;
  int id = relay->OnAnimationComplete.Subscribe([&] { ++first; });
  relay->OnAnimationComplete.Subscribe([&] {
    ++second;
    // On the first call both handlers run and this one removes the other; on the second only this
    // one is left, which gives 1 and 2. The second call also removes an id that is already gone,
    // which must do no harm.
    relay->OnAnimationComplete.Unsubscribe(id);  // from inside a call: safe, takes effect next time
  });
  relay->HandleOnAnimationComplete();
  relay->HandleOnAnimationComplete();
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 2);

  // Subscribing from another thread while the game calls it.
  std::thread other([&] {
    // Adds and removes an empty handler 200 times, so the list keeps changing under the calls made
    // by the main thread.
    for (int i = 0; i < 200; ++i) relay->OnAnimationComplete.Unsubscribe(relay->OnAnimationComplete.Subscribe([] {}));
  });
  for (int i = 0; i < 200; ++i) relay->HandleOnAnimationComplete();
  other.join();
  // 2 from before plus one for each of the 200 calls: the lasting subscriber misses none and is
  // never run twice.
  EXPECT_EQ(second, 202);
}

TEST_F(SmallBehavioursTest, TheVisibilityLoggerSaysShownAndHiddenOnEveryChange) {
  auto* picture = kit::ImageNode(canvas, "Badge", "", engine::Color::Hex(0xFF6F91));
  kit::Place(picture->rectTransform(), {0.5f, 0.5f}, {0, 0}, {200, 200});
  picture->gameObject()->AddComponent<HighlightBoarder>();
  auto* logger = picture->gameObject()->AddComponent<NewBehaviourScript>();
  game->Step();
  EXPECT_TRUE(logger->isShown());
  EXPECT_EQ(Count("shown"), 1);

  picture->rectTransform()->SetAnchoredPosition({5000, 0});  // off screen
  game->Step();
  EXPECT_EQ(Count("hidden"), 1);
  picture->rectTransform()->SetAnchoredPosition({0, 0});
  game->Step();
  EXPECT_EQ(Count("shown"), 2);

  picture->SetEnabled(false);  // the picture switched off
  game->Step();
  EXPECT_EQ(Count("hidden"), 2);
  picture->SetEnabled(true);
  // Needed between the two changes: this frame logs the third "shown" before the object is
  // switched off, and without it the picture would go from hidden to hidden with nothing to log.
  game->Step();
  picture->gameObject()->SetActive(false);  // the whole object
  game->Step(2);
  EXPECT_EQ(Count("shown"), 3);
  EXPECT_EQ(Count("hidden"), 3);
}

}  // namespace
}  // namespace chatgame::widget_test
