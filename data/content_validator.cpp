// The validator's whole-content checks: the template, the tables, levels, friends, the
// collections, check-in rewards, sprites and sounds.
#include "data/content_validator.h"

#include "data/content_json.h"
#include "data/content_tables.h"
#include "data/data_manager_content.h"
#include "data/level_id.h"
#include "engine/assets/assets.h"

#include <fmt/format.h>

#include <map>
#include <set>

namespace chatgame {

namespace {

using nlohmann::json;

constexpr const char* kTemplate = "Prefabs/DataManager";
constexpr int kFirstMiniGameScene = 6;
constexpr int kLastMiniGameScene = 10;
constexpr int kCheckInFriendId = 2;
constexpr int kCheckInWallpaperId = 12;
constexpr int kCheckInDays = 7;
// Charm paid or asked for at once: far below where a counter would overflow.
constexpr int kMaxCharmAmount = 100000;

// Every sound the code asks the audio manager for by name.
constexpr const char* kSoundNames[] = {
    "背景音乐", "VacationDay", "小游戏背景音乐", "SlotMachineLoop", "Button", "发消息", "收信息", "Cheers", "成功-2",
    "失败音效", "Warm_Interface_Sound", "扣除魅力值音效", "Jelly_destroy", "见缝插针-插入音效",
    "见缝插针和充电游戏-失败音效", "擦除游戏-擦除音效", "收集球球-单个小球碰撞触发音效", "老虎机拉杆", "结束三连响"};

// Missing fields and null read as "", integers as decimal text, so an id can be compared as text
// whether it was written as 12 or "12".
std::string field(const json& record, const char* key) {
  auto it = record.find(key);
  return it == record.end() ? std::string() : TextOf(*it);
}

// Restores the assets root the process had once the check is over.
class RootScope {
 public:
  // m_Previous is initialised before the body runs, so it catches the old root before SetRoot
  // replaces it.
  explicit RootScope(const std::filesystem::path& root) : m_Previous(engine::assets::Root()) { engine::assets::SetRoot(root); }
  ~RootScope() { engine::assets::SetRoot(m_Previous); }

 private:
  std::filesystem::path m_Previous;
};

// Runs the cross-checks between pieces of content that have already been read. It holds
// references, so everything passed in must outlive it. The file labels are built from content,
// which therefore has to stay declared above them, and are looked up under the current assets
// root. The check methods do not use each other's results: they send what they find to sink and go
// on, so one run collects the problems of all groups.
struct Checker {
  const DataManagerContent& content;
  const json& mainTable;
  const json& levelTable;
  const json& testTable;
  const ShippedAssets& assets;
  const ContentIssueSink& sink;
  std::string templateFile = ResourceFileLabel(kTemplate);
  std::string mainFile = ResourceFileLabel(content.mainDataFile.name);
  std::string levelFile = ResourceFileLabel(content.levelDataFile.name);
  std::string testFile = ResourceFileLabel(content.testDataFile.name);

  void Report(const std::string& file, const std::string& where, std::string message) const {
    sink({file, where, std::move(message)});
  }

  bool HasMainRecord(const std::string& id) const {
    for (const json& record : mainTable)
      if (field(record, "id") == id) return true;
    return false;
  }

  // Returns the earliest match in levelFiles: id 12 finds "level_12" through its first digit run.
  // A name without a number gives nullopt, which never equals an id.
  const StateGraph* StoryGraph(int id) const {
    for (auto& graph : content.levelFiles)
      if (FirstNumberIn(graph->name()) == id) return graph.get();
    return nullptr;
  }

  void Sprite(const std::string& file, const std::string& where, const std::string& name, const char* what) const {
    if (!assets.HasSprite(name)) Report(file, where, fmt::format("{} sprite '{}' is not in the sprite sheets", what, name));
  }

