// The bubble with the player's avatar that sits on the current level of the map.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Image;
}

namespace chatgame {

class MapBubble : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> avatarImage;

  // Shows the chosen avatar ("curAvatar", 0 when absent); does nothing when it already does.
  void UpdateUI();
  // Every bubble of the scene (the collection screen calls it when it closes). Called
  // UpdateAll because Update is the per-frame step every behaviour has.
  static void UpdateAll();

  void OnEnable() override;
};

}  // namespace chatgame
