// The player's progress and every launch and unlock rule. Every property reads or writes
// the settings store on each access (nothing is cached); the level being played and the
// kind of the last game live in memory. Kept for the whole run.
//
// Sections: store properties and charm · collections · check-in (game_manager.cpp) ·
// launches (game_manager_launch.cpp) · unlock and win rules (game_manager_rules.cpp)
#pragma once

#include "base/scene_type.h"
#include "base/singleton.h"
#include "data/game_success_data.h"
#include "data/gameplay_type.h"
#include "data/level_data.h"
#include "data/level_outcome.h"
#include "data/state_graph.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace chatgame {

// What the win rules end with: whether the newest level was won, and what was earned.
struct WinRulesResult {
  bool newestLevelWon = false;
  std::optional<GameSuccessData> gameSuccessData;
};

class GameManager : public Singleton<GameManager> {
 public:
  GameManager();

  // ---- store properties ----
  int CurrentProgress() const;  // the newest map level the player may play
  void SetCurrentProgress(int value);
  int Charm() const;
  void SetCharm(int value);
  int CheckInCount() const;
  void SetCheckInCount(int value);

  // ---- in memory ----
  GameplayType prevGameType = GameplayType::Default;
  bool IsNewFriendJustUnlocked = false;
  // The level being played; null after a test launch.
  const LevelData* CurrentLevelData() const { return m_CurrentLevelData ? &*m_CurrentLevelData : nullptr; }
  bool IsPlayingLastLevel() const;
  // What the last finished level left for the result screens (see LevelOutcome).
  LevelOutcome levelOutcome;

  // ---- charm ----
  void GainCoin(int value);
  void SpendCoin(int value);  // never below 0

  // ---- collections and friends ----
  void UnlockWallpaper(int id);
  void UnlockAvatar(int id);
  bool ShouldShowRedDot() const;
  bool IsFriendLocked(int id) const;
  static std::string GetWallpaperPath(int ID);

  // ---- daily check-in ----
  // The friend and the wallpaper a Friend or Wallpaper day gives (its amount is not used).
  static constexpr int kCheckInFriendId = 2;
  static constexpr int kCheckInWallpaperId = 12;
  bool ShouldPopDailyCheckIn();
  void UpdateCheckInTime();
  int GetCurrentDailyRewardIdx() const;
  void ClaimDailyReward(int idx);

  // ---- launches ----
  void StarGameByLevel(int level = 0, bool loadScene = true);
  void StartFriendGame(const std::string& levelId, std::shared_ptr<StateGraph> stateGraph, int friendId);
  void PlayTest(const std::string& Id, bool isFirstTimePlay);
  void GoTo(SceneType sceneType);
  void BackToMain();
  void Replay();
  std::pair<bool, int> IsCurrentGameAMiniGame() const;  // (is a mini-game, its scene or -1)

  // ---- unlock and win rules ----
  std::pair<bool, int> TryUnlockFriendByLevel();  // (unlocked, friend id or 0)
  bool TrySpendCharmToUnlockFriendByID(int id);
  void UnlockFriendByID(int id);
  // Unlocks every locked ByAvatarOrWallpaper friend whose count the owned avatars plus
  // wallpapers reach, and returns their ids. Run after every collection unlock (UnlockWallpaper
  // and UnlockAvatar do it) and when the friends screen opens; calling it again is harmless.
  std::vector<int> TryUnlockFriendsByCollection();
  bool TryUnlockNewPhoto(const std::string& name);
  void UnlockNewLevel();
  bool TryUnlockNewLevel();
  // The last map level of this version has been won: the story is told to its end. Stored
  // as the number of levels there were ("StoryCompleted"), so a version with more levels
  // has more story to tell.
  bool IsStoryCompleted() const;
  // Set by the win that completed the story; the map clears it when it has said so.
  bool IsStoryJustCompleted = false;
  static std::string GetAnalyticLevelKey();
  // Applied by the level driver when a level is won, in their order: friend progress;
  // stop unless the newest level was won; level-earned wallpapers, then avatars; friend
  // unlock; next level; group photo. A later unlock replaces an earlier one. What was
  // earned is kept in levelOutcome too.
  WinRulesResult ApplyWinRules();

  // What a first run writes: progress 1 and charm 100 when there is no progress yet, and
  // wallpaper 0 and avatar 0 owned. Run at creation, and again after the store was cleared.
  void WriteFirstRunDefaults();
  // The store was emptied while the game runs (the developer list's clear save): the
  // in-memory state goes back to a fresh start and the first-run defaults are written.
  void OnSaveCleared();

  void Awake() override;

 private:
  std::string LastCheckInTime() const;
  void SetLastCheckInTime(const std::string& value);
  bool UnlockSkin(const char* key, int id);
  void TransitionTo(int sceneIndex);
  // The charm counters' change effect, through GameManagerLinks.
  void PlayCharmChangeEffect(int delta);
  WinRulesResult RunWinRules();

  std::optional<LevelData> m_CurrentLevelData;
};

}  // namespace chatgame
