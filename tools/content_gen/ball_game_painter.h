// The ball game's sheet: per skin a backdrop and a paddle, and the pieces every level
// shares: the lamp (white, tinted by the game: lit colours or grey), its halo, the jar
// (body behind the lamps with the dashed collecting line, glass in front) and the hint's
// pointing hand. The game lays the jar out to these sizes.
#pragma once

#include <vector>

#include "tools/content_gen/atlas_writer.h"
#include "tools/content_gen/catalog.h"

namespace content_gen {

// ball_lamp, ball_glow, ball_jar, ball_jar_glass, ball_hand, then ball_bg_<key> and
// ball_paddle_<key> per skin.
std::vector<AtlasSprite> PaintBallGameSheet(const MiniGameArtEntry& entry);

// Sprite sizes in pixels (100 per world unit in the game; the backdrop is scaled to cover).
constexpr int kBallLampSize = 72;      // radius 0.36
constexpr int kBallGlowSize = 160;
constexpr int kBallPaddleWidth = 200, kBallPaddleHeight = 40;
constexpr int kBallJarWidth = 620, kBallJarHeight = 440;  // x 1.3 to 7.5, y 0.3 to 4.7
constexpr int kBallBackdropWidth = 540, kBallBackdropHeight = 960;

}  // namespace content_gen
