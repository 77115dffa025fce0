#include "hub/map_autoplay.h"

#include "base/autoplay.h"
#include "base/view_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "hub/main_view_controller.h"
#include "hub/story_end_view_controller.h"

namespace chatgame {

void RegisterMapAutoplay() {
  Autoplay::Register("map", [](Autoplay::Context& bot) {
    auto* map = engine::FindObjectOfType<MainViewController>();
    if (!map || !map->isSettled()) return;
    // Only while the map is the screen on top: another hub screen above it has its own driver.
    auto* views = ViewManager::RegisteredInstance();
    if (!views || views->m_CurrentView.get() != map) return;
    if (engine::Transform* start = map->transform()->Find("Bottom/StartBtn")) bot.Tap(start->gameObject());
  });
  RegisterStoryEndAutoplay();
}

}  // namespace chatgame
