#include "hub/map_autoplay.h"

#include "base/autoplay.h"
#include "base/view_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "hub/friends_autoplay.h"
#include "hub/main_view_controller.h"
#include "hub/slot_machine_autoplay.h"
#include "hub/story_end_view_controller.h"

namespace chatgame {

void RegisterMapAutoplay() {
  Autoplay::Register("map", [](Autoplay::Context& bot) {
    auto* map = engine::FindObjectOfType<MainViewController>();
    if (!map || !map->isSettled()) return;
    // Only while the map is the screen on top: another hub screen above it has its own driver.
    auto* views = ViewManager::RegisteredInstance();
    if (!views || views->m_CurrentView.get() != map) return;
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
