// Puts the result screens into a scene.
#include "results/result_screens.h"

#include "base/view_manager.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui.h"
#include "results/daily_autoplay.h"
#include "results/lose_view_controller.h"
#include "results/results_autoplay.h"
#include "results/win_view_controller.h"
#include "widgets/charm_view.h"
#include "widgets/common_screens.h"
#include "widgets/sfx_kit.h"
#include "widgets/style.h"
#include "widgets/ui_kit.h"

namespace chatgame {

// Puts the win and lose screens under a canvas and supplies the parts they share, a quiet button
// and a charm counter. Registering the bot drivers is separate and needs no canvas.
// BuildResultsScene uses the same AddResultScreens call on a canvas of its own, over a mock chat.
void AddResultScreens(engine::RectTransform* canvas) {
  BuildWinView(canvas);
  BuildLoseView(canvas);
}

void RegisterResultScreens() {
  RegisterResultsAutoplay();
  RegisterDailyAutoplay();
}

engine::Button* ResultLinkButton(engine::RectTransform* parent, const char* name, std::string_view label,
                                 engine::Vec2 at, engine::Color textColor, float width, kit::Weight weight) {
  auto* node = kit::Node(parent, name);
  kit::Place(node, {0.5f, 0.5f}, at, {width, 96});
  kit::AddImage(node, style::kPill, style::kBackground);
  auto* button = node->gameObject()->AddComponent<engine::Button>();
  // Only Bold has an effect here; any other weight gives the regular face.
  kit::Label(node, "Text", label, 36, textColor)->SetBold(weight == kit::Weight::Bold);
  return kit::MakeSfxButton(button);
}

void AddCharmCounter(engine::RectTransform* screen) {
  // Just under the chat's title bar, beside its skip icon rather than on it.
  CharmView* counter = BuildCharmView(screen);
  // Anchored to the top-right corner, so both offsets are negative to move it left and down into
  // the screen.
  kit::Place(counter->transform(), {1, 1}, {-style::kSafeMargin, -style::kTitleBarHeight - style::kSpace2});
}

void BuildResultsScene(engine::Scene&) {
  engine::RectTransform* canvas = kit::CreateSceneCanvas();
  // Something like the finished chat behind the dimmed result screen.
  auto* chat = kit::Screen(canvas, "ChatStandIn");
  // The mock chat is never pushed as a view, so it is switched on by hand.
  chat->gameObject()->SetActive(true);
  kit::TitleBar(chat, "小雨");
  // Even bubbles sit left, odd ones right, 220 apart: the first at x 200, y -300, the second at x
  // -200, y -520, the last at y -960.
  for (int i = 0; i < 4; ++i) {
    auto* bubble = kit::ImageNode(chat, "Bubble", i % 2 ? style::kBubbleRight : style::kBubbleLeft,
                                  i % 2 ? style::kPlayerBubble : style::kNpcBubble);
    kit::Place(bubble->rectTransform(), {i % 2 ? 1.0f : 0.0f, 1}, {i % 2 ? -200.0f : 200.0f, -300.0f - 220 * i},
               {560, 150});
  }
  // Added after the chat, since later siblings draw on top.
  AddResultScreens(canvas);
  AddCommonScreens(canvas);
  ViewManager::Instance();
}

}  // namespace chatgame
