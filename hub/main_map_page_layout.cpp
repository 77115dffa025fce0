// One page of the main map. Positions are authored on a 1080 × 1510 page and anchored as
// fractions, so the page stretches with the space between the bars.
//
// Sections: themes · icon slots · road · scenery · covers · page
#include "hub/main_map_page_layout.h"

#include "data/resource_manager.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui.h"
#include "hub/map_icon_component.h"
#include "hub/mask_component.h"
#include "hub/page.h"
#include "widgets/pill_look.h"
#include "widgets/sfx_kit.h"
#include "widgets/style.h"
#include "widgets/ui_kit.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace chatgame {

namespace {

using engine::Color;
using engine::RectTransform;
using engine::Vec2;

constexpr float kPageW = 1080, kPageH = 1510;
constexpr int kSlots = 13;

// ---- themes ----
using Theme = style::MapTheme;  // style::kMapThemes, one per page in turn

// ---- icon slots: a snake of four rows of three and one at the top ----
const Vec2 kSlotPositions[kSlots] = {
    {190, 210}, {520, 190}, {860, 250},    // row 1, left to right
    {880, 500}, {560, 470}, {230, 510},    // row 2, back
    {200, 790}, {520, 820}, {860, 790},    // row 3
    {880, 1060}, {560, 1090}, {230, 1060}, // row 4, back
    {430, 1300},
};
// Covers start between rows 2 and 3.
constexpr float kCoverLine = 690;

Vec2 SlotPosition(int slot, bool mirrored) {
  Vec2 p = kSlotPositions[slot];  // NOLINT
  return mirrored ? Vec2(kPageW - p.x, p.y) : p;
}

// Anchors `rect` at a point of the authored page, pivot in its centre.
void PlaceOnPage(engine::Transform* t, Vec2 at, Vec2 size) {
  auto* rect = static_cast<RectTransform*>(t);
  Vec2 anchor(at.x / kPageW, at.y / kPageH);
  rect->SetAnchors(anchor, anchor);
  rect->SetPivot({0.5f, 0.5f});
  rect->SetAnchoredPosition({0, 0});
  rect->SetSizeDelta(size);
}

// Scenery is drawn whole (never sliced): small rounded pieces keep their shape.
engine::Image* Decor(engine::Transform* parent, const char* name, const char* sprite, Color color, Vec2 at, Vec2 size) {
  auto* image = kit::ImageNode(parent, name, sprite, color);
  image->SetType(engine::ImageType::Simple);
  PlaceOnPage(image->transform(), at, size);
  image->raycastTarget = false;
  return image;
}

// ---- road ----
float Distance(Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

Vec2 CatmullRom(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t) {
  float t2 = t * t, t3 = t2 * t;
  auto axis = [&](float a, float b, float c, float d) {
    return 0.5f * (2 * b + (-a + c) * t + (2 * a - 5 * b + 4 * c - d) * t2 + (-a + 3 * b - 3 * c + d) * t3);
  };
  return {axis(p0.x, p1.x, p2.x, p3.x), axis(p0.y, p1.y, p2.y, p3.y)};
}

void BuildRoad(RectTransform* page, const Theme& theme, bool mirrored) {
  auto* road = kit::Node(page, "Road");
  kit::Fill(road);
  std::vector<Vec2> points;
  points.push_back(SlotPosition(0, mirrored) + Vec2(mirrored ? 200.0f : -200.0f, -120));  // comes in from below
  for (int i = 0; i < kSlots; ++i) points.push_back(SlotPosition(i, mirrored));
  points.push_back(SlotPosition(kSlots - 1, mirrored) + Vec2(0, 260));  // and leaves at the top
  // Samples about every 12 units along the curve: overlapping discs make a soft ribbon,
  // dashes run down its middle.
  std::vector<Vec2> samples;
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    Vec2 p0 = points[i == 0 ? 0 : i - 1], p1 = points[i], p2 = points[i + 1];
    Vec2 p3 = points[std::min(i + 2, points.size() - 1)];
    float length = Distance(p1, p2);
    int steps = std::max(2, int(length / 12));
    for (int s = 0; s < steps; ++s) samples.push_back(CatmullRom(p0, p1, p2, p3, float(s) / float(steps)));
  }
  auto* ribbon = kit::Node(road, "Ribbon");
  kit::Fill(ribbon);
  for (Vec2 p : samples) Decor(ribbon, "R", style::kCircle, theme.road, p, {74, 74});
  auto* dashes = kit::Node(road, "Dashes");
  kit::Fill(dashes);
  float walked = 0;
  for (size_t i = 1; i < samples.size(); ++i) {
    walked += Distance(samples[i - 1], samples[i]);
    if (walked >= 44) {
      walked = 0;
      Decor(dashes, "D", "ui_dot", theme.roadDash, samples[i], {16, 16});
    }
  }
}

// ---- scenery ----
void Tree(RectTransform* page, const Theme& theme, Vec2 at, float scale) {
  Decor(page, "Trunk", style::kRound24, style::kTreeTrunk, at + Vec2(0, -34 * scale), Vec2(18, 56) * scale);
  Decor(page, "Crown", style::kCircle, theme.tree, at + Vec2(0, 20 * scale), Vec2(96, 96) * scale);
  Decor(page, "Shade", style::kCircle, theme.treeDark, at + Vec2(16 * scale, 6 * scale), Vec2(52, 52) * scale);
}

void Flowers(RectTransform* page, Vec2 at) {
  const Vec2 offsets[] = {{0, 0}, {26, 12}, {-22, 16}, {12, -18}, {-8, 30}};
  for (int i = 0; i < 5; ++i) Decor(page, "Flower", "ui_dot", style::kFlowers[i % 4], at + offsets[i], {18, 18});
}

void BuildScenery(RectTransform* page, const Theme& theme, bool mirrored) {
  auto* sky = kit::ImageNode(page, "Sky", "", theme.skyBottom);
  kit::Fill(sky->rectTransform());
  auto* glow = kit::ImageNode(page, "SkyGlow", "ui_gradient_v", theme.skyTop);
  kit::Fill(glow->rectTransform());
  glow->rectTransform()->SetAnchorMin({0, 0.25f});
  auto mx = [mirrored](float x) { return mirrored ? kPageW - x : x; };
  if (theme.stars) {
    const Vec2 stars[] = {{120, 1420}, {300, 1470}, {760, 1440}, {980, 1380}, {640, 1240}, {60, 1180}, {1010, 1180}};
    for (Vec2 s : stars) Decor(page, "Star", "sparkle", Color(1, 1, 1, 0.95f), {mx(s.x), s.y}, {44, 44});
    Decor(page, "Moon", style::kCircle, style::kMoon, {mx(900), 1400}, {120, 120});
  } else {
    Decor(page, "SunGlow", style::kCircle, Color(1, 0.95f, 0.8f, 0.6f), {mx(930), 1390}, {200, 200});
    Decor(page, "Sun", style::kCircle, style::kSun, {mx(930), 1390}, {130, 130});
  }
  Decor(page, "SkyCloud", "map_cover_cloud", Color(1, 1, 1, 0.9f), {mx(160), 1430}, {300, 150});
  Decor(page, "SkyCloud", "map_cover_cloud", Color(1, 1, 1, 0.75f), {mx(700), 1480}, {220, 110});
  // Soft light spots over the sky (no sprite is blown up much: magnified pictures turn blocky).
  const Vec2 bokeh[] = {{120, 980}, {980, 1120}, {700, 660}, {300, 1240}, {60, 420}, {1010, 560}};
  for (int i = 0; i < 6; ++i)
    Decor(page, "Glow", style::kCircle, Color(1, 1, 1, 0.32f), {mx(bokeh[i].x), bokeh[i].y}, Vec2(150, 150) * (0.7f + 0.12f * float(i % 3)));
  // A meadow along the bottom: a band with a scalloped top, a lighter row of hills behind.
  for (int i = 0; i < 4; ++i) Decor(page, "Hill", style::kCircle, theme.hillBack, {240 + 200.0f * float(i), 200}, {300, 260});
  for (int i = 0; i < 5; ++i) Decor(page, "Bump", style::kCircle, theme.hillFront, {140 + 200.0f * float(i), 140}, {280, 220});
  auto* meadow = kit::ImageNode(page, "Meadow", "", theme.hillFront);
  meadow->rectTransform()->SetAnchors({0, 0}, {1, 140 / kPageH});
  meadow->rectTransform()->SetSizeDelta({0, 0});
  meadow->raycastTarget = false;
  struct Spot {
    float x, y, s;
  };
  const Spot trees[] = {{360, 300, 1}, {740, 290, 0.8f}, {70, 390, 1.1f}, {1010, 400, 0.9f},
                            {380, 940, 0.9f}, {700, 930, 1}, {1010, 1250, 0.8f}, {90, 1290, 1}};
  for (auto t : trees) Tree(page, theme, {mx(t.x), t.y}, t.s);
  const Vec2 flowers[] = {{60, 60}, {1000, 330}, {660, 620}, {360, 1210}, {980, 880}};
  for (Vec2 f : flowers) Flowers(page, {mx(f.x), f.y});
}

// ---- covers ----
// A bank of clouds from `bottom` up to the top of the page, lifted when `level` is reached.
void BuildCover(RectTransform* page, int level, float bottom, float top) {
  auto* cover = kit::Node(page, std::to_string(level));
  cover->gameObject()->AddComponent<MaskComponent>();
  kit::Fill(cover);
  cover->SetAnchorMin({0, bottom / kPageH});
  cover->SetAnchorMax({1, top / kPageH});
  const Color body = style::kLockedLevel;
  auto* fill = kit::ImageNode(cover, "Fill", "", body);  // a raycast target: hidden levels cannot be tapped
  kit::Fill(fill->rectTransform());
  // Bumps hanging down over the edge (the cloud picture turned upside down).
  const float xs[] = {60, 330, 600, 870, 1080};
  for (int i = 0; i < 5; ++i) {
    auto* puff = kit::ImageNode(cover, "Edge", "map_cover_cloud");
    kit::Place(puff->rectTransform(), {xs[i] / kPageW, 0}, {0, i % 2 ? 40.0f : 10.0f}, {420, 210});
    puff->rectTransform()->SetPivot({0.5f, 0.25f});
    puff->rectTransform()->SetLocalScale({1, -1, 1});
    puff->raycastTarget = false;
  }
  // Softer puffs inside, so the bank does not read as a flat wall; the lower bank of a
  // page has its own arrangement, so two banks one above the other never look alike.
  float height = top - bottom;
  const Vec2 upperPuffs[] = {{200, 0.45f}, {720, 0.35f}, {480, 0.75f}, {940, 0.8f}, {120, 0.9f}};
  const Vec2 lowerPuffs[] = {{860, 0.55f}, {330, 0.3f}, {600, 0.85f}, {140, 0.65f}, {1000, 0.2f}};
  const Vec2* inner = bottom > 0 ? upperPuffs : lowerPuffs;
  for (int i = 0; i < 5; ++i) {
    Vec2 p = inner[i];
    auto* puff = kit::ImageNode(cover, "Puff", "map_cover_cloud", Color(1, 1, 1, 0.8f));
    kit::Place(puff->rectTransform(), {p.x / kPageW, 0}, {0, 60 + p.y * (height - 160)}, {360, 180});
    puff->raycastTarget = false;
  }
  auto* lock = kit::ImageNode(cover, "LockBadge", style::kCircle, Color(1, 1, 1, 0.95f));
  kit::Place(lock->rectTransform(), {0.5f, 0}, {0, 60 + 0.55f * (height - 160)}, {132, 132});
  lock->rectTransform()->SetPivot({0.5f, 0.5f});
  auto* glyph = kit::ImageNode(lock->rectTransform(), "Icon", "icon_lock", style::kLockGlyph);
  kit::Fill(glyph->rectTransform(), 26);
  glyph->raycastTarget = false;
}

// ---- icons ----
void BuildIcon(RectTransform* page, int level, Vec2 at) {
  ResourceManager* resources = ResourceManager::Instance();
  auto* root = kit::Node(page, std::to_string(level));
  PlaceOnPage(root, at, {180, 180});
  auto* icon = root->gameObject()->AddComponent<MapIconComponent>();

  auto* face = kit::ImageNode(root, "Button", "map_icon_locked");
  face->SetNativeSize();
  auto* button = face->gameObject()->AddComponent<engine::Button>();
  button->SetTargetGraphic(face);
  kit::MakeSfxButton(button);

  auto* classIcon = kit::ImageNode(root, "ClassIcon", "");
  classIcon->rectTransform()->SetSizeDelta({120, 120});
  classIcon->raycastTarget = false;
  classIcon->gameObject()->SetActive(false);

  auto* miniGame = kit::ImageNode(root, "MiniGameIcon", "");
  miniGame->rectTransform()->SetSizeDelta({180, 180});
  miniGame->raycastTarget = false;
  miniGame->gameObject()->SetActive(false);

  auto* question = kit::ImageNode(root, "QuestionMark", "sparkle", style::kQuestionMark);
  kit::Place(question->rectTransform(), {1, 1}, {-6, -6}, {56, 56});
  question->raycastTarget = false;
  question->gameObject()->SetActive(false);

  // Read again: a white disc with the chat mark on the finished icon's upper left rim.
  auto* read = kit::IconButton(root, "ReadBtn", "icon_chat", 84, style::kPrimary, Color::White());
  kit::Place(read->transform(), {0, 1}, {0, 6});
  read->gameObject()->SetActive(false);

  auto* badge = kit::ImageNode(root, "NumberBadge", style::kPill, Color::White());
  kit::Place(badge->rectTransform(), {0.5f, 0}, {0, -26}, {96, 52});  // a plate on the icon's lower rim
  pill_look::MakePill(badge, 52);
  badge->raycastTarget = false;
  auto* number = kit::Label(badge->rectTransform(), "Number", "", 34, style::kLevelNumber);
  number->SetBold(true);
  number->SetVerticalOverflow(engine::VerticalOverflow::Overflow);  // a short plate: never cut the digits

  icon->button = button;
  icon->btnImage = face;
  icon->highlightSprite = resources->GetSprite("map_icon_current");
  icon->finishedSprite = resources->GetSprite("map_icon_finished");
  icon->questionSprite = resources->GetSprite("map_icon_question");
  icon->numberText = number;
  icon->numberBadge = badge->gameObject();
  icon->highlightTextColor = style::kCurrentLevelNumber;
  icon->finishedTextColor = style::kFinishedLevelNumber;
  icon->classIcon = classIcon->gameObject();
  icon->questionMark = question->gameObject();
  icon->miniGameIcon = miniGame;
  icon->readBtn = read;
  for (int scene = 6; scene <= 10; ++scene)
    icon->miniGameSprites.push_back({std::to_string(scene), {resources->GetSprite("mini_" + std::to_string(scene))}});
}

}  // namespace

