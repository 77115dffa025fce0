// Marks a collider of the line game's maze as an obstacle: a line cast that meets it first
// ends the attempt. It has no fields and no behaviour of its own.
#pragma once

#include "engine/core/component.h"

namespace chatgame {

class Wall : public engine::Behaviour {};

}  // namespace chatgame
