// Round-ended pills of any height from the kit's pill sprite (badges, counters, labels).
#pragma once

#include "engine/render/sprite.h"

#include <memory>

namespace engine {
class Image;
}

namespace chatgame::pill_look {

// The kit's pill sprite with its ends fully round at `height` canvas units.
std::shared_ptr<engine::Sprite> PillFor(float height);
// Sets `image` to a round-ended pill of its own height.
void MakePill(engine::Image* image, float height);

}  // namespace chatgame::pill_look
