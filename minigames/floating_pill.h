// The mini-game screens' white (or coloured) pill with a soft shadow under it: titles,
// lead-ins, counters and hints. It takes no touches.
#pragma once

#include "engine/core/math.h"

namespace engine {
class RectTransform;
class Transform;
}  // namespace engine

namespace chatgame {

engine::RectTransform* FloatingPill(engine::Transform* parent, const char* name, engine::Vec2 size,
                                    engine::Color face = engine::Color::White());

}  // namespace chatgame
