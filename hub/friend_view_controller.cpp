// The friends screen's rules: the list built afresh each time it shows, each cell's state
// and condition, the order, unlocking and starting the next chat.
#include "hub/friend_view_controller.h"

#include "base/utils.h"
#include "base/view_manager.h"
#include "chat/chat_replay_view_controller.h"
#include "data/data_manager.h"
#include "data/game_manager.h"
#include "data/resource_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/ui/ui.h"
#include "hub/friend_cell_component.h"
#include "hub/friend_list_order.h"
#include "hub/hub_toast.h"
#include "hub/main_view_controller.h"
#include "sdk/ads_manager.h"
#include "widgets/charm_view.h"
#include "widgets/effect_manager.h"
#include "widgets/toast_view_controller.h"
#include "widgets/transition_canvas.h"

#include <algorithm>
#include <string>
#include <vector>

namespace chatgame {

namespace {

constexpr const char* kUnlockPlacement = "newfriend_unlock";
constexpr const char* kChatPlacement = "rv_chat";
constexpr const char* kNotEnoughCharm = "魅力值不足";

GameManager& game() { return *GameManager::Instance(); }

std::string withNumber(const char* before, int n, const char* after) { return before + std::to_string(n) + after; }

bool isFinished(const FriendData& f) { return f.progress >= 0 && f.progress >= int(f.levelFiles.size()); }

// The friend's chats won so far, by chat id, each headed by its number.
std::vector<ReplayChat> wonChats(const FriendData& f) {
  std::vector<ReplayChat> chats;
  const int won = std::min(f.progress, int(f.levelFiles.size()));
  for (int i = 0; i < won; ++i)
    chats.push_back({f.name + std::to_string(i + 1), f.levelFiles[size_t(i)].get(), withNumber("第", i + 1, "段对话")});
  return chats;
}

}  // namespace

// ---- showing ----

void FriendViewController::OnEnable() {
  ++m_ShownCount;
  m_Leaving = false;
  m_Launching = false;
  // Items collected since the last look may have won a friend over.
  game().TryUnlockFriendsByCollection();
  game().IsNewFriendJustUnlocked = false;
  if (auto* map = engine::FindObjectOfType<MainViewController>(true); map && map->newFriendRedDot)
    map->newFriendRedDot->SetActive(false);

  engine::RectTransform* content = scrollRect ? scrollRect->content() : nullptr;
  if (!content) {
    engine::log::Error("Friends screen: no list to fill");
    return;
  }
  // Gone at the end of the frame; hidden now, so the list lays out without them.
  for (auto& child : content->gameObject()->children()) child->SetActive(false);
  Utils::DestoryChildren(content);

  for (const FriendData& f : DataManager::Instance()->friendDatas) {
    if (!f.enable) continue;
    FriendCellComponent* cell = BuildFriendCell(content, "Friend" + std::to_string(f.id));
    cell->friendId = f.id;
    if (cell->avatarImage) cell->avatarImage->SetSprite(ResourceManager::Instance()->GetSprite(f.name));
    if (cell->nameText) cell->nameText->SetText(f.name);
    engine::Ref<FriendCellComponent> ref(cell);
    cell->onClickBtn = [this, ref] {
      if (ref) OnClickPlayBtn(ref.get());
    };
    cell->onClickReadBtn = [this, ref] {
      if (ref) OnClickReadBtn(ref.get());
    };
    UpdateCellComp(cell);
  }
  Sort();
  engine::ui::UpdateLayout(scrollRect->gameObject());
  scrollRect->SetVerticalNormalizedPosition(1);  // the top of the list
}

void FriendViewController::UpdateCellComp(FriendCellComponent* cell) {
  FriendData* f = cell->data();
  if (!f) return;
  switch (f->unlockType) {
    case FriendUnlockType::ByCharm:
      cell->descText->SetText(withNumber("花费", f->conditionValue, "魅力值即可成为好友"));
      cell->SetAsCharmBtn();
      cell->SetLockClickable(game().Charm() >= f->conditionValue);
      break;
    case FriendUnlockType::ByLevel:
      cell->descText->SetText(withNumber("需要通过第", f->conditionValue, "关解锁"));
      cell->SetAsLevelBtn(f->conditionValue);
      break;
    case FriendUnlockType::ByVideo:
      cell->descText->SetText("观看视频解锁");
      cell->SetAsVideoBtn();
      break;
    case FriendUnlockType::BySignIn:
      cell->descText->SetText("第二天签到解锁");
      cell->SetAsSignInBtn();
      break;
    case FriendUnlockType::ByAvatarOrWallpaper:
      cell->descText->SetText(withNumber("解锁", f->conditionValue, "个头像/壁纸即可成为好友"));
      cell->SetAsAvatarBtn(f->conditionValue);
      break;
  }
  if (f->progress >= 0) cell->descText->SetText(f->desc);
  if (cell->btnDescText) cell->btnDescText->SetText(std::to_string(f->conditionValue));
  engine::ui::UpdateLayout(cell->gameObject());

  if (f->progress < 0) {
    cell->EnableLockBtn();
  } else if (isFinished(*f)) {
    cell->EnableDisableBtn();
    cell->transform()->SetAsLastSibling();
  } else {
    cell->EnablePlayBtn();
  }
  cell->UpdateProgress();
  // Only where a replay screen can open over this one (not over a win in the game scene).
  if (cell->readBtn) cell->readBtn->SetActive(SceneHasChatReplay() && !ReplayableChats(wonChats(*f)).empty());
}

void FriendViewController::Sort() {
  std::vector<FriendCellComponent*> shown = cells();
  std::vector<const FriendData*> friends;
  std::vector<FriendCellComponent*> withData;
  for (FriendCellComponent* cell : shown) {
    if (const FriendData* f = cell->data()) {
      friends.push_back(f);
      withData.push_back(cell);
    }
  }
  for (size_t index : FriendListOrder(friends, game().Charm())) withData[index]->transform()->SetAsLastSibling();
}

std::vector<FriendCellComponent*> FriendViewController::cells() const {
  std::vector<FriendCellComponent*> result;
  engine::RectTransform* content = scrollRect ? scrollRect->content() : nullptr;
  if (!content) return result;
  for (auto& child : content->gameObject()->children()) {
    if (!child->activeSelf()) continue;  // a cell of the last showing, on its way out
    if (auto* cell = child->GetComponent<FriendCellComponent>()) result.push_back(cell);
  }
  return result;
}

// ---- handlers ----

void FriendViewController::OnClickPlayBtn(FriendCellComponent* cell) {
  if (isLeaving() || !cell) return;
  FriendData* f = cell->data();
  if (!f || isFinished(*f)) return;
  const int id = f->id;
  if (f->progress < 0) {
    switch (f->unlockType) {
      case FriendUnlockType::ByVideo:
        AdsManager::Instance()->TryShowRewardAd(kUnlockPlacement, this, [this, id] { UnlockByVideo(id); });
        return;
      case FriendUnlockType::ByCharm: {
        const int price = f->conditionValue;
        if (game().Charm() < price) {
          hub_toast::Show(kNotEnoughCharm);
          return;
        }
        if (!game().TrySpendCharmToUnlockFriendByID(id)) return;
        CharmView::UpdateAll();
        UpdateCellComp(cell);
        if (cell->playBtn) EffectManager::PlayLoveEffect(cell->playBtn->transform(), -price);
        StartNextChat(id);
        return;
      }
      default:
        return;  // unlocked elsewhere: by a level win, the check-in or the collection
    }
  }
  if (f->progress == 0) {
    StartNextChat(id);
    return;
  }
  AdsManager::Instance()->TryShowRewardAd(kChatPlacement, this, [this, id] { StartNextChat(id); });
}

void FriendViewController::OnClickReadBtn(FriendCellComponent* cell) {
  if (isLeaving() || !cell) return;
  if (FriendData* f = cell->data()) OpenChatsReplay(ReplayableChats(wonChats(*f)));
}

void FriendViewController::UnlockByVideo(int friendId) {
  // A second reward for the same video finds the friend unlocked and the chat starting.
  if (game().IsFriendLocked(friendId)) game().UnlockFriendByID(friendId);
  StartNextChat(friendId);
}

void FriendViewController::StartNextChat(int friendId) {
  if (m_Launching) return;
  FriendData* f = DataManager::Instance()->GetFriendDataByID(friendId);
  if (!f || f->progress < 0 || isFinished(*f)) {
    engine::log::Error("Friends screen: friend {} has no next chat to start", friendId);
    return;
  }
  m_Launching = true;
  const int next = f->progress;
  game().StartFriendGame(f->name + std::to_string(next + 1), f->levelFiles[size_t(next)], f->id);
}

void FriendViewController::OnClickBackBtn() {
  if (isLeaving()) return;
  m_Leaving = true;
  // Back to the screen below: the map, or the win screen when it opened this one. (Leaving
  // the game scene from here would drop the charm the win screen still owes.)
  engine::Ref<FriendViewController> self(this);
  TransitionCanvas::Instance()->Play([self] {
    auto* views = ViewManager::RegisteredInstance();
    if (self && views && views->m_CurrentView.get() == self.get()) ViewManager::Pop();
  });
}

FriendViewController* FriendViewController::PushInThisScene() {
  if (!ViewManager::GetViewController<FriendViewController>()) {
    engine::RectTransform* canvas = GetUICanvas();
    if (!canvas) return nullptr;
    FriendViewController* built = BuildFriendView(canvas);
    // Over every screen of the scene, under its toasts.
    auto* toast = engine::FindObjectOfType<ToastViewController>(true);
    if (toast && toast->transform()->parent() == built->transform()->parent())
      built->transform()->SetSiblingIndex(toast->transform()->GetSiblingIndex());
    ViewManager::Instance()->m_ViewControllers.emplace_back(built);
  }
  return ViewManager::Push<FriendViewController>();
}

}  // namespace chatgame
