// The scratch-off game's sheet: the desk backdrop, and per skin the card under the layer
// (with its message), the foil layer of the same size the player rubs away, and the coin
// drawn beside the finger. The card's picture and its layer have one size and are centred
// on the same point in the game; the card's shadow is in the backdrop.
#pragma once

#include <vector>

#include "tools/content_gen/atlas_writer.h"
#include "tools/content_gen/catalog.h"
#include "tools/content_gen/text_painter.h"

namespace content_gen {

// scratch_bg, then scratch_picture_<key>, scratch_layer_<key>, scratch_coin_<key> per skin.
std::vector<AtlasSprite> PaintScratchGameSheet(const MiniGameArtEntry& entry, TextPainter& text);

// Sprite sizes in pixels (100 per world unit in the game).
constexpr int kScratchCardWidth = 860, kScratchCardHeight = 1120;
constexpr int kScratchCoinSize = 150;
// The backdrop covers the camera's view (10.8 x 19.2 world units) at a third of the
// game's scale; soft enough to be drawn enlarged, and small enough for the sheet.
constexpr int kScratchBackdropWidth = 360, kScratchBackdropHeight = 640;
// Where the game puts the card's centre, in world units below the view's centre.
constexpr float kScratchCardDrop = 1.1f;

}  // namespace content_gen
