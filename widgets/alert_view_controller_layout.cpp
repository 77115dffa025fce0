// The alert's look: a white card with the question and two pill buttons, "取消" and
// "确定", over a dimming mask that keeps touches from the screen below.
#include "widgets/alert_view_controller.h"

#include "engine/core/game_object.h"
#include "engine/ui/ui.h"
#include "widgets/style.h"
#include "widgets/ui_kit.h"

namespace chatgame {

namespace {
constexpr int kSortingOrder = 400;  // over every screen, under the toast and the scene fade
constexpr engine::Vec2 kCardSize{880, 560};
constexpr engine::Vec2 kButtonSize{350, 136};
constexpr int kQuestionSize = 48;
}  // namespace

engine::GameObject* AlertViewController::BuildTemplate(engine::Transform* parent) {
  engine::RectTransform* screen = kit::Node(parent, "AlertView");
  kit::Fill(screen);
  screen->gameObject()->SetActive(false);
  auto* layer = screen->gameObject()->AddComponent<engine::Canvas>();
  layer->SetOverrideSorting(true);
  layer->SetSortingOrder(kSortingOrder);

  kit::Dim(screen, "Mask");
  engine::RectTransform* card = kit::Card(screen, "Card", kCardSize);

  engine::Text* question = kit::Label(card, "TextText", "", kQuestionSize, style::kText);
  auto* questionRect = question->rectTransform();
  questionRect->SetOffsetMin({style::kSpace4 + 8, kButtonSize.y + 2 * style::kSpace4});
  questionRect->SetOffsetMax({-(style::kSpace4 + 8), -style::kSpace4 - 16});
  question->SetBold(true);
  question->SetBestFit(true);
  question->SetBestFitRange(36, kQuestionSize);

  float gap = style::kSpace3;
  engine::Button* no = kit::SecondaryButton(card, "NoBtn", "取消", kButtonSize);
  kit::Place(no->transform(), {0.5f, 0}, {-(kButtonSize.x + gap) / 2, style::kSpace4});
  if (auto* face = no->transform()->Find("Face")) {
    if (auto* image = face->gameObject()->GetComponent<engine::Image>()) image->SetColor(style::kBackground);
  }
  engine::Button* yes = kit::PrimaryButton(card, "YesBtn", "确定", kButtonSize);
  kit::Place(yes->transform(), {0.5f, 0}, {(kButtonSize.x + gap) / 2, style::kSpace4});

  auto* alert = screen->gameObject()->AddComponent<AlertViewController>();
  alert->textText = question;
  yes->onClick.Subscribe([alert] { alert->OnClickYesBtn(); });
  no->onClick.Subscribe([alert] { alert->OnClickNoBtn(); });
  return screen->gameObject();
}

}  // namespace chatgame
