// A booted engine with an in-memory store and a small content tree of our own in a
// temporary assets root: eight story levels (1001…1008), three friends, a few wallpapers
// and avatars, seven check-in days. Tests change the JSON documents first, then call
// Data() / Manager(), which write the files and build the managers from them.
#pragma once

#include "app/floor_links.h"
#include "data/data_manager.h"
#include "data/game_manager.h"
#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/platform/platform.h"
#include "engine/storage/settings_store.h"
#include "sdk/pelagor_desktop_backend.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/temp_dir.h"
#include "widgets/transition_canvas.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace testing_support {

// The JSON members are a draft that SetUp fills and a test may edit until its first Data() or
// Manager() call. That call writes the files and builds the managers; later edits to the draft
// reach neither.
class ContentFixture : public EngineFixture {
 protected:
  using json = nlohmann::json;

  void SetUp() override {
    EngineFixture::SetUp();
    engine::SetSettings(engine::SettingsStore::OpenInMemory());
    // The assets root and the data path are process-wide, so the old values are kept and put back
    // in TearDown; otherwise the next test would go on using this test's folders.
    m_PreviousRoot = engine::assets::Root();
    engine::assets::SetRoot(m_Root.path());
    m_PreviousDataPath = engine::platform::PersistentDataPath();
    engine::platform::SetPersistentDataPath(m_Data.path());  // analytics.jsonl lands here
    chatgame::RegisterDataPrefabs();
    engine::prefabs::Register("Prefabs/TransitionCanvas", chatgame::TransitionCanvas::BuildTemplate);
    chatgame::LinkFloors();  // launches fade, as in the game
    // Scenes 2 to 10 are registered with empty builders, so a launch can load them by index
    // without building a real screen.
    for (int scene = 2; scene <= 10; ++scene)
      engine::SceneManager::Register(scene, "Scene" + std::to_string(scene), [](engine::Scene&) {});
    // Info lines go to info, the other levels to problems. The lambda holds this, so the listener
    // must be gone before the fixture is.
    m_Listener = engine::log::AddListener([this](engine::LogLevel level, std::string_view line) {
      (level == engine::LogLevel::Info ? info : problems).emplace_back(line);
    });

    // For n = 3 this makes map number 3 with the numeric ID 1003, a main record with the string id
    // "1003", and the graph Levels/Level_1003. The first push_back turns the still absent
    // levelFiles into an array.
    for (int n = 1; n <= 8; ++n) {
      levelTable.push_back({{"Number", n}, {"ID", 1000 + n}, {"Photo", ""}});
      mainTable.push_back({{"id", std::to_string(1000 + n)}, {"npc", "陆川"}, {"myName", "小满"}});
      graphs["Levels/Level_" + std::to_string(1000 + n)] = kSimpleGraph;
      dataManager["levelFiles"].push_back("Levels/Level_" + std::to_string(1000 + n));
    }
    AddFriend(1, "小雨", "ByLevel", 3, 2);
    AddFriend(2, "王奶奶", "BySignIn", 0, 2);
    AddFriend(3, "小宇", "ByCharm", 150, 1);
    dataManager["wallpaperDatas"] = json::array({{{"ID", 0}, {"wallpaperType", "UnlockByLevel"}, {"levels", json::array()}},
                                                 {{"ID", 12}, {"wallpaperType", "UnlockBySignIn"}}});
    dataManager["avatarDatas"] = json::array({{{"ID", 0}, {"unlockType", "ByCharm"}}});
    for (const char* type : {"CharmValue", "Friend", "CharmValue", "CharmValue", "Wallpaper", "CharmValue", "CharmValue"})
      dataManager["dailyRewardDatas"].push_back({{"type", type}, {"amount", 20}});
    testTable = json::array({{{"ID", "test1"}, {"标题", "你是哪种小动物？"}}, {{"ID", 2}, {"标题", "恋爱性格"}}});
  }

  void TearDown() override {
    // The listener goes first, while the vectors it fills still exist, and the base class tears
    // down with the store and both folders still in place. After that the paths are restored and
    // the settings dropped.
    engine::log::RemoveListener(m_Listener);
    EngineFixture::TearDown();
    engine::assets::SetRoot(m_PreviousRoot);
    engine::platform::SetPersistentDataPath(m_PreviousDataPath);
    engine::SetSettings(nullptr);
  }

