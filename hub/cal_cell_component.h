// A calendar-style level cell kept from an earlier map design; the map does not use it.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

#include <nlohmann/json.hpp>

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace chatgame {

class CalCellComponent : public engine::Behaviour {
 public:
  engine::Ref<engine::Button> button;
  engine::Ref<engine::Image> passImage;
  engine::Ref<engine::Image> bgImage;
  int date = 0;
  engine::Ref<engine::Image> sceneImage;
  engine::Ref<engine::Text> day;
  engine::Ref<engine::Text> sceneText;
  nlohmann::json data;  // a main-table object, or null

  // The "id" of `data` as an integer; 0 without data (or without a usable id).
  int Id() const;
  // day and sceneImage white; sceneText and bgImage RGB 115, 150, 233.
  void Highlight();
  void Pass();  // shows passImage
};

}  // namespace chatgame
