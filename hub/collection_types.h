// The collection screens' shared vocabulary: the state an item button shows, the pages,
// and the authored lists that say which decorations show in which state.
#pragma once

#include "engine/core/object.h"

#include <cstdint>
#include <vector>

namespace engine {
class GameObject;
}

namespace chatgame {

enum class CollectionButtonState : int32_t {
  Unlocked = 0,
  Selected = 1,
  LockedByVideo = 2,
  LockedByCharm = 3,
  LockedByLevel = 4,
  LockedBySignIn = 5,
};

// Photo is the group photos' page (a third tab beside avatars and wallpapers).
enum class CollectionLayoutType : int32_t { Avatar = 0, Wallpaper = 1, Photo = 2 };

// Which decorations of an item show in one state (the LockedByCharm entry holds the price).
struct CollectionButtonLayout {
  CollectionButtonState state = CollectionButtonState::Unlocked;
  std::vector<engine::Ref<engine::GameObject>> stateObjects;
};

// One page of the collection screen.
struct CollectionLayout {
  CollectionLayoutType type = CollectionLayoutType::Avatar;
  engine::Ref<engine::GameObject> rootObject;
};

}  // namespace chatgame
