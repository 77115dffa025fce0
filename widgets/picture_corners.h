// Rounded corners for chat pictures: a 9-sliced frame that is opaque only outside a
// rounded rect. Laid over a picture in the bubble's colour, it rounds the picture's corners
// (the UI has no rounded clipping).
#pragma once

#include "engine/render/sprite.h"

#include <memory>

namespace chatgame {

// White corners of `radius` canvas units; tint it with the colour behind the picture.
std::shared_ptr<engine::Sprite> PictureCornerSprite();

}  // namespace chatgame
