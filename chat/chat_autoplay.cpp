#include "chat/chat_autoplay.h"

#include "base/autoplay.h"
#include "base/screenshot_recorder.h"
#include "chat/game_view_controller.h"
#include "chat/msg_cell_component.h"
#include "engine/anim/tweens.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/ui/ui.h"

#include <typeinfo>
#include <vector>

namespace chatgame {

namespace {

// A player reads a card or a panel for a moment before tapping it.
constexpr double kReadSeconds = 1.0;

// A picture of this moment, taken at the end of this frame (before a tap lands).
void shot(const char* label) { ScreenshotRecorder::Capture(label, 0); }

struct Moments {
  int sceneSerial = -1;
  double introSince = -1, resultSince = -1;
  bool introShot = false, buttonsShot = false, resultShot = false;
  int picturesShot = 0;
};

Moments& moments() {
  static Moments m;
  return m;
}

bool tappable(const engine::Ref<engine::GameObject>& object) {
  if (!object || !object->activeInHierarchy()) return false;
  auto* button = object->GetComponent<engine::Button>();
  return button && button->IsInteractable();
}

GameViewController* chatScreen() {
  for (GameViewController* view : engine::FindObjectsOfType<GameViewController>())
    if (typeid(*view) == typeid(GameViewController) && view->gameObject()->activeInHierarchy()) return view;
  return nullptr;
}

// The reply buttons once they have popped in fully, in group order.
std::vector<engine::GameObject*> readyButtons(GameViewController& view) {
  std::vector<engine::GameObject*> ready;
  engine::GameObject* group = view.activeBtnGroup();
  if (!group || !group->activeInHierarchy()) return ready;
  for (auto& child : group->children()) {
    if (!child->activeSelf()) continue;
    auto* button = child->GetComponent<engine::Button>();
    if (!button || !button->IsInteractable() || child->children().empty()) return {};
    if (child->children().front()->transform()->localScale().x < 0.999f) return {};
    ready.push_back(child.get());
  }
  return ready;
}

int pictureCount(GameViewController& view) {
  int count = 0;
  if (!view.scrollRect || !view.scrollRect->content()) return 0;
  for (auto& child : view.scrollRect->content()->gameObject()->children())
    if (auto* cell = child->GetComponent<MsgCellComponent>())
      if (cell->imageView && cell->imageView->gameObject()->activeSelf()) ++count;
  return count;
}

bool listSettled(GameViewController& view) { return view.scrollRect && !engine::tweens::IsTweening(view.scrollRect.get()); }

void drive(Autoplay::Context& bot) {
  GameViewController* view = chatScreen();
  if (!view) return;
  Moments& m = moments();
  if (m.sceneSerial != engine::SceneManager::loadSerial()) m = Moments{engine::SceneManager::loadSerial()};
  double now = engine::Time::timeAsDouble();

  if (tappable(view->introView)) {
    if (m.introSince < 0) m.introSince = now;
    if (!m.introShot && now - m.introSince >= 0.3) {
      shot("chat_intro");
      m.introShot = true;
    }
    if (now - m.introSince >= kReadSeconds) bot.Tap(view->introView.get());
    return;
  }
  for (auto* panel : {&view->successPanel, &view->losePanel}) {
    if (!tappable(*panel)) continue;
    if (m.resultSince < 0) m.resultSince = now;
    if (!m.resultShot && now - m.resultSince >= 0.3) {
      shot("chat_result");
      m.resultShot = true;
    }
    if (now - m.resultSince >= kReadSeconds) bot.Tap(panel->get());
    return;
  }
  if (int pictures = pictureCount(*view); pictures > m.picturesShot && listSettled(*view)) {
    shot("chat_picture");
    m.picturesShot = pictures;
  }
  std::vector<engine::GameObject*> buttons = readyButtons(*view);
  if (buttons.empty() || !listSettled(*view)) return;
  if (!m.buttonsShot) {
    shot("chat_buttons");
    m.buttonsShot = true;
  }
  bot.Tap(buttons[size_t(bot.Pick(int(buttons.size())))]);
}

}  // namespace

void RegisterChatAutoplay() { Autoplay::Register("chat", drive); }

}  // namespace chatgame
