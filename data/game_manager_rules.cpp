// GameManager: the rules that unlock levels, friends, photos and level-earned wallpapers
// and avatars, and the win rules that apply them in order.
#include "base/utils.h"
#include "data/analytics_events.h"
#include "data/data_manager.h"
#include "data/game_manager.h"
#include "data/saturating.h"
#include "data/stored_list.h"
#include "engine/core/log.h"
#include "engine/storage/settings_store.h"

#include <algorithm>

namespace chatgame {

namespace {
constexpr const char* kPhotos = "Photos";
constexpr const char* kNewPhotos = "NewPhotos";
constexpr const char* kStoryCompleted = "StoryCompleted";  // the level count when the last level was won

// (position + 1) / count of the first entry equal to `level`, or nullopt when absent.
std::optional<float> levelShare(const std::vector<int>& levels, int level) {
  auto it = std::find(levels.begin(), levels.end(), level);
  if (it == levels.end()) return std::nullopt;
  return float(it - levels.begin() + 1) / float(levels.size());
}
}  // namespace

std::pair<bool, int> GameManager::TryUnlockFriendByLevel() {
  int progress = CurrentProgress();
  for (const FriendData& f : DataManager::Instance()->friendDatas) {
    if (f.unlockType != FriendUnlockType::ByLevel || f.conditionValue != progress || f.progress >= 0) continue;
    int id = f.id;  // UnlockFriendByID writes through the list: keep the id, not the record
    IsNewFriendJustUnlocked = true;
    UnlockFriendByID(id);
    return {true, id};
  }
  return {false, 0};
}

bool GameManager::TrySpendCharmToUnlockFriendByID(int id) {
  const FriendData* f = DataManager::Instance()->GetFriendDataByID(id);
  if (!f) {
    engine::log::Error("TrySpendCharmToUnlockFriendByID: there is no friend with id {}", id);
    return false;
  }
  int price = f->conditionValue;
  if (Charm() < price) return false;
  engine::SettingsBatch together;  // the friend and the price are saved together
  SpendCoin(price);
  UnlockFriendByID(id);
  return true;
}

void GameManager::UnlockFriendByID(int id) {
  DataManager* data = DataManager::Instance();
  if (!data->GetFriendDataByID(id)) {
    engine::log::Error("UnlockFriendByID: there is no friend with id {}", id);
    return;
  }
  data->SetFriendProgress(id, 0);
  auto unlocked = std::count_if(data->friendDatas.begin(), data->friendDatas.end(),
                                [](const FriendData& f) { return f.progress >= 0; });
  SendAnalyticsEvent("friend_unlock", {{"friend", std::to_string(unlocked)}});
}

std::vector<int> GameManager::TryUnlockFriendsByCollection() {
  std::vector<int> unlocked;
  int owned = int(Utils::GetList<int>("Wallpapers").size() + Utils::GetList<int>("Avatars").size());
  std::vector<int> waiting;
  for (const FriendData& f : DataManager::Instance()->friendDatas)
    if (f.unlockType == FriendUnlockType::ByAvatarOrWallpaper && f.progress < 0 && f.conditionValue <= owned)
      waiting.push_back(f.id);  // ids only: UnlockFriendByID writes through the list
  for (int id : waiting) {
    engine::log::Info("Friend {} unlocked by {} avatars and wallpapers", id, owned);
    IsNewFriendJustUnlocked = true;
    UnlockFriendByID(id);
    unlocked.push_back(id);
  }
  return unlocked;
}

bool GameManager::TryUnlockNewPhoto(const std::string& name) {
  return stored_list::AddOnceSettingAside(kPhotos, name) == stored_list::AddResult::Added;
}

void GameManager::UnlockNewLevel() {
  SetCurrentProgress(SaturatingAdd(CurrentProgress(), 1));
  int levels = DataManager::Instance()->LevelCount();
  if (levels < CurrentProgress()) {
    // Never below 1: a progress of 0 would count as a first run and reset the charm.
    SetCurrentProgress(std::max(levels, 1));
    engine::log::Error("Max level value reached in this version");
    if (levels > 0) {
      if (!IsStoryCompleted()) engine::log::Info("#W# Story completed: all {} levels won", levels);
      engine::Settings().SetInt(kStoryCompleted, levels);
      IsStoryJustCompleted = true;
    }
  }
}

bool GameManager::IsStoryCompleted() const {
  int levels = DataManager::Instance()->LevelCount();
  return levels > 0 && engine::Settings().GetInt(kStoryCompleted) >= levels;
}

bool GameManager::TryUnlockNewLevel() {
  if (!m_CurrentLevelData || m_CurrentLevelData->level != CurrentProgress()) return false;
  UnlockNewLevel();
  return true;
}

std::string GameManager::GetAnalyticLevelKey() {
  GameManager* self = Instance();
  const LevelData* level = self->CurrentLevelData();
  if (!level) return {};
  if (!level->isFriendLevel) return std::to_string(level->level);
  return "100" + std::to_string(level->friendId) + std::to_string(DataManager::Instance()->GetFriendProgress(level->friendId));
}

WinRulesResult GameManager::ApplyWinRules() {
  // Progress and every reward of the win reach the store together: a kill part-way must
  // not keep the progress and lose a photo that a replay would never award again.
  engine::SettingsBatch together;
  WinRulesResult result = RunWinRules();
  levelOutcome.gameSuccessData = result.gameSuccessData;
  return result;
}

WinRulesResult GameManager::RunWinRules() {
  WinRulesResult result;
  if (!m_CurrentLevelData) {
    engine::log::Error("Win rules applied with no level being played; nothing is earned");
    return result;
  }
  const LevelData level = *m_CurrentLevelData;
  DataManager* data = DataManager::Instance();

  // 1. A friend chat moves the friend's series on.
  if (level.isFriendLevel)
    data->SetFriendProgress(level.friendId, SaturatingAdd(data->GetFriendProgress(level.friendId), 1));
  // 2. Only the newest map level earns anything more.
  if (!IsPlayingLastLevel()) return result;
  // Steps 3 to 5 see the number of the level just won.
  int won = CurrentProgress();

  // 3. Level-earned wallpapers.
  for (const WallpaperData& w : data->wallpaperDatas) {
    if (w.wallpaperType != WallpaperType::UnlockByLevel) continue;
    std::optional<float> share = levelShare(w.levels, won);
    if (!share) continue;
    result.gameSuccessData = GameSuccessData{w.ID, UnlockingItemType::Wallpaper, *share, {}};
    if (*share >= 1.0f) UnlockWallpaper(w.ID);
  }
  // 4. Level-earned avatars.
  for (const AvatarData& a : data->avatarDatas) {
    if (a.unlockType != AvatarUnlockType::ByLevels) continue;
    std::optional<float> share = levelShare(a.levels, won);
    if (!share) continue;
    result.gameSuccessData = GameSuccessData{a.ID, UnlockingItemType::Avatar, *share, {}};
    if (*share >= 1.0f) UnlockAvatar(a.ID);
  }
  // 5. A friend waiting for this level.
  if (auto [unlocked, friendId] = TryUnlockFriendByLevel(); unlocked) {
    const FriendData* f = data->GetFriendDataByID(friendId);
    result.gameSuccessData = GameSuccessData{friendId, UnlockingItemType::Friend, 0, f ? f->name : std::string()};
  }
  // 6.
  UnlockNewLevel();
  // 7. The level's group photo, once.
  std::string photo = data->GetPhotoNameByLevelNumber(level.level);
  if (!photo.empty() && TryUnlockNewPhoto(photo)) {
    result.gameSuccessData = GameSuccessData{0, UnlockingItemType::Photo, 0, photo};
    stored_list::AddOnceSettingAside(kNewPhotos, photo);
  }
  result.newestLevelWon = true;
  return result;
}

}  // namespace chatgame
