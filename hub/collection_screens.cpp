/*
 * Builds the collection screen and its viewers under a canvas, and opens the screen on a chosen
 * page, building the set first when the view manager finds no collection controller.
 */
#include "hub/collection_screens.h"

#include "base/view_controller.h"
#include "base/view_manager.h"
#include "engine/core/log.h"
#include "hub/avatar_view_controller.h"
#include "hub/collection_autoplay.h"
#include "hub/collection_view_controller.h"
#include "hub/main_scene.h"
#include "hub/photo_view_controller.h"
#include "hub/wallpaper_view_controller.h"

namespace chatgame {

void AddCollectionScreens(engine::RectTransform* canvas) {
  BuildCollectionView(canvas);
  BuildWallpaperView(canvas);
  BuildAvatarView(canvas);
  BuildPhotoView(canvas);
}

CollectionViewController* PushCollection(std::optional<CollectionLayoutType> page) {
  if (!ViewManager::GetViewController<CollectionViewController>()) {
    engine::RectTransform* canvas = ViewController::GetUICanvas();
    if (!canvas) return nullptr;
    engine::log::Info("Collection: built into this scene on first use");
    AddCollectionScreens(canvas);
    // Gathered after building and before the push, so that the view manager can find the new
    // controllers.
    ViewManager::Instance()->Gather();
  }
  auto* collection = ViewManager::Push<CollectionViewController>();
  // Without a page no toggle is touched, which leaves the screen on the page it had.
  if (!collection || !page) return collection;
  switch (*page) {
    case CollectionLayoutType::Avatar: collection->ShowAvatarView(); break;
    case CollectionLayoutType::Wallpaper: collection->ShowWallpaperView(); break;
    case CollectionLayoutType::Photo: collection->ShowPhotoView(); break;
  }
  return collection;
}

void RegisterCollectionScreens() {
  // The builder is handed over here, not run; the canvas arrives when it is called.
  AddMainSceneScreen("Collection", AddCollectionScreens);
  RegisterCollectionAutoplay();
}

}  // namespace chatgame
