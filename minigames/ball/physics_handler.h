// Marks a paddle the player can drag (its picture is a sprite renderer among its children).
#pragma once

#include "engine/core/component.h"

namespace chatgame {

class PhysicsHandler : public engine::Behaviour {};

}  // namespace chatgame
