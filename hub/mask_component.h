// Marks a cover (clouds) over a part of the main map not reached yet; its object name is
// the level number that lifts it.
#pragma once

#include "engine/core/component.h"

namespace chatgame {

class MaskComponent : public engine::Behaviour {};

}  // namespace chatgame
