/*
 * Fits the kit's pill sprite to a height by changing only its pixels per unit; texture, rectangle
 * and border stay as they are.
 */
#include "widgets/pill_look.h"

#include "data/resource_manager.h"
#include "engine/ui/image.h"
#include "widgets/style.h"

namespace chatgame::pill_look {

std::shared_ptr<engine::Sprite> PillFor(float height) {
  auto pill = ResourceManager::Instance()->GetSprite(style::kPill);
  if (!pill || pill->border().empty() || height <= 0) return pill;
  // A top border of 50 at height 104 gives 100 * 50 / 52, about 96. The early return above keeps a
  // zero height out of this division.
  float ppu = 100.0f * pill->border().top / (height * 0.5f);
  return engine::Sprite::Create(pill->texture(), pill->rect(), pill->pivot(), ppu, pill->border(), pill->name());
}

void MakePill(engine::Image* image, float height) {
  if (!image) return;
  image->SetSprite(PillFor(height));
  image->SetType(engine::ImageType::Sliced);
}

}  // namespace chatgame::pill_look
