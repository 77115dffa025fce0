#include "hub/map_bubble.h"

#include "data/resource_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/storage/settings_store.h"
#include "engine/ui/image.h"

#include <string>

namespace chatgame {

void MapBubble::UpdateUI() {
  if (!avatarImage) return;
  int id = engine::Settings().GetInt("curAvatar", 0);
  std::string name = std::to_string(id);
  if (avatarImage->sprite() && avatarImage->sprite()->name() == name) return;
  auto avatar = ResourceManager::Instance()->GetAvatar(id);
  if (!avatar && id != 0) {
    // A chosen avatar whose picture is gone: the default one rather than an empty bubble.
    engine::log::Warning("MapBubble: avatar {} has no picture, showing avatar 0", id);
    avatar = ResourceManager::Instance()->GetAvatar(0);
  }
  // The picture shown before was made for this bubble alone: dropping it releases it.
  avatarImage->SetSprite(std::move(avatar));
}

void MapBubble::UpdateAll() {
  for (MapBubble* bubble : engine::FindObjectsOfType<MapBubble>()) bubble->UpdateUI();
}

void MapBubble::OnEnable() { UpdateUI(); }

}  // namespace chatgame
