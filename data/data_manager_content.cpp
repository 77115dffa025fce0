/*
 * Turns the DataManager template's JSON into a DataManagerContent. ReadDataManagerContent loads
 * and parses the text, reports unknown fields, then fills the table files, the level graphs and
 * the record lists in turn. Reader looks up top-level fields, while a RecordReader reads one
 * record and tells through ok() whether it may be kept. Problems go to the caller's sink and
 * reading goes on, except that an unreadable template or a root that is not an object ends it with
 * empty content.
 */
#include "data/data_manager_content.h"

#include "data/content_json.h"
#include "data/content_tables.h"
#include "data/state_graph_loader.h"

#include <fmt/format.h>

namespace chatgame {

using nlohmann::json;

namespace {

// Listed in the order of FriendUnlockType, ByCharm = 0 to ByAvatarOrWallpaper = 4; keep the two in
// step.
constexpr std::array<const char*, 5> kFriendUnlockTypes{"ByCharm", "ByLevel", "ByVideo", "BySignIn", "ByAvatarOrWallpaper"};
constexpr std::array<const char*, 3> kAvatarUnlockTypes{"ByCharm", "ByVideo", "ByLevels"};
constexpr std::array<const char*, 4> kWallpaperTypes{"UnlockByLevel", "UnlockByVideo", "UnlockBySignIn", "UnlockByCharm"};
constexpr std::array<const char*, 3> kDailyRewardTypes{"CharmValue", "Friend", "Wallpaper"};

struct Reader {
  std::string file;
  // Both references are borrowed, so a Reader must not outlive the parsed JSON or the sink.
  const json& root;
  const ContentIssueSink& sink;

  // The records of a list field, each with its "field[i]" location.
  template <class F>
  void EachRecord(const char* key, F&& read) {
    auto it = root.find(key);
    // An absent or null list simply has no records and is not reported; a value of another type
    // is.
    if (it == root.end() || it->is_null()) return;
    if (!it->is_array()) {
      sink({file, key, "must be a list; it is empty"});
      return;
    }
    for (size_t i = 0; i < it->size(); ++i) {
      RecordReader record((*it)[i], file, fmt::format("{}[{}]", key, i), sink);
      read(record);
    }
  }

  // Absent, non-string and empty values are reported alike and give an empty path, which Table
  // takes as nothing to load.
  std::string Path(const char* key) {
    auto it = root.find(key);
    if (it == root.end() || !it->is_string() || it->get_ref<const std::string&>().empty()) {
      sink({file, key, "must name a resource file"});
      return {};
    }
    return it->get<std::string>();
  }

  TextAsset Table(const char* key) {
    std::string path = Path(key);
    if (path.empty()) return {};
    return ReadTextAsset(path, sink);
  }
};

FriendData readFriend(RecordReader& r, const ContentIssueSink& sink) {
  FriendData f;
  r.CheckKeys({"id", "progress", "enable", "unlockType", "conditionValue", "name", "desc", "levelFiles"});
  r.Int("id", f.id, true);
  r.Int("progress", f.progress);
  r.Bool("enable", f.enable);
  r.Enum("unlockType", kFriendUnlockTypes, f.unlockType, true);
  r.Int("conditionValue", f.conditionValue);
  r.Text("name", f.name, true);
  r.Text("desc", f.desc);
  // The caller drops a record that is not ok, so its graphs are not loaded for nothing.
  if (!r.ok()) return f;
  std::vector<std::string> paths;
  r.TextList("levelFiles", paths);
  for (const std::string& path : paths) {
    auto graph = ReadGraphFile(path, sink);
    // The empty graph holds the place: if the second of three paths fails, the third is still
    // entry 2, chat 3.
    if (!graph) {
      graph = std::make_shared<StateGraph>();
      graph->SetName(AssetNameOf(path));
      graph->file = ResourceFileLabel(path);
    }
    f.levelFiles.push_back(std::move(graph));
  }
  return f;
}

}  // namespace

DataManagerContent ReadDataManagerContent(std::string_view templatePath, const ContentIssueSink& sink) {
  DataManagerContent content;
  TextAsset asset = ReadTextAsset(templatePath, sink);
  if (!asset.loaded) return content;
  std::string file = ResourceFileLabel(templatePath);
  // With exceptions off, malformed text gives a discarded value instead of a throw, and the next
  // check catches it.
  json root = json::parse(asset.text, nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    sink({file, "", "not a JSON object; the content is empty"});
    return content;
  }
  static const std::set<std::string> known{"mainDataFile", "testDataFile", "levelDataFile", "levelFiles", "friendDatas",
                                           "avatarDatas", "wallpaperDatas", "dailyRewardDatas"};
  for (auto& [key, value] : root.items())
    if (!known.count(key)) sink({file, key, "unknown field (ignored)"});

  Reader reader{file, root, sink};
  content.mainDataFile = reader.Table("mainDataFile");
  content.testDataFile = reader.Table("testDataFile");
  content.levelDataFile = reader.Table("levelDataFile");

  // Read without EachRecord because the entries are plain paths, not records. A null here is
  // reported, unlike there.
  if (auto it = root.find("levelFiles"); it != root.end()) {
    if (!it->is_array()) sink({file, "levelFiles", "must be a list of resource paths"});
    else
      for (size_t i = 0; i < it->size(); ++i) {
        const json& path = (*it)[i];
        if (!path.is_string()) {
          sink({file, fmt::format("levelFiles[{}]", i), "is not a resource path; it is skipped"});
          continue;
        }
        // A failed graph leaves no gap: from paths a, b, c with b unreadable, c becomes entry 1.
        if (auto graph = ReadGraphFile(path.get<std::string>(), sink)) content.levelFiles.push_back(std::move(graph));
      }
  }

  reader.EachRecord("friendDatas", [&](RecordReader& r) {
    FriendData f = readFriend(r, sink);
    // readFriend also returns partly filled records, so ok() decides here.
    if (r.ok()) content.friendDatas.push_back(std::move(f));
  });
  reader.EachRecord("avatarDatas", [&](RecordReader& r) {
    AvatarData a;
    r.CheckKeys({"ID", "name", "unlockType", "amount", "levels"});
    r.Int("ID", a.ID, true);
    r.Text("name", a.name);
    r.Enum("unlockType", kAvatarUnlockTypes, a.unlockType, true);
    r.Int("amount", a.amount);
    r.IntList("levels", a.levels);
    if (r.ok()) content.avatarDatas.push_back(std::move(a));
  });
  reader.EachRecord("wallpaperDatas", [&](RecordReader& r) {
    WallpaperData w;
    r.CheckKeys({"ID", "name", "wallpaperType", "amount", "levels"});
    r.Int("ID", w.ID, true);
    r.Text("name", w.name);
    r.Enum("wallpaperType", kWallpaperTypes, w.wallpaperType, true);
    r.Int("amount", w.amount);
    r.IntList("levels", w.levels);
    if (r.ok()) content.wallpaperDatas.push_back(std::move(w));
  });
  // Kept records are appended in file order, which sets the day each one stands for.
  reader.EachRecord("dailyRewardDatas", [&](RecordReader& r) {
    DailyRewardData d;
    r.CheckKeys({"type", "amount"});
    r.Enum("type", kDailyRewardTypes, d.type, true);
    r.Int("amount", d.amount);
    if (r.ok()) content.dailyRewardDatas.push_back(d);
  });
  return content;
}

}  // namespace chatgame
