/*
 * Maps a kind of unlocked item to the callback that opens its screen, from one shared set of
 * links.
 */
#include "results/earned_item_links.h"

namespace chatgame {

const EarnedItemLinks::Open& EarnedItemLinks::For(UnlockingItemType type) const {
  // Static because it is returned by reference. It stays empty, so callers must test the link
  // before calling it.
  static const Open none;
  switch (type) {
    case UnlockingItemType::Friend: return openFriend;
    case UnlockingItemType::Wallpaper: return openWallpaper;
    case UnlockingItemType::Avatar: return openAvatar;
    case UnlockingItemType::Photo: return openGroupPhoto;
    case UnlockingItemType::None: break;
  }
  return none;
}

EarnedItemLinks& EarnedItemLinks::Get() {
  static EarnedItemLinks links;
  return links;
}

}  // namespace chatgame
