// A plain button that plays the common click "Button" after its onClick handlers.
#pragma once

#include "engine/ui/button.h"

namespace chatgame {

class SfxButton : public engine::Button {
 public:
  void OnPointerClick(engine::PointerEventData& e) override;
};

}  // namespace chatgame
