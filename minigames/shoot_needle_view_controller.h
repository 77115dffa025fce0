// The small screen object of the games that count down on screen (needles left to fire,
// dots left to pop): it only holds the label the scene set.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Text;
}

namespace chatgame {

class ShootNeedleViewController : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> needleLeftAmountText;

  // The label shows `amount` in decimal.
  void UpdateNeedleLeftAmountText(int amount);
};

}  // namespace chatgame
