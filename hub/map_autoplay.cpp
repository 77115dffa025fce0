#include "hub/map_autoplay.h"

#include "base/autoplay.h"
#include "base/view_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/screen.h"
#include "engine/ui/ui.h"
#include "hub/friends_autoplay.h"
#include "hub/main_view_controller.h"
#include "hub/map_icon_component.h"
#include "hub/slot_machine_autoplay.h"
#include "hub/story_end_view_controller.h"

namespace chatgame {

namespace {

// A read-again button of a finished level on the page shown, if there is one.
engine::GameObject* visibleReadButton() {
  for (MapIconComponent* icon : engine::FindObjectsOfTypeCached<MapIconComponent>()) {
    if (!icon->readBtn || !icon->readBtn->gameObject()->activeInHierarchy()) continue;
    engine::Vec2 at = engine::ui::ScreenCenter(icon->readBtn->rectTransform());
    if (at.x > 0 && at.x < float(engine::Screen::width()) && at.y > 0 && at.y < float(engine::Screen::height()))
      return icon->readBtn->gameObject();
  }
  return nullptr;
}

}  // namespace

void RegisterMapAutoplay() {
  Autoplay::Register("map", [](Autoplay::Context& bot) {
    auto* map = engine::FindObjectOfTypeCached<MainViewController>();
    if (!map || !map->isSettled()) return;
    // Only while the map is the screen on top: another hub screen above it has its own driver.
    auto* views = ViewManager::RegisteredInstance();
    if (!views || views->m_CurrentView.get() != map) return;
    if (bot.readingTour()) {
      // The reading tour: text speed first, then, once a chat was resumed, a finished one read again.
      if (!bot.Done("instant text")) {
        if (engine::Transform* setup = map->transform()->Find("Top/SetupBtn")) bot.Tap(setup->gameObject());
        return;
      }
      // A tap can land on something in front (an interstitial): tried a few times.
      if (bot.Done("resumed") && !bot.Done("replay")) {
        engine::GameObject* read = visibleReadButton();
        if (read && !bot.busy() && bot.Tried("read again") <= 5 && bot.Tap(read)) return;
      }
    }
    // A player looks in on the friends now and then: a free chat, a friend to unlock.
    if (FriendsWorthOpening(*map, bot.adsSimulated())) {
      if (engine::Transform* friends = map->transform()->Find("Bottom/FriendBtn/Btn")) bot.Tap(friends->gameObject());
      return;
    }
    if (engine::Transform* start = map->transform()->Find("Bottom/StartBtn")) bot.Tap(start->gameObject());
  });
  // The machine the start button may bring up covers the map: its own driver takes over.
  RegisterSlotMachineAutoplay();
  RegisterFriendsAutoplay();
  RegisterStoryEndAutoplay();
}

}  // namespace chatgame
