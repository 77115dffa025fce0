// The demo bot on the settings screen: it has nothing to play there, so it closes it.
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
    if (auto* close = view->transform()->Find("Panel/CloseBtn")) bot.Tap(close->gameObject());
  });
}

}  // namespace chatgame
