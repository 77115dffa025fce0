// The red-dot game's sheet: per skin a backdrop of the place the characters stand in
// (motif "bus": the night bus to the sea, "beach": the beach at sunset, "park": a picnic
// on the lawn), the seat back drawn in front of the bus's passengers, and the guide's
// pointing hand. The backdrops leave room where the game stands its characters (the
// presets in minigames/red_dot/red_dot_presets.cpp).
#pragma once

#include <vector>

#include "tools/content_gen/atlas_writer.h"
#include "tools/content_gen/catalog.h"

namespace content_gen {

// reddot_bg_<key> per skin, reddot_seat_<key> for the "bus" skins, then reddot_hand.
std::vector<AtlasSprite> PaintRedDotGameSheet(const MiniGameArtEntry& entry);

// Sprite sizes in pixels: the backdrop covers the camera's 10.8 x 19.2 units at 50 pixels
// a unit; the seat is at the game's 100 pixels a unit.
constexpr int kRedDotBackdropWidth = 540, kRedDotBackdropHeight = 960;
constexpr int kRedDotSeatWidth = 270, kRedDotSeatHeight = 176;

}  // namespace content_gen
