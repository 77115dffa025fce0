// Building blocks for screen layouts in the game's look (widgets/style.h): every layout
// file builds its screen from these, so screens made by different hands match.
//
//   auto* canvas = kit::CreateSceneCanvas();                  // event system + "UICanvas"
//   auto* screen = kit::Screen(canvas, "MainView");           // full-screen, starts hidden
//   auto* bar = kit::TitleBar(screen, "聊天");
//   engine::Button* start = kit::PrimaryButton(screen, "StartBtn", "开始", {560, 150});
//   kit::Place(start->transform(), {0.5f, 0}, {0.5f, 120});   // anchor point, position
#pragma once

#include "engine/core/math.h"
#include "engine/ui/ui.h"
#include "widgets/style.h"

#include <string>
#include <string_view>

namespace chatgame::kit {

using engine::Alignment;
using engine::RectTransform;
using engine::Vec2;

// ---- scene and screen roots ----
// The scene's event system and its canvas tagged "UICanvas", with the background colour.
RectTransform* CreateSceneCanvas(std::string name = "UICanvas");
// A full-screen, transparent screen root under the canvas, inactive until shown.
RectTransform* Screen(RectTransform* canvas, std::string name);

// ---- placing ----
RectTransform* Node(engine::Transform* parent, std::string name);
// Anchors (and pivot) at one point of the parent, at `position` from it, of `size`.
void Place(engine::Transform* rect, Vec2 anchor, Vec2 position, Vec2 size = {-1, -1});
// Fills the parent, inset by `inset` on every side.
void Fill(engine::Transform* rect, float inset = 0);
// A bar across the parent's top (pivot at its bottom edge, as the screens' body fit expects)
// or bottom.
void TopBar(engine::Transform* rect, float height);
void BottomBar(engine::Transform* rect, float height);

// ---- graphics ----
// A sprite of the sheets by name ("" for a plain rectangle); sliced when the sprite has a border.
engine::Image* AddImage(RectTransform* rect, std::string_view sprite, engine::Color color = engine::Color::White());
engine::Image* ImageNode(engine::Transform* parent, std::string name, std::string_view sprite,
                         engine::Color color = engine::Color::White());
engine::Text* AddText(RectTransform* rect, std::string_view text, int size, engine::Color color,
                      Alignment alignment = Alignment::MiddleCenter);
// A text child filling its parent.
engine::Text* Label(engine::Transform* parent, std::string name, std::string_view text, int size,
                    engine::Color color, Alignment alignment = Alignment::MiddleCenter);
// A centred text in a `box` whose centre sits at `at` from the parent's centre (cards,
// panels: the result screens place their lines this way).
enum class Weight { Regular, Bold };
engine::Text* TextAt(engine::Transform* parent, std::string name, std::string_view text, int size, engine::Color color,
                     Vec2 at, Vec2 box, Weight weight = Weight::Regular);

// ---- composed pieces ----
// The kit's buttons are the game's sounding buttons: they shrink while held and play the
// click "Button" (silent while effects are off). kit::MakeSfxButton(button, "") keeps the
// press and silences one; buttons built without the kit call MakeSfxButton themselves.
// A white title bar with a hairline and a centred title (returns the title text).
engine::Text* TitleBar(RectTransform* screen, std::string_view title, float height = 160);
// A pill button, rose with white text, or white with rose text; best-fit label 43..66.
engine::Button* PrimaryButton(engine::Transform* parent, std::string name, std::string_view label, Vec2 size);
engine::Button* SecondaryButton(engine::Transform* parent, std::string name, std::string_view label, Vec2 size);
// A round icon button: the icon sprite tinted on a circle.
engine::Button* IconButton(engine::Transform* parent, std::string name, std::string_view icon, float size,
                           engine::Color iconColor = style::kText,
                           engine::Color background = engine::Color::Clear());
// A white rounded card with a soft shadow.
RectTransform* Card(engine::Transform* parent, std::string name, Vec2 size);
// A dimming full-screen mask that swallows touches.
RectTransform* Dim(engine::Transform* parent, std::string name = "Mask");

// ---- wiring ----
// A click runs `view`'s handler; the binding goes with the view, so a tap that lands as
// the scene changes never reaches a screen that is gone.
template <class View>
void BindClick(engine::Button* button, View* view, void (View::*handler)()) {
  button->onClick.Subscribe(view, [view, handler] { (view->*handler)(); });
}

}  // namespace chatgame::kit
