// The demo bot on the settings screen: it has nothing to play there, so it closes it; on
// its reading tour it first sets the text speed to instant.
#include "base/autoplay.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "widgets/setup_view_controller.h"

namespace chatgame {

void RegisterSetupAutoplay() {
  Autoplay::Register("setup", [](Autoplay::Context& bot) {
    auto* view = engine::FindObjectOfTypeCached<SetupViewController>();
    if (!view || !view->gameObject()->activeInHierarchy()) return;
    if (bot.readingTour() && !bot.Done("instant text")) {
      if (auto* instant = view->transform()->Find("Panel/Speed/Instant"); instant && bot.Tap(instant->gameObject()))
        bot.MarkDone("instant text");
      return;
    }
    if (auto* close = view->transform()->Find("Panel/CloseBtn")) bot.Tap(close->gameObject());
  });
}

}  // namespace chatgame
