#include "app/floor_links.h"

#include "base/view_manager.h"
#include "chat/result_screen_links.h"
#include "data/game_manager_links.h"
#include "hub/friend_view_controller.h"
#include "hub/main_map_links.h"
#include "hub/main_scene.h"
#include "results/daily_view_controller.h"
#include "results/earned_item_links.h"
#include "results/lose_view_controller.h"
#include "results/result_screens.h"
#include "results/win_view_controller.h"
#include "sdk/ads_manager_links.h"
#include "widgets/charm_view.h"
#include "widgets/simulated_ad_view.h"
#include "widgets/toast_view_controller.h"
#include "widgets/transition_canvas.h"

namespace chatgame {

void LinkFloors() {
  // data → the UI: the charm counters' "+N" and the fade every launch goes through.
  GameManagerLinks& game = GameManagerLinks::Get();
  game.playCharmChangeEffect = [](int delta) { CharmView::PlayUseEffect(delta); };
  game.playSceneFade = [](std::function<void()> loadScene) {
    TransitionCanvas::Instance()->Play(std::move(loadScene), {}, 0.3f);
  };

  // sdk → the UI: the "not ready" toast and the desktop simulator's video screen.
  AdsManagerLinks::Get().showToast = [](const std::string& text, float seconds) {
    ToastViewController::ShowWithText(text, seconds);
  };
  SimulatedAdView::Register();

  // chat → results: the game scene carries the result screens, and the chat opens them.
  ResultScreenLinks& results = ResultScreenLinks::Get();
  results.addResultScreens = AddResultScreens;
  results.openWinScreen = [] { return ViewManager::Open<WinViewController>() != nullptr; };
  results.openLoseScreen = [] { return ViewManager::Open<LoseViewController>() != nullptr; };

  // results → hub: the win screen's "去看看" on a friend opens the friends screen over it
  // (the game scene builds it on first use). Kinds still unset say where to find the item.
  EarnedItemLinks::Get().openFriend = [](const GameSuccessData&) -> ViewController* {
    return FriendViewController::PushInThisScene();
  };

  // hub → results: the check-in panel lives in the main scene, over the map.
  AddMainSceneScreen("DailyView", [](engine::RectTransform* canvas) { BuildDailyView(canvas); });
  MainMapLinks::Get().pushDailyCheckIn = [] {
    auto* panel = ViewManager::GetViewController<DailyViewController>();
    if (panel && !panel->gameObject()->activeSelf()) ViewManager::Push<DailyViewController>();  // never twice over
  };
}

}  // namespace chatgame
