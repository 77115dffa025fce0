// The demo bot in the collection, once a run: from the map it opens the collection,
// unlocks the first avatar it can pay for with charm, then uses an avatar (the new one, or
// the default) and saves it to the gallery, and goes back to the map.
#include "hub/collection_autoplay.h"

#include "base/autoplay.h"
#include "base/utils.h"
#include "base/view_manager.h"
#include "data/data_manager.h"
#include "data/game_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/platform/gallery.h"
#include "engine/storage/settings_store.h"
#include "engine/ui/ui.h"
#include "hub/avatar.h"
#include "hub/avatar_view_controller.h"
#include "hub/collection_view_controller.h"
#include "hub/main_view_controller.h"
#include "hub/photo_view_controller.h"
#include "hub/wallpaper_view_controller.h"
#include "widgets/alert_view_controller.h"
#include "widgets/transition_canvas.h"

#include <algorithm>

namespace chatgame {

namespace {

// What the visit has got to. Each step is checked against what is on screen, so a tap
// that something swallowed (an interstitial over the map, say) is simply made again.
enum class Step { OnMap, Unlocking, Choosing, Saving, Leaving, Done };

struct Visit {
  engine::Ref<GameManager> run;  // a new GameManager is a new run
  Step step = Step::OnMap;
  int chosenAvatar = 0;
};

Visit& visit() {
  static Visit v;
  if (v.run.get() != GameManager::RegisteredInstance()) v = Visit{GameManager::RegisteredInstance()};
  return v;
}

bool covered() {
  auto* fade = TransitionCanvas::RegisteredInstance();
  return fade && fade->isBlockingInput();
}

bool alertShown() {
  AlertViewController* alert = AlertViewController::m_Instance.get();
  return alert && alert->gameObject()->activeInHierarchy();
}

ViewController* onTop() {
  auto* views = ViewManager::RegisteredInstance();
  return views ? views->m_CurrentView.get() : nullptr;
}

bool tapPath(Autoplay::Context& bot, engine::Component* screen, std::string_view path) {
  engine::Transform* found = screen->transform()->Find(path);
  return found && found->gameObject()->activeInHierarchy() && bot.Tap(found->gameObject());
}

// The first avatar still locked for charm that the player can pay for.
Avatar* affordableAvatar(CollectionViewController& collection) {
  const int charm = GameManager::Instance()->Charm();
  for (Avatar* item : collection.gameObject()->GetComponentsInChildren<Avatar>(true)) {
    if (item->state() != CollectionButtonState::LockedByCharm) continue;
    for (const AvatarData& data : DataManager::Instance()->avatarDatas)
      if (data.ID == item->ID() && data.amount <= charm) return item;
  }
  return nullptr;
}

Avatar* avatarById(CollectionViewController& collection, int id) {
  for (Avatar* item : collection.gameObject()->GetComponentsInChildren<Avatar>(true))
    if (item->ID() == id) return item;
  return nullptr;
}

int chosenAvatar() { return engine::Settings().HasKey("curAvatar") ? engine::Settings().GetInt("curAvatar") : 0; }

void onMap(Autoplay::Context& bot, MainViewController& map) {
  if (!map.isSettled() || GameManager::Instance()->CurrentProgress() < 2) return;
  // The collection button is on the left on odd pages, on the right on even ones.
  const std::pair<engine::CanvasGroup*, const char*> buttons[] = {
      {map.collectionBtnLeft.get(), "Bottom/CollectionBtnLeft/Btn"},
      {map.collectionBtnRight.get(), "Bottom/CollectionBtnRight/Btn"}};
  for (auto [group, path] : buttons)
    if (group && group->interactable && tapPath(bot, &map, path)) return;
}

void onCollection(Autoplay::Context& bot, Visit& v, CollectionViewController& collection) {
  switch (v.step) {
    case Step::OnMap:
      v.step = Step::Unlocking;
      return;
    case Step::Unlocking:
      if (collection.currentLayout() != CollectionLayoutType::Avatar) {
        if (collection.avatarToggle) bot.Tap(collection.avatarToggle->gameObject());
        return;
      }
      v.step = Step::Choosing;
      if (Avatar* item = affordableAvatar(collection)) {
        v.chosenAvatar = item->ID();
        bot.Tap(item->gameObject());  // the question comes; the alert's driver answers it
      } else {
        engine::log::Info("Autoplay: no avatar to buy with {} charm; the default one is used",
                          GameManager::Instance()->Charm());
      }
      return;
    case Step::Choosing: {
      // Said no, or could not pay: the default avatar is owned whatever happened.
      Avatar* item = avatarById(collection, v.chosenAvatar);
      if (!item || item->state() == CollectionButtonState::LockedByCharm) {
        v.chosenAvatar = 0;
        item = avatarById(collection, 0);
      }
      if (item) bot.Tap(item->gameObject());
      return;
    }
    case Step::Saving:  // the viewer was closed early: open it again
      if (Avatar* item = avatarById(collection, v.chosenAvatar)) bot.Tap(item->gameObject());
      return;
    case Step::Leaving:
    case Step::Done:
      tapPath(bot, &collection, "Top/TitleRow/BackBtn");
      v.step = Step::Done;
      return;
  }
}

void onAvatarViewer(Autoplay::Context& bot, Visit& v, AvatarViewController& viewer) {
  if (v.step == Step::Choosing && chosenAvatar() != v.chosenAvatar) {
    tapPath(bot, &viewer, "Card/SetBtn");
  } else if (v.step == Step::Choosing) {
    if (tapPath(bot, &viewer, "Card/SaveBtn")) v.step = Step::Saving;
  } else if (engine::gallery::savesInFlight() == 0) {
    if (tapPath(bot, &viewer, "Card/CloseBtn")) v.step = Step::Leaving;
  }
}

}  // namespace

void RegisterCollectionAutoplay() {
  Autoplay::Register("collection", [](Autoplay::Context& bot) {
    if (covered() || alertShown()) return;
    Visit& v = visit();
    ViewController* top = onTop();
    if (auto* map = dynamic_cast<MainViewController*>(top)) {
      if (v.step == Step::OnMap) onMap(bot, *map);
    } else if (auto* collection = dynamic_cast<CollectionViewController*>(top)) {
      onCollection(bot, v, *collection);
    } else if (auto* viewer = dynamic_cast<AvatarViewController*>(top)) {
      onAvatarViewer(bot, v, *viewer);
    } else if (auto* wallpaper = dynamic_cast<WallpaperViewController*>(top)) {
      tapPath(bot, wallpaper, "BackBtn");  // not what the bot came for
    } else if (auto* photo = dynamic_cast<PhotoViewController*>(top)) {
      tapPath(bot, photo, "Card/CloseBtn");
    }
  });
}

}  // namespace chatgame
