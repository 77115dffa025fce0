// The collection screen's rules: item states from the stored lists, unlocking by charm or
// video, choosing the wallpaper and avatar, the group photos and their one-time highlight.
//
// Sections: pages · states · unlocking · choosing · photos · leaving
#include "hub/collection_view_controller.h"

#include "base/scene_type.h"
#include "base/utils.h"
#include "base/view_manager.h"
#include "data/data_manager.h"
#include "data/game_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/storage/settings_store.h"
#include "engine/ui/ui.h"
#include "hub/avatar.h"
#include "hub/hub_toast.h"
#include "hub/map_bubble.h"
#include "hub/photo.h"
#include "hub/photo_view_controller.h"
#include "hub/wallpaper.h"
#include "hub/wallpaper_view_controller.h"
#include "hub/avatar_view_controller.h"
#include "sdk/ads_manager.h"
#include "widgets/alert_view_controller.h"
#include "widgets/charm_view.h"
#include "widgets/effect_manager.h"
#include "widgets/transition_canvas.h"

#include <algorithm>
#include <string>

namespace chatgame {

namespace {

// Keys in the settings store. The first four hold lists; the last two hold a single id each.
constexpr const char* kWallpapers = "Wallpapers";
constexpr const char* kAvatars = "Avatars";
constexpr const char* kPhotos = "Photos";
constexpr const char* kNewPhotos = "NewPhotos";
constexpr const char* kCurrentWallpaper = "cw";
constexpr const char* kCurrentAvatar = "curAvatar";

GameManager& game() { return *GameManager::Instance(); }

template <class T>
bool contains(const std::vector<T>& list, const T& value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

// A linear search by id; null means the table has no such row. The pointer leads into
// DataManager's own list, so use it at once and don't keep it across a change to that list.
const WallpaperData* wallpaperData(int id) {
  for (const WallpaperData& data : DataManager::Instance()->wallpaperDatas)
    if (data.ID == id) return &data;
  return nullptr;
}

const AvatarData* avatarData(int id) {
  for (const AvatarData& data : DataManager::Instance()->avatarDatas)
    if (data.ID == id) return &data;
  return nullptr;
}

// Item 0 is owned from the first start; it counts as owned even when the stored list is
// damaged, so the default item can always be used.
bool owns(const std::vector<int>& owned, int id) { return id == 0 || contains(owned, id); }

std::string charmText(int amount) { return "x" + std::to_string(amount) + "解锁"; }

// "通关" + the level that earns it + "解锁": the last of a level-earned item's levels.
std::string levelText(const std::vector<int>& levels) {
  // Levels {2, 5} give "通关5解锁". An empty list has no back() to read, so its text goes without a
  // number.
  if (levels.empty()) return "通关解锁";
  return "通关" + std::to_string(levels.back()) + "解锁";
}

// Stored ids that no item stands for are kept as they are, only noted.
void noteUnknown(const char* key, const std::vector<int>& owned, const std::vector<int>& known) {
  std::string unknown;
  // Stored {3, 99} against known {0, 3} leaves "99" to report. The stored list itself is not
  // written.
  for (int id : owned)
    if (!contains(known, id)) unknown += (unknown.empty() ? "" : ", ") + std::to_string(id);
  if (!unknown.empty())
    engine::log::Warning("Collection: stored \"{}\" names ids the collection does not have ({}); they stay stored", key,
                         unknown);
}

// A missing key reads as 0, the default item's id, so "nothing chosen yet" and "default chosen"
// look the same to the callers.
int storedInt(const char* key) { return engine::Settings().HasKey(key) ? engine::Settings().GetInt(key) : 0; }

}  // namespace

// ---- pages ----

void CollectionViewController::Awake() {
  // The handlers hold Refs and test them before use, because the screen or the item may be gone by
  // the time a handler runs.
  engine::Ref<CollectionViewController> self(this);
  // The true includes inactive objects: the items of pages that are hidden at this moment need
  // their handlers too.
  for (Wallpaper* item : gameObject()->GetComponentsInChildren<Wallpaper>(true)) {
    if (!item->button) continue;
    engine::Ref<Wallpaper> ref(item);
    item->button->onClick.Subscribe(this, [self, ref] {
      if (self && ref) self->OnClickWallpaper(ref.get());
    });
  }
  for (Avatar* item : gameObject()->GetComponentsInChildren<Avatar>(true)) {
    if (!item->button) continue;
    engine::Ref<Avatar> ref(item);
    item->button->onClick.Subscribe(this, [self, ref] {
      if (self && ref) self->OnClickAvatar(ref.get());
    });
  }
  for (auto& slot : photos) {
    auto* button = slot ? slot->GetComponent<engine::Button>() : nullptr;
    if (!button) continue;
    engine::Ref<engine::GameObject> ref = slot;
    button->onClick.Subscribe(this, [self, ref] {
      if (self && ref) self->OnClickPhoto(ref.get());
    });
  }
}

void CollectionViewController::OnEnable() {
  // The stored lists are read again at each enabling, so unlocks made elsewhere show up here.
  // HandlePhotos also uses up the list of new photos: a second call during the same showing would
  // switch the highlights off.
  RefreshWallpapers();
  HandlePhotos();
  RefreshAvatarStates();
}

void CollectionViewController::OnToggleValueChanged(engine::Toggle* toggle, CollectionLayoutType type) {
  // Changing tabs can report two toggles, the one going off and the one going on. The first is
  // ignored, or the page being left could be opened again.
  if (toggle && toggle->isOn()) SetCurrentLayout(type);
}

void CollectionViewController::DisableAllLayout() {
  for (auto& layout : collectionLayouts)
    if (layout.rootObject) layout.rootObject->SetActive(false);
}

void CollectionViewController::SetCurrentLayout(CollectionLayoutType type) {
  // All pages are hidden before one is shown, so two pages are not left visible together.
  DisableAllLayout();
  m_CurrentLayout = type;
  for (auto& layout : collectionLayouts) {
    if (layout.type != type) continue;
    if (layout.rootObject) layout.rootObject->SetActive(true);
    break;
  }
  if (scrollRect) {
    // The order matters: the layout is brought up to date for the new page first, since the scroll
    // position is a fraction of the content's height. Stopping the movement keeps a fling on the
    // old page from carrying on in the new one. Position 1 is the top, 0 the bottom.
    Utils::UpdateLayout(scrollRect->gameObject());
    scrollRect->StopMovement();
    scrollRect->SetVerticalNormalizedPosition(1);  // a page opens at its top
  }
}

void CollectionViewController::ShowWallpaperView() {
  // Sets the toggle instead of calling SetCurrentLayout, so that the tab's look and the page stay
  // in step.
  if (wallpaperToggle) wallpaperToggle->SetIsOn(true);
}

void CollectionViewController::ShowAvatarView() {
  if (avatarToggle) avatarToggle->SetIsOn(true);
}

void CollectionViewController::ShowPhotoView() {
  if (photoToggle) photoToggle->SetIsOn(true);
}

// ---- states ----

void CollectionViewController::RefreshWallpapers() {
  // The owned list and the chosen id are read once for the whole pass. Each item is then either
  // owned, and perhaps chosen, or locked in the way its table row says.
  const std::vector<int> owned = Utils::GetList<int>(kWallpapers);
  const int chosen = storedInt(kCurrentWallpaper);
  std::vector<int> shown;
  for (Wallpaper* item : gameObject()->GetComponentsInChildren<Wallpaper>(true)) {
    const int id = item->ID();
    shown.push_back(id);
    if (owns(owned, id)) {
      item->SetState(CollectionButtonState::Unlocked);
      // The choice is looked at for owned items only. If "cw" is 7 but 7 is not owned, item 7
      // still shows its lock.
      if (chosen == id) item->SetState(CollectionButtonState::Selected);
      continue;
    }
    const WallpaperData* data = wallpaperData(id);
    // Without a row there is no telling how the item is unlocked, so it keeps the state it had and
    // the pass goes on with the next one.
    if (!data) {
      engine::log::Error("Collection: wallpaper {} has no row in the wallpaper table", id);
      continue;
    }
    switch (data->wallpaperType) {
      case WallpaperType::UnlockByLevel:
        item->SetState(CollectionButtonState::LockedByLevel);
        item->SetLevelText(levelText(data->levels));
        break;
      case WallpaperType::UnlockByVideo: item->SetState(CollectionButtonState::LockedByVideo); break;
      case WallpaperType::UnlockBySignIn: item->SetState(CollectionButtonState::LockedBySignIn); break;
      case WallpaperType::UnlockByCharm:
        item->SetState(CollectionButtonState::LockedByCharm);
        item->SetCharmText(charmText(data->amount));
        break;
    }
  }
  // Checked after the loop, when the list of ids on the screen is complete.
  noteUnknown(kWallpapers, owned, shown);
  // Id 0 is left out because it also stands for a missing key.
  if (chosen != 0 && !contains(shown, chosen))
    engine::log::Warning("Collection: stored \"cw\" {} is no wallpaper of the collection; none shows as chosen", chosen);
}

void CollectionViewController::RefreshAvatarStates() {
  // The same pass as RefreshWallpapers, over the avatars' own keys and table; avatars have no
  // sign-in unlock.
  const std::vector<int> owned = Utils::GetList<int>(kAvatars);
  const int chosen = storedInt(kCurrentAvatar);
  std::vector<int> shown;
  for (Avatar* item : gameObject()->GetComponentsInChildren<Avatar>(true)) {
    const int id = item->ID();
    shown.push_back(id);
    if (owns(owned, id)) {
      item->SetState(CollectionButtonState::Unlocked);
      if (chosen == id) item->SetState(CollectionButtonState::Selected);
      continue;
    }
    const AvatarData* data = avatarData(id);
    if (!data) {
      engine::log::Error("Collection: avatar {} has no row in the avatar table", id);
      continue;
    }
    switch (data->unlockType) {
      case AvatarUnlockType::ByLevels:
        item->SetState(CollectionButtonState::LockedByLevel);
        item->SetLevelText(levelText(data->levels));
        break;
      case AvatarUnlockType::ByVideo: item->SetState(CollectionButtonState::LockedByVideo); break;
      case AvatarUnlockType::ByCharm:
        item->SetState(CollectionButtonState::LockedByCharm);
        item->SetCharmText(charmText(data->amount));
        // The layout is updated after the price is set, so that it takes the new text into
        // account.
        Utils::UpdateLayout(item->gameObject());
        break;
    }
  }
  noteUnknown(kAvatars, owned, shown);
}

// ---- unlocking ----

void CollectionViewController::OnClickWallpaper(Wallpaper* item) {
  const int id = item->ID();
  const WallpaperData* data = wallpaperData(id);
  // Ownership comes from the store, not from the state the button shows. It is tested before the
  // row, so an owned wallpaper opens in its viewer even when the table has no row for it.
  if (owns(Utils::GetList<int>(kWallpapers), id)) {
    if (auto* viewer = ViewManager::Push<WallpaperViewController>()) viewer->Init(item);
    return;
  }
  if (!data) {
    engine::log::Error("Collection: wallpaper {} has no row in the wallpaper table", id);
    return;
  }
  engine::Ref<CollectionViewController> self(this);
  engine::Ref<Wallpaper> ref(item);
  switch (data->wallpaperType) {
    case WallpaperType::UnlockByCharm: {
      const int amount = data->amount;
      // With 100 charm and a price of 120 the player gets the toast and no question; exactly 120
      // is enough.
      if (game().Charm() < amount) {
        hub_toast::Show(kNotYet);
        return;
      }
      AlertViewController* alert = AlertViewController::ShowWithText(kUnlockQuestion);
      // Cleared so that a callback left from an earlier question cannot run on "no".
      alert->onClickNoCallback = nullptr;
      // The price is captured by value, so the amount checked and spent on "yes" is the one tested
      // before the question was asked.
      alert->onClickYesCallback = [self, ref, amount] {
        // Checked again: nothing may be bought for less than its price.
        if (!self || !ref || game().Charm() < amount) {
          if (self) hub_toast::Show(kNotYet);
          return;
        }
        // The negative amount stands for charm being spent: a price of 120 is passed as -120.
        EffectManager::PlayLoveEffect(ref->transform(), -amount);
        {
          engine::SettingsBatch together;  // the wallpaper and its price are saved together
          // Both writes sit in the inner block so that the batch ends before the views below are
          // updated.
          game().SpendCoin(amount);
          self->UnlockWallpaper(ref.get());
        }
        CharmView::UpdateAll();
        // Comes after the unlock, because the refresh reads the stored list again; run earlier, it
        // would show the item as still locked.
        self->RefreshWallpapers();
      };
      return;
    }
    case WallpaperType::UnlockByLevel:
    case WallpaperType::UnlockBySignIn:
      hub_toast::Show(kNotYet);
      return;
    case WallpaperType::UnlockByVideo:
      // The unlock is stored even if the player has left the screen meanwhile.
      AdsManager::Instance()->TryShowRewardAd(kVideoPlacement, [self, id] {
        // The id is captured by value, so storing the unlock needs neither the button nor this
        // screen. Only the repaint depends on self.
        game().UnlockWallpaper(id);
        if (self) self->RefreshWallpapers();
      });
      return;
  }
}

void CollectionViewController::UnlockWallpaper(Wallpaper* item) {
  // The friends who come with enough collected items follow in GameManager's unlock.
  game().UnlockWallpaper(item->ID());
}

void CollectionViewController::OnClickAvatar(Avatar* item) {
  const int id = item->ID();
  // As with wallpapers, an owned avatar opens in its viewer before its table row is looked up.
  if (owns(Utils::GetList<int>(kAvatars), id)) {
    if (auto* viewer = ViewManager::Push<AvatarViewController>()) viewer->Init(item);
    return;
  }
  const AvatarData* data = avatarData(id);
  if (!data) {
    engine::log::Error("Collection: avatar {} has no row in the avatar table", id);
    hub_toast::Show(kNotYet);
    return;
  }
  engine::Ref<CollectionViewController> self(this);
  engine::Ref<Avatar> ref(item);
  switch (data->unlockType) {
    case AvatarUnlockType::ByCharm: {
      // The charm path has the same two checks as for wallpapers: one before the question, one
      // when "yes" is clicked, since the balance may have changed in between.
      const int amount = data->amount;
      if (game().Charm() < amount) {
        hub_toast::Show(kNotYet);
        return;
      }
      AlertViewController* alert = AlertViewController::ShowWithText(kUnlockQuestion);
      alert->onClickNoCallback = nullptr;
      alert->onClickYesCallback = [self, ref, amount, id] {
        if (!self || !ref || game().Charm() < amount) {
          if (self) hub_toast::Show(kNotYet);
          return;
        }
        {
          engine::SettingsBatch together;  // the avatar and its price are saved together
          game().SpendCoin(amount);
          game().UnlockAvatar(id);
        }
        // The effect starts at the avatar's button, which is why ref was tested above along with
        // self.
        EffectManager::PlayLoveEffect(ref->transform(), -amount);
        CharmView::UpdateAll();
        self->RefreshAvatarStates();
      };
      return;
    }
    case AvatarUnlockType::ByVideo:
      AdsManager::Instance()->TryShowRewardAd(kVideoPlacement, [self, id] {
        // Works from the id alone, so the avatar is stored even if the screen has gone by then.
        game().UnlockAvatar(id);
        if (self) self->RefreshAvatarStates();
      });
      return;
    case AvatarUnlockType::ByLevels:
      break;
  }
  // Level-earned avatars end up here; the charm and video cases have returned already.
  hub_toast::Show(kNotYet);
}

// ---- choosing ----

void CollectionViewController::ChangeWallpaper(Wallpaper* wallpaper) {
  if (!wallpaper) return;
  // Expects an owned wallpaper. Another id would be stored as well, but the refresh would not show
  // it as chosen. The default wallpaper is stored as a plain 0.
  engine::Settings().SetInt(kCurrentWallpaper, wallpaper->ID());
  RefreshWallpapers();
}

void CollectionViewController::ChangeAvatar(int id) {
  // For the default avatar the key is removed instead of being set to 0; storedInt reads both as
  // 0. The refresh follows the write because it takes the choice from the store.
  if (id != 0) engine::Settings().SetInt(kCurrentAvatar, id);
  else engine::Settings().DeleteKey(kCurrentAvatar);
  RefreshAvatarStates();
}

// ---- photos ----

void CollectionViewController::HandlePhotos() {
  // Read before the key is deleted at the end; the loop works on this copy.
  const std::vector<std::string> fresh = Utils::GetList<std::string>(kNewPhotos);
  const std::vector<std::string> owned = Utils::GetList<std::string>(kPhotos);
  for (auto& slotRef : photos) {
    engine::GameObject* slot = slotRef.get();
    if (!slot) continue;
    // The slot's object name is the photo's name, and it serves as the key into both stored lists
    // and as the unlocked caption.
    const std::string& name = slot->name();
    Photo* photo = slot->GetComponentInChildren<Photo>(true);
    auto* placeholder = slot->GetComponent<engine::Image>();
    // The first text found under the slot is taken as its caption. A text added to the slot ahead
    // of it would be overwritten instead.
    auto* caption = slot->GetComponentInChildren<engine::Text>(true);
    engine::Transform* lock = slot->transform()->Find("LockIcon");
    const bool unlocked = contains(owned, name);
    if (photo) photo->gameObject()->SetActive(unlocked);
    // Only the image component is switched off. The slot object must stay active, since the photo,
    // the caption and the button hang on it.
    if (placeholder) placeholder->SetEnabled(!unlocked);
    if (lock) lock->gameObject()->SetActive(!unlocked);
    if (unlocked) {
      if (caption) caption->SetText(name);
      // Set both ways on purpose: a photo no longer in the new list loses the highlight it got at
      // an earlier showing.
      if (auto* highlight = photo ? photo->GetComponent<NewPhotoHighlight>() : nullptr)
        highlight->SetEnabled(contains(fresh, name));
    } else if (caption) {
      // A photo earned at level 12 reads "通关12解锁" until it is unlocked; after that its name takes
      // the place of this text.
      int level = DataManager::Instance()->GetLevelNumberThatUnlocksPhotoByPhotoName(name);
      caption->SetText("通关" + std::to_string(level) + "解锁");
    }
  }
  // Each new photo is highlighted on one showing only.
  engine::Settings().DeleteKey(kNewPhotos);
}

void CollectionViewController::OnClickPhoto(engine::GameObject* slot) {
  if (!slot) return;
  // The store decides here too. The viewer gets the photo's name, not the slot, so it does not
  // depend on this page's objects.
  if (!contains(Utils::GetList<std::string>(kPhotos), slot->name())) {
    hub_toast::Show(kNotYet);
    return;
  }
  if (auto* viewer = ViewManager::Push<PhotoViewController>()) viewer->Init(slot->name());
}

// ---- leaving ----

void CollectionViewController::OnClickBackBtn() {
  // Outside the main scene there is no map under this screen to return to, so going back loads the
  // main scene instead of popping the view.
  if (engine::SceneManager::GetActiveScene().buildIndex() != int(SceneType::Main)) {
    game().BackToMain();
    return;
  }
  TransitionCanvas::Instance()->Play([] {
    // The pop happens inside the transition's callback rather than at the click. The bubbles are
    // updated after it, once the screen is off the stack.
    ViewManager::Pop();
    MapBubble::UpdateAll();
  });
}

}  // namespace chatgame
