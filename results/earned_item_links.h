// Where the win screen's "去看看" hands over to the screen that shows what was earned: the
// friend, the wallpaper, the avatar or the group photo. Those screens live beside the
// results on the screens floor (hub/), so app/ sets these at boot. Each pushes its screen
// for the earned item and returns it, or null when it cannot be shown here; while one is
// unset (or gives null) the win screen tells the player where to find the item instead.
#pragma once

#include "data/game_success_data.h"

#include <functional>

namespace chatgame {

class ViewController;

struct EarnedItemLinks {
  using Open = std::function<ViewController*(const GameSuccessData& earned)>;
  Open openFriend;
  Open openWallpaper;
  Open openAvatar;
  Open openGroupPhoto;

  // The link for the kind of item `earned` names (an unset one for None).
  const Open& For(UnlockingItemType type) const;

  static EarnedItemLinks& Get();
};

}  // namespace chatgame