  void Graphs() const {
    // Level id to the name of the first graph that has it; emplace leaves that entry alone when
    // the id comes again.
    std::map<int, std::string> storyNumbers;
    for (auto& graph : content.levelFiles) {
      CheckGraph(*graph, assets, sink);
      std::optional<int> number = FirstNumberIn(graph->name());
      if (!number) {
        Report(graph->file, "", "the file name has no level id (its first digit run)");
      } else if (auto [it, fresh] = storyNumbers.emplace(*number, graph->name()); !fresh) {
        Report(graph->file, "", fmt::format("level id {} is taken by '{}' earlier in levelFiles; this graph is never played",
                                            *number, it->second));
      }
    }
  }

  void Levels() const {
    std::map<std::string, int> photos;
    std::set<int> usedGraphs;
    for (size_t i = 0; i < levelTable.size(); ++i) {
      const json& record = levelTable[i];
      std::string where = fmt::format("[{}]", i);
      // ParseLevelTable dropped records whose Number or ID has no integer reading, so neither
      // dereference here meets an empty optional.
      int number = *IntOf(record["Number"]);
      // Map levels count from 1: the record at index 0 must have Number 1, the one at index 4
      // Number 5.
      if (number != int(i) + 1)
        Report(levelFile, where, fmt::format("\"Number\" is {}, but this is level {} of the map", number, i + 1));
      int id = *IntOf(record["ID"]);
      std::string idText = std::to_string(id);
      if (IsMiniGameId(idText)) {
        std::optional<MiniGameLevelId> miniGame = ParseMiniGameId(idText);
        // The length is checked on top of the parsing: "200" with two digits each for scene and
        // level makes 3 + 2 + 2 = 7 characters, as in "2000603" for scene 6, level 3.
        if (!miniGame || idText.size() != 7)
          Report(levelFile, where, fmt::format("mini-game id {} is not \"200\" + two-digit scene + two-digit level", idText));
        else if (miniGame->scene < kFirstMiniGameScene || miniGame->scene > kLastMiniGameScene)
          Report(levelFile, where, fmt::format("mini-game id {} names scene {}, which is not a mini-game scene ({}-{})", idText,
                                               miniGame->scene, kFirstMiniGameScene, kLastMiniGameScene));
      } else {
        // Only story levels need a graph and a main record; a mini-game level gets just the id
        // checks above.
        if (!StoryGraph(id)) Report(levelFile, where, fmt::format("story level {} has no graph in levelFiles", idText));
        else usedGraphs.insert(id);
        if (!HasMainRecord(idText)) Report(levelFile, where, fmt::format("story level {} has no record in {}", idText, mainFile));
      }
      // Empty means the level earns no photo; ParseLevelTable has already turned a missing or
      // mistyped one into "".
      std::string photo = field(record, "Photo");
      if (!photo.empty()) {
        Sprite(levelFile, where, "合影解锁-" + photo, "group photo");
        if (auto [it, fresh] = photos.emplace(photo, number); !fresh)
          Report(levelFile, where, fmt::format("photo '{}' is already earned by level {}", photo, it->second));
      }
    }
    // Needs usedGraphs filled by the loop above. Graphs without a number are passed over, since
    // Graphs() reports them.
    for (auto& graph : content.levelFiles) {
      std::optional<int> number = FirstNumberIn(graph->name());
      if (number && !usedGraphs.count(*number)) Report(graph->file, "", "no level of the level table plays this graph");
    }
  }

