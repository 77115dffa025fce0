// The slot machine's look: the map dimmed behind it, a title, the machine (the skeleton
// "slot_machine": cabinet, handle, lights) with three reels of mini-game pictures showing
// through its windows, the invitation by the handle, the close button, and the gold
// frames that light up round the pictures it stops on.
#include "hub/slot_machine_view_controller.h"

#include "data/resource_manager.h"
#include "engine/core/game_object.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/ui/ui.h"
#include "hub/slot_icon.h"
#include "widgets/pill_look.h"
#include "widgets/style.h"
#include "widgets/ui_kit.h"

#include <string>

namespace chatgame {

namespace {

using engine::Color;
using engine::RectTransform;
using engine::Vec2;

// Machine space: the skeleton's origin (the cabinet's bottom centre), in canvas units.
constexpr float kMachineY = -560;  // from the screen's centre
constexpr Vec2 kReelsAt{0, 480};   // the skeleton's bone "reels"
constexpr float kReelPitch = 204;  // window centre to window centre
constexpr Vec2 kWindow{186, 260};
constexpr float kPicture = 180;    // the mini-game pictures' size
constexpr float kSpacing = SlotMachineViewController::kIconGap + kPicture;
constexpr int kIconsPerReel = SlotMachineViewController::kWrapSpacings;
constexpr float kStopAbove = 90;   // the stop point over the centre line: the glide to it
// The handle's knob at rest and its pivot, on the right of the cabinet.
constexpr Vec2 kKnob{398, 794};
constexpr float kHandlePivotY = 500;
constexpr float kTitleY = 1040 + 200;  // over the crown
constexpr float kGuideY = 1040 + 100;

constexpr Color kReelFace = Color::Hex(0xFFFDFE);
constexpr Color kReelShade = Color(0.17f, 0.15f, 0.25f, 0.16f);
constexpr int kFirstGameScene = 6, kLastGameScene = 10;

RectTransform* Point(RectTransform* reels, const char* name, float y) {
  auto* point = kit::Node(reels, name);
  kit::Place(point, {0.5f, 0.5f}, {0, y}, {0, 0});
  return point;
}

// A shade at the top or the bottom of a window, so the reel reads as a turning drum.
void Shade(RectTransform* column, bool top) {
  auto* shade = kit::ImageNode(column, top ? "ShadeTop" : "ShadeBottom", "ui_gradient_v", kReelShade);
  kit::Place(shade->rectTransform(), {0.5f, top ? 1.0f : 0.0f}, {0, 0}, {kWindow.x, 78});
  if (!top) {
    shade->rectTransform()->SetPivot({0.5f, 0.5f});
    shade->rectTransform()->SetAnchoredPosition({0, 39});
    shade->rectTransform()->SetLocalRotation(180);
  }
  shade->raycastTarget = false;
}

void BuildReels(SlotMachineViewController* view, RectTransform* machine) {
  auto* reels = kit::Node(machine, "Reels");
  kit::Place(reels, {0.5f, 0.5f}, kReelsAt, {kReelPitch * 2 + kWindow.x, kWindow.y});
  RectTransform* columns[SlotMachineViewController::kReels];
  for (int r = 0; r < SlotMachineViewController::kReels; ++r) {
    auto* column = kit::Node(reels, "Reel" + std::to_string(r));
    kit::Place(column, {0.5f, 0.5f}, {kReelPitch * float(r - 1), 0}, kWindow);
    column->gameObject()->AddComponent<engine::RectMask2D>();
    kit::AddImage(column, "", kReelFace)->raycastTarget = false;
    columns[r] = column;
  }
  // Icon i turns on reel i % 3; each reel starts as a column centred on the pay line.
  for (int k = 0; k < kIconsPerReel; ++k)
    for (int r = 0; r < SlotMachineViewController::kReels; ++r) {
      auto* rect = kit::Node(columns[r], "Icon");
      kit::Place(rect, {0.5f, 0.5f}, {0, (float(k) - 2) * kSpacing}, {kPicture, kPicture});
      auto* picture = rect->gameObject()->AddComponent<engine::Image>();
      picture->raycastTarget = false;
      picture->SetPreserveAspect(true);
      auto* icon = rect->gameObject()->AddComponent<SlotIcon>();
      icon->image = picture;
      view->icons.emplace_back(icon);
    }
  for (RectTransform* column : columns) {
    Shade(column, true);
    Shade(column, false);
  }
  // Below the bottom edge an icon goes round to the top; five spacings cover the drum.
  view->bottomEdge = Point(reels, "BottomEdge", -2.5f * kSpacing);
  view->upperEdge = Point(reels, "UpperEdge", -2.0f * kSpacing);
  view->centerPoint = Point(reels, "CenterPoint", 0);
  view->stopPoint = Point(reels, "StopPoint", kStopAbove);
}

void BuildHighlight(SlotMachineViewController* view, RectTransform* machine) {
  auto* light = kit::Node(machine, "Highlight");
  kit::Place(light, {0.5f, 0.5f}, kReelsAt, {0, 0});
  for (int r = 0; r < SlotMachineViewController::kReels; ++r) {
    auto* frame = kit::ImageNode(light, "Frame" + std::to_string(r), "ui_frame_24", style::kGold);
    kit::Place(frame->rectTransform(), {0.5f, 0.5f}, {kReelPitch * float(r - 1), 0}, {kWindow.x - 2, kPicture + 14});
    frame->raycastTarget = false;
  }
  const Vec2 sparkles[] = {{-300, 118}, {300, 118}, {-96, -128}, {112, 126}, {300, -112}};
  const float sizes[] = {64, 56, 44, 40, 48};
  for (size_t i = 0; i < std::size(sparkles); ++i) {
    auto* sparkle = kit::ImageNode(light, "Sparkle" + std::to_string(i), "sparkle", style::kGold);
    kit::Place(sparkle->rectTransform(), {0.5f, 0.5f}, sparkles[i], {sizes[i], sizes[i]});
    sparkle->raycastTarget = false;
  }
  light->gameObject()->SetActive(false);
  view->highlight = light->gameObject();
}

// The handle: a transparent grip over the knob and the rod, and the invitation beside it.
void BuildHandle(SlotMachineViewController* view, RectTransform* machine) {
  auto* grip = kit::ImageNode(machine, "Handle", "", Color::Clear());
  const float top = kKnob.y + 70, bottom = kHandlePivotY;
  kit::Place(grip->rectTransform(), {0.5f, 0.5f}, {kKnob.x, (top + bottom) / 2}, {180, top - bottom});
  view->dragArea = grip->gameObject();

  auto* guide = kit::Node(machine, "Guide");
  kit::Place(guide, {0.5f, 0.5f}, {0, 0}, {0, 0});
  // The words under the title, an arrow beside the rod pointing the way it goes.
  auto* pill = kit::ImageNode(guide, "Pill", style::kPill, Color::White());
  kit::Place(pill->rectTransform(), {0.5f, 0.5f}, {0, kGuideY}, {460, 76});
  pill_look::MakePill(pill, 76);
  pill->raycastTarget = false;
  auto* text = kit::Label(pill->rectTransform(), "Text", "拉下拉杆，看看玩什么", style::kCaptionSize + 2, style::kText);
  text->SetBold(true);
  text->raycastTarget = false;
  auto* arrow = kit::ImageNode(guide, "Arrow", "icon_arrow_down", Color::White());
  kit::Place(arrow->rectTransform(), {0.5f, 0.5f}, {kKnob.x + 84, kKnob.y - 150}, {72, 72});
  arrow->raycastTarget = false;
  view->guide = guide->gameObject();
}

}  // namespace

SlotMachineViewController* BuildSlotMachineViewController(RectTransform* canvas) {
  auto* screen = kit::Screen(canvas, "SlotMachineView");
  auto* view = screen->gameObject()->AddComponent<SlotMachineViewController>();
  kit::Dim(screen);

  auto* title = kit::TextAt(screen, "Title", "下一关是小游戏！", style::kTitleSize, style::kOnPrimaryText,
                            {0, kMachineY + kTitleY}, {900, 80}, kit::Weight::Bold);
  title->raycastTarget = false;

  auto* machine = kit::Node(screen, "Machine");
  kit::Place(machine, {0.5f, 0.5f}, {0, kMachineY}, {0, 0});
  BuildReels(view, machine);

  auto* skeletonNode = kit::Node(machine, "Skeleton");
  kit::Place(skeletonNode, {0.5f, 0.5f}, {0, 0});
  auto* skeleton = skeletonNode->gameObject()->AddComponent<engine::SkeletonGraphic>();
  skeleton->SetSkeleton("Skeletons/slot_machine");
  skeleton->SetNativeSize();
  skeleton->raycastTarget = false;
  view->skeletonGraphic = skeleton;

  BuildHighlight(view, machine);
  BuildHandle(view, machine);

  auto* close = kit::IconButton(screen, "CloseBtn", "icon_close", 104, style::kText, Color::White());
  kit::Place(close->transform(), {1, 1}, {-style::kSafeMargin, -(style::kTitleBarHeight + style::kSafeMargin)});
  kit::BindClick(close, view, &SlotMachineViewController::OnClickCloseSlotMachine);
  view->closeBtn = close->gameObject();

  ResourceManager* resources = ResourceManager::Instance();
  for (int scene = kFirstGameScene; scene <= kLastGameScene; ++scene)
    view->sprites.push_back({std::to_string(scene), {resources->GetSprite("mini_" + std::to_string(scene))}});
  return view;
}

}  // namespace chatgame
