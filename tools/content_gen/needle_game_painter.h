// The needle game's sheet: the backdrop, and per skin the disc, the needle to fire and the
// needle already in the disc. The game reads the pictures' geometry from the sprites: a
// needle hangs from its tip (pivot at the top) with its round head at the bottom, and the
// disc keeps a white centre for the needle counter.
#pragma once

#include <vector>

#include "tools/content_gen/atlas_writer.h"
#include "tools/content_gen/catalog.h"

namespace content_gen {

// needle_bg, then needle_disc_<key>, needle_pin_<key>, needle_pin_pre_<key> per skin.
std::vector<AtlasSprite> PaintNeedleGameSheet(const MiniGameArtEntry& entry);

// Sprite sizes in pixels (100 per world unit in the game).
constexpr int kNeedleDiscSize = 360;
constexpr int kNeedlePinWidth = 56, kNeedlePinHeight = 240;
constexpr int kNeedleBackdropWidth = 540, kNeedleBackdropHeight = 960;

}  // namespace content_gen
