// The friend cell's states: which condition the lock button shows, which button look is
// on, and the favour bar.
#include "hub/friend_cell_component.h"

#include "data/data_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/ui.h"

#include <cmath>
#include <string>

namespace chatgame {

namespace {

void setActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace

FriendData* FriendCellComponent::data() const {
  FriendData* f = DataManager::Instance()->GetFriendDataByID(friendId);
  if (!f) engine::log::Error("Friend cell: there is no friend with id {}", friendId);
  return f;
}

// Hiding everything first means at most one condition shows, even if an earlier call chose another
// type. If two entries share a type, the first with an object wins. If none matches, the lock
// button is left without a condition.
engine::GameObject* FriendCellComponent::ShowCondition(FriendUnlockType type) {
  for (auto& entry : friendBtnDatas) setActive(entry.rootObject, false);
  for (auto& entry : friendBtnDatas) {
    if (entry.type != type || !entry.rootObject) continue;
    entry.rootObject->SetActive(true);
    return entry.rootObject.get();
  }
  engine::log::Warning("Friend cell: no condition object for unlock type {}", int(type));
  return nullptr;
}

void FriendCellComponent::SetAsCharmBtn() { ShowCondition(FriendUnlockType::ByCharm); }

// The level reads best on one line; the longer item count may take two.
void FriendCellComponent::SetAsLevelBtn(int level) {
  // The caption is the first text found under the condition object, so a new text placed ahead of
  // it would be filled instead.
  if (engine::GameObject* shown = ShowCondition(FriendUnlockType::ByLevel))
    if (auto* text = shown->GetComponentInChildren<engine::Text>(true)) {
      text->SetHorizontalOverflow(engine::HorizontalOverflow::Overflow);
      text->SetText("通过第" + std::to_string(level) + "关");
    }
}

// The item count is a text condition like the level one, so it borrows that object.
void FriendCellComponent::SetAsAvatarBtn(int count) {
  if (engine::GameObject* shown = ShowCondition(FriendUnlockType::ByLevel))
    if (auto* text = shown->GetComponentInChildren<engine::Text>(true)) {
      // Sets wrapping back on, because SetAsLevelBtn may have switched it off on this same text.
      text->SetHorizontalOverflow(engine::HorizontalOverflow::Wrap);
      text->SetText("解锁" + std::to_string(count) + "个头像或壁纸");
    }
}

void FriendCellComponent::SetAsVideoBtn() {
  ShowCondition(FriendUnlockType::ByVideo);
  // The other conditions leave the button's look as it was, so their caller has to choose it with
  // SetLockClickable.
  SetLockClickable(true);
}

void FriendCellComponent::SetAsSignInBtn() { ShowCondition(FriendUnlockType::BySignIn); }

void FriendCellComponent::SetLockClickable(bool clickable) {
  if (!lockedBtn) return;
  auto* image = lockedBtn->GetComponent<engine::Image>();
  if (!image) return;
  const BtnLook& look = clickable ? lockedClickableBtnSprite : lockedUnclickableBtnSprite;
  if (look.sprite) image->SetSprite(look.sprite);
  image->SetColor(look.color);
  for (auto& entry : friendBtnDatas) {
    if (!entry.rootObject) continue;
    // Hidden condition objects are tinted too, so this may be called before or after the condition
    // is chosen. The button's own picture is on their parent and keeps the colour set above.
    for (auto* text : entry.rootObject->GetComponentsInChildren<engine::Text>(true)) text->SetColor(look.textColor);
    for (auto* icon : entry.rootObject->GetComponentsInChildren<engine::Image>(true)) icon->SetColor(look.iconColor);
  }
}

void FriendCellComponent::EnableLockBtn() {
  setActive(progressContainer, false);
  setActive(lockedBtn, true);
  setActive(disabledBtn, false);
  setActive(playBtn, false);
}

void FriendCellComponent::EnablePlayBtn() {
  setActive(progressContainer, true);
  FriendData* f = data();
  // Progress 0 gives the free look, and any other value the video look. An unknown friend falls
  // back to the free one.
  bool withAd = f && f->progress != 0;
  setActive(playWithAdBtn, withAd);
  setActive(playNoAdBtn, !withAd);
  setActive(playBtn, true);
  setActive(lockedBtn, false);
  setActive(disabledBtn, false);
}

// Leaves the favour bar as it was, unlike the other two states.
void FriendCellComponent::EnableDisableBtn() {
  setActive(disabledBtn, true);
  setActive(playBtn, false);
  setActive(lockedBtn, false);
}

float FriendCellComponent::FavourValue(int progress, int chats) {
  // Also keeps the division below away from zero.
  if (chats <= 0) return 100.0f;  // nothing to chat about: nothing left to win over
  return (100.0f / float(chats)) * float(progress);
}

// Ties go to the even neighbour: 12.5 becomes 12 and 37.5 becomes 38.
int FriendCellComponent::RoundHalfToEven(float value) {
  float down = std::floor(value);
  float rest = value - down;
  int n = int(down);
  if (rest > 0.5f) return n + 1;
  if (rest < 0.5f) return n;
  return n % 2 == 0 ? n : n + 1;
}

void FriendCellComponent::UpdateProgress() {
  FriendData* f = data();
  if (!f) return;
  // With 3 of 8 chats won the value is 12.5 × 3 = 37.5: the text shows 38, while the bar takes the
  // unrounded 0.375.
  float value = FavourValue(f->progress, int(f->levelFiles.size()));
  if (progressText) progressText->SetText("当前好感度：" + std::to_string(RoundHalfToEven(value)));
  if (progressImage) progressImage->SetFillAmount(value / 100.0f);
}

void FriendCellComponent::OnClickBtn() {
  // Calling an empty std::function throws, so a cell without a handler ignores the tap.
  if (onClickBtn) onClickBtn();
}

void FriendCellComponent::OnClickReadBtn() {
  if (onClickReadBtn) onClickReadBtn();
}

}  // namespace chatgame
