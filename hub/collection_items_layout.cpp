// The collection's cells: a white card with the picture on top, the name under it and a
// status line at the bottom. Locked items get a veil with a lock over the picture and a
// pill saying how they are unlocked; the chosen one a rose rim, a check and a rose name.
#include "hub/collection_items_layout.h"

#include "widgets/picture_corners.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui.h"
#include "hub/avatar.h"
#include "hub/photo.h"
#include "hub/wallpaper.h"
#include "widgets/pill_look.h"
#include "widgets/style.h"
#include "widgets/ui_kit.h"

#include <string>

namespace chatgame::collection_cells {

namespace {

using engine::Color;
using engine::RectTransform;
using kit::Vec2;

constexpr float kStatusHeight = 60;
constexpr Color kVeil = Color(0.17f, 0.14f, 0.26f, 0.36f);
constexpr Color kLockDisc = Color(0.17f, 0.14f, 0.26f, 0.45f);

void noTouch(engine::GameObject* root) {
  for (auto* graphic : root->GetComponentsInChildren<engine::Graphic>(true)) graphic->raycastTarget = false;
}

// A node hung from the parent's top centre: `top` below the top edge, of `size`.
RectTransform* fromTop(engine::Transform* parent, std::string name, float top, Vec2 size) {
  auto* node = kit::Node(parent, std::move(name));
  node->SetAnchors({0.5f, 1}, {0.5f, 1});
  node->SetPivot({0.5f, 1});
  node->SetAnchoredPosition({0, -top});
  node->SetSizeDelta(size);
  return node;
}

// The card's rim (shown when chosen), its soft shadow and its white face.
engine::Image* cardFace(RectTransform* cell, engine::GameObject*& rim) {
  auto* frame = kit::ImageNode(cell, "SelectedRim", style::kRound48, style::kPrimary);
  kit::Fill(frame->rectTransform(), -6);
  rim = frame->gameObject();
  auto* shadow = kit::ImageNode(cell, "Shadow", style::kShadow, style::kCardShadow);
  kit::Fill(shadow->rectTransform(), -14);
  shadow->rectTransform()->SetAnchoredPosition({0, -8});
  auto* face = kit::ImageNode(cell, "Face", style::kRound48, style::kNpcBubble);
  kit::Fill(face->rectTransform());
  return face;
}

// A pill of the status line: an optional icon and a short text.
engine::GameObject* statusPill(RectTransform* cell, const char* name, float top, float width, Color fill,
                               const char* icon, std::string_view text, Color textColor) {
  auto* pill = fromTop(cell, name, top, {width, kStatusHeight});
  auto* bg = kit::AddImage(pill, style::kPill, fill);
  pill_look::MakePill(bg, kStatusHeight);
  float textLeft = 18;
  if (icon) {
    auto* glyph = kit::ImageNode(pill, "Icon", icon, textColor);
    kit::Place(glyph->rectTransform(), {0, 0.5f}, {16, 0}, {38, 38});
    textLeft = 56;
  }
  auto* label = kit::Label(pill, "Text", text, 28, textColor);
  label->rectTransform()->SetOffsetMin({textLeft, 0});
  label->rectTransform()->SetOffsetMax({-16, 0});
  label->SetBold(true);
  label->SetBestFit(true);
  label->SetBestFitRange(22, 28);
  return pill->gameObject();
}

// A plain line of the status row ("已拥有", "使用中").
engine::GameObject* statusLine(RectTransform* cell, const char* name, float top, std::string_view text, Color colour) {
  auto* node = fromTop(cell, name, top, {280, kStatusHeight});
  kit::AddText(node, text, style::kCaptionSize, colour)->SetBold(true);
  return node->gameObject();
}

// Dims a locked picture, with the lock in its middle; `sprite` gives the veil its corners.
engine::GameObject* veil(RectTransform* picture, std::string_view sprite) {
  auto* shade = kit::ImageNode(picture, "Veil", sprite, kVeil);
  kit::Fill(shade->rectTransform());
  auto* disc = kit::ImageNode(shade->rectTransform(), "LockDisc", style::kCircle, kLockDisc);
  kit::Place(disc->rectTransform(), {0.5f, 0.5f}, {0, 0}, {104, 104});
  auto* lock = kit::ImageNode(disc->rectTransform(), "Lock", "icon_lock", Color::White());
  kit::Fill(lock->rectTransform(), 20);
  return shade->gameObject();
}

// The chosen item's check, on the picture's top-right corner.
engine::GameObject* checkBadge(RectTransform* picture) {
  auto* badge = kit::ImageNode(picture, "Check", style::kCircle, style::kPrimary);
  kit::Place(badge->rectTransform(), {1, 1}, {14, 14}, {64, 64});
  auto* tick = kit::ImageNode(badge->rectTransform(), "Tick", "icon_check", Color::White());
  kit::Fill(tick->rectTransform(), 12);
  return badge->gameObject();
}

// The name, on a rose pill that shows only when the item is chosen.
engine::Text* nameLine(RectTransform* cell, float top, engine::GameObject*& selectedBg) {
  auto* row = fromTop(cell, "NameRow", top, {260, 52});
  auto* bg = kit::AddImage(row, style::kPill, style::kPrimary);
  pill_look::MakePill(bg, 52);
  selectedBg = row->gameObject();
  // The row's own picture is the rose pill; the name lives beside it so it stays shown.
  auto* name = fromTop(cell, "Name", top, {280, 52});
  auto* text = kit::AddText(name, "", style::kNameSize, style::kText);
  text->SetBold(true);
  text->SetBestFit(true);
  text->SetBestFitRange(24, style::kNameSize);
  return text;
}

// Every state's decorations of a cell; `picture` is the area the veil and the check cover.
template <class Item>
void addStates(Item* item, RectTransform* cell, RectTransform* picture, std::string_view veilSprite,
               engine::GameObject* rim, engine::GameObject* nameBg, float statusTop) {
  using S = CollectionButtonState;
  engine::GameObject* shade = veil(picture, veilSprite);
  engine::GameObject* check = checkBadge(picture);
  const float w = 248;
  auto* owned = statusLine(cell, "Owned", statusTop, "已拥有", style::kSecondaryText);
  auto* inUse = statusLine(cell, "InUse", statusTop, "使用中", style::kPrimary);
  auto* charm = statusPill(cell, "CharmPrice", statusTop, w, style::kPrimary, "icon_heart", "", style::kOnPrimaryText);
  auto* video = statusPill(cell, "VideoUnlock", statusTop, w, style::kCharmPill, "icon_video", "看视频解锁", style::kText);
  if (auto* icon = video->transform()->Find("Icon")) icon->gameObject()->GetComponent<engine::Image>()->SetColor(style::kPrimary);
  auto* level = statusPill(cell, "LevelUnlock", statusTop, w, style::kBackground, nullptr, "", style::kText);
  auto* signIn = statusPill(cell, "SignInUnlock", statusTop, w, style::kBackground, "icon_calendar", "签到领取", style::kText);
  item->buttonLayouts = {
      {S::Unlocked, {owned}},
      {S::Selected, {rim, nameBg, check, inUse}},
      {S::LockedByVideo, {shade, video}},
      {S::LockedByCharm, {shade, charm}},
      {S::LockedByLevel, {shade, level}},
      {S::LockedBySignIn, {shade, signIn}},
  };
  item->SetState(S::Unlocked);
}

// The default wallpaper's thumbnail: the chat's plain background with two little bubbles.
void defaultPreview(RectTransform* thumb) {
  auto* preview = kit::ImageNode(thumb, "DefaultPreview", "", style::kBackground);
  kit::Fill(preview->rectTransform());
  auto* npc = kit::ImageNode(preview->rectTransform(), "NpcBubble", style::kBubbleLeft, style::kNpcBubble);
  kit::Place(npc->rectTransform(), {0, 1}, {24, -140}, {170, 64});
  auto* me = kit::ImageNode(preview->rectTransform(), "MyBubble", style::kBubbleRight, style::kPlayerBubble);
  kit::Place(me->rectTransform(), {1, 1}, {-24, -230}, {150, 64});
  auto* npc2 = kit::ImageNode(preview->rectTransform(), "NpcBubble2", style::kBubbleLeft, style::kNpcBubble);
  kit::Place(npc2->rectTransform(), {0, 1}, {24, -320}, {200, 64});
}

}  // namespace

Avatar* BuildAvatarCell(RectTransform* grid, int id) {
  auto* cell = kit::Node(grid, std::to_string(id));
  cell->SetSizeDelta(kAvatarCell);
  engine::GameObject* rim = nullptr;
  engine::Image* face = cardFace(cell, rim);
  auto* picture = fromTop(cell, "Picture", 24, {232, 232});
  auto* image = kit::AddImage(picture, "", Color::White());
  engine::GameObject* nameBg = nullptr;
  engine::Text* name = nameLine(cell, 272, nameBg);

  auto* item = cell->gameObject()->AddComponent<Avatar>();
  item->avatar = image;
  item->nameText = name;
  addStates(item, cell, picture, style::kRound48, rim, nameBg, 344);  // the avatars' own corners
  noTouch(cell->gameObject());
  face->raycastTarget = true;
  auto* button = cell->gameObject()->AddComponent<engine::Button>();
  button->SetTargetGraphic(face);
  item->button = button;
  return item;
}

Wallpaper* BuildWallpaperCell(RectTransform* grid, int id) {
  auto* cell = kit::Node(grid, std::to_string(id));
  cell->SetSizeDelta(kWallpaperCell);
  engine::GameObject* rim = nullptr;
  engine::Image* face = cardFace(cell, rim);
  const Vec2 thumbSize{float(Wallpaper::kThumbnailWidth), 498};
  auto* thumb = fromTop(cell, "Thumb", 16, thumbSize);
  auto* thumbnail = kit::ImageNode(thumb, "Thumbnail", "", style::kPicturePlaceholder);
  kit::Place(thumbnail->rectTransform(), {0.5f, 0.5f}, {0, 0}, thumbSize);
  auto* loadingNode = kit::Node(thumb, "LoadingText");
  kit::Place(loadingNode, {0.5f, 0}, {0, 48}, {260, 56});  // under the lock of a locked one
  auto* loading = kit::AddText(loadingNode, "加载中…", style::kCaptionSize, style::kText);
  loading->gameObject()->SetActive(false);
  if (id == 0) defaultPreview(thumb);
  auto* corners = kit::ImageNode(thumb, "Corners", "", style::kNpcBubble);
  corners->SetSprite(PictureCornerSprite());
  corners->SetType(engine::ImageType::Sliced);
  kit::Fill(corners->rectTransform());
  engine::GameObject* nameBg = nullptr;
  engine::Text* name = nameLine(cell, 530, nameBg);

  auto* item = cell->gameObject()->AddComponent<Wallpaper>();
  item->thumbnailImage = thumbnail;
  item->loadingText = loading;
  item->nameText = name;
  addStates(item, cell, thumb, "", rim, nameBg, 598);
  // The corners round the veil too; the check stays on top of them.
  corners->transform()->SetAsLastSibling();
  if (engine::Transform* check = thumb->Find("Check")) check->SetAsLastSibling();
  noTouch(cell->gameObject());
  face->raycastTarget = true;
  auto* button = cell->gameObject()->AddComponent<engine::Button>();
  button->SetTargetGraphic(face);
  item->button = button;
  return item;
}

engine::GameObject* BuildPhotoSlot(RectTransform* grid, const std::string& photoName) {
  auto* slot = kit::Node(grid, photoName);
  slot->SetSizeDelta(kPhotoCell);
  auto* placeholder = kit::AddImage(slot, style::kRound48, style::kLockedLevel);  // the locked look
  const Vec2 pictureSize{448, 299};

  // The unlocked look: a white card with the photo.
  auto* photoRoot = kit::Node(slot, "Photo");
  kit::Fill(photoRoot);
  auto* shadow = kit::ImageNode(photoRoot, "Shadow", style::kShadow, style::kCardShadow);
  kit::Fill(shadow->rectTransform(), -14);
  shadow->rectTransform()->SetAnchoredPosition({0, -8});
  auto* face = kit::ImageNode(photoRoot, "Face", style::kRound48, style::kNpcBubble);
  kit::Fill(face->rectTransform());
  auto* pictureArea = fromTop(photoRoot, "PictureArea", 16, pictureSize);
  auto* picture = kit::AddImage(pictureArea, "合影解锁-" + photoName, Color::White());
  auto* glow = kit::ImageNode(pictureArea, "Glow", "", Color(1, 0.97f, 0.9f, 0));
  kit::Fill(glow->rectTransform());
  auto* corners = kit::ImageNode(pictureArea, "Corners", "", style::kNpcBubble);
  corners->SetSprite(PictureCornerSprite());
  corners->SetType(engine::ImageType::Sliced);
  kit::Fill(corners->rectTransform());
  // A photo new since the last showing wears a star (no text here: the slot's caption is
  // the first text under the slot).
  auto* badge = kit::ImageNode(pictureArea, "NewBadge", style::kCircle, style::kGold);
  kit::Place(badge->rectTransform(), {1, 1}, {16, 16}, {72, 72});
  auto* star = kit::ImageNode(badge->rectTransform(), "Star", "icon_star", Color::White());
  kit::Fill(star->rectTransform(), 12);
  badge->gameObject()->SetActive(false);
  auto* photo = photoRoot->gameObject()->AddComponent<Photo>();
  photo->image = picture;
  photo->glow = glow;
  auto* highlight = photoRoot->gameObject()->AddComponent<NewPhotoHighlight>();
  highlight->badge = badge->gameObject();
  highlight->SetEnabled(false);
  photoRoot->gameObject()->SetActive(false);

  auto* lock = kit::ImageNode(slot, "LockIcon", style::kCircle, Color::White());
  kit::Place(lock->rectTransform(), {0.5f, 1}, {0, -105}, {120, 120});
  auto* glyph = kit::ImageNode(lock->rectTransform(), "Icon", "icon_lock", style::kLockGlyph);
  kit::Fill(glyph->rectTransform(), 24);

  auto* captionNode = fromTop(slot, "Caption", 330, {440, 64});
  auto* caption = kit::AddText(captionNode, "", style::kNameSize, style::kText);
  caption->SetBold(true);
  caption->SetBestFit(true);
  caption->SetBestFitRange(24, style::kNameSize);

  noTouch(slot->gameObject());
  placeholder->raycastTarget = true;
  face->raycastTarget = true;
  auto* button = slot->gameObject()->AddComponent<engine::Button>();
  button->SetTargetGraphic(placeholder);
  return slot->gameObject();
}

}  // namespace chatgame::collection_cells
