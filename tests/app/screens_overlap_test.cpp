// The result screens over the real chat, and the map, as a player sees them: nothing of one
// layer sits on something of another (the win card's ✕ and the chat's back arrow, the charm
// counter and the skip icon, the dial's pointer and its labels, toasts and the cards'
// edges and buttons, the avatar marker and the level numbers). Saves a picture of each.
#include "base/view_manager.h"
#include "chat/game_view_controller.h"
#include "data/data_manager.h"
#include "data/game_manager.h"
#include "engine/core/game_object.h"
#include "engine/storage/settings_store.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "hub/main_map_links.h"
#include "hub/main_view_controller.h"
#include "hub/map_icon_component.h"
#include "results/earned_item_links.h"
#include "results/lose_view_controller.h"
#include "results/win_view_controller.h"
#include "sdk/pelagor_simulated_backend.h"
#include "tests/support/screen_fixture.h"
#include "widgets/toast_view_controller.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace chatgame {
namespace {

engine::Rect Bounds(const std::string& path) {
  engine::GameObject* object = engine::FindGameObject(path);
  EXPECT_NE(object, nullptr) << path;
  if (!object) return {};
  return static_cast<engine::RectTransform*>(object->transform())->worldBounds();
}

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
  return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
}

// `inner` lies wholly inside `outer`, or wholly outside it: never across its edge.
bool InsideOrApart(const engine::Rect& inner, const engine::Rect& outer) {
  bool inside = inner.xMin() >= outer.xMin() && inner.xMax() <= outer.xMax() && inner.yMin() >= outer.yMin() &&
                inner.yMax() <= outer.yMax();
  return inside || !Overlap(inner, outer);
}

class ScreensOverlapTest : public testing_support::ScreenFixture {
 protected:
  void BootChat() {
    BootWithSdk<PelagorSimulatedBackend>(int(SceneType::Game), [] {
      engine::Settings().SetInt("CurrentProgress", 5);
      GameManager::Instance()->StarGameByLevel(5, false);
    });
    game->StepSeconds(6);  // the intro has gone, the chat has begun
  }
  WinViewController* OpenWin(std::optional<GameSuccessData> earned) {
    GameManager::Instance()->levelOutcome.gameSuccessData = std::move(earned);
    auto* win = ViewManager::Open<WinViewController>();
    game->StepSeconds(1.2);  // pictures filled, sparkles in
    return win;
  }
  std::string ToastPill() { return "UICanvas/ToastView/Pill"; }
};

GameSuccessData Earned(UnlockingItemType type, float progress, int id, std::string name = "") {
  GameSuccessData data;
  data.unlockingItemType = type;
  data.progress = progress;
  data.ID = id;
  data.photoName = std::move(name);
  return data;
}

TEST_F(ScreensOverlapTest, TheWinCardKeepsClearOfTheChatHeaderAndItsDial) {
  BootChat();
  OpenWin(std::nullopt);
  ui->Screenshot("win_over_chat_reward");
  // Nothing of the win screen on the chat header's buttons.
  for (const char* mine : {"UICanvas/WinView/Card/BackBtn", "UICanvas/WinView/CharmView"})
    for (const char* header : {"UICanvas/GameView/Top/BackBtn", "UICanvas/GameView/Top/SkipBtn"})
      EXPECT_FALSE(Overlap(Bounds(mine), Bounds(header))) << mine << " on " << header;
  // The pointer swings below the dial's labels: at any angle its reach from the hub is
  // shorter than the nearest point of every label.
  auto* dialObject = engine::FindGameObject("UICanvas/WinView/Card/RewardLayout/PreClaim/Dial");
  ASSERT_NE(dialObject, nullptr);
  auto* dial = static_cast<engine::RectTransform*>(dialObject->transform());
  auto* pointer = static_cast<engine::RectTransform*>(dial->Find("Arrow"));
  ASSERT_NE(pointer, nullptr);
  float scale = dial->worldBounds().width / dial->rect().width;
  engine::Vec3 pivot = pointer->position();
  engine::Vec2 hub{pivot.x, pivot.y};
  float reach = pointer->rect().height * (1 - pointer->pivot().y) * scale;
  int labels = 0;
  for (auto& child : dialObject->children()) {
    if (child->name() != "Label") continue;
    ++labels;
    engine::Rect r = static_cast<engine::RectTransform*>(child->transform())->worldBounds();
    // The text's own box, not its whole rect: measured from the glyphs' size.
    auto* text = child->GetComponent<engine::Text>();
    float h = float(text->fontSize()) * scale, w = h * 1.4f;
    engine::Vec2 c = r.center();
    engine::Vec2 nearest{std::clamp(hub.x, c.x - w / 2, c.x + w / 2), std::clamp(hub.y, c.y - h / 2, c.y + h / 2)};
    EXPECT_GT(std::hypot(nearest.x - hub.x, nearest.y - hub.y), reach) << text->text();
  }
  EXPECT_EQ(labels, 5);

  // The "not ready" toast of a video that is not there.
  ToastViewController::ShowWithText("视频还没准备好，请稍后再试");
  game->StepSeconds(0.3);
  ui->Screenshot("win_over_chat_toast");
  EXPECT_FALSE(Overlap(Bounds(ToastPill()), Bounds("UICanvas/WinView/Card/RewardLayout/PreClaim/AdBtn")));
  EXPECT_TRUE(InsideOrApart(Bounds(ToastPill()), Bounds("UICanvas/WinView/Card")));
}

