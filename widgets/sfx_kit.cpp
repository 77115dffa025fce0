#include "widgets/sfx_kit.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "widgets/button_handler.h"
#include "widgets/my_button.h"
#include "widgets/press_animation.h"
#include "widgets/sfx_button.h"

namespace chatgame::kit {

engine::Button* MakeSfxButton(engine::Button* button, std::string_view sound) {
  if (!button) {
    engine::log::Error("MakeSfxButton: no button given");
    return nullptr;
  }
  engine::GameObject* object = button->gameObject();
  // The animation first: the handler takes it when it wakes.
  if (!object->GetComponent<PressAnimation>()) object->AddComponent<PressAnimation>();
  if (dynamic_cast<MyButton*>(button)) return button;  // presses and sounds by itself
  auto* handler = object->GetComponent<ButtonHandler>();
  if (!handler) handler = object->AddComponent<ButtonHandler>();
  // An SfxButton already clicks: its handler only presses.
  handler->soundClipName = dynamic_cast<SfxButton*>(button) ? std::string() : std::string(sound);
  return button;
}

}  // namespace chatgame::kit
