/*
 * Drives the visible side of a personality test, from introduction through questions to
 * conclusion. Init shows the intro card after a short delay, and the tap that closes it starts the
 * driver, which then supplies the questions and the conclusion. Two flags guard the transitions:
 * m_IntroClosed lets the driver start only once, and m_Leaving lets a conclusion be left only
 * once. Text goes through the helpers in test_text before it reaches the question, intro and
 * result widgets.
 */
#include "personality/test_view_controller.h"

#include "base/utils.h"
#include "chat/game.h"
#include "chat/msg_cell_component.h"
#include "chat/result_screen_links.h"
#include "data/game_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/ui/ui.h"
#include "personality/test.h"
#include "personality/test_text.h"
#include "widgets/sounds.h"

#include <algorithm>
#include <string>

namespace chatgame {

namespace {

constexpr float kIntroDelay = 0.2f;
constexpr float kResultScrollDelay = 0.1f;
constexpr const char* kWayBack = "返回测试列表";
constexpr float kCardInset = 8;  // the result card's scroll view inside its face

void setActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

engine::Button* buttonOf(engine::GameObject* object) { return object ? object->GetComponent<engine::Button>() : nullptr; }

}  // namespace

// ---- lifecycle ----

void TestViewController::Awake() {
  // The chat screen's own wake hides its list, panels and bars; a test never shows the
  // chat's result panels or the skip button (skipping would record a level won).
  GameViewController::Awake();
  setActive(skipBtn, false);
  setActive(introView, false);
  setActive(gameOverPanel, false);
  HideBtns();
}

void TestViewController::Init() {
  AdjustScrollViewHeight();
  RunLater(kIntroDelay, [this] {
    setActive(introView, true);
    if (auto* button = buttonOf(introView.get())) button->SetInteractable(true);
    // The layout is updated before lineCount is read, because wrapping depends on the width the
    // text receives. A one-line title is then centred, and two or more lines are left-aligned.
    if (introView) Utils::UpdateLayout(introView.get());
    if (introText)
      introText->SetAlignment(introText->lineCount() < 2 ? engine::Alignment::MiddleCenter : engine::Alignment::MiddleLeft);
  });
  LoadWallpaper();
  if (scrollRect) scrollRect->gameObject()->SetActive(true);
  sounds::PlayMusic(sounds::kChatMusic);
}

// The introduction stays until the player taps it.
void TestViewController::ReversePlayIntro() {
  if (auto* button = buttonOf(introView.get())) button->SetInteractable(false);
  CancelInvoke();
  setActive(introView, false);
  // A repeated call still hides the card but stops here. The flag is set before StartGame, so even
  // a call made from inside it cannot start the test twice.
  if (m_IntroClosed) return;
  m_IntroClosed = true;
  if (Game* driver = engine::FindObjectOfType<Game>()) driver->StartGame();
  else engine::log::Error("Test screen: there is no test driver in this scene");
}

// ---- what the driver shows ----

void TestViewController::SetIntroViewContent(const std::string& title, const std::string& text) {
  if (introText) introText->SetText(NormalizeTestText(title));
  if (introBodyText) introBodyText->SetText(NormalizeTestText(text));
}

void TestViewController::InsertQuestion(const std::string& text) {
  std::string question = NormalizeTestText(text);
  if (m_CurrentQuestionBubble) {
    // Out of the layout at once; the object itself goes at the end of the frame.
    m_CurrentQuestionBubble->SetActive(false);
    engine::Destroy(m_CurrentQuestionBubble.get());
    m_CurrentQuestionBubble = nullptr;
  }
  if (!scrollRect || !scrollRect->content()) return;
  engine::GameObject* bubble = questionBubble.Instantiate(scrollRect->content());
  auto* cell = bubble ? bubble->GetComponent<MsgCellComponent>() : nullptr;
  if (!cell) {
    engine::log::Error("Test screen: the question bubble template has no MsgCellComponent");
    if (bubble) engine::Destroy(bubble);
    return;
  }
  m_CurrentQuestionBubble = bubble;
  // Counted only once the bubble is known to be usable, so a failed insert does not use up a
  // number: the third successful question reads "第 3 题".
  ++m_QuestionCount;
  if (cell->imageView) cell->imageView->gameObject()->SetActive(false);
  cell->ShowText(question);
  // The bubble's caption counts the questions asked (how many follow depends on the answers).
  if (cell->nameText) cell->nameText->SetText("第 " + std::to_string(m_QuestionCount) + " 题");
  sounds::PlayOneShot("收信息");
  Utils::UpdateLayout(scrollRect->content()->gameObject());
  ScrollToBottom(0.333f);
}

void TestViewController::GameOverWithTitleAndText(const std::string& title, const std::string& text) {
  // Re-arms the continue button's handler, which ignores taps while this flag is set.
  m_Leaving = false;
  setActive(gameOverPanel, true);
  if (gameOverTitle) gameOverTitle->SetText(ConclusionTitle(title));
  if (gameOverText) gameOverText->SetText(NormalizeTestText(text));
  if (auto* button = buttonOf(continueBtn.get())) button->SetInteractable(true);
  if (gameOverPanel) Utils::UpdateLayout(gameOverPanel.get());
  // Has to follow the texts and the layout update, since it measures the content's height.
  FitResultCard();
  // Position 1 is the top of a vertical scroll, so the conclusion is read from its title.
  RunLater(kResultScrollDelay, [this] {
    if (gameOverScrollRect) gameOverScrollRect->SetVerticalNormalizedPosition(1);
  });
}

void TestViewController::FitResultCard() {
  if (!resultCard || !gameOverScrollRect || !gameOverScrollRect->content()) return;
  float wanted = gameOverScrollRect->content()->rect().height + 2 * kCardInset;
  // A maximum of 0 or less means no cap, and the minimum is applied last, so it wins over a
  // smaller maximum. With the layout's minimum of 640, content 500 high wants 516 with both insets
  // and gets 640.
  float height = resultCardMaxHeight > 0 ? std::min(wanted, resultCardMaxHeight) : wanted;
  resultCard->SetSizeDelta({resultCard->sizeDelta().x, std::max(height, resultCardMinHeight)});
  Utils::UpdateLayout(resultCard.get());
}

void TestViewController::ShowNoticeWithWayBack(std::string_view text) {
  HideBtns();
  ShowNotice(text);
  // Handlers bound for earlier answers are dropped first, leaving index 0, the way back, as the
  // only one set.
  onClickBtnDelegate = {};
  onClickBtnDelegate[0] = [] { GameManager::Instance()->BackToMain(); };
  SetBtnText(GameBtnGroupType::Default, {kWayBack});
  ShowBtns(false);
}

void TestViewController::OnClickResultContinueBtn() {
  if (m_Leaving) return;  // one way on, however many taps
  m_Leaving = true;
  if (auto* button = buttonOf(continueBtn.get())) button->SetInteractable(false);
  if (Test::IsFirstTimePlay()) {
    auto& openWin = ResultScreenLinks::Get().openWinScreen;
    // Leaving ends here only if the win screen reports that it opened; an unset hook or a false
    // result falls through to the map, so a first play is not stuck on this page.
    if (openWin && openWin()) return;
    engine::log::Warning("Test screen: no win screen in this scene; back to the map");
  }
  GameManager::Instance()->BackToMain();
}

}  // namespace chatgame
