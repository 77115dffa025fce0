// The scratch-off game's sheet: the desk backdrop, and per skin the card under the layer
// (with its message), the foil layer of the same size the player rubs away, and the coin
// drawn beside the finger. The card's picture is a little larger than the layer, for its
// shadow; both are centred on the same point in the game.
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
constexpr int kScratchShadowMargin = 28;
constexpr int kScratchCoinSize = 150;
constexpr int kScratchBackdropWidth = 540, kScratchBackdropHeight = 960;

}  // namespace content_gen
