// The win screen's rules: the swinging multiplier pointer, what the win earned, the two
// layouts, the claim countdown, and paying the win's charm exactly once.
//
// Sections: showing · pointer · earnings and layouts · handlers
#include "results/win_view_controller.h"

#include "base/utils.h"
#include "data/data_manager.h"
#include "data/game_manager.h"
#include "data/resource_manager.h"
#include "engine/anim/tweens.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/ui/ui.h"
#include "results/arrow.h"
#include "results/earned_item_links.h"
#include "results/result_feedback.h"
#include "sdk/ads_manager.h"
#include "widgets/sounds.h"

#include <algorithm>
#include <cmath>

namespace chatgame {

namespace {

// Both videos, the multiplier's and the unlock's, are requested under this one placement name.
constexpr const char* kBonusPlacement = "bonus_friendcoin";

float lerp(float a, float b, float t) { return a + (b - a) * t; }

void setActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

// Rounds up, so 2.4 seconds left reads as 3 and the caption reaches 0 just when nothing is left.
// Update clamps a negative remainder before passing it here.
std::string claimCaption(float remaining) {
  return "立刻领取 (" + std::to_string(int(std::ceil(remaining))) + ")";
}

}  // namespace

// ---- showing ----

void WinViewController::OnEnable() { sounds::PlayOneShot("成功-2"); }

void WinViewController::Start() {
  ViewController::Start();
  setActive(effect, true);
  StartPointer();
  // All panels go dark before ShowEarning lights one. They share the same area of the card, so a
  // second one left active would overlap the earned item.
  for (auto& panel : winTargetLayoutDatas) setActive(panel.rootObject, false);
  m_GameSuccessData = result_feedback::LevelSuccessData();
  ShowEarning(m_GameSuccessData);
}

void WinViewController::OnDisable() {
  ViewController::OnDisable();  // the disable action of a screen pushed over this one
  m_CountingDown = false;
  // The pointer tween loops without end and its callback holds a bare this, so it has to be killed
  // before the screen goes away.
  StopPointer();
}

// ---- pointer ----

void WinViewController::StartPointer() {
  if (!arrow) return;
  arrow->SetLocalRotation(kPointerAngle);
  if (loveAmountText) loveAmountText->SetText(std::to_string(kShownAmountMin));
  // This tween moves just the pointer's base along the path, but it is also the clock of the dial:
  // OnPointerStep derives the angle and the shown amount from its elapsed time. The ease is linear
  // to match the steady swing computed there.
  m_PointerTween = engine::tweens::LocalPath(arrow.get(), pathData.points, kPointerPassSeconds, engine::PathShape::Closed)
                       .SetEase(engine::Ease::Linear)
                       .SetLoops(-1, engine::LoopType::Yoyo)
                       .OnUpdate([this](const engine::Tween& tween) { OnPointerStep(tween); });
}

// Nothing here resets the rotation or the Arrow, so the pointer stays at the angle of the last
// step and CurrentMultiple still answers for that spot after the stop.
void WinViewController::StopPointer() {
  m_PointerTween.Kill();
  if (arrow) engine::tweens::Kill(arrow.get());
}

// Turns elapsed time into a pass number and a fraction of that pass; even passes swing from +45 to
// -45 degrees, odd ones back. At 1.5 s, passes is 1.25, so n is 1 and f is 0.25: the angle is
// -22.5 and the amount is 20 + 30 * 0.5 = 35.
void WinViewController::OnPointerStep(const engine::Tween& tween) {
  float passes = tween.totalElapsed() / kPointerPassSeconds;
  float n = std::floor(passes);
  float f = passes - n;
  bool forward = int(n) % 2 == 0;
  float angle = forward ? lerp(kPointerAngle, -kPointerAngle, f) : lerp(-kPointerAngle, kPointerAngle, f);
  if (arrow) arrow->SetLocalRotation(angle);
  // 20 at both ends of a pass, 50 in its middle.
  float pingPong = f <= 0.5f ? f : 1 - f;
  // This figure follows time alone and is just for show. The payment is worked out from
  // CurrentMultiple when the video is rewarded.
  int amount = int(std::ceil(lerp(float(kShownAmountMin), float(kShownAmountMax), 2 * pingPong)));
  if (loveAmountText) loveAmountText->SetText(std::to_string(amount));
}

// The search includes inactive objects (the true argument) because OnBonusVideoRewarded calls this
// after it has hidden the pre-claim part that holds the dial. Without that flag the Arrow could be
// missed and the multiple would fall back to 1.
int WinViewController::CurrentMultiple() const {
  Arrow* pointer = arrow ? arrow->GetComponentInChildren<Arrow>(true) : nullptr;
  return pointer ? pointer->multiple : 1;
}

// ---- earnings and layouts ----

void WinViewController::ShowEarning(const std::optional<GameSuccessData>& data) {
  // Nothing earned (a first-time test), or a record that names no kind of item: the plain
  // reward, so the player always has a way on.
  if (!data || data->unlockingItemType == UnlockingItemType::None) {
    EnableRewardLayout();
    ShowPanel(WinTargetType::Default);
    return;
  }
  bool unlocked = data->progress >= 1;
  // Avatars and wallpapers are earned in parts, so progress picks their layout: 0.6 keeps the
  // reward layout with a picture filled to 60%, while 1 or more brings the unlock layout. Photos
  // and friends have no partial state here and go straight to the unlock layout.
  switch (data->unlockingItemType) {
    case UnlockingItemType::Avatar: {
      ShowPanel(WinTargetType::Avatar);
      if (unlocked) {
        if (title) title->SetText("恭喜获得新头像！");
        EnableAlternativeLayout();
      } else {
        EnableRewardLayout();
      }
      auto sprite = ResourceManager::Instance()->GetAvatar(data->ID);
      if (avatarBase) avatarBase->SetSprite(sprite);
      if (avatarImage) avatarImage->SetSprite(sprite);
      // The link and the hint are opposites: a finished item can be opened, an unfinished one asks
      // the player to go on.
      setActive(avatarTowardBtn, unlocked);
      setActive(avatarProgressHint, !unlocked);
      FillPicture(avatarImage.get(), data->progress);
      break;
    }
    case UnlockingItemType::Wallpaper: {
      ShowPanel(WinTargetType::Wallpaper);
      if (unlocked) {
        if (title) title->SetText("恭喜获得新壁纸！");
        EnableAlternativeLayout();
        m_IsUnlockingWallpaper = true;
      } else {
        EnableRewardLayout();
      }
      auto sprite = Utils::GetSpriteFromStreamingAssetsFolder(GameManager::GetWallpaperPath(data->ID));
      if (wallpaperBase) wallpaperBase->SetSprite(sprite);
      if (wallpaperImage) wallpaperImage->SetSprite(sprite);
      setActive(wallpaperTowardBtn, unlocked);
      setActive(wallpaperProgressHint, !unlocked);
      FillPicture(wallpaperImage.get(), data->progress);
      break;
    }
    case UnlockingItemType::Photo:
      if (title) title->SetText("恭喜解锁新合影！");
      ShowPanel(WinTargetType::Photo);
      EnableAlternativeLayout();
      if (photoImage) photoImage->SetSprite(ResourceManager::Instance()->GetSprite("合影解锁-" + data->photoName));
      if (photoText) photoText->SetText("解锁合影人物：" + data->photoName);
      break;
    case UnlockingItemType::Friend:
      if (title) title->SetText("恭喜解锁新好友！");
      ShowPanel(WinTargetType::Friend);
      EnableAlternativeLayout();
      // Has to follow EnableAlternativeLayout, which writes the collection wording into the same
      // text.
      if (alternativeHint) alternativeHint->SetText(kNowAFriend);
      // For a friend, photoName serves both as the sprite's name and as the name shown below the
      // portrait.
      if (friendAvatarImage) friendAvatarImage->SetSprite(ResourceManager::Instance()->GetSprite(data->photoName));
      if (friendNameText) friendNameText->SetText(data->photoName);
      break;
    case UnlockingItemType::None: break;
  }
}

// With no panel of this type, TargetLayout logs an error and the screen goes on without a picture;
// the layouts and their buttons do not depend on it.
void WinViewController::ShowPanel(WinTargetType type) {
  if (const WinTargetLayoutData* panel = TargetLayout(type)) setActive(panel->rootObject, true);
}

void WinViewController::FillPicture(engine::Image* image, float progress) {
  if (!image) return;
  image->SetFillAmount(0);
  // The tween keeps a Ref and tests it before each write, since the image may be gone before the
  // fill ends. Progress is clamped, so 1.3 fills to 1 and a negative value stays at 0.
  engine::Ref<engine::Image> target(image);
  engine::tweens::Float([target](float amount) { if (target) target->SetFillAmount(amount); }, 0,
                        std::clamp(progress, 0.0f, 1.0f), kFillSeconds)
      .SetTarget(image);
}

void WinViewController::EnableRewardLayout() {
  ShowLayoutPart(WinLayoutType::HasRewardLayout, false);
  if (const WinLayoutData* alternative = Layout(WinLayoutType::AlternativeLayout)) setActive(alternative->rootObject, false);
}

// Opens the unlock layout and starts its countdown. The back and continue buttons are both hidden,
// which is what makes OnBack wait; Update brings back the continue button alone.
void WinViewController::EnableAlternativeLayout() {
  if (alternativeHint) alternativeHint->SetText(kKeptInCollection);
  setActive(backBtn, false);
  setActive(aContinueBtn, false);
  ShowLayoutPart(WinLayoutType::AlternativeLayout, false);
  m_CountingDown = true;
  m_ClaimRemaining = kClaimCountdownSeconds;
  if (claimText) claimText->SetText(claimCaption(m_ClaimRemaining));
  if (const WinLayoutData* reward = Layout(WinLayoutType::HasRewardLayout)) setActive(reward->rootObject, false);
}

// Switches on the layout's root and exactly one of its two parts, so the offer and its paid state
// are not shown together. Hiding the other layout is left to the two Enable methods.
void WinViewController::ShowLayoutPart(WinLayoutType type, bool claimed) {
  const WinLayoutData* layout = Layout(type);
  if (!layout) {
    engine::log::Error("WinViewController: no layout of type {}", int(type));
    return;
  }
  setActive(layout->rootObject, true);
  setActive(layout->preClaimBonusLayout, !claimed);
  setActive(layout->postClaimBonusLayout, claimed);
}

// The first entry of the type wins. The result points into the vector, so it must not be kept
// across a change to the list.
const WinTargetLayoutData* WinViewController::TargetLayout(WinTargetType type) const {
  for (auto& panel : winTargetLayoutDatas)
    if (panel.type == type) return &panel;
  engine::log::Error("WinViewController: no panel of type {}", int(type));
  return nullptr;
}

const WinLayoutData* WinViewController::Layout(WinLayoutType type) const {
  for (auto& layout : winLayoutDatas)
    if (layout.type == type) return &layout;
  return nullptr;
}

void WinViewController::Update() {
  if (!m_CountingDown) return;
  // The test comes before the subtraction, so the frame that crosses zero still shows (0) and the
  // next one reveals the continue button. With 0.01 s left and a 0.016 s frame, the remainder
  // becomes -0.006 and the caption is clamped to 0.
  if (m_ClaimRemaining <= 0) {
    m_CountingDown = false;
    setActive(aContinueBtn, true);
    if (claimText) claimText->SetText("立刻领取");
    return;
  }
  m_ClaimRemaining -= engine::Time::deltaTime();
  if (claimText) claimText->SetText(claimCaption(std::max(m_ClaimRemaining, 0.0f)));
}

// ---- handlers ----

void WinViewController::OnClickAdBtn() {
  // Nothing is paid here. The reward callback pays, and checks both flags again, because the
  // player may have left or claimed between the request and the reward.
  if (m_Leaving || m_BonusClaimed) return;
  bool accepted = AdsManager::Instance()->TryShowRewardAd(kBonusPlacement, this, [this] { OnBonusVideoRewarded(); });
  // The pointer stops where it is while the video plays: its multiple is the reward.
  if (accepted) StopPointer();
}

void WinViewController::OnBonusVideoRewarded() {
  if (m_Leaving || m_BonusClaimed) {
    engine::log::Warning("WinViewController: a second reward for the same win is ignored");
    return;
  }
  // Set before anything is paid, so from here on a second reward is refused and OnClickContinue
  // and OnBack take the way that pays nothing more.
  m_BonusClaimed = true;
  setActive(backBtn, false);  // the way on is the post-claim continue now
  ShowLayoutPart(WinLayoutType::HasRewardLayout, true);
  int multiple = CurrentMultiple();
  if (multiple < 1) {
    engine::log::Error("WinViewController: pointer multiple {} read as 1", multiple);
    multiple = 1;
  }
  // With a base charm of 10, a pointer resting on 5 pays 50.
  int charm = multiple * DataManager::k_BaseCharm;
  GameManager::Instance()->GainCoin(charm);
  if (upperLoveAmountText) upperLoveAmountText->SetText("+" + std::to_string(charm));
  // The coins rise from the paid amount, where the player is looking.
  engine::Vec3 from = upperLoveAmountText ? upperLoveAmountText->transform()->position() : engine::Vec3();
  result_feedback::FlyCoinsToCharmCounter(from, charm);
}

// The countdown is left running by the request; OnAlternativeVideoRewarded stops it once the
// reward arrives.
void WinViewController::OnClickAlternativeAdBtn() {
  if (m_Leaving || m_BonusClaimed) return;
  AdsManager::Instance()->TryShowRewardAd(kBonusPlacement, this, [this] { OnAlternativeVideoRewarded(); });
}

void WinViewController::OnAlternativeVideoRewarded() {
  if (m_Leaving || m_BonusClaimed) {
    engine::log::Warning("WinViewController: a second reward for the same win is ignored");
    return;
  }
  m_BonusClaimed = true;
  // Otherwise Update would go on rewriting the caption and would switch on the continue button
  // inside the part hidden below.
  m_CountingDown = false;
  ShowLayoutPart(WinLayoutType::AlternativeLayout, true);
  // The unlock is stored already; the video still pays the win's base charm, so watching
  // it never leaves the player with less than skipping it would.
  GameManager::Instance()->GainCoin(DataManager::k_BaseCharm);
  engine::Vec3 from = claimText ? claimText->transform()->position() : engine::Vec3();
  result_feedback::FlyCoinsToCharmCounter(from, DataManager::k_BaseCharm);
}

void WinViewController::OnClickContinue() {
  if (m_Leaving) return;  // one payment, however quickly the button is tapped again
  if (m_BonusClaimed) {
    // The win's charm came with the video: leaving now pays nothing more.
    OnClickPostContinue();
    return;
  }
  m_Leaving = true;
  GameManager::Instance()->BackToMain();
  GameManager::Instance()->GainCoin(DataManager::k_BaseCharm);
  // No coins fly on this way out, so the counters are refreshed directly after the payment.
  result_feedback::RefreshCharmCounters();
  AdsManager::Instance()->ShowInterstitalAd();
}

void WinViewController::OnClickBackBtn() { OnClickContinue(); }

// A claimed bonus is tested first, because after it the way out must not pay again. The result is
// true on all paths, also when neither button is showing and nothing happens.
bool WinViewController::OnBack() {
  if (m_Leaving) return true;
  if (m_BonusClaimed) OnClickPostContinue();
  else if (backBtn && backBtn->activeInHierarchy()) OnClickBackBtn();
  else if (aContinueBtn && aContinueBtn->activeInHierarchy()) OnClickContinue();
  return true;
}

// Pays nothing itself: the reward callbacks have already added the charm by the time its buttons
// are shown.
void WinViewController::OnClickPostContinue() {
  if (m_Leaving) return;
  m_Leaving = true;
  GameManager::Instance()->BackToMain();
}

void WinViewController::OnClickTowardBtn() {
  if (!m_GameSuccessData) {
    engine::log::Error("WinViewController: nothing earned to open");
    return;
  }
  // The canvas is looked up before the push, so a failure here leaves no screen opened without its
  // sorting order handled.
  engine::RectTransform* canvasRect = GetUICanvas();
  engine::Canvas* canvas = canvasRect ? canvasRect->GetComponent<engine::Canvas>() : nullptr;
  if (!canvas) return;
  ViewController* pushed = PushEarnedItemScreen();
  if (!pushed) {
    bool friendUnlock = m_GameSuccessData->unlockingItemType == UnlockingItemType::Friend;
    result_feedback::ShowToast(friendUnlock ? "回到主页后可以在好友里查看哦" : "回到主页后可以在收藏里查看哦");
    return;
  }
  // The order is saved before it is changed to 2 below and put back when the pushed screen is
  // disabled. The callback captures the canvas Ref and the number instead of this, so it does not
  // depend on this controller still being there.
  int sortingOrder = canvas->sortingOrder();
  engine::Ref<engine::Canvas> canvasRef(canvas);
  pushed->OnViewDisable = [canvasRef, sortingOrder] {
    if (canvasRef) canvasRef->SetSortingOrder(sortingOrder);
  };
  canvas->SetSortingOrder(2);
}

// Reads m_GameSuccessData without a check; OnClickTowardBtn has already returned if it is empty.
ViewController* WinViewController::PushEarnedItemScreen() {
  // The friends and collection screens are not ours: the links say whether one is here.
  const EarnedItemLinks::Open& open = EarnedItemLinks::Get().For(m_GameSuccessData->unlockingItemType);
  return open ? open(*m_GameSuccessData) : nullptr;
}

}  // namespace chatgame
