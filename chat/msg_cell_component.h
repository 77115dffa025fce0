// One chat bubble cell (the NPC's or the player's): its avatar, name, and either a text or
// a picture in the bubble. The chat screen fills it; the sound parts stay hidden.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "engine/ui/ui.h"

#include <memory>
#include <string_view>

namespace chatgame {

class MsgCellComponent : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> typingBubble;
  engine::Ref<engine::Button> bubble;
  engine::Ref<engine::Image> imageView;
  engine::Ref<engine::Image> avatarImage;
  engine::Ref<engine::Text> text;
  engine::Ref<engine::Text> nameText;
  engine::Ref<engine::GameObject> soundIcon;
  std::shared_ptr<engine::Sprite> defaultSoundSprite;
  engine::Ref<engine::GameObject> playBtn;
  engine::Ref<engine::Text> typingText;

  // The layout's own parts: the bubble's padding around a text and around a picture
  // (a picture sits in a thin frame), and the mark shown when a picture is missing.
  engine::Ref<engine::VerticalLayoutGroup> bubbleLayout;
  engine::Padding textPadding;
  engine::Padding picturePadding;
  engine::Ref<engine::GameObject> missingPicture;

  // Shows `sprite` in the bubble at `width`, keeping its aspect; a null sprite shows the
  // missing-picture mark in a 4:3 frame of that width instead.
  void ShowPicture(std::shared_ptr<engine::Sprite> sprite, float width);
  void ShowText(std::string_view message);
  // Fills the cell with one message as the chat shows it: "图片：" + name is the picture
  // "Pictures/<name>.jpg" at the chat's picture width, anything else text; the speaker's
  // avatar and name; the voice parts hidden.
  void Present(std::string_view message, std::shared_ptr<engine::Sprite> avatar, std::string_view name);

  void Awake() override;
};

}  // namespace chatgame
