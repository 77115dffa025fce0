/*
 * Fills in an avatar item when it starts: a picture already set is kept, the name comes from the
 * first table row with its ID, and a missing row is logged as an error.
 */
#include "hub/avatar.h"

#include "data/data_manager.h"
#include "data/resource_manager.h"
#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace chatgame {

void Avatar::Start() {
  const int id = ID();
  if (avatar && !avatar->sprite()) avatar->SetSprite(ResourceManager::Instance()->GetAvatar(id));
  for (const AvatarData& data : DataManager::Instance()->avatarDatas)
    if (data.ID == id) {
      if (nameText) nameText->SetText(data.name);
      return;
    }
  engine::log::Error("Collection: avatar {} is on the screen but not in the avatar table", id);
}

}  // namespace chatgame
