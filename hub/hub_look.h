// Small look pieces the hub screens share, on top of the UI kit.
#pragma once

#include "engine/render/sprite.h"

#include <memory>

namespace engine {
class Image;
}

namespace chatgame::hub_look {

// The kit's pill sprite with its ends fully round at `height` canvas units.
std::shared_ptr<engine::Sprite> PillFor(float height);
// Sets `image` to a round-ended pill of its own height.
void MakePill(engine::Image* image, float height);

}  // namespace chatgame::hub_look
