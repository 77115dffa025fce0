/*
 * Fills one chat bubble with a text or a picture. Present chooses from the message and passes it
 * to ShowText or ShowPicture; each hides the other's object and sets its own padding on the shared
 * bubble, so a cell can switch either way. Parts are checked before use, so a cell may lack some.
 */
#include "chat/msg_cell_component.h"

#include "base/utils.h"
#include "widgets/style.h"

#include <string>

namespace chatgame {

namespace {
constexpr const char* kPictureMark = "图片：";

std::string withoutPictureMark(std::string s) {
  // The length is in bytes, as find and erase count them, so the whole multi-byte mark goes, at
  // every occurrence.
  for (size_t at; (at = s.find(kPictureMark)) != std::string::npos;) s.erase(at, std::char_traits<char>::length(kPictureMark));
  return s;
}
}  // namespace

void MsgCellComponent::Present(std::string_view message, std::shared_ptr<engine::Sprite> avatar, std::string_view name) {
  std::string text(message);
  // The mark counts anywhere in the message, not just at its start.
  if (text.find(kPictureMark) != std::string::npos) {
    ShowPicture(Utils::GetSpriteFromStreamingAssetsFolder("Pictures/" + withoutPictureMark(text) + ".jpg"),
                style::kPictureWidth);
  } else {
    ShowText(text);
  }
  if (soundIcon) soundIcon->SetActive(false);
  if (avatarImage) avatarImage->SetSprite(std::move(avatar));
  if (nameText) nameText->SetText(name);
}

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
    // Scales height with width: an 800 by 600 picture at width 400 becomes 400 by 300. A zero
    // native width keeps the 4:3 default.
    if (native.x > 0) size = native * (width / native.x);
  } else {
    imageView->SetSprite(nullptr);
    imageView->SetColor(style::kPicturePlaceholder);
  }
  // Asks the image, since the sprite parameter may have been moved from.
  if (missingPicture) missingPicture->SetActive(imageView->sprite() == nullptr);
  imageView->rectTransform()->SetSizeDelta(size);
  // The bubble's layout sizes its children from what they prefer.
  if (auto* element = imageView->GetComponent<engine::LayoutElement>()) {
    element->SetPreferredWidth(size.x);
    element->SetPreferredHeight(size.y);
  }
}

}  // namespace chatgame
