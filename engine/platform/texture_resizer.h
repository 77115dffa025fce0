// Scaling a picture to a new size on the CPU with stb_image_resize's filters (sRGB-aware,
// alpha-weighted), for thumbnails and the like that should not keep a big picture alive.
//
//   auto thumb = engine::ResizeTexture(*big, 280, 498);   // null + error line when it cannot be
#pragma once

#include "engine/render/texture.h"

#include <memory>

namespace engine {

// A new texture of `width` × `height` with the picture of `texture`, named like it. Null,
// with an error line, when the texture kept no pixels or either size is not positive.
std::shared_ptr<Texture> ResizeTexture(const Texture& texture, int width, int height,
                                       KeepPixels keep = KeepPixels::No);

}  // namespace engine
