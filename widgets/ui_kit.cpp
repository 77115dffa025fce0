/*
 * Builds the common UI pieces in code, from bare nodes up to title bars, buttons, cards and masks.
 * Node creates an object, Place, Fill, TopBar and BottomBar set its rectangle, and AddImage and
 * AddText give it something to draw; the larger builders combine these with the colours and sizes
 * of the style header. Siblings draw in the order they are created, so shadows come first, then
 * faces, then labels.
 */
#include "widgets/ui_kit.h"

#include "data/resource_manager.h"
#include "engine/core/game_object.h"
#include "widgets/sfx_kit.h"
#include "widgets/style.h"

namespace chatgame::kit {

namespace {
// The cast is unchecked: the layout helpers below must be given a transform that really is a
// RectTransform.
RectTransform* rectOf(engine::Transform* t) { return static_cast<RectTransform*>(t); }
}  // namespace

RectTransform* CreateSceneCanvas(std::string name) {
  engine::ui::CreateEventSystem();
  RectTransform* canvas = engine::ui::CreateCanvas(std::move(name));
  canvas->gameObject()->SetTag("UICanvas");
  auto* background = Node(canvas, "Background");
  Fill(background);
  // An empty sprite name gives a flat colour. As the canvas's first child it lies behind the
  // screens added later.
  AddImage(background, "", style::kBackground)->raycastTarget = false;
  return canvas;
}

RectTransform* Screen(RectTransform* canvas, std::string name) {
  auto* screen = Node(canvas, std::move(name));
  Fill(screen);
  // Screens start hidden, so whoever builds one has to activate it to show it.
  screen->gameObject()->SetActive(false);
  return screen;
}

RectTransform* Node(engine::Transform* parent, std::string name) { return engine::ui::CreateUIObject(std::move(name), parent); }

// The anchor is also the pivot, so position is measured between matching points of node and
// parent: anchor {1, 1} with position {-48, -48} puts the node's top right corner 48 in from the
// parent's. A negative width or height leaves the current size alone.
void Place(engine::Transform* t, Vec2 anchor, Vec2 position, Vec2 size) {
  RectTransform* rect = rectOf(t);
  rect->SetAnchors(anchor, anchor);
  rect->SetPivot(anchor);
  rect->SetAnchoredPosition(position);
  if (size.x >= 0 && size.y >= 0) rect->SetSizeDelta(size);
}

// A negative inset grows the node past its parent: -10 in a 400 by 120 parent gives 420 by 140.
void Fill(engine::Transform* t, float inset) {
  RectTransform* rect = rectOf(t);
  rect->Stretch();
  rect->SetOffsetMin({inset, inset});
  rect->SetOffsetMax({-inset, -inset});
}

void TopBar(engine::Transform* t, float height) {
  RectTransform* rect = rectOf(t);
  rect->SetAnchors({0, 1}, {1, 1});
  // The pivot is on the bottom edge, placed `height` below the parent's top. A bar made taller
  // later therefore grows upwards and its lower edge stays put.
  rect->SetPivot({0.5f, 0});
  rect->SetSizeDelta({0, height});
  rect->SetAnchoredPosition({0, -height});
}

void BottomBar(engine::Transform* t, float height) {
  RectTransform* rect = rectOf(t);
  rect->SetAnchors({0, 0}, {1, 0});
  rect->SetPivot({0.5f, 0});
  rect->SetSizeDelta({0, height});
  rect->SetAnchoredPosition({0, 0});
}

engine::Image* AddImage(RectTransform* rect, std::string_view sprite, engine::Color color) {
  auto* image = rect->gameObject()->AddComponent<engine::Image>();
  if (!sprite.empty()) {
    auto s = ResourceManager::Instance()->GetSprite(sprite);
    image->SetSprite(s);
    // Sprites with a border are sliced so that their corners keep their shape when stretched. A
    // sprite that isn't found still leaves an image with the given colour.
    if (s && !s->border().empty()) image->SetType(engine::ImageType::Sliced);
  }
  image->SetColor(color);
  return image;
}

engine::Image* ImageNode(engine::Transform* parent, std::string name, std::string_view sprite, engine::Color color) {
  return AddImage(Node(parent, std::move(name)), sprite, color);
}

engine::Text* AddText(RectTransform* rect, std::string_view text, int size, engine::Color color, Alignment alignment) {
  auto* label = rect->gameObject()->AddComponent<engine::Text>();
  label->SetText(text);
  label->SetFontSize(size);
  label->SetColor(color);
  label->SetAlignment(alignment);
  // Lets a touch on the words reach the button or panel behind them.
  label->raycastTarget = false;
  return label;
}

engine::Text* Label(engine::Transform* parent, std::string name, std::string_view text, int size, engine::Color color,
                    Alignment alignment) {
  auto* rect = Node(parent, std::move(name));
  Fill(rect);
  return AddText(rect, text, size, color, alignment);
}

engine::Text* TextAt(engine::Transform* parent, std::string name, std::string_view text, int size, engine::Color color,
                     Vec2 at, Vec2 box, Weight weight) {
  auto* node = Node(parent, std::move(name));
  // `at` is the offset of the box's centre from the parent's centre.
  Place(node, {0.5f, 0.5f}, at, box);
  auto* label = AddText(node, text, size, color);
  label->SetBold(weight == Weight::Bold);
  return label;
}

engine::Text* TitleBar(RectTransform* screen, std::string_view title, float height) {
  auto* bar = Node(screen, "Top");
  TopBar(bar, height);
  AddImage(bar, "", style::kTitleBar);
  auto* hairline = Node(bar, "Hairline");
  hairline->SetAnchors({0, 0}, {1, 0});
  // Hung by its top edge from the bar's bottom, so the 2-unit line lies just below the bar and not
  // on it.
  hairline->SetPivot({0.5f, 1});
  hairline->SetSizeDelta({0, 2});
  AddImage(hairline, "", style::kHairline)->raycastTarget = false;
  auto* text = Label(bar, "Title", title, style::kTitleSize, style::kText);
  text->SetBold(true);
  return text;
}

namespace {

// The pill sprite with its corners scaled to half the height, so a button of any height
// is fully round at its ends.
std::shared_ptr<engine::Sprite> pillFor(float height) {
  auto pill = ResourceManager::Instance()->GetSprite(style::kPill);
  // Without a border there are no corners to scale, and a height of zero would divide by zero.
  if (!pill || pill->border().empty() || height <= 0) return pill;
  // A border of B pixels is drawn B * 100 / ppu units wide. For a 40 px border and a height of
  // 120, ppu is 66.7 and the corner becomes 60 units, half the height.
  float ppu = 100.0f * pill->border().top / (height * 0.5f);
  return engine::Sprite::Create(pill->texture(), pill->rect(), pill->pivot(), ppu, pill->border(), pill->name());
}

engine::Button* pillButton(engine::Transform* parent, std::string name, std::string_view label, Vec2 size,
                           engine::Color fill, engine::Color textColor) {
  auto* rect = Node(parent, std::move(name));
  rect->SetSizeDelta(size);
  auto* shadow = ImageNode(rect, "Shadow", style::kShadow, style::kCardShadow);
  Fill(shadow->rectTransform(), -10);
  // Moves the enlarged shadow down, so it shows 2 units above the button, 18 below and 10 at each
  // side.
  shadow->rectTransform()->SetAnchoredPosition({0, -8});
  shadow->raycastTarget = false;
  auto* face = Node(rect, "Face");
  Fill(face);
  auto* image = face->gameObject()->AddComponent<engine::Image>();
  // The corners are fitted to this height once; a button resized later keeps them as they are.
  image->SetSprite(pillFor(size.y));
  image->SetType(engine::ImageType::Sliced);
  image->SetColor(fill);
  auto* button = rect->gameObject()->AddComponent<engine::Button>();
  button->SetTargetGraphic(image);
  auto* text = Label(rect, "Text", label, style::kButtonSize, textColor);
  // Set before best fit, which sizes the label between the style's minimum and maximum to suit
  // this inset box: 72 high in a button of 120.
  Fill(text->rectTransform(), 24);
  text->SetBestFit(true);
  text->SetBestFitRange(style::kButtonMinSize, style::kButtonMaxSize);
  text->SetBold(true);
  return MakeSfxButton(button);
}
}  // namespace

engine::Button* PrimaryButton(engine::Transform* parent, std::string name, std::string_view label, Vec2 size) {
  return pillButton(parent, std::move(name), label, size, style::kPrimary, style::kOnPrimaryText);
}

engine::Button* SecondaryButton(engine::Transform* parent, std::string name, std::string_view label, Vec2 size) {
  return pillButton(parent, std::move(name), label, size, style::kSecondary, style::kRoseText);
}

engine::Button* IconButton(engine::Transform* parent, std::string name, std::string_view icon, float size,
                           engine::Color iconColor, engine::Color background) {
  auto* rect = Node(parent, std::move(name));
  rect->SetSizeDelta({size, size});
  auto* circle = AddImage(rect, style::kCircle, background);
  auto* button = rect->gameObject()->AddComponent<engine::Button>();
  button->SetTargetGraphic(circle);
  auto* glyph = ImageNode(rect, "Icon", icon, iconColor);
  // The icon gets the middle 64% of the circle: 64 units in a button of 100.
  Fill(glyph->rectTransform(), size * 0.18f);
  glyph->raycastTarget = false;
  return MakeSfxButton(button);
}

RectTransform* Card(engine::Transform* parent, std::string name, Vec2 size) {
  auto* rect = Node(parent, std::move(name));
  rect->SetSizeDelta(size);
  auto* shadow = ImageNode(rect, "Shadow", style::kShadow, style::kCardShadow);
  Fill(shadow->rectTransform(), -16);
  shadow->rectTransform()->SetAnchoredPosition({0, -10});
  shadow->raycastTarget = false;
  auto* face = ImageNode(rect, "Face", style::kRound48, style::kNpcBubble);
  Fill(face->rectTransform());
  // Returns the outer node, so content added to it comes after Shadow and Face and draws over
  // them.
  return rect;
}

// Create the mask before its panel: a later sibling draws above it and gets touches first.
RectTransform* Dim(engine::Transform* parent, std::string name) {
  auto* rect = Node(parent, std::move(name));
  Fill(rect);
  AddImage(rect, "", style::kDim);  // a raycast target: touches stop here
  return rect;
}

}  // namespace chatgame::kit
