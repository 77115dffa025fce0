// On every needle, fired or already in the disc: touching anything ends the attempt.
#pragma once

#include "minigames/needle/shoot_needle_object_base.h"

namespace chatgame {

class Needle : public ShootNeedleObjectBase {
 public:
  using ShootNeedleObjectBase::ShootNeedleObjectBase;
  void OnTriggerEnter2D(engine::Collider2D* other) override;
};

}  // namespace chatgame