  void Friends() const {
    std::set<int> ids;
    // Chat ids are built from the name, so two friends with one name would lead to the same main
    // records.
    std::set<std::string> names;
    for (size_t i = 0; i < content.friendDatas.size(); ++i) {
      const FriendData& f = content.friendDatas[i];
      std::string where = fmt::format("friendDatas[{}]", i);
      if (!ids.insert(f.id).second) Report(templateFile, where, fmt::format("friend id {} is used twice", f.id));
      if (!names.insert(f.name).second) Report(templateFile, where, fmt::format("friend name '{}' is used twice", f.name));
      Sprite(templateFile, where, f.name, "friend picture");
      if (f.levelFiles.empty()) Report(templateFile, where, "the friend has no chats (levelFiles)");
      // With 3 chats, -1 to 3 is accepted. The cast keeps the comparison signed: against an
      // unsigned size, -1 would become a huge number and be reported.
      if (f.progress < -1 || f.progress > int(f.levelFiles.size()))
        Report(templateFile, where, fmt::format("authored progress {} is outside -1..{}", f.progress, f.levelFiles.size()));
      if (f.unlockType == FriendUnlockType::ByCharm && (f.conditionValue < 1 || f.conditionValue > kMaxCharmAmount))
        Report(templateFile, where, fmt::format("a price of {} charm is outside 1..{}", f.conditionValue, kMaxCharmAmount));
      // Level numbers count from 1, so the table's size is the last valid one.
      if (f.unlockType == FriendUnlockType::ByLevel && (f.conditionValue < 1 || f.conditionValue > int(levelTable.size())))
        Report(templateFile, where, fmt::format("unlocked by level {}, which is not on the map", f.conditionValue));
      // Both collections count together: 10 avatars and 13 wallpapers allow a condition of up to
      // 23.
      int items = int(content.avatarDatas.size() + content.wallpaperDatas.size());
      if (f.unlockType == FriendUnlockType::ByAvatarOrWallpaper && f.conditionValue > items)
        Report(templateFile, where,
               fmt::format("asks for {} avatars and wallpapers, but there are only {}", f.conditionValue, items));
      for (size_t n = 0; n < f.levelFiles.size(); ++n) {
        // Chats are numbered from 1: the first chat of a friend named "Ann" needs the main record
        // "Ann1".
        std::string chatId = f.name + std::to_string(n + 1);
        if (!HasMainRecord(chatId)) Report(templateFile, where, fmt::format("chat '{}' has no record in {}", chatId, mainFile));
        CheckGraph(*f.levelFiles[n], assets, sink);
      }
    }
    if (!ids.count(kCheckInFriendId))
      Report(templateFile, "friendDatas", fmt::format("friend {} (the check-in's friend reward) does not exist", kCheckInFriendId));
  }

  void MainRecords() const {
    for (size_t i = 0; i < mainTable.size(); ++i) {
      const json& record = mainTable[i];
      std::string where = fmt::format("[{}] {}", i, field(record, "id"));
      std::string npc = field(record, "npc");
      if (npc.empty()) Report(mainFile, where, "the chat has no \"npc\"");
      else Sprite(mainFile, where, npc, "NPC portrait");
      // myName is optional and needs a sprite only when given, while an empty npc is itself a
      // problem.
      if (std::string me = field(record, "myName"); !me.empty()) Sprite(mainFile, where, me, "player portrait");
    }
  }

  template <class Item, class IsByLevel>
  void Collection(const char* list, const std::vector<Item>& items, const char* picturePattern, IsByLevel isByLevel) const {
    // One routine serves both collections: Item needs an ID and levels, and isByLevel tells
    // whether its levels matter.
    std::set<int> ids;
    for (size_t i = 0; i < items.size(); ++i) {
      const Item& item = items[i];
      std::string where = fmt::format("{}[{}]", list, i);
      if (!ids.insert(item.ID).second) Report(templateFile, where, fmt::format("ID {} is used twice", item.ID));
      // The pattern is a run-time argument, so fmt needs runtime() to accept it. ID 3 with
      // "Wallpapers/w{}.jpg" gives "Wallpapers/w3.jpg".
      std::string picture = fmt::format(fmt::runtime(picturePattern), item.ID);
      if (!assets.HasStreamingFile(picture))
        Report(templateFile, where, fmt::format("picture 'StreamingAssets/{}' does not exist", picture));
      else if (std::string why = assets.PictureProblem(picture); !why.empty())
        Report(templateFile, where, fmt::format("picture 'StreamingAssets/{}' {}", picture, why));
      if (!isByLevel(item)) continue;
      // Kept per item, so two items may name the same level but one item may not name it twice.
      std::set<int> seen;
      for (int level : item.levels) {
        if (level < 1 || level > int(levelTable.size()))
          Report(templateFile, where, fmt::format("earned on level {}, which is not on the map", level));
        if (!seen.insert(level).second) Report(templateFile, where, fmt::format("level {} is listed twice", level));
      }
    }
  }