TEST_F(ScreensOverlapTest, UnlockLayoutsFillTheirCardAndTheirToastsCoverNoButton) {
  struct Case {
    const char* name;
    const char* panel;
    GameSuccessData earned;
  };
  const Case cases[] = {
      {"wallpaper", "WallpaperPanel", Earned(UnlockingItemType::Wallpaper, 1, 1)},
      {"avatar", "AvatarPanel", Earned(UnlockingItemType::Avatar, 1, 1)},
      {"photo", "PhotoPanel", Earned(UnlockingItemType::Photo, 0, 0)},
      {"friend", "FriendPanel", Earned(UnlockingItemType::Friend, 0, 0)},
  };
  for (Case c : cases) {
    SCOPED_TRACE(c.name);
    BootChat();
    // The shipped photo of level 7 and the first friend, so the pictures are real ones.
    auto* data = DataManager::Instance();
    if (c.earned.unlockingItemType == UnlockingItemType::Photo) c.earned.photoName = data->GetPhotoNameByLevelNumber(7);
    if (c.earned.unlockingItemType == UnlockingItemType::Friend && !data->friendDatas.empty()) {
      c.earned.ID = data->friendDatas.front().id;
      c.earned.photoName = data->friendDatas.front().name;
    }
    OpenWin(c.earned);
    game->StepSeconds(3.2);  // the countdown is over: continue is there
    ui->Screenshot(std::string("win_unlock_") + c.name);
    engine::Rect card = Bounds("UICanvas/WinView/Card");
    engine::Rect lowest = Bounds("UICanvas/WinView/Card/AlternativeLayout/AltPreClaim/AContinueBtn");
    // The way on sits near the card's foot, not a fifth of the card above it.
    EXPECT_LT(lowest.yMin() - card.yMin(), card.height * 0.12f);
    // "去看看" without the screen it leads to: a toast says where to look, beside the buttons.
    EarnedItemLinks::Get() = EarnedItemLinks{};
    ASSERT_TRUE(ui->Tap(std::string("UICanvas/WinView/Card/Panels/") + c.panel + "/TowardBtn"));
    game->StepSeconds(0.3);
    ui->Screenshot(std::string("win_unlock_") + c.name + "_toast");
    for (const char* button : {"AlternativeAdBtn", "AContinueBtn"})
      EXPECT_FALSE(Overlap(Bounds(ToastPill()),
                           Bounds(std::string("UICanvas/WinView/Card/AlternativeLayout/AltPreClaim/") + button)))
          << button;
    EXPECT_TRUE(InsideOrApart(Bounds(ToastPill()), card));
  }
}

