/*
 * Adjusts what the UI kit and pill_look make into the chat's text, pills, circles and buttons
 * without a transition.
 */
#include "widgets/chat_look.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "widgets/pill_look.h"
#include "widgets/ui_kit.h"

namespace chatgame {

engine::Text* ChatText(engine::RectTransform* rect, std::string_view text, int size, engine::Color color,
                       engine::Alignment alignment) {
  engine::Text* label = kit::AddText(rect, text, size, color, alignment);
  label->SetLineSpacing(1);
  return label;
}

std::shared_ptr<engine::Sprite> PillSprite(float height) { return pill_look::PillFor(height); }

engine::Image* RoundImage(engine::Transform* parent, std::string name, float diameter, engine::Color color) {
  auto* image = kit::ImageNode(parent, std::move(name), "", color);
  // A circle here is a pill as high as it is wide, so the diameter serves as the pill's height and
  // as both sides: 40 gives a 40 by 40 image. Passing different values would break the round
  // shape.
  pill_look::MakePill(image, diameter);
  image->rectTransform()->SetSizeDelta({diameter, diameter});
  return image;
}

void MakeQuietButton(engine::Button* button, engine::Graphic* target) {
  // The transition goes first: a target set under a tint transition keeps the tint.
  button->transition = engine::Transition::None;
  button->SetTargetGraphic(target);
}

}  // namespace chatgame
