// The test screen: the chat screen adapted for a personality test. It shows the test's
// introduction until the player taps it, one question bubble at a time with the answers on
// the reply buttons, and the conclusion page, whose continue leads to the win screen after
// a first play and back to the map otherwise. The test driver (Test) feeds it; its objects
// come from test_view_controller_layout.cpp.
#pragma once

#include "chat/game_view_controller.h"
#include "engine/core/prefab.h"

#include <string>
#include <string_view>

namespace engine {
class GameObject;
class ScrollRect;
class Text;
}  // namespace engine

namespace chatgame {

class TestViewController : public GameViewController {
 public:
  engine::Prefab questionBubble;  // carries a MsgCellComponent
  engine::Ref<engine::Text> introBodyText;
  engine::Ref<engine::Text> gameOverText;
  engine::Ref<engine::Text> gameOverTitle;
  engine::Ref<engine::GameObject> gameOverPanel;
  engine::Ref<engine::ScrollRect> gameOverScrollRect;
  // The layout's own parts: the result page's button, and its card, which grows with the
  // text up to a height.
  engine::Ref<engine::GameObject> continueBtn;
  engine::Ref<engine::RectTransform> resultCard;
  float resultCardMinHeight = 0, resultCardMaxHeight = 0;

  // ---- what the driver calls ----
  void SetIntroViewContent(const std::string& title, const std::string& text);
  // Replaces the question on screen with this one.
  void InsertQuestion(const std::string& text);
  void GameOverWithTitleAndText(const std::string& title, const std::string& text);
  // The test cannot go on: a notice in the chat and one button that leads back.
  void ShowNoticeWithWayBack(std::string_view text);

  // ---- button handlers ----
  void OnClickResultContinueBtn();
  void ReversePlayIntro() override;
  // The title keeps the test's name: no NPC writes here.
  void ShowNPCName() override {}

  // ---- for tests and the demo bot ----
  engine::GameObject* currentQuestionBubble() const { return m_CurrentQuestionBubble.get(); }
  int questionCount() const { return m_QuestionCount; }
  bool isIntroClosed() const { return m_IntroClosed; }

  void Awake() override;  // replaces the chat screen's wake step

 protected:
  void Init() override;

 private:
  void FitResultCard();

  engine::Ref<engine::GameObject> m_CurrentQuestionBubble;
  int m_QuestionCount = 0;
  bool m_IntroClosed = false;
  bool m_Leaving = false;
};

// The screen's objects under `screen` (test_view_controller_layout.cpp): the chat screen's
// own layout with a fourth answer button, the test's intro card, the question bubble and
// the conclusion page.
void BuildTestViewLayout(engine::RectTransform* screen, TestViewController& view);

}  // namespace chatgame
