// Fills in, once at boot, every hook through which a lower floor reaches an upper one or a
// screen reaches the screens beside it (the *_links.h structs and the ad screen opener).
// The roof is the only floor that knows both ends of each.
#pragma once

namespace chatgame {

void LinkFloors();

}  // namespace chatgame
