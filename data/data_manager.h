// The one owner of the authored content: the main data, level and test tables, the story
// level graphs, the friend, avatar, wallpaper and daily-reward lists, and each friend's
// chat progress (stored under "FriendDatas"). Built from the template "Prefabs/DataManager"
// and kept for the whole run.
//
// Lookups are linear scans in table order and the first match wins. Numbers in tables
// are compared by their text form, so "7" and 7 are the same.
#pragma once

#include "base/prefab_singleton.h"
#include "data/data_manager_content.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace chatgame {

class DataManager : public PrefabSingleton<DataManager>, public DataManagerContent {
 public:
  static constexpr int k_BaseCharm = 10;  // the charm unit of a win
  static constexpr int k_LoseCharm = 20;  // taken when the player leaves the lose screen

  // The parsed tables (JSON arrays of objects).
  const nlohmann::json& MainTable() const { return m_MainTable; }
  const nlohmann::json& LevelTable() const { return m_LevelTable; }
  int LevelCount() const { return int(m_LevelTable.size()); }

  FriendData* GetFriendDataByID(int id);
  // "" when no level has that number.
  std::string GetPhotoNameByLevelNumber(int levelNumber) const;
  // -1 when no level unlocks that photo.
  int GetLevelNumberThatUnlocksPhotoByPhotoName(std::string_view name) const;
  // -1 when no level has that number.
  int GetLevelIdByLevelNumber(int levelNumber) const;
  std::shared_ptr<StateGraph> GetLevelFileById(int id) const;
  // Logs "Table id <id> is null" when absent.
  const nlohmann::json* GetLevelDataByID(std::string_view id) const;

  void SaveFriendProgress();
  // Unknown ids are logged and change nothing.
  void SetFriendProgress(int id, int progress);
  // -1 (locked) for an unknown id.
  int GetFriendProgress(int id);
  // Every friend back to the progress authored in the template (after the store was
  // cleared); nothing is stored until the next save.
  void ResetFriendProgress();

  // The test table is parsed afresh on every call.
  std::optional<nlohmann::json> GetTestDataByID(std::string_view id) const;
  std::vector<nlohmann::json> GetTestData() const;

  // The creation steps (tables, stored friend progress); the template's factory runs them
  // once its content is in place, and Awake runs them for an instance built by hand.
  void Create();

  void Awake() override;

 private:
  const nlohmann::json* FindLevelByNumber(int levelNumber) const;
  void ApplyStoredFriendProgress();

  bool m_Created = false;
  std::vector<std::pair<int, int>> m_AuthoredFriendProgress;  // (id, progress) as authored
  nlohmann::json m_MainTable = nlohmann::json::array();
  nlohmann::json m_LevelTable = nlohmann::json::array();
};

// Registers the template "Prefabs/DataManager": a DataManager filled from
// Resources/Prefabs/DataManager.json.
void RegisterDataPrefabs();

}  // namespace chatgame
