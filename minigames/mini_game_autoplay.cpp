/*
 * Walks the demo bot past a mini-game's success panel or its notice. On each call the driver
 * compares the scene load serial with the one it remembers, starts its reading timer afresh after
 * a load, and taps once the panel has been up long enough. The number of an unplayable level
 * outlives the load, so that the next visit to the map can tell whether the run is stuck there.
 */
#include "minigames/mini_game_autoplay.h"

#include "base/autoplay.h"
#include "base/scene_type.h"
#include "base/screenshot_recorder.h"
#include "data/game_manager.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/ui/ui.h"
#include "minigames/mini_game_view_controller.h"

namespace chatgame {

namespace {

constexpr double kReadSeconds = 1.0;

// What the bot remembers between calls; a negative `since` means no panel has been looked at since
// the scene loaded.
struct Seen {
  int sceneSerial = -1;
  double since = -1;
  bool shot = false;
  int blockedLevel = -1;  // the newest level the bot could not play
};

bool tappable(engine::GameObject* object) {
  if (!object || !object->activeInHierarchy()) return false;
  auto* button = object->GetComponent<engine::Button>();
  return button && button->IsInteractable();
}

// Looks at a panel or notice for a moment (one picture of it), then taps `target`.
bool readThenTap(Autoplay::Context& bot, Seen& seen, const char* label, engine::GameObject* target) {
  // For a panel first seen at 12.0 s, the picture is taken from 12.3 s on and tapping starts at
  // 13.0 s. Until then && stops before Tap, so a true result means the tap itself was reported as
  // done.
  double now = engine::Time::timeAsDouble();
  if (seen.since < 0) seen.since = now;
  if (!seen.shot && now - seen.since >= 0.3) {
    ScreenshotRecorder::Capture(label, 0);
    seen.shot = true;
  }
  return now - seen.since >= kReadSeconds && bot.Tap(target);
}

void drive(Autoplay::Context& bot, Seen& seen) {
  int serial = engine::SceneManager::loadSerial();
  if (seen.sceneSerial != serial) {
    int blocked = seen.blockedLevel;
    seen = Seen{serial};
    seen.blockedLevel = blocked;
  }
  if (seen.blockedLevel > 0 && engine::SceneManager::GetActiveScene().buildIndex() == int(SceneType::Main)) {
    // Back on the map, the newest level is still the one that cannot be played.
    if (GameManager::Instance()->CurrentProgress() == seen.blockedLevel) {
      engine::log::Error("Autoplay: map level {} is a mini-game this build cannot play yet; the bot stops here",
                         seen.blockedLevel);
      Autoplay::Stop();
      engine::Engine::Instance().RequestQuit(kAutoplayBlockedExitCode);
    }
    // Progress stands at another level, so the bot forgets the block and plays on.
    seen.blockedLevel = -1;
    return;
  }
  auto* view = engine::FindObjectOfTypeCached<MiniGameViewController>();
  if (!view || !view->gameObject()->activeInHierarchy()) return;
  if (view->isShowingNotice()) {
    engine::Transform* back = view->noticeView->transform()->Find("Card/NoticeBackBtn");
    const LevelData* level = GameManager::Instance()->CurrentLevelData();
    // A missing level does not hold back the tap; it just leaves no number to remember.
    if (readThenTap(bot, seen, "minigame_unplayable", back ? back->gameObject() : nullptr) && level)
      seen.blockedLevel = level->level;
    return;
  }
  if (tappable(view->successPanel.get())) readThenTap(bot, seen, "minigame_result", view->successPanel.get());
}

}  // namespace

void RegisterMiniGameAutoplay() {
  Autoplay::Register("minigame", [seen = Seen{}](Autoplay::Context& bot) mutable { drive(bot, seen); });
}

}  // namespace chatgame
