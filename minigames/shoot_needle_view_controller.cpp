/*
 * Writes a count into the label the scene supplied, or does nothing without one.
 */
#include "minigames/shoot_needle_view_controller.h"

#include "engine/ui/text.h"

#include <string>

namespace chatgame {

void ShootNeedleViewController::UpdateNeedleLeftAmountText(int amount) {
  if (needleLeftAmountText) needleLeftAmountText->SetText(std::to_string(amount));
}

}  // namespace chatgame
