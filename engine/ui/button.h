// A button: onClick fires on a tap (press and release over it) while interactable.
//
//   auto* button = obj->AddComponent<Button>();       // tints the Image on the same object
//   button->onClick.Subscribe([this] { OnClickStartBtn(); });
#pragma once

#include "engine/core/event.h"
#include "engine/ui/selectable.h"

namespace engine {

class Button : public Selectable, public PointerClickHandler {
 public:
  Event<> onClick;
  void OnPointerClick(PointerEventData& e) override;
  // Clicks from code (keyboard, tests); ignored while not interactable.
  void Press();
};

}  // namespace engine
