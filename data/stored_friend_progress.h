// The friends' chat progress as stored under "FriendDatas": a JSON array of {"id","progress"}.
// Reading it never fails: a damaged value is logged and the friends keep what they had.
#pragma once

#include "data/friend_data.h"

#include <string_view>
#include <vector>

namespace chatgame {

// Sets each listed friend's progress from the stored text; entries that are not an id and
// a progress, or name no friend, are skipped; a progress outside -1..chats is clamped.
void ApplyStoredFriendProgressText(std::vector<FriendData>& friends, std::string_view text);

}  // namespace chatgame
