// A toggle that shows its state: the image on its object swaps between onIcon and offIcon
// (at the sprite's native size) and the first text on or under it takes the matching
// colour. Every refresh (once when the toggle is first active, then on every change) also
// plays soundClipName and runs the actions of an EventHolder on the object.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

#include <memory>
#include <string>

namespace engine {
class Image;
class Sprite;
class Toggle;
}  // namespace engine

namespace chatgame {

class EventHolder;

class ToggleHandler : public engine::Behaviour {
 public:
  std::shared_ptr<engine::Sprite> onIcon;
  std::shared_ptr<engine::Sprite> offIcon;
  engine::Color onTextColor = engine::Color::White();
  engine::Color offTextColor = engine::Color::White();
  // The effect played on every refresh; empty for none.
  std::string soundClipName;

  void Refresh();

  void Awake() override;
  void Start() override { Refresh(); }

 private:
  engine::Ref<EventHolder> m_EventHolder;
  engine::Ref<engine::Toggle> m_Toggle;
  engine::Ref<engine::Image> m_Image;
};

}  // namespace chatgame