  void Collections() const {
    Collection("wallpaperDatas", content.wallpaperDatas, "Wallpapers/w{}.jpg",
               [](const WallpaperData& w) { return w.wallpaperType == WallpaperType::UnlockByLevel; });
    Collection("avatarDatas", content.avatarDatas, "Avatars/{}.png",
               [](const AvatarData& a) { return a.unlockType == AvatarUnlockType::ByLevels; });
    std::set<int> wallpapers, avatars;
    for (auto& w : content.wallpaperDatas) wallpapers.insert(w.ID);
    for (auto& a : content.avatarDatas) avatars.insert(a.ID);
    // Includes the constant itself: ids 0 to 12 make 13 wallpapers, each reported by itself if
    // missing.
    for (int id = 0; id <= kCheckInWallpaperId; ++id)
      if (!wallpapers.count(id)) Report(templateFile, "wallpaperDatas", fmt::format("wallpaper {} does not exist", id));
    if (!avatars.count(0)) Report(templateFile, "avatarDatas", "avatar 0 (every player's first avatar) does not exist");
    for (size_t i = 0; i < content.dailyRewardDatas.size(); ++i) {
      const DailyRewardData& reward = content.dailyRewardDatas[i];
      if (reward.type == DailyRewardType::CharmValue && (reward.amount < 1 || reward.amount > kMaxCharmAmount))
        Report(templateFile, fmt::format("dailyRewardDatas[{}]", i),
               fmt::format("a charm reward of {} is outside 1..{}", reward.amount, kMaxCharmAmount));
    }
    if (content.dailyRewardDatas.size() != size_t(kCheckInDays))
      Report(templateFile, "dailyRewardDatas",
             fmt::format("the check-in needs {} days of rewards, not {}", kCheckInDays, content.dailyRewardDatas.size()));
  }

  void Tests() const { CheckTests(testTable, testFile, assets, sink); }

  void Sounds() const {
    // The whole if/else chain is the loop's body. SoundProblem is asked only once the sound is
    // known to exist.
    for (const char* name : kSoundNames)
      if (!assets.HasSound(name)) Report("Resources/Audio", name, "sound file (.wav, .ogg or .mp3) does not exist");
      else if (std::string why = assets.SoundProblem(name); !why.empty()) Report("Resources/Audio", name, why);
  }
};

}  // namespace

ContentCheckReport CheckContent(const std::filesystem::path& assetsRoot) {
  // Must come before any reading, since resource lookups use the process-wide root; its destructor
  // puts the old one back even when an exception leaves the function.
  RootScope root(assetsRoot);
  ContentCheckReport report;
  // Writes into the local report, so it must not be kept beyond this call. The reading steps below
  // use it too, which puts their problems ahead of the checker's.
  ContentIssueSink sink = [&report](const ContentIssue& issue) { report.problems.push_back(issue); };

  DataManagerContent content = ReadDataManagerContent(kTemplate, sink);
  json mainTable = ParseMainTable(content.mainDataFile, sink);
  json levelTable = ParseLevelTable(content.levelDataFile, sink);
  json testTable = ParseTestTable(content.testDataFile, sink);
  ShippedAssets assets(assetsRoot, sink);

  // Only the references are given; the four file labels come from their default initialisers,
  // while the new root is in force.
  Checker checker{content, mainTable, levelTable, testTable, assets, sink};
  checker.Graphs();
  checker.Levels();
  checker.Friends();
  checker.MainRecords();
  checker.Collections();
  checker.Tests();
  checker.Sounds();

  report.graphs = int(content.levelFiles.size());
  // Friend chats count as graphs too: 20 story graphs and 3 friends with 4 chats each give 32.
  for (auto& f : content.friendDatas) report.graphs += int(f.levelFiles.size());
  // Counts the records that survived parsing, so a dropped one is not included.
  report.levels = int(levelTable.size());
  report.friends = int(content.friendDatas.size());
  return report;
}

}  // namespace chatgame
