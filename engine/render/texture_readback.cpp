/*
 * Draws part of a texture into a temporary render target and reads that target's pixels into a CPU
 * vector. ReadBack creates the target and notes the current one, CopyOver draws into it with the
 * source's blend mode and tints neutralised, and ReadBack puts the earlier target back whether or
 * not the copy worked. The source's own settings are saved before the draw and restored after it,
 * since later draws of that texture depend on them.
 */
#include "engine/render/texture_readback.h"

namespace engine::render {

bool CopyOver(SDL_Renderer* renderer, SDL_Texture* from, const SDL_Rect* src, SDL_Texture* to) {
  if (SDL_SetRenderTarget(renderer, to) != 0) return false;
  SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
  SDL_GetTextureBlendMode(from, &mode);
  Uint8 r = 255, g = 255, b = 255, a = 255;
  SDL_GetTextureColorMod(from, &r, &g, &b);
  SDL_GetTextureAlphaMod(from, &a);
  // Blending would mix in whatever the target already holds, and a colour mod of 128 would roughly
  // halve a channel, so both are switched off for the copy.
  SDL_SetTextureBlendMode(from, SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(from, 255, 255, 255);
  SDL_SetTextureAlphaMod(from, 255);
  bool ok = SDL_RenderCopy(renderer, from, src, nullptr) == 0;
  SDL_SetTextureBlendMode(from, mode);
  SDL_SetTextureColorMod(from, r, g, b);
  SDL_SetTextureAlphaMod(from, a);
  return ok;
}

bool ReadBack(SDL_Renderer* renderer, SDL_Texture* from, const SDL_Rect* src, int w, int h,
              std::vector<uint32_t>& argb) {
  if (!renderer || !from || w <= 0 || h <= 0) return false;
  int fullW = 0, fullH = 0;
  Uint32 format = 0;
  if (SDL_QueryTexture(from, &format, nullptr, &fullW, &fullH) != 0) return false;
  int srcW = src ? src->w : fullW, srcH = src ? src->h : fullH;
  // Scaled in the source's own format (SDL scales in it before blending too, so the pixels
  // match a direct copy); unscaled, read through the canvas's format.
  bool scaled = w != srcW || h != srcH;
  SDL_Texture* target = SDL_CreateTexture(renderer, scaled ? format : Uint32(SDL_PIXELFORMAT_ARGB8888),
                                          SDL_TEXTUREACCESS_TARGET, w, h);
  if (!target) return false;
  // Has to be asked before CopyOver, which switches the target.
  SDL_Texture* previous = SDL_GetRenderTarget(renderer);
  argb.resize(size_t(w) * size_t(h));
  bool ok = CopyOver(renderer, from, src, target) &&
            SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, argb.data(), w * 4) == 0;
  SDL_SetRenderTarget(renderer, previous);
  SDL_DestroyTexture(target);
  return ok;
}

}  // namespace engine::render
