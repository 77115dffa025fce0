#include "app/floor_links.h"

#include "base/view_manager.h"
#include "chat/chat_replay_view_controller.h"
#include "chat/result_screen_links.h"
#include "data/game_manager_links.h"
#include "engine/core/game_object.h"
#include "hub/collection_screens.h"
#include "hub/collection_view_controller.h"
#include "hub/friend_view_controller.h"
#include "hub/main_map_links.h"
#include "hub/main_scene.h"
#include "hub/main_view_controller.h"
#include "personality/test.h"
#include "personality/test_list_links.h"
#include "personality/test_list_view_controller.h"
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
  game.loadTestFile = Test::LoadDataFileByID;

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

  // hub ↔ personality: the map opens the test list, which hides the map while it is up.
  MainMapLinks::Get().pushTestList = [] { ViewManager::Push<TestListViewController>(); };
  TestListLinks::Get().showMainMap = [](bool visible) {
    if (auto* map = ViewManager::GetViewController<MainViewController>()) map->gameObject()->SetActive(visible);
  };

  // The collection: from the map, and from the win screen onto the earned item's page.
  MainMapLinks::Get().pushCollection = [] { PushCollection(); };
  EarnedItemLinks& earned = EarnedItemLinks::Get();
  earned.openWallpaper = [](const GameSuccessData&) -> ViewController* { return PushCollection(CollectionLayoutType::Wallpaper); };
  earned.openAvatar = [](const GameSuccessData&) -> ViewController* { return PushCollection(CollectionLayoutType::Avatar); };
  earned.openGroupPhoto = [](const GameSuccessData&) -> ViewController* { return PushCollection(CollectionLayoutType::Photo); };

  // The friends screen from the win screen's "去看看" on a friend, over the win screen (the
  // game scene builds it on first use).
  earned.openFriend = [](const GameSuccessData&) -> ViewController* { return FriendViewController::PushInThisScene(); };

  // hub → chat: finished chats are re-read over the map and the friends screen.
  AddMainSceneTopScreen("ChatReplay", [](engine::RectTransform* canvas) { BuildChatReplayView(canvas); });

  // hub → results: the check-in panel lives in the main scene, over the map.
  AddMainSceneScreen("DailyView", [](engine::RectTransform* canvas) { BuildDailyView(canvas); });
  MainMapLinks::Get().pushDailyCheckIn = [] {
    auto* panel = ViewManager::GetViewController<DailyViewController>();
    if (panel && !panel->gameObject()->activeSelf()) ViewManager::Push<DailyViewController>();  // never twice over
  };
}

}  // namespace chatgame