TEST_F(ScreensOverlapTest, TheLoseCardAndItsToastKeepApart) {
  BootChat();
  ViewManager::Open<LoseViewController>();
  game->StepSeconds(0.5);
  ui->Screenshot("lose_over_chat");
  for (const char* header : {"UICanvas/GameView/Top/BackBtn", "UICanvas/GameView/Top/SkipBtn"})
    EXPECT_FALSE(Overlap(Bounds("UICanvas/LoseView/CharmView"), Bounds(header))) << header;
  ToastViewController::ShowWithText("视频还没准备好，请稍后再试");
  game->StepSeconds(0.3);
  ui->Screenshot("lose_over_chat_toast");
  EXPECT_TRUE(InsideOrApart(Bounds(ToastPill()), Bounds("UICanvas/LoseView/Card")));
  for (const char* button : {"UICanvas/LoseView/Card/AdBtn", "UICanvas/LoseView/Card/ContinueBtn"})
    EXPECT_FALSE(Overlap(Bounds(ToastPill()), Bounds(button))) << button;
}

class MapOverlapTest : public testing_support::ScreenFixture {
 protected:
  void BootMap(int progress) {
    MainViewController::m_CurrentPage = -1;
    MainViewController::m_OpenCount = 0;
    MainMapLinks::Get() = MainMapLinks{};
    Boot(int(SceneType::Main), [progress] {
      engine::Settings().SetInt("CurrentProgress", progress);
      GameManager::Instance()->UpdateCheckInTime();
    });
    game->StepSeconds(1);
  }
  ~MapOverlapTest() override { MainMapLinks::Get() = MainMapLinks{}; }
};

TEST_F(MapOverlapTest, TheAvatarMarkerHidesNoLevelNorItsNumber) {
  for (int progress : {1, 2, 5, 9, 13, 14, 20, 26}) {
    SCOPED_TRACE(progress);
    BootMap(progress);
    engine::Rect marker = Bounds("UICanvas/MainView/Map/Content/AvatarBubble/Bubble");
    for (MapIconComponent* icon : engine::FindObjectsOfType<MapIconComponent>()) {
      if (icon->levelNumber() == progress || !icon->gameObject()->activeInHierarchy()) continue;
      EXPECT_FALSE(Overlap(marker, icon->btnImage->rectTransform()->worldBounds())) << "level " << icon->levelNumber();
      if (icon->numberBadge && icon->numberBadge->activeInHierarchy()) {
        EXPECT_FALSE(Overlap(marker, static_cast<engine::RectTransform*>(icon->numberBadge->transform())->worldBounds()))
            << "the number of level " << icon->levelNumber();
      }
    }
    ui->Screenshot("main_map_marker_" + std::to_string(progress));
  }
}

TEST_F(MapOverlapTest, BothPagesOfANewPlayersMapAndTheirBottomBars) {
  BootMap(1);
  ui->Screenshot("main_map_new_player_page1");
  ASSERT_TRUE(ui->Tap("UICanvas/MainView/Map/RightArrow"));
  game->StepSeconds(0.5);
  ui->Screenshot("main_map_new_player_page2");
  // On both pages each half of the bar is filled: a lone button sits in the middle of its
  // half, never in one of two slots with the other left empty.
  for (int page : {1, 0}) {
    SCOPED_TRACE(page);
    engine::Rect start = Bounds("UICanvas/MainView/Bottom/StartBtn");
    engine::Rect bar = Bounds("UICanvas/MainView/Bottom");
    std::vector<float> left, right;
    for (const char* name : {"FriendBtn", "CollectionBtnLeft", "TestBtn", "CollectionBtnRight"}) {
      std::string path = std::string("UICanvas/MainView/Bottom/") + name;
      if (!ui->IsVisible(path + "/Caption")) continue;
      float x = Bounds(path).center().x;
      (x < start.center().x ? left : right).push_back(x);
    }
    EXPECT_EQ(left.size() + right.size(), 3u);
    auto filled = [](const std::vector<float>& xs, float from, float to) {
      if (xs.size() == 1) return std::fabs(xs[0] - (from + to) / 2) < 0.1f * (to - from);
      return xs.size() == 2 && std::fabs(xs[0] - xs[1]) > 0.35f * (to - from);
    };
    EXPECT_TRUE(filled(left, bar.xMin(), start.xMin()));
    EXPECT_TRUE(filled(right, start.xMax(), bar.xMax()));
    if (page == 0) break;
    ASSERT_TRUE(ui->Tap("UICanvas/MainView/Map/LeftArrow"));
    game->StepSeconds(0.5);
  }
}

}  // namespace
}  // namespace chatgame
