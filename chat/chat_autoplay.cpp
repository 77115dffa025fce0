#include "chat/chat_autoplay.h"

#include "base/autoplay.h"
#include "base/screenshot_recorder.h"
#include "chat/chat_replay_view_controller.h"
#include "chat/game.h"
#include "chat/game_view_controller.h"
#include "chat/msg_cell_component.h"
#include "base/view_manager.h"
#include "engine/anim/tweens.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/ui/ui.h"

#include <map>
#include <set>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

namespace chatgame {

namespace {

// A player reads a card or a panel for a moment before tapping it.
constexpr double kReadSeconds = 1.0;

// A picture of this moment, taken at the end of this frame (before a tap lands).
void shot(const char* label) { ScreenshotRecorder::Capture(label, 0); }

struct Moments {
  int sceneSerial = -1;
  double introSince = -1, resultSince = -1, resumeSince = -1;
  bool introShot = false, buttonsShot = false, resultShot = false, resumeShot = false;
  int picturesShot = 0;
};

Moments& moments() {
  static Moments m;
  return m;
}

// What the bot has learnt in this run: a player who lost a level does not make the same last
// choice again. A decision is known by its buttons' labels; when every choice of a decision
// has lost, the choice that led to it is the one to blame, and so on back.
struct Lessons {
  std::map<std::string, std::set<int>> losing;
  std::map<std::string, int> choiceCount;
  std::vector<std::pair<std::string, int>> trail;  // this attempt's choices, in order
  int trailSerial = -1;
  int run = 0;  // the bot's run these were learnt in

  void Lost() {
    while (!trail.empty()) {
      auto [key, choice] = trail.back();
      trail.pop_back();
      std::set<int>& bad = losing[key];
      bad.insert(choice);
      if (int(bad.size()) < choiceCount[key]) break;
      bad.clear();  // every choice here loses: the one before is to blame
    }
    trail.clear();
  }
};

Lessons& lessons() {
  static Lessons l;
  return l;
}

std::string decisionKey(const std::vector<engine::GameObject*>& buttons) {
  std::string key;
  for (engine::GameObject* button : buttons) {
    if (auto* label = button->GetComponentInChildren<engine::Text>(true)) key += label->text();
    key += '\x1f';
  }
  return key;
}

// A random choice among those not yet known to lose.
int choose(Autoplay::Context& bot, const std::vector<engine::GameObject*>& buttons) {
  if (Autoplay::choosing()) return bot.Pick(int(buttons.size()));  // every choice is asked for
  Lessons& l = lessons();
  if (l.trailSerial != engine::SceneManager::loadSerial()) {
    l.trail.clear();
    l.trailSerial = engine::SceneManager::loadSerial();
  }
  std::string key = decisionKey(buttons);
  l.choiceCount[key] = int(buttons.size());
  std::vector<int> open;
  const std::set<int>& bad = l.losing[key];
  for (int i = 0; i < int(buttons.size()); ++i)
    if (!bad.count(i)) open.push_back(i);
  int choice = open[size_t(bot.Pick(int(open.size())))];
  l.trail.emplace_back(std::move(key), choice);
  return choice;
}

bool tappable(const engine::Ref<engine::GameObject>& object) {
  if (!object || !object->activeInHierarchy()) return false;
  auto* button = object->GetComponent<engine::Button>();
  return button && button->IsInteractable();
}

GameViewController* chatScreen() {
  for (GameViewController* view : engine::FindObjectsOfTypeCached<GameViewController>())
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
  if (lessons().run != bot.run()) {
    lessons() = Lessons{};
    lessons().run = bot.run();
  }
  Moments& m = moments();
  if (m.sceneSerial != engine::SceneManager::loadSerial()) m = Moments{engine::SceneManager::loadSerial()};
  double now = engine::Time::timeAsDouble();

  if (view->resumeView && view->resumeView->activeInHierarchy()) {
    if (m.resumeSince < 0) m.resumeSince = now;
    if (!m.resumeShot && now - m.resumeSince >= 0.3) {
      shot("chat_resume");
      m.resumeShot = true;
    }
    engine::Transform* resume = view->resumeView->transform()->Find("Card/ResumeBtn");
    if (now - m.resumeSince >= kReadSeconds && resume && bot.Tap(resume->gameObject()) && bot.readingTour())
      bot.MarkDone("resumed");
    return;
  }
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
    if (m.resultSince < 0) {
      m.resultSince = now;
      if (panel == &view->losePanel) lessons().Lost();
      else lessons().trail.clear();
    }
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
  if (bot.readingTour() && bot.Done("instant text") && !bot.Done("left half-way")) {
    // The phone rings: leave after the first answer, come back to it from the map.
    Game* driver = engine::FindObjectOfTypeCached<Game>();
    engine::Transform* back = view->m_Top ? view->m_Top->Find("BackBtn") : nullptr;
    if (driver && driver->keepsTrail && !driver->choices().empty() && back) {
      if (bot.Tap(back->gameObject())) bot.MarkDone("left half-way");
      return;
    }
  }
  bot.Tap(buttons[size_t(choose(bot, buttons))]);
}

}  // namespace

// The replay screen: read for a moment, scroll down the conversation, then go back.
void driveReplay(Autoplay::Context& bot) {
  auto* replay = engine::FindObjectOfTypeCached<ChatReplayViewController>();
  auto* views = ViewManager::RegisteredInstance();
  if (!replay || !views || views->m_CurrentView.get() != replay || !replay->scrollRect) return;
  static int serial = -1;
  static double since = -1;
  static bool scrolled = false;
  if (serial != engine::SceneManager::loadSerial() || since < 0) {
    serial = engine::SceneManager::loadSerial();
    since = engine::Time::timeAsDouble();
    scrolled = false;
  }
  double now = engine::Time::timeAsDouble();
  if (now - since < kReadSeconds) return;
  if (!scrolled) {
    shot("chat_replay");
    engine::Vec2 at = engine::ui::ScreenCenter(replay->scrollRect->rectTransform());
    if (bot.Drag(at - engine::Vec2(0, 300), at + engine::Vec2(0, 300))) scrolled = true;  // on down the chat
    return;
  }
  if (engine::Transform* back = replay->m_Top ? replay->m_Top->Find("BackBtn") : nullptr; back && bot.Tap(back->gameObject())) {
    since = -1;
    if (bot.readingTour()) bot.MarkDone("replay");
  }
}

void RegisterChatAutoplay() {
  Autoplay::Register("chat", drive);
  Autoplay::Register("chat replay", driveReplay);
}

}  // namespace chatgame
