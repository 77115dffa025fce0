// The UI toolkit in one include, and the helpers that make UI objects.
//
//   using namespace engine;
//   ui::CreateEventSystem();                                   // once per scene
//   RectTransform* canvas = ui::CreateCanvas("UICanvas");      // 1080 × 1920 units
//   RectTransform* bar = ui::CreateUIObject("Title", canvas);
//   bar->SetAnchors({0, 1}, {1, 1});  bar->SetPivot({0.5f, 1});  bar->SetSizeDelta({0, 160});
//   bar->gameObject()->AddComponent<Image>()->SetColor(Color::Hex(0xFFFFFF));
//   auto* title = ui::CreateUIObject("Text", bar);
//   title->Stretch();
//   auto* label = title->gameObject()->AddComponent<Text>();
//   label->SetText("Hello");  label->SetAlignment(Alignment::MiddleCenter);
//   auto* button = ui::CreateUIObject("Start", canvas)->gameObject()->AddComponent<Button>();
//   button->onClick.Subscribe([] { ... });
//
// Frame order: touches become UI events in the input phase, layout marked dirty is applied
// once in the layout phase (ui::UpdateLayout forces it at once), canvases draw in the
// display's draw phase.
#pragma once

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"

#include <string>

namespace engine::ui {

// A new UI object (with a RectTransform) under `parent`, or a root when null.
RectTransform* CreateUIObject(std::string name, Transform* parent = nullptr);
// A root canvas (Canvas + GraphicRaycaster) fitted to the screen.
RectTransform* CreateCanvas(std::string name, int sortingOrder = 0, Transform* parent = nullptr);
// An EventSystem object for the active scene.
EventSystem* CreateEventSystem();

// Forces layout of `object` now: for every horizontal or vertical layout group on it and
// its active descendants, in hierarchy order, horizontal input, vertical input,
// horizontal apply, vertical apply, then a full rebuild of its subtree; then every
// canvas updates. Sizes and scroll extents are right in the same frame.
void UpdateLayout(GameObject* object);

// The screen point of a rect's centre (for tests and helpers that aim touches).
Vec2 ScreenCenter(const RectTransform* rect);

}  // namespace engine::ui
