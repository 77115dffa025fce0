/*
 * Scales a texture's kept RGBA pixels into a new buffer and builds a second texture from it,
 * leaving the source unchanged. Sizes and pixels are checked before anything is allocated, and
 * each failure logs a line and returns null.
 */
#include "engine/platform/texture_resizer.h"

#include "engine/core/log.h"

#include <stb_image_resize.h>

#include <vector>

namespace engine {

std::shared_ptr<Texture> ResizeTexture(const Texture& texture, int width, int height, KeepPixels keep) {
  if (width <= 0 || height <= 0 || texture.width() <= 0 || texture.height() <= 0) {
    log::Error("ResizeTexture '{}': {}x{} to {}x{} is no size", texture.name(), texture.width(), texture.height(), width,
               height);
    return nullptr;
  }
  if (!texture.hasPixels()) {
    log::Error("ResizeTexture '{}': the picture kept no pixels to resize", texture.name());
    return nullptr;
  }
  std::vector<uint8_t> source = texture.GetPixels();
  // Widened before multiplying, so the product is not computed in int; 280 by 498 takes 557,760
  // bytes. The strides of 0 below tell stb that rows are tightly packed.
  std::vector<uint8_t> scaled(size_t(width) * size_t(height) * 4);
  // Channel 3 is alpha: colours are weighted by it, so transparent edges do not darken.
  if (!stbir_resize_uint8_srgb(source.data(), texture.width(), texture.height(), 0, scaled.data(), width, height, 0, 4,
                               3, 0)) {
    log::Error("ResizeTexture '{}': the resizer failed", texture.name());
    return nullptr;
  }
  return Texture::FromPixels(width, height, scaled, texture.name(), keep);
}

}  // namespace engine
