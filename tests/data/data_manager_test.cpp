/*
 * Checks how the level, chat, friend and test tables load, how lookups search them, and how much
 * survives when they are damaged. A test edits the fixture's JSON or the settings store first and
 * then calls Data(), because the edits must be in place when the manager loads. Bad records and
 * values are skipped or replaced, and a line saying where they sit lands in problems. To load
 * again, a test destroys the manager's object, steps, and asks for the manager once more.
 */
#include "tests/data/content_fixture.h"

namespace chatgame {
namespace {

class DataManagerTest : public testing_support::ContentFixture {};

// Number 2 occurs twice here. The lookup by number stops at the first record, giving 1002 and not
// 1999, while the photo lookup reaches the later record by its own photo name and still answers 2.
// The count of 9 includes the duplicate.
TEST_F(DataManagerTest, LevelLookupsScanInOrderAndCompareNumbersAsText) {
  levelTable[1]["Photo"] = "海边";
  levelTable[6] = {{"Number", "7"}, {"ID", "1007"}, {"Photo", "全家福"}};  // strings this time
  levelTable.push_back({{"Number", 2}, {"ID", 1999}, {"Photo", "晚到的"}});  // a later duplicate of 2
  DataManager* data = Data();
  EXPECT_EQ(data->GetLevelIdByLevelNumber(2), 1002);
  EXPECT_EQ(data->GetPhotoNameByLevelNumber(2), "海边");
  EXPECT_EQ(data->GetLevelIdByLevelNumber(7), 1007);
  EXPECT_EQ(data->GetPhotoNameByLevelNumber(7), "全家福");
  EXPECT_EQ(data->GetLevelNumberThatUnlocksPhotoByPhotoName("全家福"), 7);
  EXPECT_EQ(data->GetLevelNumberThatUnlocksPhotoByPhotoName("晚到的"), 2);
  EXPECT_EQ(data->LevelCount(), 9);

  // Cleared so that the 2 below covers just these misses: each returns -1 and logs one problem.
  problems.clear();
  EXPECT_EQ(data->GetLevelIdByLevelNumber(42), -1);
  EXPECT_EQ(data->GetLevelNumberThatUnlocksPhotoByPhotoName("没有"), -1);
  EXPECT_EQ(problems.size(), 2u);
}

TEST_F(DataManagerTest, GraphsAndChatRecordsAreFoundById) {
  graphs["Levels/Story_1003_b"] = kSimpleGraph;  // same number later in the list: never used
  dataManager["levelFiles"].push_back("Levels/Story_1003_b");
  DataManager* data = Data();
  ASSERT_TRUE(data->GetLevelFileById(1003));
  EXPECT_EQ(data->GetLevelFileById(1003)->name(), "Level_1003");
  EXPECT_EQ(data->GetLevelFileById(2000703), nullptr);

  const nlohmann::json* chat = data->GetLevelDataByID("小雨2");  // friend name + chat number
  ASSERT_NE(chat, nullptr);
  EXPECT_EQ((*chat)["npc"], "小雨");
  EXPECT_NE(data->GetLevelDataByID("1001"), nullptr);
  EXPECT_EQ(data->GetLevelDataByID("9999"), nullptr);
  EXPECT_TRUE(Logged(problems, "Table id 9999 is null"));
}

TEST_F(DataManagerTest, FriendProgressIsStoredAsIdAndProgressPairs) {
  // Friend 3 came with a later version; friend 99 is gone.
  store().SetString("FriendDatas", R"([{"id":99,"progress":2},{"id":2,"progress":1},{"id":1,"progress":0}])");
  DataManager* data = Data();
  EXPECT_EQ(data->GetFriendProgress(1), 0);
  EXPECT_EQ(data->GetFriendProgress(2), 1);
  EXPECT_EQ(data->GetFriendProgress(3), -1);
  data->SetFriendProgress(3, 0);
  // Setting one friend writes the whole list back: the stored order 99, 2, 1 becomes 1, 2, 3, and
  // the entry of friend 99 is gone.
  EXPECT_EQ(store().GetString("FriendDatas"), R"([{"id":1,"progress":0},{"id":2,"progress":1},{"id":3,"progress":0}])");
  EXPECT_EQ(data->GetFriendDataByID(99), nullptr);
  EXPECT_TRUE(Logged(problems, "names friend 99, who is not in this version"));
}

TEST_F(DataManagerTest, DamagedStoredFriendProgressKeepsTheAuthoredValues) {
  // Text that is not an array leaves the authored -1. A bad entry costs just itself, so in the
  // third case friend 1 still gets 2 from the entry after it; that message counts entries from 1.
  // In the last case 57 is cut to 2, as friend 1 has two chats.
  struct Case {
    const char* stored;
    int friend1;
    const char* error;
  } cases[] = {
      {R"([{"id":1,"progress":)", -1, "Stored \"FriendDatas\" is not a JSON array"},
      {R"({"id":1,"progress":1})", -1, "Stored \"FriendDatas\" is not a JSON array"},
      {R"([{"id":"x","progress":1},{"id":1,"progress":2}])", 2, "entry 1 is not an id and a progress"},
      {R"([{"id":1,"progress":57}])", 2, "outside -1..2; 2 is used"},  // past the chat list
  };
  for (const Case& c : cases) {
    store().SetString("FriendDatas", c.stored);
    store().SetInt("Charm", 77);
    problems.clear();
    DataManager* data = Data();
    EXPECT_EQ(data->GetFriendProgress(1), c.friend1) << c.stored;
    EXPECT_TRUE(Logged(problems, c.error)) << c.stored;
    // The repair stays in memory: after the last case the store still says 57 while the friend
    // reads 2.
    EXPECT_EQ(store().GetString("FriendDatas"), c.stored);  // nothing rewritten
    EXPECT_EQ(store().GetInt("Charm"), 77);
    // Stored progress is read while a manager loads, so each case needs a new one.
    engine::Destroy(data->gameObject());
    Step();
  }
}

TEST_F(DataManagerTest, BadTablesAndRecordsAreSkippedWithTheirPlace) {
  levelTable[2]["ID"] = "abc";
  levelTable[3] = "level four";
  // Numbers written as text are accepted, like the "7" in the lookup test, but not with a leading
  // zero.
  levelTable[4]["Number"] = "05";
  mainTable.push_back({{"npc", "无名"}});
  graphs["Levels/Level_1002"] = R"({"nodes":[{"id":"n1","bubbleType":"消息","exit":["n7"]}]})";
  testTable = nlohmann::json::object();
  DataManager* data = Data();
  // Eight records less those at 2, 3 and 4. The brackets in the messages hold the zero-based
  // place, so level 3 is reported as [2]; it is dropped whole, although its Number was good.
  EXPECT_EQ(data->LevelCount(), 5);  // three records dropped
  EXPECT_EQ(data->GetLevelIdByLevelNumber(3), -1);
  EXPECT_TRUE(Logged(problems, "Resources/Data/level_data.json:[2]: \"ID\" is not a decimal integer: \"abc\""));
  EXPECT_TRUE(Logged(problems, "Resources/Data/level_data.json:[3]: record is not an object"));
  EXPECT_TRUE(Logged(problems, "Resources/Data/level_data.json:[4]: \"Number\" is not a decimal integer: \"05\""));
  EXPECT_TRUE(Logged(problems, "Resources/Data/main_data.json:[" + std::to_string(mainTable.size() - 1) + "]: record has no \"id\""));
  EXPECT_TRUE(Logged(problems, "Resources/Levels/Level_1002.json:n1: port 'exit' leads to node 'n7', which does not exist"));
  ASSERT_TRUE(data->GetLevelFileById(1002));  // the graph is kept, its port dangling
  EXPECT_TRUE(data->GetTestData().empty());
  EXPECT_TRUE(Logged(problems, "Resources/Data/test_data.json: the table must be a JSON array"));

  // A table that is not JSON at all.
  engine::Destroy(data->gameObject());
  Step();
  // Unreadable text costs the whole table, not one record, yet the manager still comes up.
  WriteFile("Resources/Data/level_data.json", "{{{");
  problems.clear();
  EXPECT_EQ(DataManager::Instance()->LevelCount(), 0);
  EXPECT_TRUE(Logged(problems, "Resources/Data/level_data.json: not valid JSON; the table is empty"));
}

TEST_F(DataManagerTest, BadTemplateRecordsAreSkippedAndFriendChatsKeepTheirPlace) {
  dataManager["friendDatas"][0]["levelFiles"][0] = "Levels/Friends/不存在_1";
  dataManager["friendDatas"][1]["unlockType"] = "ByMagic";
  dataManager["avatarDatas"].push_back({{"ID", "seven"}, {"unlockType", "ByCharm"}});
  dataManager["dailyRewardDatas"][0]["amount"] = "twenty";
  DataManager* data = Data();
  ASSERT_NE(data->GetFriendDataByID(1), nullptr);
  ASSERT_EQ(data->GetFriendDataByID(1)->levelFiles.size(), 2u);  // chat 2 is still chat 2
  // The missing file leaves an empty graph in its slot; closing the gap would turn 小雨_2 into the
  // first chat.
  EXPECT_TRUE(data->GetFriendDataByID(1)->levelFiles[0]->nodes().empty());
  EXPECT_EQ(data->GetFriendDataByID(1)->levelFiles[1]->name(), "小雨_2");
  EXPECT_EQ(data->GetFriendDataByID(2), nullptr);
  EXPECT_EQ(data->avatarDatas.size(), 1u);
  // A bad amount falls back to 0 and the record stays. Rewards are claimed by index, so dropping
  // one would shift the days after it.
  EXPECT_EQ(data->dailyRewardDatas[0].amount, 0);
  const std::string file = "Resources/Prefabs/DataManager.json:";
  EXPECT_TRUE(Logged(problems, "Resources/Levels/Friends/不存在_1: file not found"));
  EXPECT_TRUE(Logged(problems, file + "friendDatas[1]: 'unlockType' must be one of ByCharm|ByLevel|ByVideo|BySignIn|ByAvatarOrWallpaper"));
  EXPECT_TRUE(Logged(problems, file + "avatarDatas[1]: 'ID' must be a 32-bit integer"));
  EXPECT_TRUE(Logged(problems, file + "dailyRewardDatas[0]: 'amount' must be a 32-bit integer, not \"twenty\"; the default is used"));
}

TEST_F(DataManagerTest, TheTestTableIsReadAfreshOnEveryLookup) {
  DataManager* data = Data();
  ASSERT_TRUE(data->GetTestDataByID("2"));  // a number in the table matches its text
  EXPECT_EQ((*data->GetTestDataByID("test1"))["标题"], "你是哪种小动物？");
  EXPECT_FALSE(data->GetTestDataByID("test9"));
  EXPECT_EQ(data->GetTestData().size(), 2u);
  // Replaced after loading: a table parsed once and kept would miss "new".
  data->testDataFile.text = R"([{"ID":"new"}])";
  EXPECT_TRUE(data->GetTestDataByID("new"));
}

}  // namespace
}  // namespace chatgame
