#include "data/game_manager.h"

#include "base/utils.h"
#include "data/analytics_events.h"
#include "data/check_in_time.h"
#include "data/data_manager.h"
#include "data/game_manager_links.h"
#include "data/saturating.h"
#include "data/stored_counters.h"
#include "data/stored_list.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/storage/settings_store.h"

#include <algorithm>
#include <ctime>
#include <limits>

namespace chatgame {

namespace {
constexpr const char* kCurrentProgress = "CurrentProgress";
constexpr const char* kCharm = "Charm";
constexpr const char* kLastCheckInTime = "LastCheckInTime";
constexpr const char* kCheckInCount = "CheckInCount";
constexpr const char* kWallpapers = "Wallpapers";
constexpr const char* kAvatars = "Avatars";

LevelData freshLevelData() {
  LevelData data;
  data.miniGameLevelNumber = 1;
  return data;
}
}  // namespace

GameManager::GameManager() : m_CurrentLevelData(freshLevelData()) {}

void GameManager::Awake() {
  Singleton::Awake();
  if (RegisteredInstance() != this) return;  // a second one neither registers nor persists
  engine::DontDestroyOnLoad(gameObject());
  engine::Time::SetTargetFrameRate(60);
  WriteFirstRunDefaults();
}

void GameManager::WriteFirstRunDefaults() {
  // A damaged value is put right first, so it can never pass for a first run.
  CheckStoredCounters(DataManager::Instance()->LevelCount());
  if (IsFirstRunProgress()) {
    // The charm a player already has (a store whose progress alone was lost) stays theirs.
    if (!engine::Settings().HasKey(kCharm)) SetCharm(100);
    SetCurrentProgress(1);
  }
  UnlockWallpaper(0);
  UnlockAvatar(0);
}

void GameManager::OnSaveCleared() {
  prevGameType = GameplayType::Default;
  IsNewFriendJustUnlocked = false;
  levelOutcome = {};
  m_CurrentLevelData = freshLevelData();
  WriteFirstRunDefaults();
}

// ---- store properties and charm ----

int GameManager::CurrentProgress() const { return engine::Settings().GetInt(kCurrentProgress); }
void GameManager::SetCurrentProgress(int value) { engine::Settings().SetInt(kCurrentProgress, value); }
int GameManager::Charm() const { return engine::Settings().GetInt(kCharm); }
void GameManager::SetCharm(int value) { engine::Settings().SetInt(kCharm, value); }
int GameManager::CheckInCount() const { return engine::Settings().GetInt(kCheckInCount); }
void GameManager::SetCheckInCount(int value) { engine::Settings().SetInt(kCheckInCount, value); }
std::string GameManager::LastCheckInTime() const { return engine::Settings().GetString(kLastCheckInTime); }
void GameManager::SetLastCheckInTime(const std::string& value) { engine::Settings().SetString(kLastCheckInTime, value); }

bool GameManager::IsPlayingLastLevel() const {
  return m_CurrentLevelData && m_CurrentLevelData->level == CurrentProgress();
}

void GameManager::PlayCharmChangeEffect(int delta) {
  if (auto& play = GameManagerLinks::Get().playCharmChangeEffect) play(delta);
}

void GameManager::GainCoin(int value) {
  PlayCharmChangeEffect(value);
  SetCharm(SaturatingAdd(Charm(), value));
}

void GameManager::SpendCoin(int value) {
  PlayCharmChangeEffect(-value);
  SetCharm(std::max(0, SaturatingSub(Charm(), value)));
}

// ---- collections and friends ----

bool GameManager::UnlockSkin(const char* key, int id) {
  stored_list::AddResult added = stored_list::AddOnce(key, id);
  if (added == stored_list::AddResult::Unreadable) {
    // Item 0 is owned whatever the list says: a start must not write a damaged list over.
    if (id == 0) return false;
    stored_list::SetAside(key);
    stored_list::AddOnce(key, 0);
    added = stored_list::AddOnce(key, id);
  }
  if (added != stored_list::AddResult::Added) return false;
  size_t count = Utils::GetList<int>(kWallpapers).size() + Utils::GetList<int>(kAvatars).size();
  SendAnalyticsEvent("skin_unlock", {{"skin", std::to_string(count)}});
  // A friend waiting for this many items comes with it. Before the content is loaded (the
  // first run's default items) nobody can be waiting; the friends screen checks again.
  if (DataManager::RegisteredInstance()) TryUnlockFriendsByCollection();
  return true;
}

void GameManager::UnlockWallpaper(int id) { UnlockSkin(kWallpapers, id); }
void GameManager::UnlockAvatar(int id) { UnlockSkin(kAvatars, id); }

bool GameManager::ShouldShowRedDot() const {
  int charm = Charm();
  for (const FriendData& f : DataManager::Instance()->friendDatas)
    if (f.progress < 0 && f.unlockType == FriendUnlockType::ByCharm && f.conditionValue <= charm) return true;
  return false;
}

bool GameManager::IsFriendLocked(int id) const { return DataManager::Instance()->GetFriendProgress(id) == -1; }

std::string GameManager::GetWallpaperPath(int ID) { return "Wallpapers/w" + std::to_string(ID) + ".jpg"; }

// ---- daily check-in ----

bool GameManager::ShouldPopDailyCheckIn() {
  if (!engine::Settings().HasKey(kLastCheckInTime)) {
    SetCheckInCount(0);
    return true;
  }
  std::string stored = LastCheckInTime();
  std::optional<std::time_t> last = ParseCheckInTime(stored);
  if (!last) {
    // A value we did not write (hand-edited, or damaged): offering the check-in is the
    // kind outcome, and the next claim or close writes a good value.
    engine::log::Error("Stored \"LastCheckInTime\" is not a date and time like 2026-12-23 14:05:00: '{}'; the check-in counts as due",
                       engine::log::Cut(stored));
    return true;
  }
  double hours = std::difftime(std::time(nullptr), *last) / 3600.0;
  engine::log::Info("Check in span: {}", hours);
  if (hours < 0) {
    // A clock put back a little (travel, a correction) waits for the day to pass. More
    // than a day ahead cannot be a time this clock wrote: waiting for it would shut the
    // check-in for as long, so it counts as due and the next claim or close mends it.
    bool damaged = hours < -24.0;
    engine::log::Warning("Stored \"LastCheckInTime\" '{}' is {} hours in the future; the check-in is {}", stored,
                         -hours, damaged ? "due" : "not due yet");
    return damaged;
  }
  return hours >= 24.0;
}

void GameManager::UpdateCheckInTime() { SetLastCheckInTime(FormatCheckInTime(std::time(nullptr))); }

int GameManager::GetCurrentDailyRewardIdx() const {
  int count = CheckInCount();
  return ((count % 7) + 7) % 7;  // a damaged negative count still names a day
}

void GameManager::ClaimDailyReward(int idx) {
  const auto& rewards = DataManager::Instance()->dailyRewardDatas;
  if (idx < 0 || idx >= int(rewards.size())) {
    engine::log::Error("ClaimDailyReward: day {} has no reward (the list holds {}); nothing is claimed", idx + 1,
                       rewards.size());
    return;
  }
  engine::SettingsBatch together;  // the claim, the day count and the reward in one commit
  UpdateCheckInTime();
  int count = CheckInCount();
  if (count < 0 || count == std::numeric_limits<int>::max()) {
    // A damaged count: keep the day just claimed, so the cycle goes on from it.
    engine::log::Warning("Stored \"CheckInCount\" {} is out of range; it goes on from day {}", count, idx + 1);
    count = idx;
  }
  SetCheckInCount(count + 1);
  const DailyRewardData& reward = rewards[size_t(idx)];
  switch (reward.type) {
    case DailyRewardType::CharmValue:
      SetCharm(SaturatingAdd(Charm(), reward.amount));
      break;
    case DailyRewardType::Friend:
      // A later cycle must not send the friend's chats back to the start.
      if (IsFriendLocked(kCheckInFriendId)) UnlockFriendByID(kCheckInFriendId);
      break;
    case DailyRewardType::Wallpaper:
      UnlockWallpaper(kCheckInWallpaperId);
      break;
  }
}

}  // namespace chatgame
