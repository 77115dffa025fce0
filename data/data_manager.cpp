/*
 * Parses the authored tables once, lays the stored friend progress over the authored values, and
 * answers lookups from memory. Create does the setup and needs the content fields filled
 * beforehand; the template's factory and Awake both lead to it, and only the first call has an
 * effect. Friend progress lives in friendDatas, which the getters and setters change in place and
 * SaveFriendProgress writes to the settings store as one JSON text. The test table is the
 * exception: it is parsed again for each request and not kept.
 */
#include "data/data_manager.h"
#include "data/stored_friend_progress.h"

#include "data/content_json.h"
#include "data/content_tables.h"
#include "engine/core/log.h"
#include "engine/core/prefab.h"
#include "engine/storage/settings_store.h"

namespace chatgame {

using nlohmann::json;

namespace {
constexpr const char* kFriendDatasKey = "FriendDatas";

// Gives the value as text, or "" when the key is missing, so the lookups below compare strings
// whatever type the table used.
std::string field(const json& record, const char* key) {
  auto it = record.find(key);
  return it == record.end() ? std::string() : TextOf(*it);
}
}  // namespace

void RegisterDataPrefabs() {
  engine::prefabs::Register("Prefabs/DataManager", [](engine::Transform* parent) {
    auto* object = engine::GameObject::Create("DataManager", parent);
    auto* manager = object->AddComponent<DataManager>();
    // The cast assigns only the DataManagerContent part and leaves the component's own state
    // alone. It must come before Create, which parses these fields and does not run a second time.
    static_cast<DataManagerContent&>(*manager) = ReadDataManagerContent("Prefabs/DataManager", LogContentIssue);
    manager->Create();
    return object;
  });
}

void DataManager::Awake() {
  // When AwakeSingleton returns false, this instance loads nothing.
  if (!AwakeSingleton()) return;
  Create();
}

void DataManager::Create() {
  if (m_Created) return;
  m_Created = true;
  m_MainTable = ParseMainTable(mainDataFile, LogContentIssue);
  m_LevelTable = ParseLevelTable(levelDataFile, LogContentIssue);
  // Only logs: the graph stays in levelFiles, but GetLevelFileById finds graphs by this number and
  // so cannot return it.
  for (auto& graph : levelFiles)
    if (graph && !FirstNumberIn(graph->name()))
      engine::log::Error("Level graph '{}' has no level id in its name; it is never played", graph->name());
  // Must run before the stored progress is applied, which overwrites f.progress;
  // ResetFriendProgress has only this copy to go back to.
  for (const auto& f : friendDatas) m_AuthoredFriendProgress.emplace_back(f.id, f.progress);
  ApplyStoredFriendProgress();
}

void DataManager::ResetFriendProgress() {
  for (const auto& [id, progress] : m_AuthoredFriendProgress)
    if (FriendData* f = GetFriendDataByID(id)) f->progress = progress;
}

void DataManager::ApplyStoredFriendProgress() {
  auto& store = engine::Settings();
  // With nothing stored, as on a first run, the authored progress stays in force.
  if (!store.HasKey(kFriendDatasKey)) return;
  ApplyStoredFriendProgressText(friendDatas, store.GetString(kFriendDatasKey));
}

// The pointer leads into friendDatas itself, so writing through it changes the manager's own
// record.
FriendData* DataManager::GetFriendDataByID(int id) {
  for (auto& f : friendDatas)
    if (f.id == id) return &f;
  return nullptr;
}

// Compares with the plain decimal form: 7 matches a Number of "7" but not "07".
const json* DataManager::FindLevelByNumber(int levelNumber) const {
  std::string text = std::to_string(levelNumber);
  for (const json& record : m_LevelTable)
    if (field(record, "Number") == text) return &record;
  return nullptr;
}

std::string DataManager::GetPhotoNameByLevelNumber(int levelNumber) const {
  const json* record = FindLevelByNumber(levelNumber);
  if (!record) {
    engine::log::Error("Level number {} is not in the level table; it has no photo", levelNumber);
    return {};
  }
  return field(*record, "Photo");
}

int DataManager::GetLevelNumberThatUnlocksPhotoByPhotoName(std::string_view name) const {
  for (const json& record : m_LevelTable)
    if (field(record, "Photo") == name) return IntOf(record["Number"]).value_or(-1);
  engine::log::Error("No level unlocks the photo '{}'", name);
  return -1;
}

int DataManager::GetLevelIdByLevelNumber(int levelNumber) const {
  const json* record = FindLevelByNumber(levelNumber);
  if (!record) {
    engine::log::Error("Level number {} is not in the level table", levelNumber);
    return -1;
  }
  return IntOf((*record)["ID"]).value_or(-1);
}

std::shared_ptr<StateGraph> DataManager::GetLevelFileById(int id) const {
  // A graph without a number in its name yields an empty optional, which equals no id; null
  // entries are skipped.
  for (auto& graph : levelFiles)
    if (graph && FirstNumberIn(graph->name()) == id) return graph;
  return nullptr;
}

// Searches the main table, not the level table, and its key is "id" in lower case, where the level
// and test tables use "ID".
const json* DataManager::GetLevelDataByID(std::string_view id) const {
  for (const json& record : m_MainTable)
    if (field(record, "id") == id) return &record;
  engine::log::Error("Table id {} is null", id);
  return nullptr;
}

// Replaces the whole stored list, with only id and progress for each friend, such as
// [{"id":3,"progress":5}].
void DataManager::SaveFriendProgress() {
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const auto& f : friendDatas) list.push_back({{"id", f.id}, {"progress", f.progress}});
  engine::Settings().SetString(kFriendDatasKey, list.dump());
}

void DataManager::SetFriendProgress(int id, int progress) {
  FriendData* f = GetFriendDataByID(id);
  if (!f) {
    engine::log::Error("SetFriendProgress: there is no friend with id {}", id);
    return;
  }
  // The change is stored at once, unlike in ResetFriendProgress, which touches memory only.
  f->progress = progress;
  SaveFriendProgress();
}

int DataManager::GetFriendProgress(int id) {
  if (FriendData* f = GetFriendDataByID(id)) return f->progress;
  engine::log::Error("GetFriendProgress: there is no friend with id {}", id);
  return -1;
}

std::optional<json> DataManager::GetTestDataByID(std::string_view id) const {
  // The parsed table is a temporary that ends with the loop, so the row is moved out instead of
  // returned by pointer. An unknown id gives nullopt without a log line.
  for (json& record : ParseTestTable(testDataFile, LogContentIssue))
    if (field(record, "ID") == id) return std::move(record);
  return std::nullopt;
}

std::vector<json> DataManager::GetTestData() const {
  json table = ParseTestTable(testDataFile, LogContentIssue);
  return std::vector<json>(table.begin(), table.end());
}

}  // namespace chatgame