void JoinCoverWithTheOneBelow(engine::GameObject* cover, bool joined) {
  for (auto& child : cover->children())
    if (child->name() == "Edge" || child->name() == "LockBadge") child->SetActive(!joined);
}

// ---- page ----
void BuildMapPage(RectTransform* content, int index, int pages) {
  const Theme& theme = style::kMapThemes[index % 2];
  const bool mirrored = index % 2 == 1;
  auto* page = kit::Node(content, "Page" + std::to_string(index));
  page->gameObject()->AddComponent<Page>();
  page->gameObject()->AddComponent<engine::RectMask2D>();  // hills and clouds stay on their page
  page->SetAnchors({float(index) / float(pages), 0}, {float(index + 1) / float(pages), 1});
  page->SetSizeDelta({0, 0});
  page->SetAnchoredPosition({0, 0});
  BuildScenery(page, theme, mirrored);
  BuildRoad(page, theme, mirrored);
  auto* icons = kit::Node(page, "Icons");
  kit::Fill(icons);
  for (int slot = 0; slot < kSlots; ++slot) BuildIcon(icons, index * kSlots + slot + 1, SlotPosition(slot, mirrored));
  // The upper rows of the first page, then each half of the following pages.
  int first = index * kSlots + 1;
  if (index == 0) {
    BuildCover(page, first + 6, kCoverLine, kPageH);
  } else {
    BuildCover(page, first + 6, kCoverLine, kPageH);
    BuildCover(page, first, 0, kCoverLine);
  }
}

}  // namespace chatgame
