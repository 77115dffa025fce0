// Where two recorded frames differ: the pixels of every command that one frame has and the
// other lacks (or has in another order), gathered into a few rectangles. Everywhere else
// the same commands draw the same pixels in the same order, so the old picture stands.
#pragma once

#include "engine/render/draw_list.h"

#include <SDL.h>

#include <vector>

namespace engine::render {

// At most `maxRects` rectangles; one covering the screen when the changes are spread over
// most of it. Empty when nothing changed.
std::vector<SDL_Rect> Damage(const DrawList& before, const DrawList& after, int maxRects = 6);

}  // namespace engine::render
