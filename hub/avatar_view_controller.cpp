/*
 * Shows one avatar from the collection and lets the player save its picture or start using it.
 * Init must come first, because both buttons act on the ID and picture it stores. The choice goes
 * through the collection screen if there is one, otherwise straight into the settings.
 */
#include "hub/avatar_view_controller.h"

#include "base/utils.h"
#include "base/view_manager.h"
#include "data/data_manager.h"
#include "engine/core/game_object.h"
#include "engine/storage/settings_store.h"
#include "engine/ui/ui.h"
#include "hub/avatar.h"
#include "hub/collection_gallery.h"
#include "hub/collection_view_controller.h"
#include "hub/hub_toast.h"
#include "sdk/pelagor_analytics.h"
#include "widgets/sounds.h"

#include <string>

namespace chatgame {

void AvatarViewController::Init(Avatar* avatar) {
  m_Avatar = avatar;
  m_ID = avatar ? avatar->ID() : 0;
  // The item's own picture, read once more with its pixels kept so that it can be saved.
  m_Picture = Utils::GetSpriteFromStreamingAssetsFolder("Avatars/" + std::to_string(m_ID) + ".png",
                                                        engine::KeepPixels::Yes);
  // Without a picture from the file, the item's own sprite is shown and saved instead.
  if (!m_Picture && avatar && avatar->avatar) m_Picture = avatar->avatar->sprite();
  if (avatarImage) avatarImage->SetSprite(m_Picture);
  std::string name;
  // Runs through the whole table, so the last matching row wins; with no match the name is
  // cleared.
  for (const AvatarData& data : DataManager::Instance()->avatarDatas)
    if (data.ID == m_ID) name = data.name;
  if (nameText) nameText->SetText(name);
}

void AvatarViewController::OnClickSaveBtn() {
  PelagorAnalytics::Event("avatar_usage", {{"save", std::to_string(m_ID)}});
  collection_gallery::Save(m_Picture, "头像", "头像已保存进相册");
}

void AvatarViewController::OnClickSetBtn() {
  PelagorAnalytics::Event("avatar_usage", {{"use", std::to_string(m_ID)}});
  if (auto* collection = ViewManager::GetViewController<CollectionViewController>()) {
    collection->ChangeAvatar(m_ID);
  } else if (m_ID != 0) {
    engine::Settings().SetInt("curAvatar", m_ID);  // the collection is gone: the choice still counts
  } else {
    // Avatar 0 is the default and is stored as a missing key, which the collection's demo bot also
    // reads as 0.
    engine::Settings().DeleteKey("curAvatar");
  }
  sounds::PlayOneShot("Warm_Interface_Sound");
  hub_toast::Show("设置成功");
}

void AvatarViewController::OnClickBack() { ViewManager::Pop(); }

}  // namespace chatgame
