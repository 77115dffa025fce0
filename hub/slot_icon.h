// One picture on a reel of the slot machine. Its object name is the id of the picture it
// shows, which is what the machine compares with the picture a reel must stop on.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"

#include <memory>
#include <string>

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace chatgame {

class SlotIcon : public engine::Behaviour {
 public:
  // Its reel has stopped: the icon no longer moves.
  bool isStopped = false;
  engine::Ref<engine::Image> image;

  // Shows `sprite` and takes `id` as its name.
  void Show(const std::string& id, std::shared_ptr<engine::Sprite> sprite);
  const std::string& pictureId() const;
  // The picture's height in pixels (its rect's height while it has no picture).
  float pictureHeight() const;

  engine::RectTransform* rect() const;
  float y() const;
  void SetY(float y);
};

}  // namespace chatgame
