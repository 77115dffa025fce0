// The collection screens over the real game booted headless on the main map, with the
// stored values a test chooses.
#pragma once

#include "base/view_manager.h"
#include "data/game_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/display.h"
#include "engine/storage/settings_store.h"
#include "engine/ui/ui.h"
#include "hub/avatar.h"
#include "hub/collection_screens.h"
#include "hub/collection_view_controller.h"
#include "hub/main_view_controller.h"
#include "hub/wallpaper.h"
#include "tests/support/screen_fixture.h"
#include "widgets/toast_view_controller.h"

#include <functional>
#include <string>

namespace collection_test {

inline const std::string kPages = "UICanvas/CollectionView/Body/Content/";

inline std::string AvatarPath(int id) { return kPages + "Avatars/" + std::to_string(id); }
inline std::string WallpaperPath(int id) { return kPages + "Wallpapers/" + std::to_string(id); }
inline std::string PhotoPath(const std::string& name) { return kPages + "Photos/" + name; }

class CollectionTest : public testing_support::ScreenFixture {
 protected:
  // The main map at `progress` with `charm`, the check-in claimed; `seed` stores the rest.
  void BootMap(int progress = 6, int charm = 100, std::function<void()> seed = {}) {
    chatgame::MainViewController::m_CurrentPage = -1;
    chatgame::MainViewController::m_OpenCount = 0;
    Boot(int(chatgame::SceneType::Main), [progress, charm, seed] {
      engine::Settings().SetInt("CurrentProgress", progress);
      engine::Settings().SetInt("Charm", charm);
      chatgame::GameManager::Instance()->UpdateCheckInTime();
      if (seed) seed();
    });
    game->Step(2);
  }
  // The collection pushed on `page`, its thumbnails given time to arrive.
  chatgame::CollectionViewController* Open(chatgame::CollectionLayoutType page = chatgame::CollectionLayoutType::Avatar) {
    auto* view = chatgame::PushCollection(page);
    game->Step(3);
    return view;
  }

  template <class T>
  T* Item(const std::string& path) {
    engine::GameObject* object = engine::FindGameObject(path);
    return object ? object->GetComponent<T>() : nullptr;
  }
  chatgame::CollectionButtonState AvatarState(int id) { return Item<chatgame::Avatar>(AvatarPath(id))->state(); }
  chatgame::CollectionButtonState WallpaperState(int id) {
    return Item<chatgame::Wallpaper>(WallpaperPath(id))->state();
  }
  // The toast on screen says `text`.
  bool Toasted(const std::string& text) {
    auto* toast = engine::FindObjectOfType<chatgame::ToastViewController>();
    return toast && toast->gameObject()->activeInHierarchy() && toast->text && toast->text->text() == text;
  }
  bool AlertShown(const std::string& question) {
    engine::GameObject* alert = engine::FindGameObject("UICanvas/AlertView");
    return alert && alert->activeInHierarchy() && ui->TextOf("UICanvas/AlertView/Card/TextText") == question;
  }
  // Scrolls the page until the item is in the middle of the view, so a tap lands on it.
  void ScrollTo(const std::string& path) {
    auto* view = engine::FindObjectOfType<chatgame::CollectionViewController>();
    auto* item = engine::FindGameObject(path);
    auto* content = view->scrollRect->content();
    engine::ui::UpdateLayout(content->gameObject());
    auto* rect = static_cast<engine::RectTransform*>(item->transform());
    float y = -rect->anchoredPosition().y - 500;  // item's distance from the content's top
    content->SetAnchoredPosition({content->anchoredPosition().x, std::max(0.0f, y)});
    game->Step(2);
  }
  void Shot(const std::string& name) { ui->Screenshot(name); }
  static int StoredInt(const char* key) { return engine::Settings().GetInt(key); }
  static std::string StoredText(const char* key) { return engine::Settings().GetString(key); }
};

}  // namespace collection_test
