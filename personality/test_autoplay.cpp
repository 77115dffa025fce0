#include "personality/test_autoplay.h"

#include "base/autoplay.h"
#include "base/screenshot_recorder.h"
#include "base/view_manager.h"
#include "data/content_json.h"
#include "data/data_manager.h"
#include "data/game_manager.h"
#include "engine/anim/tweens.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/ui/ui.h"
#include "personality/test.h"
#include "personality/test_cell_component.h"
#include "personality/test_list_view_controller.h"
#include "personality/test_view_controller.h"
#include "widgets/simulated_ad_view.h"
#include "widgets/transition_canvas.h"

#include <vector>

namespace chatgame {

namespace {

constexpr double kReadSeconds = 1.0;
constexpr double kConclusionSeconds = 2.0;
// Shorter than the map driver's own settling, so the bot goes to the list before it would
// press start.
constexpr double kMapSettleSeconds = 0.5;
constexpr int kFirstLevelWon = 2;  // progress once level 1 is won
constexpr const char* kMapScreen = "MainView";
constexpr const char* kMapTestButton = "Bottom/TestBtn/Btn";

struct Visit {
  bool wentToList = false;  // this run
  bool played = false;      // this run: a test was answered to its conclusion
  int sceneSerial = -1;
  const void* screen = nullptr;
  double since = 0;
  bool introShot = false, questionShot = false, conclusionShot = false, listShot = false, lockedShot = false;
};

Visit& visit() {
  static Visit v;
  return v;
}

// Seconds the bot has looked at `screen` (a new screen, or a new scene, restarts the look).
double lookedAt(const void* screen) {
  Visit& v = visit();
  if (v.sceneSerial != engine::SceneManager::loadSerial() || v.screen != screen) {
    v.sceneSerial = engine::SceneManager::loadSerial();
    v.screen = screen;
    v.since = engine::Time::timeAsDouble();
  }
  return engine::Time::timeAsDouble() - v.since;
}

bool fading() {
  auto* fade = TransitionCanvas::RegisteredInstance();
  return fade && fade->isBlockingInput();
}

bool tappable(engine::GameObject* object) {
  if (!object || !object->activeInHierarchy()) return false;
  auto* button = object->GetComponent<engine::Button>();
  return button && button->IsInteractable();
}

void shot(bool& taken, const char* label) {
  if (taken) return;
  taken = true;
  ScreenshotRecorder::Capture(label, 0);
}

// The answers once they have all popped in.
std::vector<engine::GameObject*> readyAnswers(TestViewController& view) {
  std::vector<engine::GameObject*> ready;
  engine::GameObject* group = view.activeBtnGroup();
  if (!group || !group->activeInHierarchy()) return ready;
  for (auto& child : group->children()) {
    if (!child->activeSelf()) continue;
    if (!tappable(child.get()) || child->children().empty()) return {};
    if (child->children().front()->transform()->localScale().x < 0.999f) return {};
    ready.push_back(child.get());
  }
  return ready;
}

void driveTest(Autoplay::Context& bot, TestViewController& view) {
  Visit& v = visit();
  // A test that cannot go on offers only the way back: the bot takes it and plays no other.
  if (auto* driver = engine::FindObjectOfTypeCached<Test>(); driver && driver->isStopped()) v.played = true;
  if (view.gameOverPanel && view.gameOverPanel->activeInHierarchy()) {
    double looked = lookedAt(view.gameOverPanel.get());
    if (looked >= 0.5) shot(v.conclusionShot, "test_conclusion");
    if (looked >= kConclusionSeconds && tappable(view.continueBtn.get()) && bot.Tap(view.continueBtn.get())) v.played = true;
    return;
  }
  if (view.introView && tappable(view.introView.get())) {
    double looked = lookedAt(view.introView.get());
    if (looked >= 0.3) shot(v.introShot, "test_intro");
    if (looked >= kReadSeconds) bot.Tap(view.introView.get());
    return;
  }
  std::vector<engine::GameObject*> answers = readyAnswers(view);
  if (answers.empty() || (view.scrollRect && engine::tweens::IsTweening(view.scrollRect.get()))) return;
  if (lookedAt(view.currentQuestionBubble()) < kReadSeconds) return;
  shot(v.questionShot, "test_question");
  bot.Tap(answers[size_t(bot.Pick(int(answers.size())))]);
}

void driveList(Autoplay::Context& bot, TestListViewController& list) {
  Visit& v = visit();
  v.wentToList = true;
  if (lookedAt(&list) < kReadSeconds) return;
  auto find = [&](const char* path) -> engine::GameObject* {
    engine::Transform* t = list.transform()->Find(path);
    return t ? t->gameObject() : nullptr;
  };
  if (v.played) {
    if (auto* back = find("Top/BackBtn")) bot.Tap(back);
    return;
  }
  std::vector<TestCellComponent*> rows;
  if (list.scrollRect && list.scrollRect->content())
    for (auto& child : list.scrollRect->content()->gameObject()->children())
      if (auto* cell = child->GetComponent<TestCellComponent>(); cell && child->activeSelf() && !child->isDestroyRequested())
        rows.push_back(cell);
  if (!list.isShowingLocked()) {
    shot(v.listShot, "test_list");
    if (!rows.empty() && rows.front()->playBtn) {
      bot.Tap(rows.front()->playBtn.get());
    } else if (list.lockedToggle) {
      bot.Tap(list.lockedToggle->gameObject());
    }
    return;
  }
  shot(v.lockedShot, "test_list_locked");
  const bool canPay = GameManager::Instance()->Charm() >= TestListViewController::k_UnlockValue;
  for (TestCellComponent* row : rows) {
    std::optional<nlohmann::json> test = DataManager::Instance()->GetTestDataByID(row->testId);
    bool byVideo = test && test->contains("VideoUnlock") && TextOf((*test)["VideoUnlock"]) == "1";
    if ((byVideo && bot.adsSimulated()) || (!byVideo && canPay)) {
      bot.Tap(row->lockingBtn.get());
      return;
    }
  }
  // Nothing the bot can pay for: this run plays no test.
  v.played = true;
  if (auto* back = find("Top/BackBtn")) bot.Tap(back);
}

void driveMap(Autoplay::Context& bot, engine::GameObject& map, bool adShowing) {
  Visit& v = visit();
  if (v.wentToList || GameManager::Instance()->CurrentProgress() < kFirstLevelWon) return;
  // The look runs while an ad plays over the map, so the bot is ready when it closes.
  if (lookedAt(&map) < kMapSettleSeconds || adShowing) return;
  // Tapped again until the list is up: a tap can land on an ad playing over the map.
  if (engine::Transform* button = map.transform()->Find(kMapTestButton)) bot.Tap(button->gameObject());
}

void drive(Autoplay::Context& bot) {
  if (fading()) return;
  // A simulated ad plays out by itself; nothing under it takes a tap.
  const bool adShowing = engine::FindObjectOfTypeCached<SimulatedAdView>() != nullptr;
  if (auto* test = engine::FindObjectOfTypeCached<TestViewController>(); test && test->gameObject()->activeInHierarchy()) {
    if (adShowing) return;
    // The win screen over the conclusion has its own driver.
    auto* views = ViewManager::RegisteredInstance();
    if (views && views->m_CurrentView) return;
    driveTest(bot, *test);
    return;
  }
  auto* views = ViewManager::RegisteredInstance();
  ViewController* current = views ? views->m_CurrentView.get() : nullptr;
  if (!current || !current->gameObject()->activeInHierarchy()) return;
  if (auto* list = dynamic_cast<TestListViewController*>(current)) {
    if (!adShowing) driveList(bot, *list);
  } else if (current->gameObject()->name() == kMapScreen) {
    driveMap(bot, *current->gameObject(), adShowing);
  }
}

}  // namespace

void RegisterTestAutoplay() {
  visit() = Visit{};
  Autoplay::Register("tests", drive);
}

}  // namespace chatgame
