// The bubble cells of the chat list: the NPC's on the left (portrait, name above a white
// bubble with its tail toward the portrait) and the player's on the right (rose bubble,
// white text); a picture sits in the bubble in a thin frame with rounded corners. Texts and
// names take the player's text size as each cell is made.
#include "chat/content_size_fitter_with_max.h"
#include "chat/game_view_controller_layout.h"
#include "chat/msg_cell_component.h"
#include "chat/msg_cell_stack.h"
#include "widgets/picture_corners.h"
#include "data/reading_settings.h"
#include "engine/core/game_object.h"
#include "widgets/style.h"
#include "widgets/ui_kit.h"

namespace chatgame {

namespace {

using engine::Vec2;

constexpr float kAvatarGap = 20;  // between the portrait and the bubble
constexpr float kBubbleInset = style::kAvatarSize + kAvatarGap;
constexpr float kTail = 16;  // the tail's share of the bubble sprite's side border

struct Side {
  bool right;
  const char* bubbleSprite;
  engine::Color bubbleColor;
  engine::Color textColor;
};

engine::GameObject* buildCell(engine::Transform* parent, const Side& side) {
  float edge = side.right ? 1.0f : 0.0f;
  auto* root = kit::Node(parent, side.right ? "MyMsgCell" : "HimMsgCell");
  root->SetSizeDelta({0, style::kAvatarSize});
  auto* cell = root->gameObject()->AddComponent<MsgCellComponent>();
  auto* cellStack = root->gameObject()->AddComponent<MsgCellStack>();

  // Portrait: a rounded square at the top of the cell's own side.
  auto* avatar = kit::ImageNode(root, "Avatar", "", engine::Color::White());
  kit::Place(avatar->rectTransform(), {edge, 1}, {0, 0}, {style::kAvatarSize, style::kAvatarSize});
  avatar->raycastTarget = false;
  avatar->SetPreserveAspect(true);
  cell->avatarImage = avatar;
  cellStack->avatar = avatar->rectTransform();

  // Name above the NPC's bubble; the player's own name stays in the cell but is not shown.
  auto* nameRect = kit::Node(root, "Name");
  kit::Place(nameRect, {edge, 1}, {side.right ? -kBubbleInset : kBubbleInset, 0},
             {style::kBubbleMaxWidth, ReadingSettings::Scaled(44.0f)});
  auto* name = ChatText(nameRect, "", ReadingSettings::Scaled(style::kNameSize), style::kSecondaryText,
                            side.right ? engine::Alignment::UpperRight : engine::Alignment::UpperLeft);
  name->SetHorizontalOverflow(engine::HorizontalOverflow::Overflow);
  cell->nameText = name;
  cellStack->name = nameRect;
  if (side.right) nameRect->gameObject()->SetActive(false);

  // The bubble grows with its text up to the readable width, then wraps.
  auto* bubble = kit::Node(root, "Bubble");
  kit::Place(bubble, {edge, 1}, {side.right ? -(kBubbleInset - kTail) : (kBubbleInset - kTail), 0}, {200, 100});
  auto* fitter = bubble->gameObject()->AddComponent<ContentSizeFitterWithMax>();
  fitter->SetHorizontalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
  fitter->SetMaxWidth(style::kBubbleMaxWidth + kTail);
  auto* group = bubble->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
  group->SetChildControlSize(true, true);
  group->SetChildForceExpand(true, false);
  cell->textPadding = side.right ? engine::Padding{30, 30 + kTail, 22, 24} : engine::Padding{30 + kTail, 30, 22, 24};
  cell->picturePadding = side.right ? engine::Padding{10, 10 + kTail, 10, 10} : engine::Padding{10 + kTail, 10, 10, 10};
  group->SetPadding(cell->textPadding);
  cell->bubbleLayout = group;
  cellStack->bubble = bubble;

  auto* background = kit::ImageNode(bubble, "Background", side.bubbleSprite, side.bubbleColor);
  kit::Fill(background->rectTransform());
  background->gameObject()->AddComponent<engine::LayoutElement>()->SetIgnoreLayout(true);
  auto* button = bubble->gameObject()->AddComponent<engine::Button>();
  MakeQuietButton(button, background);
  // Nothing happens on a tap on a bubble: switched off, so a long chat does not pay a
  // button's per-frame upkeep for every bubble (touches go on to the list's drag).
  button->SetEnabled(false);
  cell->bubble = button;

  auto* textRect = kit::Node(bubble, "Text");
  auto* text = ChatText(textRect, "", ReadingSettings::Scaled(style::kBubbleTextSize), side.textColor,
                        engine::Alignment::UpperLeft);
  cell->text = text;

  auto* picture = kit::ImageNode(bubble, "ImageView", "", engine::Color::White());
  picture->raycastTarget = false;
  picture->gameObject()->AddComponent<engine::LayoutElement>();
  auto* corners = kit::ImageNode(picture->rectTransform(), "Corners", "", side.bubbleColor);
  corners->SetSprite(PictureCornerSprite());
  corners->SetType(engine::ImageType::Sliced);
  corners->SetFillCenter(false);
  corners->raycastTarget = false;
  kit::Fill(corners->rectTransform());
  auto* missing = kit::ImageNode(picture->rectTransform(), "Missing", "icon_photo", style::kSecondaryText);
  kit::Place(missing->rectTransform(), {0.5f, 0.5f}, {0, 0}, {120, 120});
  missing->raycastTarget = false;
  missing->gameObject()->SetActive(false);
  cell->missingPicture = missing->gameObject();
  cell->imageView = picture;
  picture->gameObject()->SetActive(false);

  // Voice and typing parts of the cell: this game never shows them.
  auto* sound = kit::ImageNode(root, "SoundIcon", "icon_sound", style::kSecondaryText);
  kit::Place(sound->rectTransform(), {edge, 1}, {0, -style::kAvatarSize}, {48, 48});
  sound->gameObject()->SetActive(false);
  cell->soundIcon = sound->gameObject();
  auto* play = kit::Node(root, "PlayBtn");
  play->gameObject()->SetActive(false);
  cell->playBtn = play->gameObject();
  auto* typing = kit::Node(root, "TypingBubble");
  auto* typingRect = kit::Node(typing, "TypingText");
  kit::Fill(typingRect);
  auto* typingLabel = ChatText(typingRect, "", style::kBubbleTextSize, side.textColor);
  cell->typingBubble = typing->gameObject();
  cell->typingText = typingLabel;
  cell->defaultSoundSprite = nullptr;
  return root->gameObject();
}

}  // namespace

engine::Prefab NpcMsgCellTemplate() {
  return engine::Prefab(
      [](engine::Transform* parent) {
        return buildCell(parent, {false, style::kBubbleLeft, style::kNpcBubble, style::kText});
      },
      "HimMsgCell");
}

engine::Prefab PlayerMsgCellTemplate() {
  return engine::Prefab(
      [](engine::Transform* parent) {
        return buildCell(parent, {true, style::kBubbleRight, style::kPlayerBubble, style::kPlayerBubbleText});
      },
      "MyMsgCell");
}

engine::Prefab NoticeCellTemplate() {
  return engine::Prefab(
      [](engine::Transform* parent) {
        auto* root = kit::Node(parent, "Notice");
        auto* column = root->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
        column->SetPadding({120, 120, 8, 8});
        column->SetChildControlSize(true, true);
        column->SetChildForceExpand(true, false);
        auto* pill = kit::Node(root, "Pill");
        kit::AddImage(pill, style::kRound24, style::kNpcBubble)->raycastTarget = false;
        auto* inner = pill->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
        inner->SetPadding({28, 28, 14, 14});
        inner->SetChildAlignment(engine::Alignment::MiddleCenter);  // a pill taller than its line keeps it in the middle
        inner->SetChildControlSize(true, true);
        inner->SetChildForceExpand(true, false);
        auto* label = ChatText(kit::Node(pill, "Text"), "", ReadingSettings::Scaled(style::kCaptionSize),
                               style::kSecondaryText);
        (void)label;
        return root->gameObject();
      },
      "Notice");
}

}  // namespace chatgame
