// The chat screen a level is played on: the intro card, the NPC's name (or the typing
// indicator) in the title, the bubbles, the reply buttons in one of three layouts, the
// result panels, the first-level hint and the wallpaper. The level driver (Game) drives it;
// the screen only presents and forwards button presses. Its objects come from
// game_view_controller_layout.cpp.
#pragma once

#include "base/view_controller.h"
#include "chat/btn_group_data.h"
#include "engine/core/object.h"
#include "engine/core/prefab.h"
#include "engine/core/routine.h"
#include "engine/render/sprite.h"

#include <nlohmann/json.hpp>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Image;
class ScrollRect;
class Text;
class Button;
}  // namespace engine

namespace chatgame {

class MsgCellComponent;

class GameViewController : public ViewController {
 public:
  // How long the intro card and the result panels stay before moving on by themselves.
  static constexpr float k_DelayToShowViewController = 3.5f;

  engine::Ref<engine::Image> wallpaper;
  std::vector<BtnGroupData> btnGroupDatas;
  engine::Prefab himMsgCell;
  engine::Prefab myMshCell;
  engine::Ref<engine::ScrollRect> scrollRect;
  engine::Ref<engine::GameObject> introView;
  engine::Ref<engine::Text> introText;
  // Every reply button; each has one child, the visual, which pops in and bobs.
  std::vector<engine::Ref<engine::GameObject>> allBtns;
  engine::Ref<engine::Text> titleText;
  // What reply buttons A, B, C, D do; the driver fills them.
  std::array<std::function<void()>, 4> onClickBtnDelegate;
  engine::Ref<engine::GameObject> successPanel;
  engine::Ref<engine::Text> successText;
  engine::Ref<engine::GameObject> losePanel;
  engine::Ref<engine::Text> loseText;
  // Set by the driver before a result panel: the newest level opens the win or lose screen.
  bool isPlayingLastLevel = false;
  engine::Ref<engine::GameObject> guide;      // optional
  engine::Ref<engine::GameObject> blackMask;  // optional
  engine::Ref<engine::GameObject> skipBtn;

  // Parts of this game's layout beyond the fields above (each may be absent).
  engine::Ref<engine::Image> introAvatar;         // the NPC's portrait on the intro card
  engine::Ref<engine::Text> introNpcName;
  engine::Ref<engine::GameObject> inputRow;       // the idle input field while no replies are offered
  engine::Prefab noticeCell;                      // a centred system line in the chat
  // Shown instead of the intro card when the chat was left half-way: resume or start over.
  engine::Ref<engine::GameObject> resumeView;
  engine::Ref<engine::Text> resumeNpcName;
  engine::Ref<engine::Image> resumeAvatar;
  engine::Ref<engine::Text> resumeLevelName;

  // ---- what the driver calls ----
  // Adds one bubble; none for an empty text.
  MsgCellComponent* InsertMsg(bool isMe, std::string_view str);
  void SetBtnText(GameBtnGroupType type, const std::vector<std::string>& texts);
  void ShowBtns(bool playAnimation = true);
  void HideBtns();
  void ShowTypingStr();
  virtual void ShowNPCName();
  void SuccessWithText(const std::string& text);
  void LoseWithText(const std::string& text);
  // A grey system line in the chat (a level that cannot go on says so here).
  void ShowNotice(std::string_view text);
  // Bubbles restored at once (a resumed chat) come in silently.
  void SetBubbleSounds(bool on) { m_BubbleSounds = on; }

  // ---- button handlers ----
  void OnClickSuccessView();
  void OnClickLoseView();
  void OnClickIntro();
  virtual void ReversePlayIntro();
  virtual void OnClickBackBtn();
  // The back key: a result panel on screen moves on as a tap on it would; otherwise the
  // chat is left as its back arrow leaves it (OnClickBackBtn, which subclasses adapt).
  bool OnBack() override;
  void OnClickBtnA();
  void OnClickBtnB();
  void OnClickBtnC();
  void OnClickBtnD();
  void OnClickReplay();
  void OnClickNext();
  void OnClickSkip();
  void OnClickResume();
  void OnClickRestart();

  void AdjustScrollViewHeight();
  void LoadWallpaper();

  // ---- for tests and the demo bot ----
  const nlohmann::json& levelRecord() const { return m_LevelData; }
  const std::string& typingString() const { return m_TypingStr; }
  bool isShowingTyping() const { return m_ShowTyping; }
  bool isGuideShowed() const { return m_IsGuideShowed; }
  const std::shared_ptr<engine::Sprite>& playerAvatar() const { return m_PlayerAvatar; }
  const std::string& playerName() const { return m_PlayerName; }
  bool hasPendingInvoke() const;
  // The group SetBtnText used last, or null.
  engine::GameObject* activeBtnGroup() const { return m_ActiveGroup.get(); }

  // ---- lifecycle ----
  void Awake() override;  // the wake step
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 protected:
  virtual void Init();
  // The screen's own timed call: `CancelInvoke` drops every pending one.
  void Invoke(float seconds, std::function<void()> action);
  void CancelInvoke();
  // A timed step that no cancel touches; it dies with the screen.
  void RunLater(float seconds, std::function<void()> action);
  void ScrollToBottom(float duration);
  static engine::GameObject* VisualOf(engine::GameObject* button);

  bool m_IsGuideShowed = false;
  std::shared_ptr<engine::Sprite> m_PlayerAvatar;
  std::string m_PlayerName;
  bool m_ShowTyping = false;
  nlohmann::json m_LevelData = nlohmann::json::object();
  std::string m_TypingStr = "输入中.";

 private:
  bool IsPlayingLevelOne() const;
  void ShowIntroOrResume();
  // One sound of each kind a frame: bubbles shown together (instant text) sound once.
  void PlayBubbleSound(const char* name);

  std::vector<engine::RoutineHandle> m_Invokes;
  engine::Ref<engine::GameObject> m_ActiveGroup;
  bool m_ResultHandled = false;
  bool m_IntroClosed = false;
  bool m_BubbleSounds = true;
  long long m_BubbleSoundFrame = -1;
  std::string m_BubbleSoundName;
};

}  // namespace chatgame
