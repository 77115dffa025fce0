// The result screens of a level, built into the game scene's canvas by its builder:
//
//   RectTransform* canvas = kit::CreateSceneCanvas();
//   ...the chat screen...
//   AddResultScreens(canvas);      // WinView and LoseView, hidden until opened
//
// BuildResultsScene makes a scene of its own with only these (tests and previews).
#pragma once

#include "engine/core/math.h"
#include "widgets/ui_kit.h"

#include <string_view>

namespace engine {
class Button;
class RectTransform;
class Scene;
}  // namespace engine

namespace chatgame {

class WinViewController;
class LoseViewController;

void AddResultScreens(engine::RectTransform* canvas);
// At boot: the demo bot drives the result screens (app/ links them into the game scene).
void RegisterResultScreens();
WinViewController* BuildWinView(engine::RectTransform* canvas);
LoseViewController* BuildLoseView(engine::RectTransform* canvas);

// A quiet button on a soft lilac pill (the way on without a video), centred at `at`.
engine::Button* ResultLinkButton(engine::RectTransform* parent, const char* name, std::string_view label,
                                 engine::Vec2 at, engine::Color textColor, float width = 520,
                                 kit::Weight weight = kit::Weight::Regular);

// The charm counter in a result screen's top-right corner.
void AddCharmCounter(engine::RectTransform* screen);

// A scene with the canvas, a stand-in chat behind, and the result screens.
void BuildResultsScene(engine::Scene& scene);

}  // namespace chatgame
