/*
 * Carries a mini-game from its start to a recorded win, a paid skip or a dead end. Two flags steer
 * it: m_IsPlaying lets Win and Skip act, and m_WinRecorded keeps the level from being recorded
 * twice, whichever path comes first. Success stores progress at once and leaves the panel to a
 * delayed callback, while Skip records inside the reward callback and goes back to the map without
 * a panel.
 */
#include "minigames/mini_game_base.h"

#include "base/view_manager.h"
#include "data/game_manager.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "minigames/mini_game_view_controller.h"
#include "sdk/ads_manager.h"

namespace chatgame {

namespace {
constexpr const char* kWinText = "闯关成功";

std::string describeLevel() {
  const LevelData* level = GameManager::Instance()->CurrentLevelData();
  if (!level) return "(no level)";
  return "level " + std::to_string(level->level) + " (id " + level->id + ", mini-game level " +
         std::to_string(level->miniGameLevelNumber) + ", scene " +
         std::to_string(engine::SceneManager::GetActiveScene().buildIndex()) + ")";
}
}  // namespace

int MiniGameBase::LevelNumber() const {
  const LevelData* level = GameManager::Instance()->CurrentLevelData();
  // 0 means there is no current level; presets count from 1, so it names none of them.
  return level ? level->miniGameLevelNumber : 0;
}

GameViewController* MiniGameBase::m_ViewController() { return miniGameView(); }

MiniGameViewController* MiniGameBase::miniGameView() {
  auto* view = ViewManager::GetViewController<MiniGameViewController>();
  if (!view) engine::log::Error("Mini-game: there is no mini-game screen (MiniGameViewController) in this scene");
  return view;
}

void MiniGameBase::Start() { Game::Start(); }

void MiniGameBase::StartGame() {
  // Once StopBrokenMiniGame has run, a later StartGame has no effect and Win and Skip stay shut.
  if (!m_Unplayable) m_IsPlaying = true;
}

void MiniGameBase::GameOver() { m_IsPlaying = false; }

void MiniGameBase::Win() {
  if (!m_IsPlaying) return;
  m_IsPlaying = false;
  Success(0, kWinText);
}

void MiniGameBase::Success(float delay, std::string text) {
  // Win stops its own repeats through m_IsPlaying; this check also covers a direct call to
  // Success, which does not look at that flag.
  if (m_WinRecorded) {
    engine::log::Warning("Mini-game {}: already won; a second win is ignored", describeLevel());
    return;
  }
  m_WinRecorded = true;
  bool isLast = OnPlayerWin();  // progress is stored now, before the panel shows
  // Nothing is left to skip.
  if (MiniGameViewController* view = miniGameView(); view && view->skipBtn) view->skipBtn->SetActive(false);
  // The last-level answer is captured at the moment of the win, but the screen is looked up again
  // after the delay, and without one no panel is shown.
  Later(delay, [this, isLast, text] {
    if (GameViewController* view = m_ViewController()) {
      view->isPlayingLastLevel = isLast;
      view->SuccessWithText(text);
    }
  });
}

void MiniGameBase::Skip() {
  if (!m_IsPlaying) return;
  AdsManager::Instance()->TryShowRewardAd("skip_minigame", this, [this] {
    // The game may have been won while the video played: that win already counted.
    if (!m_IsPlaying || m_WinRecorded) {
      engine::log::Info("Mini-game {}: the skip video paid after the game had ended; nothing more is recorded",
                        describeLevel());
      return;
    }
    // Both flags change before the win is recorded, so a Win or Success that follows records
    // nothing more.
    m_IsPlaying = false;
    m_WinRecorded = true;
    OnPlayerWin();
    GameManager::Instance()->BackToMain();
  });
}

void MiniGameBase::StopBrokenMiniGame(std::string_view problem) {
  engine::log::Error("Mini-game {}: {}; it cannot be played here", describeLevel(), problem);
  m_Unplayable = true;
  m_IsPlaying = false;
  if (MiniGameViewController* view = miniGameView()) view->ShowUnplayableNotice();
}

}  // namespace chatgame
