// The collection screen: the player's avatars, chat wallpapers and group photos on three
// tabbed pages. An owned avatar or wallpaper opens its viewer (use it, save it); a locked
// one starts its unlock (charm after a question, a reward video, or a hint that it is
// earned elsewhere). Every showing rebuilds all states from the store; every unlock or
// choice writes the store first and then refreshes. The look is in
// collection_view_controller_layout.cpp.
#pragma once

#include "base/view_controller.h"
#include "engine/core/object.h"
#include "hub/collection_types.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
class ScrollRect;
class Toggle;
}  // namespace engine

namespace chatgame {

class Avatar;
class Wallpaper;

class CollectionViewController : public ViewController {
 public:
  static constexpr const char* kNotYet = "未达到解锁条件";
  static constexpr const char* kUnlockQuestion = "是否确认解锁";
  static constexpr const char* kVideoPlacement = "newskin_unlock";

  engine::Ref<engine::Toggle> avatarToggle;
  engine::Ref<engine::Toggle> wallpaperToggle;
  engine::Ref<engine::Toggle> photoToggle;
  engine::Ref<engine::ScrollRect> scrollRect;
  std::vector<CollectionLayout> collectionLayouts;
  // The group-photo slots, each named after its photo.
  std::vector<engine::Ref<engine::GameObject>> photos;

  // Bound to each tab; acts only when `toggle` turned on.
  void OnToggleValueChanged(engine::Toggle* toggle, CollectionLayoutType type);
  void SetCurrentLayout(CollectionLayoutType type);
  CollectionLayoutType currentLayout() const { return m_CurrentLayout; }
  // Switch to a page through its tab (the tab's binding selects the page).
  void ShowWallpaperView();
  void ShowAvatarView();
  void ShowPhotoView();

  void RefreshWallpapers();
  void RefreshAvatarStates();
  // Called by the viewers.
  void ChangeWallpaper(Wallpaper* wallpaper);
  void ChangeAvatar(int id);
  void OnClickBackBtn();

  // Set-up once: every item's click. Each showing: wallpapers, photos, avatars.
  void Awake() override;
  void OnEnable() override;

 private:
  void OnClickWallpaper(Wallpaper* item);
  void OnClickAvatar(Avatar* item);
  void OnClickPhoto(engine::GameObject* slot);
  void UnlockWallpaper(Wallpaper* item);
  void HandlePhotos();
  void DisableAllLayout();

  CollectionLayoutType m_CurrentLayout = CollectionLayoutType::Avatar;
};

}  // namespace chatgame
