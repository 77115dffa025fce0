// The screen after a won newest level (or a first finished personality test): what the
// win earned, and its charm — 10 by continuing, or 10 × the multiplier under the swinging
// pointer after a reward video. An unlock gets its own layout with a 3-second claim
// countdown. Opened over the chat screen; ends with the fade back to the main map.
#pragma once

#include "base/view_controller.h"
#include "data/game_success_data.h"
#include "engine/anim/tween.h"
#include "results/win_layout_data.h"
#include "widgets/toast_host.h"

#include <functional>
#include <optional>
#include <vector>

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace chatgame {

class Arrow;

class WinViewController : public ViewController, public ToastHost {
 public:
  // Toasts below the card, where they cover none of its buttons.
  static constexpr float kToastAnchorY = 0.065f;
  static constexpr float kPointerPassSeconds = 1.2f;
  static constexpr float kPointerAngle = 45;  // degrees either side of straight up
  static constexpr int kShownAmountMin = 20, kShownAmountMax = 50;
  static constexpr float kFillSeconds = 1;
  static constexpr float kClaimCountdownSeconds = 3;

  // ---- set by the layout ----
  std::vector<WinTargetLayoutData> winTargetLayoutDatas;
  std::vector<WinLayoutData> winLayoutDatas;
  engine::Ref<engine::GameObject> backBtn;
  engine::Ref<engine::Image> wallpaperImage;
  engine::Ref<engine::Image> avatarImage;
  engine::Ref<engine::GameObject> effect;
  PathData pathData;
  engine::Ref<engine::Transform> arrow;  // its child carries the Arrow
  engine::Ref<engine::Image> photoImage;
  engine::Ref<engine::Text> photoText;
  engine::Ref<engine::Text> loveAmountText;
  engine::Ref<engine::Text> upperLoveAmountText;
  engine::Ref<engine::Text> title;
  engine::Ref<engine::Text> claimText;
  engine::Ref<engine::GameObject> aContinueBtn;
  engine::Ref<engine::Image> friendAvatarImage;
  engine::Ref<engine::Text> friendNameText;
  // The line over the unlock's claim button: where the earned item went.
  engine::Ref<engine::Text> alternativeHint;
  static constexpr const char* kKeptInCollection = "已收入你的收藏，看视频还能多领魅力值";
  static constexpr const char* kNowAFriend = "已添加为好友，看视频还能多领魅力值";
  // The pictures' greyed bases under the wallpaper and avatar fills (look only).
  engine::Ref<engine::Image> wallpaperBase;
  engine::Ref<engine::Image> avatarBase;
  // The wallpaper and avatar panels: "open it" for a finished unlock, else a progress hint.
  engine::Ref<engine::GameObject> wallpaperTowardBtn;
  engine::Ref<engine::GameObject> avatarTowardBtn;
  engine::Ref<engine::GameObject> wallpaperProgressHint;
  engine::Ref<engine::GameObject> avatarProgressHint;

  // ---- handlers bound to the buttons ----
  void OnClickAdBtn();
  void OnClickAlternativeAdBtn();
  void OnClickTowardBtn();
  void OnClickBackBtn();
  void OnClickContinue();
  void OnClickPostContinue();
  // The back key takes the way on that the screen offers now (the back button, continue
  // after a claim or after the countdown); during the countdown it waits.
  bool OnBack() override;
  float ToastAnchorY() const override { return kToastAnchorY; }

  // ---- what tests and the demo bot read ----
  const std::optional<GameSuccessData>& gameSuccessData() const { return m_GameSuccessData; }
  bool isPointerSwinging() const { return m_PointerTween.isActive(); }
  bool isCountingDown() const { return m_CountingDown; }
  bool hasClaimedBonus() const { return m_BonusClaimed; }
  bool isLeaving() const { return m_Leaving; }
  int CurrentMultiple() const;

  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;

 private:
  void StartPointer();
  void StopPointer();
  void OnPointerStep(const engine::Tween& tween);
  void ShowEarning(const std::optional<GameSuccessData>& data);
  void ShowPanel(WinTargetType type);
  void FillPicture(engine::Image* image, float progress);
  void EnableRewardLayout();
  void EnableAlternativeLayout();
  void ShowLayoutPart(WinLayoutType type, bool claimed);
  const WinTargetLayoutData* TargetLayout(WinTargetType type) const;
  const WinLayoutData* Layout(WinLayoutType type) const;
  void OnBonusVideoRewarded();
  void OnAlternativeVideoRewarded();
  // Pushes the screen that shows the earned item; null while it is not in this scene.
  ViewController* PushEarnedItemScreen();

  std::optional<GameSuccessData> m_GameSuccessData;
  bool m_IsUnlockingWallpaper = false;
  engine::Tween m_PointerTween;
  bool m_CountingDown = false;
  float m_ClaimRemaining = 0;
  bool m_BonusClaimed = false;
  bool m_Leaving = false;
};

}  // namespace chatgame
