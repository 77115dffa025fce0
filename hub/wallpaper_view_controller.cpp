/*
 * Runs the viewer for one wallpaper at a time. Init remembers the wallpaper and its ID and loads
 * the picture, and the save and set buttons then act on what it stored. Hiding the screen drops
 * the picture, so Init has to run again before the next showing.
 */
#include "hub/wallpaper_view_controller.h"

#include "base/utils.h"
#include "base/view_manager.h"
#include "data/data_manager.h"
#include "data/game_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/platform/platform.h"
#include "engine/storage/settings_store.h"
#include "engine/ui/ui.h"
#include "hub/collection_gallery.h"
#include "hub/collection_view_controller.h"
#include "hub/hub_toast.h"
#include "hub/wallpaper.h"
#include "sdk/pelagor_analytics.h"
#include "widgets/charm_view.h"
#include "widgets/sounds.h"

#include <string>

namespace chatgame {

// A null wallpaper is treated like the default one, ID 0.
void WallpaperViewController::Init(Wallpaper* wallpaper) {
  m_Wallpaper = wallpaper;
  m_ID = wallpaper ? wallpaper->ID() : 0;
  // Dropped first because ID 0 skips the load below and would otherwise keep the previous picture.
  m_Picture.reset();
  std::string name;
  for (const WallpaperData& data : DataManager::Instance()->wallpaperDatas)
    if (data.ID == m_ID) name = data.name;
  // Set even when no row matched: the empty name clears the one shown before.
  if (nameText) nameText->SetText(name);
  if (m_ID != 0) {
    // Its pixels are kept: saving reads them.
    m_Picture = Utils::GetSpriteFromStreamingAssetsFolder(GameManager::GetWallpaperPath(m_ID), engine::KeepPixels::Yes);
  }
  if (wallpaperImage) {
    wallpaperImage->SetSprite(m_Picture);
    wallpaperImage->gameObject()->SetActive(m_Picture != nullptr);
  }
  // The default look also stands in when an owned wallpaper's picture could not be loaded.
  if (defaultLook) defaultLook->SetActive(m_ID == 0 || !m_Picture);
}

void WallpaperViewController::OnClickSaveBtn() {
  if (m_ID != 0) {
    // Sent before the save runs, so it counts presses rather than saved pictures.
    PelagorAnalytics::Event("wallpaper_usage", {{"save", std::to_string(m_ID)}});
    collection_gallery::Save(m_Picture, "壁纸", "壁纸已保存进相册");
    return;
  }
  if (engine::platform::IsDevelopmentBuild()) {
    // A developer's way to charm for trying things out.
    GameManager::Instance()->GainCoin(kDevelopmentBonus);
    CharmView::UpdateAll();
    hub_toast::Show("Coin +" + std::to_string(kDevelopmentBonus));
  } else {
    hub_toast::Show("默认壁纸无法保存哦");
  }
}

void WallpaperViewController::OnClickSetBtn() {
  PelagorAnalytics::Event("wallpaper_usage", {{"use", std::to_string(m_ID)}});
  auto* collection = ViewManager::GetViewController<CollectionViewController>();
  // The collection screen and the wallpaper button can each be gone by now, so both are checked.
  if (collection && m_Wallpaper) collection->ChangeWallpaper(m_Wallpaper.get());
  else engine::Settings().SetInt("cw", m_ID);  // the collection is gone: the choice still counts
  sounds::PlayOneShot("Warm_Interface_Sound");
  hub_toast::Show("设置成功");
}

void WallpaperViewController::OnClickBack() { ViewManager::Pop(); }

void WallpaperViewController::OnDisable() {
  ViewController::OnDisable();
  // The image lets go of the sprite as well as m_Picture; clearing only one would leave the other
  // holding it.
  if (wallpaperImage) wallpaperImage->SetSprite(nullptr);
  m_Picture.reset();
}

}  // namespace chatgame
