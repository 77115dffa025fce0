/*
 * Steers the demo bot through the friends screen one tap at a time. The registered driver keeps a
 * Look between calls and passes the open screen to drive, which waits, taps a card's button, and
 * taps back if no card suits or the screen is still there after a further wait. ActionFor decides
 * what a friend offers, both for drive and for FriendsWorthOpening. The map id that drive stores
 * is what makes FriendsWorthOpening refuse a second visit from the same map.
 */
#include "hub/friends_autoplay.h"

#include "base/autoplay.h"
#include "base/view_manager.h"
#include "data/data_manager.h"
#include "data/game_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "hub/friend_cell_component.h"
#include "hub/friend_view_controller.h"
#include "hub/main_view_controller.h"
#include "widgets/simulated_ad_view.h"
#include "widgets/transition_canvas.h"

namespace chatgame {

namespace {

constexpr double kLookSeconds = 1.0;
constexpr double kVideoChance = 0.35;

// The map whose friends the bot has looked at (one look per start of the map).
int s_LookedFromMap = 0;

enum class Action { None, FreeChat, CharmUnlock, Video };

// With 3 chats, progress 3 gives None, 1 or 2 Video, 0 FreeChat; a negative progress means locked,
// and then the unlock type decides.
Action ActionFor(const FriendData& f, int charm) {
  int chats = int(f.levelFiles.size());
  // Tested before the free chat, so a friend with no chats at all (0 >= 0) gives None.
  if (f.progress >= chats && f.progress >= 0) return Action::None;
  if (f.progress == 0) return Action::FreeChat;
  if (f.progress > 0) return Action::Video;
  if (f.unlockType == FriendUnlockType::ByCharm && f.conditionValue <= charm) return Action::CharmUnlock;
  if (f.unlockType == FriendUnlockType::ByVideo) return Action::Video;
  return Action::None;
}

engine::GameObject* visible(const engine::Ref<engine::GameObject>& object) {
  return object && object->activeInHierarchy() ? object.get() : nullptr;
}

// The button of the first cell (top first) whose action is `wanted`.
engine::GameObject* buttonFor(const FriendViewController& view, Action wanted, int charm) {
  // A matching cell with neither button visible is passed over and the search goes on down the
  // list.
  for (FriendCellComponent* cell : view.cells()) {
    const FriendData* f = cell->data();
    if (!f || ActionFor(*f, charm) != wanted) continue;
    if (auto* play = visible(cell->playBtn)) return play;
    if (auto* lock = visible(cell->lockedBtn)) return lock;
  }
  return nullptr;
}

struct Look {
  int viewId = 0;
  int shown = -1;
  double since = 0;
  bool acted = false;
  bool takesVideo = false;
};

void drive(Autoplay::Context& bot, FriendViewController& view, Look& look) {
  if (auto* map = engine::FindObjectOfTypeCached<MainViewController>()) s_LookedFromMap = map->GetInstanceID();
  double now = engine::Time::timeAsDouble();
  if (engine::FindObjectOfTypeCached<SimulatedAdView>()) {
    look.since = now;  // a video plays out by itself; look again once it is gone
    return;
  }
  // The same screen object can be shown again under the same id, so the count is compared too. The
  // video chance is rolled once per showing and then kept; rolling it on each call would soon let
  // a video through.
  if (look.viewId != view.GetInstanceID() || look.shown != view.shownCount()) {
    look = Look{view.GetInstanceID(), view.shownCount(), now, false, bot.adsSimulated() && bot.Chance(kVideoChance)};
  }
  // Restarting the clock here makes the full second count from the end of the fade.
  if (auto* fade = TransitionCanvas::RegisteredInstance(); fade && fade->isBlockingInput()) look.since = now;
  if (now - look.since < kLookSeconds) return;
  if (!look.acted) {
    int charm = GameManager::Instance()->Charm();
    engine::GameObject* target = buttonFor(view, Action::FreeChat, charm);
    if (!target) target = buttonFor(view, Action::CharmUnlock, charm);
    if (!target && look.takesVideo) target = buttonFor(view, Action::Video, charm);
    if (target) {
      // A tap that fails leaves acted false, so the search runs again after another second instead
      // of going back.
      look.acted = bot.Tap(target);
      look.since = now;
      return;
    }
  }
  // Nothing to do here, or what was tried led nowhere (no video ready): back to the map.
  if (engine::Transform* back = view.transform()->Find("Top/BackBtn")) bot.Tap(back->gameObject());
}

}  // namespace

bool FriendsWorthOpening(const MainViewController& map, bool adsSimulated) {
  if (map.GetInstanceID() == s_LookedFromMap) return false;
  GameManager* game = GameManager::Instance();
  if (game->CurrentProgress() < 2) return false;
  int charm = game->Charm();
  for (const FriendData& f : DataManager::Instance()->friendDatas) {
    if (!f.enable) continue;
    Action action = ActionFor(f, charm);
    if (action == Action::FreeChat || action == Action::CharmUnlock) return true;
    // The chance is rolled only in drive, so a visit opened for a video alone may still end
    // without one.
    if (action == Action::Video && adsSimulated) return true;
  }
  return false;
}

void RegisterFriendsAutoplay() {
  // The lambda is mutable because its own copy of look carries the wait and the tap from one call
  // to the next.
  Autoplay::Register("friends", [look = Look{}](Autoplay::Context& bot) mutable {
    auto* views = ViewManager::RegisteredInstance();
    auto* view = views ? dynamic_cast<FriendViewController*>(views->m_CurrentView.get()) : nullptr;
    if (!view || !view->gameObject()->activeInHierarchy() || view->isLeaving()) return;
    drive(bot, *view, look);
  });
}

}  // namespace chatgame
