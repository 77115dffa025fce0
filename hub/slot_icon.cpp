/*
 * Keeps the picture id in the object's name, so renaming the object changes the id, and moves the
 * icon through its RectTransform, reading 0 when there is none.
 */
#include "hub/slot_icon.h"

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace chatgame {

void SlotIcon::Show(const std::string& id, std::shared_ptr<engine::Sprite> sprite) {
  gameObject()->SetName(id);
  if (image) image->SetSprite(std::move(sprite));
}

const std::string& SlotIcon::pictureId() const { return gameObject()->name(); }

float SlotIcon::pictureHeight() const {
  // The sprite's own height wins: a 200-high sprite in a 180-high rect gives 200.
  if (image && image->sprite()) return image->sprite()->rect().height;
  engine::RectTransform* r = rect();
  return r ? r->rect().height : 0;
}

engine::RectTransform* SlotIcon::rect() const { return dynamic_cast<engine::RectTransform*>(transform()); }

float SlotIcon::y() const {
  engine::RectTransform* r = rect();
  return r ? r->anchoredPosition().y : 0;
}

void SlotIcon::SetY(float y) {
  if (engine::RectTransform* r = rect()) r->SetAnchoredPosition({r->anchoredPosition().x, y});
}

}  // namespace chatgame
