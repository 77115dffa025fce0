// The win screen's multiplier pointer: whenever its collider starts touching a dial
// segment, `multiple` becomes the number the segment is named after ("2", "3", "5").
#pragma once

#include "engine/core/component.h"

namespace chatgame {

class Arrow : public engine::Behaviour {
 public:
  // What the pointer rests on; the layout sets the segment it starts over.
  int multiple = 2;

  void OnCollisionEnter2D(const engine::Collision2D& collision) override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;

 private:
  void Touch(const engine::GameObject* segment);
};

}  // namespace chatgame
