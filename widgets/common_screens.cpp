#include "widgets/common_screens.h"

#include "base/autoplay.h"
#include "engine/core/game_object.h"
#include "widgets/alert_view_controller.h"
#include "widgets/toast_view_controller.h"

namespace chatgame {

void AddCommonScreens(engine::RectTransform* canvas) { ToastViewController::Build(canvas); }

void RegisterCommonScreens() {
  // A player mostly confirms what they asked for; a seeded bot sometimes changes its mind.
  Autoplay::Register("alert", [](Autoplay::Context& bot) {
    AlertViewController* alert = AlertViewController::m_Instance.get();
    if (!alert || !alert->gameObject()->activeInHierarchy()) return;
    const char* answer = bot.Chance(0.2) ? "Card/NoBtn" : "Card/YesBtn";
    if (engine::Transform* button = alert->transform()->Find(answer)) bot.Tap(button->gameObject());
  });
}

}  // namespace chatgame
