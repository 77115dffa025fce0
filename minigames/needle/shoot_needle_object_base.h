// What a needle-game object is, for the preset code and the game: the disc, a needle to
// fire, or a needle already in the disc.
#pragma once

#include "engine/core/component.h"

#include <cstdint>

namespace chatgame {

enum class ShootNeedleObjectType : int32_t { Circle = 0, Needle = 1, PrePlacedNeedle = 2 };

class ShootNeedleObjectBase : public engine::Behaviour {
 public:
  ShootNeedleObjectBase() = default;
  explicit ShootNeedleObjectBase(ShootNeedleObjectType t) : type(t) {}
  ShootNeedleObjectType type = ShootNeedleObjectType::Circle;
};

}  // namespace chatgame
