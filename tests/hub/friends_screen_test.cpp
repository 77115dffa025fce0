// The friends screen driven headless over the real main map: what each cell shows in each
// state, the list's order, unlocking for charm and by video, starting the next chat, the
// collection friend, a broken friend chat and stored progress naming unknown friends; the
// finished chats read again.
#include "base/scene_type.h"
#include "base/view_manager.h"
#include "chat/chat_replay_view_controller.h"
#include "chat/chat_trail.h"
#include "chat/chat_walk.h"
#include "chat/msg_cell_component.h"
#include "data/data_manager.h"
#include "data/game_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/storage/settings_store.h"
#include "engine/ui/ui.h"
#include "hub/friend_cell_component.h"
#include "hub/friend_view_controller.h"
#include "hub/main_view_controller.h"
#include "sdk/pelagor_simulated_backend.h"
#include "tests/support/screen_fixture.h"
#include "widgets/style.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <variant>
#include <vector>

namespace chatgame {
namespace {

class FriendsScreenTest : public testing_support::ScreenFixture {
 protected:
  // The main map at level 6 with the check-in claimed today, `charm` and stored friend progress.
  static std::function<void()> Seed(int charm, std::string friendDatas, std::function<void()> more = {}) {
    MainViewController::m_CurrentPage = -1;
    MainViewController::m_OpenCount = 0;
    return [=] {
      engine::Settings().SetInt("CurrentProgress", 6);
      engine::Settings().SetInt("Charm", charm);
      engine::Settings().SetString("FriendDatas", friendDatas);
      GameManager::Instance()->UpdateCheckInTime();
      if (more) more();
    };
  }
  void BootMain(int charm, std::string friendDatas, std::function<void()> more = {}) {
    Boot(int(SceneType::Main), Seed(charm, std::move(friendDatas), std::move(more)));
    game->Step(2);
  }
  // Through the map's button and the fade.
  FriendViewController* OpenFriends() {
    EXPECT_TRUE(ui->Tap("FriendBtn"));
    game->StepSeconds(0.5);
    auto* view = ViewManager::GetViewController<FriendViewController>();
    EXPECT_TRUE(view && view->gameObject()->activeInHierarchy());
    return view;
  }
  static std::string Cell(int id) { return "UICanvas/FriendView/List/Content/Friend" + std::to_string(id); }
  std::string Text(int id, const std::string& child) { return ui->TextOf(Cell(id) + "/" + child); }
  bool Shows(int id, const std::string& child) { return game->IsActive(Cell(id) + "/" + child); }
  static FriendCellComponent* CellOf(int id) {
    return engine::FindGameObject(Cell(id))->GetComponent<FriendCellComponent>();
  }
  static FriendData* Friend(int id) { return DataManager::Instance()->GetFriendDataByID(id); }
  // The shipped friends open by level or charm; two of them stand in for the other kinds.
  static void OtherUnlockKinds() {
    Friend(4)->unlockType = FriendUnlockType::ByVideo;  // 年糕
    Friend(5)->unlockType = FriendUnlockType::ByAvatarOrWallpaper;  // 叶子
    Friend(5)->conditionValue = 6;
  }
  bool ReachesGameScene() {
    return game->StepUntil([this] { return game->activeSceneIndex() == int(SceneType::Game); }, 6);
  }
};

std::vector<std::string> Names(FriendViewController* view) {
  std::vector<std::string> names;
  for (FriendCellComponent* cell : view->cells()) names.push_back(cell->nameText->text());
  return names;
}

TEST_F(FriendsScreenTest, EachCellShowsItsStateAndTheListSortsFinishedFriendsLast) {
  BootMain(260, R"([{"id":1,"progress":1},{"id":2,"progress":3},{"id":4,"progress":1}])");
  OtherUnlockKinds();
  // 阿杰 gets a fourth chat; a friend that is not enabled joins the list.
  Friend(1)->levelFiles.push_back(Friend(1)->levelFiles.back());
  FriendData hidden = *Friend(6);
  hidden.id = 7;
  hidden.name = "隐藏";
  hidden.enable = false;
  DataManager::Instance()->friendDatas.push_back(hidden);

  FriendViewController* view = OpenFriends();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(Names(view), (std::vector<std::string>{"年糕", "阿杰", "小宇", "叶子", "陆遥", "王奶奶"}));
  EXPECT_EQ(game->Find(Cell(7)), nullptr);

  // 4 chats, one won: a quarter, the next one for a video.
  EXPECT_EQ(Text(1, "ProgressContainer/ProgressText"), "当前好感度：25");
  EXPECT_FLOAT_EQ(CellOf(1)->progressImage->fillAmount(), 0.25f);
  EXPECT_TRUE(Shows(1, "PlayBtn/PlayWithAdBtn"));
  EXPECT_FALSE(Shows(1, "PlayBtn/PlayNoAdBtn"));
  EXPECT_EQ(Text(1, "DescText"), Friend(1)->desc);
  EXPECT_EQ(Text(4, "ProgressContainer/ProgressText"), "当前好感度：33");
  // Locked: the condition, no favour bar; the affordable charm friend's button is live.
  EXPECT_EQ(Text(3, "DescText"), "花费150魅力值即可成为好友");
  EXPECT_EQ(Text(3, "LockedBtn/ByCharm/BtnDescText"), "150");
  EXPECT_FALSE(Shows(3, "ProgressContainer"));
  EXPECT_EQ(CellOf(3)->lockedBtn->GetComponent<engine::Image>()->color(), style::kPrimary);
  EXPECT_EQ(Text(5, "DescText"), "解锁6个头像/壁纸即可成为好友");
  EXPECT_EQ(Text(5, "LockedBtn/ByLevel"), "解锁6个头像或壁纸");
  EXPECT_EQ(Text(6, "DescText"), "需要通过第16关解锁");
  EXPECT_EQ(Text(6, "LockedBtn/ByLevel"), "通过第16关");
  EXPECT_EQ(CellOf(6)->lockedBtn->GetComponent<engine::Image>()->color(), style::kBackground);
  EXPECT_TRUE(Shows(2, "DisabledBtn"));
  EXPECT_FALSE(Shows(2, "PlayBtn"));
  ui->Screenshot("friends_list");
  view->scrollRect->SetVerticalNormalizedPosition(0);
  game->Step(2);
  ui->Screenshot("friends_list_end");

  // A finished friend and friends unlocked elsewhere do nothing when tapped.
  game->ClearLog();
  for (int id : {2, 5, 6}) {
    ui->TapAt(ui->CenterOf(Cell(id) + (id == 2 ? "/DisabledBtn" : "/LockedBtn")));
  }
  game->StepSeconds(1);
  EXPECT_EQ(game->activeSceneIndex(), int(SceneType::Main));
  EXPECT_FALSE(game->Logged("Show reward video"));
  EXPECT_EQ(Friend(2)->progress, 3);
  EXPECT_EQ(Friend(5)->progress, -1);
}

TEST_F(FriendsScreenTest, ACharmUnlockStartsChatOneAtOnceAndTooLittleCharmIsRefused) {
  BootMain(100, "[]");
  OpenFriends();
  EXPECT_EQ(CellOf(3)->lockedBtn->GetComponent<engine::Image>()->color(), style::kBackground);
  ASSERT_TRUE(ui->Tap(Cell(3) + "/LockedBtn"));
  EXPECT_EQ(ui->TextOf("ToastView"), "魅力值不足");
  game->StepSeconds(1);
  EXPECT_EQ(GameManager::Instance()->Charm(), 100);
  EXPECT_EQ(Friend(3)->progress, -1);
  EXPECT_EQ(game->activeSceneIndex(), int(SceneType::Main));

  BootMain(260, "[]");
  OpenFriends();
  ASSERT_TRUE(ui->Tap(Cell(3) + "/LockedBtn"));
  EXPECT_EQ(GameManager::Instance()->Charm(), 110);
  EXPECT_EQ(engine::Settings().GetString("FriendDatas").find(R"({"id":3,"progress":0})") != std::string::npos, true);
  EXPECT_TRUE(Shows(3, "PlayBtn/PlayNoAdBtn"));
  ASSERT_TRUE(ReachesGameScene());
  const LevelData* level = GameManager::Instance()->CurrentLevelData();
  EXPECT_EQ(level->id, "小宇1");
  EXPECT_TRUE(level->isFriendLevel);
  EXPECT_EQ(level->friendId, 3);
  EXPECT_EQ(level->stateGraph, Friend(3)->levelFiles[0]);
  EXPECT_EQ(GameManager::Instance()->prevGameType, GameplayType::Friend);
  EXPECT_FALSE(game->Logged("Show reward video"));
}

// A video unlocks a video friend and starts chat 1; every later chat asks for a video.
TEST_F(FriendsScreenTest, VideosUnlockAFriendAndPayForEveryLaterChat) {
  struct Case {
    const char* stored;
    int id;
    const char* button;
    const char* placement;
    const char* levelId;
  } cases[] = {
      {"[]", 4, "/LockedBtn", "newfriend_unlock", "年糕1"},
      {R"([{"id":1,"progress":2}])", 1, "/PlayBtn", "rv_chat", "阿杰3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.levelId);
    BootWithSdk<PelagorSimulatedBackend>(int(SceneType::Main), Seed(100, c.stored));
    game->Step(2);
    OtherUnlockKinds();
    OpenFriends();
    game->StepSeconds(1);  // the simulated SDK has a video ready a moment after loading
    ASSERT_TRUE(ui->Tap(Cell(c.id) + c.button));
    EXPECT_TRUE(game->Logged(std::string("Show reward video: ") + c.placement));
    EXPECT_EQ(game->activeSceneIndex(), int(SceneType::Main));  // nothing before the reward
    ASSERT_TRUE(game->StepUntil([&] { return game->activeSceneIndex() == int(SceneType::Game); }, 10));
    EXPECT_EQ(GameManager::Instance()->CurrentLevelData()->id, c.levelId);
  }
  EXPECT_EQ(Friend(1)->progress, 2);  // a chat moves the series on only when it is won
}

// Six avatars and wallpapers win 叶子 over the moment the friends screen opens.
TEST_F(FriendsScreenTest, EnoughAvatarsAndWallpapersUnlockTheCollectionFriend) {
  BootMain(100, "[]", [] {
    engine::Settings().SetString("Wallpapers", "[0,1,2]");
    engine::Settings().SetString("Avatars", "[0,1,2]");
  });
  OtherUnlockKinds();
  EXPECT_EQ(Friend(5)->progress, -1);
  OpenFriends();
  EXPECT_EQ(Friend(5)->progress, 0);
  EXPECT_TRUE(Shows(5, "PlayBtn/PlayNoAdBtn"));
  EXPECT_EQ(Text(5, "DescText"), Friend(5)->desc);
  EXPECT_FALSE(GameManager::Instance()->IsNewFriendJustUnlocked);  // seen here already
}

// Bad stored progress and a broken chat: logged, the chat says it cannot go on, and the
// friend's progress stays where it was.
TEST_F(FriendsScreenTest, ABrokenChatAndUnknownStoredFriendsLeaveProgressAlone) {
  BootMain(100, R"([{"id":42,"progress":2},{"id":1,"progress":0},{"id":"x"}])");
  EXPECT_TRUE(game->Logged("names friend 42, who is not in this version"));
  EXPECT_TRUE(game->Logged("is not an id and a progress"));
  EXPECT_EQ(Friend(1)->progress, 0);
  Friend(1)->levelFiles[0] = std::make_shared<StateGraph>();  // a chat file that did not read
  OpenFriends();
  ASSERT_TRUE(ui->Tap(Cell(1) + "/PlayBtn"));
  ASSERT_TRUE(ReachesGameScene());
  game->StepSeconds(5);
  EXPECT_NE(game->Find("Notice"), nullptr);
  EXPECT_EQ(Friend(1)->progress, 0);
  EXPECT_NE(engine::Settings().GetString("FriendDatas").find(R"({"id":1,"progress":0})"), std::string::npos);
}

// Back leads to the map under the fade; the new-friend red dot is gone once the list was seen.
TEST_F(FriendsScreenTest, BackReturnsToTheMapAndTheNewFriendDotIsSeen) {
  BootMain(100, R"([{"id":1,"progress":0}])", [] { GameManager::Instance()->IsNewFriendJustUnlocked = true; });
  EXPECT_TRUE(game->IsActive("NewFriendRedDot"));
  OpenFriends();
  EXPECT_FALSE(game->IsActive("NewFriendRedDot"));
  ui->TapAt(ui->CenterOf("UICanvas/FriendView/Top/BackBtn"));  // a clear circle round the arrow
  game->StepSeconds(0.5);
  EXPECT_FALSE(game->IsActive("FriendView"));
  EXPECT_EQ(ViewManager::Instance()->m_CurrentView.get(), engine::FindObjectOfType<MainViewController>());
}

// The path a player took to the end of a friend's shipped chat (reply A and the first
// picture at every decision), kept as the game keeps it.
void StoreFinishedPath(int friendId, int chat) {
  FriendData* f = DataManager::Instance()->GetFriendDataByID(friendId);
  ASSERT_NE(f, nullptr);
  const StateGraph& graph = *f->levelFiles[size_t(chat - 1)];
  std::vector<int> choices;
  for (ChatWalk walk = WalkChat(graph, choices); !walk.ended; walk = WalkChat(graph, choices)) {
    ASSERT_TRUE(walk.fits()) << walk.problem;
    ASSERT_LT(choices.size(), 200u);
    choices.push_back(0);
  }
  chat_trails::SaveFinished({f->name + std::to_string(chat), ChatGraphVersion(graph), choices});
}

// A friend's won chats read again from the cell's pill, one after another under their
// numbers; a friend with none won, or won before paths were kept, offers none; reading
// changes nothing stored.
TEST_F(FriendsScreenTest, AFriendsFinishedChatsReadAgainOneAfterAnotherAndNothingIsStored) {
  BootMain(100, R"([{"id":1,"progress":2},{"id":2,"progress":0},{"id":3,"progress":1}])");
  StoreFinishedPath(1, 1);
  StoreFinishedPath(1, 2);
  OpenFriends();
  EXPECT_TRUE(Shows(1, "ReadBtn"));
  EXPECT_FALSE(Shows(2, "ReadBtn"));  // nothing won yet
  EXPECT_FALSE(Shows(3, "ReadBtn"));  // won, but no path kept
  EXPECT_TRUE(Shows(1, "PlayBtn"));   // the next chat is still there to play
  ui->Screenshot("friends_read_again");

  // The store as text, key by key, to compare before and after.
  auto stored = [] {
    std::map<std::string, std::string> all;
    for (auto& [key, value] : engine::Settings().All())
      all[key] = std::visit([](auto& v) {
        if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>) return v;
        else return std::to_string(v);
      }, value);
    return all;
  };
  auto before = stored();
  ASSERT_TRUE(ui->Tap(Cell(1) + "/ReadBtn"));
  auto* replay = ViewManager::GetViewController<ChatReplayViewController>();
  ASSERT_NE(replay, nullptr);
  ASSERT_TRUE(game->StepUntil([&] { return ViewManager::Instance()->m_CurrentView.get() == replay; }, 2));
  game->StepSeconds(0.5);
  std::vector<std::string> notices;
  int bubbles = 0;
  for (auto& child : replay->scrollRect->content()->gameObject()->children()) {
    if (child->isDestroyRequested()) continue;
    if (child->GetComponent<MsgCellComponent>()) ++bubbles;
    else notices.push_back(child->GetComponentInChildren<engine::Text>(true)->text());
  }
  ASSERT_EQ(notices.size(), 5u);
  EXPECT_EQ(notices[1], "第1段对话");
  EXPECT_EQ(notices[3], "第2段对话");
  EXPECT_EQ(notices[2].rfind("结局：", 0), 0u) << notices[2];
  EXPECT_EQ(notices[4].rfind("结局：", 0), 0u) << notices[4];
  EXPECT_GT(bubbles, 4);
  EXPECT_EQ(ui->TextOf("UICanvas/ChatReplayView/Top/Title"), Friend(1)->name);
  ui->Screenshot("friends_replay");

  ui->TapAt(ui->CenterOf("UICanvas/ChatReplayView/Top/BackBtn"));  // a clear disc behind the arrow
  ASSERT_TRUE(game->StepUntil([&] {
    return ViewManager::Instance()->m_CurrentView.get() == ViewManager::GetViewController<FriendViewController>();
  }, 2));
  EXPECT_EQ(stored(), before) << "a replay writes nothing";
  EXPECT_EQ(Friend(1)->progress, 2);
  EXPECT_EQ(game->activeSceneIndex(), int(SceneType::Main));
}

}  // namespace
}  // namespace chatgame
