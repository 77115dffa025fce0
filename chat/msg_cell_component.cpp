#include "chat/msg_cell_component.h"

#include "widgets/style.h"

namespace chatgame {

void MsgCellComponent::Awake() {
  if (typingBubble) typingBubble->SetActive(false);
}

void MsgCellComponent::ShowText(std::string_view message) {
  if (imageView) imageView->gameObject()->SetActive(false);
  if (bubbleLayout) bubbleLayout->SetPadding(textPadding);
  if (text) {
    text->gameObject()->SetActive(true);
    text->SetText(message);
  }
}

void MsgCellComponent::ShowPicture(std::shared_ptr<engine::Sprite> sprite, float width) {
  if (text) text->gameObject()->SetActive(false);
  if (bubbleLayout) bubbleLayout->SetPadding(picturePadding);
  if (!imageView) return;
  imageView->gameObject()->SetActive(true);
  engine::Vec2 size{width, width * 0.75f};
  if (sprite) {
    imageView->SetSprite(std::move(sprite));
    imageView->SetColor(engine::Color::White());
    imageView->SetNativeSize();
    engine::Vec2 native = imageView->rectTransform()->sizeDelta();
    if (native.x > 0) size = native * (width / native.x);
  } else {
    imageView->SetSprite(nullptr);
    imageView->SetColor(style::kPicturePlaceholder);
  }
  if (missingPicture) missingPicture->SetActive(imageView->sprite() == nullptr);
  imageView->rectTransform()->SetSizeDelta(size);
  // The bubble's layout sizes its children from what they prefer.
  if (auto* element = imageView->GetComponent<engine::LayoutElement>()) {
    element->SetPreferredWidth(size.x);
    element->SetPreferredHeight(size.y);
  }
}

}  // namespace chatgame
