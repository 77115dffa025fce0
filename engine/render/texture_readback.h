// Pixels of a texture that lives only on the renderer, read back through a render target.
// The scaled copies of the software path and the greyed parts of sheets both start here,
// so neither needs the picture decoded again from its file.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace engine::render {

// `from`'s `src` (all of it when null) stretched over all of `to`, pixels replaced (no
// blending, no tint). Leaves `to` as the render target: the caller restores its own.
bool CopyOver(SDL_Renderer* renderer, SDL_Texture* from, const SDL_Rect* src, SDL_Texture* to);

// `src` of `from` (all of it when null) as w × h ARGB8888 words, top row first, scaled the
// way the texture's scale mode says. The render target is the caller's again afterwards.
bool ReadBack(SDL_Renderer* renderer, SDL_Texture* from, const SDL_Rect* src, int w, int h,
              std::vector<uint32_t>& argb);

}  // namespace engine::render