  // Adds the friend together with its graphs and main records, so the three stay in step. For 小雨
  // with 2 chats the graph paths end in 小雨_1 and 小雨_2, with an underscore, while the record ids
  // are 小雨1 and 小雨2.
  void AddFriend(int id, const std::string& name, const std::string& type, int condition, int chats) {
    json f{{"id", id}, {"progress", -1}, {"unlockType", type}, {"conditionValue", condition}, {"name", name}};
    f["levelFiles"] = json::array();
    for (int n = 1; n <= chats; ++n) {
      std::string path = "Levels/Friends/" + name + "_" + std::to_string(n);
      graphs[path] = kSimpleGraph;
      f["levelFiles"].push_back(path);
      mainTable.push_back({{"id", name + std::to_string(n)}, {"npc", name}, {"myName", ""}});
    }
    dataManager["friendDatas"].push_back(f);
  }

  void WriteFile(const std::string& relative, const std::string& text) {
    std::filesystem::path file = m_Root.path() / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
  }

  void WriteContent() {
    // Works on a copy, so the three table paths do not end up in the test's draft. Paths inside
    // the documents leave out Resources/ and .json, which are added when the files are written.
    json doc = dataManager;
    doc["mainDataFile"] = "Data/main_data";
    doc["testDataFile"] = "Data/test_data";
    doc["levelDataFile"] = "Data/level_data";
    WriteFile("Resources/Prefabs/DataManager.json", doc.dump());
    WriteFile("Resources/Data/main_data.json", mainTable.dump());
    WriteFile("Resources/Data/level_data.json", levelTable.dump());
    WriteFile("Resources/Data/test_data.json", testTable.dump());
    for (auto& [path, text] : graphs) WriteFile("Resources/" + path + ".json", text);
  }

  chatgame::DataManager* Data() {
    // The files are written only while no DataManager is registered; once one exists, it is handed
    // back without touching the disk.
    if (!chatgame::DataManager::RegisteredInstance()) WriteContent();
    return chatgame::DataManager::Instance();
  }
  chatgame::GameManager* Manager() {
    // Comes first so that the content files and the DataManager exist before the GameManager is
    // asked for.
    Data();
    return chatgame::GameManager::Instance();
  }

  bool Logged(const std::vector<std::string>& lines, std::string_view text) const {
    for (auto& line : lines)
      if (line.find(text) != std::string::npos) return true;
    return false;
  }
  int CountLogged(const std::vector<std::string>& lines, std::string_view text) const {
    int n = 0;
    // Counts matching lines, not matches: a line that holds the text twice adds one.
    for (auto& line : lines) n += line.find(text) != std::string::npos;
    return n;
  }
  // The analytics events with attributes recorded since the last ClearEvents(), as
  // "id {attributes}" (the desktop SDK backend keeps them in analytics.jsonl).
  std::vector<std::string> Events() const {
    std::vector<std::string> out;
    std::ifstream in(m_Data.path() / chatgame::PelagorDesktopBackend::kAnalyticsFileName);
    for (std::string line; std::getline(in, line);) {
      // Parses without exceptions: a broken line becomes a discarded value, which is not an object
      // and is skipped. A file that does not exist yet yields no lines.
      json record = json::parse(line, nullptr, false);
      if (record.is_object() && record["call"] == "eventMap")
        out.push_back(record["args"][0].get<std::string>() + " " + record["args"][1].get<std::string>());
    }
    return std::vector<std::string>(out.begin() + std::min(out.size(), m_EventsSeen), out.end());
  }
  // The file is kept and just the mark moves. Events() returns the unseen events, so 3 seen plus 2
  // new makes 5.
  void ClearEvents() { m_EventsSeen = m_EventsSeen + Events().size(); }

  engine::SettingsStore& store() { return engine::Settings(); }

  static constexpr const char* kSimpleGraph =
      R"({"nodes":[{"id":"n1","bubbleType":"消息","content":"在吗？","exit":["n2"]},{"id":"n2","bubbleType":"结算"}]})";

  json dataManager = json::object();
  json levelTable = json::array();
  json mainTable = json::array();
  json testTable = json::array();
  std::map<std::string, std::string> graphs;
  std::vector<std::string> info;
  std::vector<std::string> problems;  // warnings and errors

 private:
  // Two separate folders, so the analytics file does not land among the content.
  TempDir m_Root;
  TempDir m_Data;
  std::filesystem::path m_PreviousRoot;
  std::filesystem::path m_PreviousDataPath;
  size_t m_EventsSeen = 0;
  int m_Listener = 0;
};

}  // namespace testing_support
