// The friend cell's look: a white card with the friend's portrait on the left, the name
// and description beside it, and along the bottom the favour bar and the action button
// (lock with its condition, play with or without the video mark, or finished); at the top
// right, while the friend has finished chats to read again, the read-again pill.
#include "engine/core/game_object.h"
#include "engine/ui/ui.h"
#include "hub/friend_cell_component.h"
#include "widgets/pill_look.h"
#include "widgets/sfx_kit.h"
#include "widgets/style.h"
#include "widgets/ui_kit.h"

namespace chatgame {

namespace {

using engine::Color;
using engine::RectTransform;

constexpr float kCellHeight = 320;
constexpr float kPortraitSize = 208;
// The portrait starts at kSafeMargin - 8 and ends at kSafeMargin + 200. Text starting at 2 *
// kSafeMargin + 192 therefore leaves kSafeMargin - 8 between them, the same gap as on the
// portrait's left.
constexpr float kTextLeft = 2 * style::kSafeMargin + kPortraitSize - 16;  // beside the portrait
constexpr kit::Vec2 kButtonSize{264, 104};
constexpr float kBarHeight = 16;
constexpr kit::Vec2 kReadSize{196, 72};

// A pill-shaped face of the action button, filling its parent.
engine::Image* buttonFace(RectTransform* parent, Color color) {
  auto* face = kit::ImageNode(parent, "Face", style::kPill, color);
  kit::Fill(face->rectTransform());
  // The pill is shaped for the action button's height, so this face suits only parents of that
  // height.
  pill_look::MakePill(face, kButtonSize.y);
  return face;
}

// An icon and a caption side by side, centred on the button.
engine::Text* iconAndCaption(RectTransform* parent, const char* name, const char* icon, const char* caption,
                             Color color) {
  auto* row = kit::Node(parent, name);
  kit::Fill(row);
  auto* glyph = kit::ImageNode(row, "Icon", icon, color);
  kit::Place(glyph->rectTransform(), {0, 0.5f}, {26, 0}, {48, 48});
  glyph->raycastTarget = false;
  auto* text = kit::Label(row, "Text", caption, 34, color);
  // The icon covers 26 to 74, so the caption starts 6 units after it. On the 264-wide button this
  // leaves 264 - 80 - 18 = 166 units for the text.
  text->rectTransform()->SetOffsetMin({80, 0});
  text->rectTransform()->SetOffsetMax({-18, 0});
  text->SetBold(true);
  text->SetBestFit(true);
  // Longer captions, such as the item count that SetAsAvatarBtn writes, shrink from 34 down to 22
  // to fit the narrow space.
  text->SetBestFitRange(22, 34);
  return text;
}

// The button root at the cell's bottom right; a tap on its face goes to OnClickBtn.
RectTransform* actionButton(RectTransform* cell, FriendCellComponent* comp, const char* name) {
  auto* root = kit::Node(cell, name);
  kit::Place(root, {1, 0}, {-style::kSafeMargin + 8, 32}, kButtonSize);
  auto* button = root->gameObject()->AddComponent<engine::Button>();
  // No press tint from the button itself; the states differ by their own faces and colours.
  button->transition = engine::Transition::None;
  kit::MakeSfxButton(button);
  kit::BindClick(button, comp, &FriendCellComponent::OnClickBtn);
  return root;
}

void buildLockButton(RectTransform* cell, FriendCellComponent* comp) {
  auto* root = actionButton(cell, comp, "LockedBtn");
  // The lock button's picture is the root's own image, so the two looks swap in one place.
  auto* face = root->gameObject()->AddComponent<engine::Image>();
  face->SetSprite(pill_look::PillFor(kButtonSize.y));
  face->SetType(engine::ImageType::Sliced);
  // Both looks use the same sprite, so switching between them changes only the tints. The values
  // follow the order of BtnLook: sprite, button colour, text colour, icon colour.
  comp->lockedUnclickableBtnSprite = {face->sprite(), style::kBackground, style::kText, style::kCharm};
  comp->lockedClickableBtnSprite = {face->sprite(), style::kPrimary, style::kOnPrimaryText, style::kOnPrimaryText};
  face->SetColor(style::kBackground);
  comp->lockedBtn = root->gameObject();

  auto* charm = kit::Node(root, "ByCharm");
  kit::Fill(charm);
  auto* heart = kit::ImageNode(charm, "Icon", "icon_heart", style::kCharm);
  kit::Place(heart->rectTransform(), {0, 0.5f}, {22, 0}, {56, 56});
  heart->raycastTarget = false;
  // Only the charm condition has a text that is reachable from outside; the level text is looked
  // up by the component when it is written.
  comp->btnDescText = kit::Label(charm, "BtnDescText", "0", 40, style::kText);
  comp->btnDescText->rectTransform()->SetOffsetMin({84, 0});
  comp->btnDescText->rectTransform()->SetOffsetMax({-18, 0});
  comp->btnDescText->SetBold(true);
  comp->friendBtnDatas.push_back({FriendUnlockType::ByCharm, charm->gameObject()});

  // The text condition: "通过第N关", or the number of avatars and wallpapers.
  auto* level = kit::Node(root, "ByLevel");
  kit::Fill(level);
  // The caption stays empty until SetAsLevelBtn or SetAsAvatarBtn fills it, as both use this
  // object.
  iconAndCaption(level, "Row", "icon_lock", "", style::kText);
  comp->friendBtnDatas.push_back({FriendUnlockType::ByLevel, level->gameObject()});

  auto* video = kit::Node(root, "ByVideo");
  kit::Fill(video);
  iconAndCaption(video, "Row", "icon_video", "看视频", style::kText);
  comp->friendBtnDatas.push_back({FriendUnlockType::ByVideo, video->gameObject()});

  auto* signIn = kit::Node(root, "BySignIn");
  kit::Fill(signIn);
  iconAndCaption(signIn, "Row", "icon_calendar", "签到解锁", style::kText);
  comp->friendBtnDatas.push_back({FriendUnlockType::BySignIn, signIn->gameObject()});
  for (auto& entry : comp->friendBtnDatas) entry.rootObject->SetActive(false);
  // Has to come last: it does nothing until lockedBtn is set, and it tints only the conditions
  // already listed. It also overrides the icon colours given above, so the lock, video and
  // calendar icons end up in kCharm like the heart.
  comp->SetLockClickable(false);  // the template's look
}

void buildPlayButton(RectTransform* cell, FriendCellComponent* comp) {
  auto* root = actionButton(cell, comp, "PlayBtn");
  comp->playBtn = root->gameObject();
  auto* noAd = kit::Node(root, "PlayNoAdBtn");
  kit::Fill(noAd);
  buttonFace(noAd, style::kPrimary);
  iconAndCaption(noAd, "Row", "icon_chat", "去聊天", style::kOnPrimaryText);
  comp->playNoAdBtn = noAd->gameObject();
  // The two play looks lie on top of each other with the same caption and differ only in the icon.
  // The free one starts visible, and EnablePlayBtn swaps them by the friend's progress.
  auto* withAd = kit::Node(root, "PlayWithAdBtn");
  kit::Fill(withAd);
  buttonFace(withAd, style::kPrimary);
  iconAndCaption(withAd, "Row", "icon_video", "去聊天", style::kOnPrimaryText);
  comp->playWithAdBtn = withAd->gameObject();
  withAd->gameObject()->SetActive(false);
}

void buildDisabledButton(RectTransform* cell, FriendCellComponent* comp) {
  // Still a working button: a tap on the finished state plays its sound and runs onClickBtn like
  // the others.
  auto* root = actionButton(cell, comp, "DisabledBtn");
  buttonFace(root, style::kBackground);
  iconAndCaption(root, "Row", "icon_check", "已聊完", style::kSecondaryText);
  comp->disabledBtn = root->gameObject();
  root->gameObject()->SetActive(false);
}

// Separate from the action button, with its own handler, so it can show beside any of the three
// states. It starts hidden and no method of the component shows it, so the code that fills the
// cell has to switch readBtn on.
void buildReadButton(RectTransform* cell, FriendCellComponent* comp) {
  auto* root = kit::Node(cell, "ReadBtn");
  kit::Place(root, {1, 1}, {-style::kSafeMargin + 8, -32}, kReadSize);
  auto* face = kit::ImageNode(root, "Face", style::kPill, style::kBackground);
  kit::Fill(face->rectTransform());
  pill_look::MakePill(face, kReadSize.y);
  auto* row = kit::Node(root, "Row");
  kit::Fill(row);
  auto* glyph = kit::ImageNode(row, "Icon", "icon_chat", style::kRoseText);
  kit::Place(glyph->rectTransform(), {0, 0.5f}, {24, 0}, {40, 40});
  glyph->raycastTarget = false;
  auto* text = kit::Label(row, "Text", "回顾", 32, style::kRoseText);
  text->rectTransform()->SetOffsetMin({72, 0});
  text->rectTransform()->SetOffsetMax({-20, 0});
  text->SetBold(true);
  auto* button = root->gameObject()->AddComponent<engine::Button>();
  // Unlike the action buttons, this one keeps the default transition, so it is given the pill as
  // the graphic to act on.
  button->SetTargetGraphic(face);
  kit::MakeSfxButton(button);
  kit::BindClick(button, comp, &FriendCellComponent::OnClickReadBtn);
  comp->readBtn = root->gameObject();
  root->gameObject()->SetActive(false);
}

void buildFavourBar(RectTransform* cell, FriendCellComponent* comp) {
  auto* root = kit::Node(cell, "ProgressContainer");
  root->SetAnchors({0, 0}, {1, 0});
  root->SetPivot({0, 0});
  root->SetOffsetMin({kTextLeft, 40});
  // The action button's left edge is kSafeMargin - 8 + 264 from the cell's right side, so the bar
  // ends 32 units before it. The container is 88 high, with the text at its top and the 16-unit
  // track near its bottom.
  root->SetOffsetMax({-(style::kSafeMargin + kButtonSize.x + 24), 40 + 88});
  auto* text = kit::Label(root, "ProgressText", "当前好感度：0", style::kCaptionSize, style::kSecondaryText,
                          engine::Alignment::UpperLeft);
  comp->progressText = text;
  auto* track = kit::ImageNode(root, "Track", style::kPill, style::kHairline);
  track->rectTransform()->SetAnchors({0, 0}, {1, 0});
  track->rectTransform()->SetPivot({0.5f, 0});
  track->rectTransform()->SetSizeDelta({0, kBarHeight});
  track->rectTransform()->SetAnchoredPosition({0, 6});
  pill_look::MakePill(track, kBarHeight);
  track->raycastTarget = false;
  // A plain bar: a stretched pill would taper at the ends.
  auto* fill = kit::ImageNode(track->rectTransform(), "Fill", "", style::kCharm);
  kit::Fill(fill->rectTransform());
  fill->SetType(engine::ImageType::Filled);
  fill->SetFillMethod(engine::FillMethod::Horizontal);
  fill->SetFillOrigin(0);
  fill->SetFillAmount(0);
  fill->raycastTarget = false;
  comp->progressImage = fill;
  comp->progressContainer = root->gameObject();
}

}  // namespace

// The component goes on the cell before the parts are built, because each builder stores its
// objects in it and binds clicks to it. The friend's data and both handlers are left for the
// caller to fill in.
FriendCellComponent* BuildFriendCell(engine::Transform* content, const std::string& name) {
  auto* cell = kit::Node(content, name);
  cell->SetSizeDelta({0, kCellHeight});
  // States the height for a list that sizes its rows by preferred height; the bare node has no
  // content size to offer.
  cell->gameObject()->AddComponent<engine::LayoutElement>()->SetPreferredHeight(kCellHeight);
  auto* comp = cell->gameObject()->AddComponent<FriendCellComponent>();

  auto* shadow = kit::ImageNode(cell, "Shadow", style::kShadow, style::kCardShadow);
  // The negative inset lets the shadow reach 14 units past the card on every side. Moving it down
  // by 8 then leaves 6 showing above and 22 below.
  kit::Fill(shadow->rectTransform(), -14);
  shadow->rectTransform()->SetAnchoredPosition({0, -8});
  shadow->raycastTarget = false;
  auto* face = kit::ImageNode(cell, "Face", style::kRound48, style::kNpcBubble);
  kit::Fill(face->rectTransform());
  // The card, shadow and portrait are decoration and stay out of hit tests, so only the buttons in
  // the cell react to taps.
  face->raycastTarget = false;

  auto* frame = kit::ImageNode(cell, "PortraitFrame", style::kRound24, style::kHairline);
  kit::Place(frame->rectTransform(), {0, 0.5f}, {style::kSafeMargin - 8, 0}, {kPortraitSize, kPortraitSize});
  frame->raycastTarget = false;
  comp->avatarImage = kit::ImageNode(frame->rectTransform(), "AvatarImage", "", Color::White());
  // The inset of 6 leaves the frame visible as a border, with 196 by 196 for the picture. A
  // portrait that is not square keeps its proportions inside that area.
  kit::Fill(comp->avatarImage->rectTransform(), 6);
  comp->avatarImage->SetPreserveAspect(true);
  comp->avatarImage->raycastTarget = false;

  auto* nameNode = kit::Node(cell, "NameText");
  nameNode->SetAnchors({0, 1}, {1, 1});
  nameNode->SetPivot({0, 1});
  nameNode->SetOffsetMin({kTextLeft, -100});
  // The pill's left edge is kSafeMargin - 8 + 196 from the right, so the name stops 24 units
  // before it, whether or not the pill is showing.
  nameNode->SetOffsetMax({-(style::kSafeMargin + kReadSize.x + 16), -36});  // clear of the read-again pill
  comp->nameText = kit::AddText(nameNode, "", style::kBubbleTextSize, style::kText, engine::Alignment::MiddleLeft);
  comp->nameText->SetBold(true);

  auto* descNode = kit::Node(cell, "DescText");
  descNode->SetAnchors({0, 1}, {1, 1});
  descNode->SetPivot({0, 1});
  descNode->SetOffsetMin({kTextLeft, -196});
  // The description can run to the right margin because it starts 104 below the top, just where
  // the read-again pill ends (32 + 72).
  descNode->SetOffsetMax({-style::kSafeMargin, -104});
  comp->descText = kit::AddText(descNode, "", style::kCaptionSize, style::kSecondaryText, engine::Alignment::UpperLeft);

  buildFavourBar(cell, comp);
  buildLockButton(cell, comp);
  buildPlayButton(cell, comp);
  buildDisabledButton(cell, comp);
  buildReadButton(cell, comp);
  return comp;
}

}  // namespace chatgame
