// The test screen's look: the chat screen's own layout (wallpaper, list, title bar, reply
// bar) with a fourth answer button; the test's intro card (badge, name, introduction); the
// question as one wide card in the list, numbered; the conclusion page: a card that scrolls
// with the title and the text, and the continue button under it.
#include "chat/game_view_controller_layout.h"
#include "chat/msg_cell_component.h"
#include "engine/core/game_object.h"
#include "personality/test_view_controller.h"
#include "widgets/sfx_kit.h"
#include "widgets/style.h"
#include "widgets/ui_kit.h"

namespace chatgame {

namespace {

constexpr float kAnswerHeight = 140;
constexpr float kCardWidth = style::kCanvasWidth - 2 * style::kSafeMargin;
constexpr float kQuestionSize = 48;
constexpr float kResultCardMinHeight = 640;

engine::RectTransform* vertical(engine::RectTransform* rect, engine::Padding padding, float spacing) {
  auto* column = rect->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
  column->SetPadding(padding);
  column->SetSpacing(spacing);
  column->SetChildControlSize(true, true);
  column->SetChildForceExpand(true, false);
  return rect;
}

engine::Image* badge(engine::Transform* parent, const char* name, const char* icon, float size, engine::Color colour) {
  auto* circle = RoundImage(parent, name, size, colour);
  circle->raycastTarget = false;
  auto* glyph = kit::ImageNode(circle->rectTransform(), "Icon", icon, style::kOnPrimaryText);
  kit::Fill(glyph->rectTransform(), size * 0.22f);
  glyph->raycastTarget = false;
  return circle;
}

// The Default group holds three answers in the chat; a test question may offer four.
void fourthAnswer(TestViewController& view) {
  for (auto& group : view.btnGroupDatas)
    if (group.type == GameBtnGroupType::Default && group.groupObject) {
      AddReplyButton(group.groupObject->transform(), "DefaultBtnD", kAnswerHeight, view, 3);
      return;
    }
}

void introCard(engine::RectTransform* screen, TestViewController& view) {
  // The chat's own card (a portrait and a level name) has nothing to show in a test.
  if (view.introView) view.introView->SetActive(false);
  view.introAvatar = nullptr;
  view.introNpcName = nullptr;

  auto* layer = kit::Dim(screen, "TestIntroView");
  auto* tap = layer->gameObject()->AddComponent<engine::Button>();
  MakeQuietButton(tap, layer->GetComponent<engine::Image>());
  TestViewController* v = &view;
  tap->onClick.Subscribe([v] { v->OnClickIntro(); });

  auto* card = kit::Card(layer, "Card", {880, 940});
  kit::Place(card, {0.5f, 0.5f}, {0, 40});
  auto* icon = badge(card, "Badge", "icon_test", 200, style::kTestButton);
  kit::Place(icon->rectTransform(), {0.5f, 1}, {0, 120});
  auto* caption = kit::Node(card, "Kind");
  kit::Place(caption, {0.5f, 1}, {0, -124}, {760, 44});
  ChatText(caption, "性格测试", style::kCaptionSize, style::kSecondaryText);

  auto* titleRect = kit::Node(card, "IntroText");
  kit::Place(titleRect, {0.5f, 1}, {0, -180}, {760, 170});
  auto* title = ChatText(titleRect, "", 56, style::kText);
  title->SetBold(true);
  title->SetBestFit(true);
  title->SetBestFitRange(40, 56);
  view.introText = title;

  auto* bodyRect = kit::Node(card, "IntroBody");
  kit::Place(bodyRect, {0.5f, 1}, {0, -380}, {740, 330});
  auto* body = ChatText(bodyRect, "", 40, style::kText, engine::Alignment::UpperLeft);
  body->SetLineSpacing(style::kLineHeight);
  body->SetBestFit(true);
  body->SetBestFitRange(32, 40);
  view.introBodyText = body;

  auto* start = kit::Node(card, "Start");
  kit::Place(start, {0.5f, 0}, {0, 56}, {520, 104});
  auto* pill = kit::AddImage(start, "", style::kPrimary);
  pill->SetSprite(PillSprite(104));
  pill->SetType(engine::ImageType::Sliced);
  pill->raycastTarget = false;
  auto* hint = kit::Label(start, "Text", "点一下，开始测试", 40, style::kOnPrimaryText);
  hint->SetBold(true);
  view.introView = layer->gameObject();
}

// One question: a wide white card with its number above the text. A MsgCellComponent, so
// the screen fills it like a chat bubble (the number goes in its name).
engine::Prefab questionTemplate() {
  return engine::Prefab(
      [](engine::Transform* parent) {
        auto* root = vertical(kit::Node(parent, "QuestionCell"), {8, 8, 24, 8}, 0);
        auto* cell = root->gameObject()->AddComponent<MsgCellComponent>();

        auto* card = kit::Node(root, "Bubble");
        auto* shadow = kit::ImageNode(card, "Shadow", style::kShadow, style::kCardShadow);
        kit::Fill(shadow->rectTransform(), -16);
        shadow->rectTransform()->SetAnchoredPosition({0, -10});
        shadow->raycastTarget = false;
        shadow->gameObject()->AddComponent<engine::LayoutElement>()->SetIgnoreLayout(true);
        auto* face = kit::ImageNode(card, "Background", style::kRound48, style::kNpcBubble);
        kit::Fill(face->rectTransform());
        face->raycastTarget = false;
        face->gameObject()->AddComponent<engine::LayoutElement>()->SetIgnoreLayout(true);
        auto* column = card->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
        cell->textPadding = {56, 56, 44, 52};
        cell->picturePadding = cell->textPadding;
        column->SetPadding(cell->textPadding);
        column->SetSpacing(20);
        column->SetChildControlSize(true, true);
        column->SetChildForceExpand(true, false);
        cell->bubbleLayout = column;

        auto* numberRect = kit::Node(card, "Number");
        auto* number = ChatText(numberRect, "", style::kNameSize, style::kPrimary, engine::Alignment::UpperLeft);
        number->SetBold(true);
        cell->nameText = number;

        auto* textRect = kit::Node(card, "Text");
        auto* text = ChatText(textRect, "", int(kQuestionSize), style::kText, engine::Alignment::UpperLeft);
        text->SetLineSpacing(style::kLineHeight / 1.2f);
        cell->text = text;

        // A question never shows a picture, but the cell keeps the part the screen hides.
        auto* picture = kit::ImageNode(card, "ImageView", "", engine::Color::White());
        picture->raycastTarget = false;
        picture->gameObject()->SetActive(false);
        cell->imageView = picture;
        return root->gameObject();
      },
      "QuestionCell");
}

void resultPage(engine::RectTransform* screen, TestViewController& view) {
  // Under the title bar, which keeps the test's name and the way back.
  auto* page = kit::Node(screen, "GameOverPanel");
  kit::Fill(page);
  page->SetOffsetMax({0, -style::kTitleBarHeight});
  kit::AddImage(page, "", style::kBackground);  // swallows touches meant for the chat below

  auto* heading = kit::Node(page, "Heading");
  kit::Place(heading, {0.5f, 1}, {0, -48}, {kCardWidth, 60});
  ChatText(heading, "你的测试结果", 40, style::kSecondaryText)->SetBold(true);

  // The card's height follows its text (TestViewController fits it), up to the button.
  auto* card = kit::Card(page, "Card", {kCardWidth, kResultCardMinHeight});
  kit::Place(card, {0.5f, 1}, {0, -132});

  auto* viewport = kit::Node(card, "Scroll");
  kit::Fill(viewport, 8);
  viewport->gameObject()->AddComponent<engine::RectMask2D>();
  auto* dragArea = kit::Node(viewport, "DragArea");
  kit::Fill(dragArea);
  kit::AddImage(dragArea, "", engine::Color::Clear());
  dragArea->gameObject()->AddComponent<engine::CanvasGroup>()->alpha = 0;
  auto* scroll = viewport->gameObject()->AddComponent<engine::ScrollRect>();
  scroll->horizontal = false;
  scroll->movementType = engine::ScrollRect::MovementType::Elastic;
  auto* content = kit::Node(viewport, "Content");
  content->SetAnchors({0, 1}, {1, 1});
  content->SetPivot({0.5f, 1});
  content->SetSizeDelta({0, 0});
  vertical(content, {56, 56, 64, 72}, 36);
  content->gameObject()->AddComponent<engine::ContentSizeFitter>()->SetVerticalFit(
      engine::ContentSizeFitter::FitMode::PreferredSize);
  scroll->SetContent(content);
  scroll->SetViewport(viewport);

  auto* badgeRow = kit::Node(content, "BadgeRow");
  badgeRow->gameObject()->AddComponent<engine::LayoutElement>()->SetPreferredHeight(150);
  auto* star = badge(badgeRow, "Badge", "icon_star", 150, style::kPrimary);
  kit::Place(star->rectTransform(), {0.5f, 0.5f}, {0, 0});

  auto* title = ChatText(kit::Node(content, "Title"), "", 60, style::kText);
  title->SetBold(true);
  auto* line = kit::ImageNode(content, "Line", style::kPill, style::kHairline);
  line->raycastTarget = false;
  line->gameObject()->AddComponent<engine::LayoutElement>()->SetPreferredHeight(4);
  auto* text = ChatText(kit::Node(content, "Text"), "", style::kBubbleTextSize, style::kText, engine::Alignment::UpperLeft);
  text->SetLineSpacing(style::kLineHeight);

  engine::Button* next = kit::MakeSfxButton(kit::PrimaryButton(page, "ContinueBtn", "继续", {600, 150}));
  kit::Place(next->transform(), {0.5f, 0}, {0, 96});
  kit::BindClick(next, &view, &TestViewController::OnClickResultContinueBtn);

  view.gameOverPanel = page->gameObject();
  view.gameOverScrollRect = scroll;
  view.gameOverTitle = title;
  view.gameOverText = text;
  view.continueBtn = next->gameObject();
  view.resultCard = card;
  view.resultCardMinHeight = kResultCardMinHeight;
  view.resultCardMaxHeight = style::kCanvasHeight - style::kTitleBarHeight - 132 - (96 + 150 + 64);
}

// Above the question, for as long as the test runs: the test's badge and a word of advice.
void questionHeader(TestViewController& view) {
  if (!view.scrollRect || !view.scrollRect->content()) return;
  auto* header = kit::Node(view.scrollRect->content(), "TestHeader");
  header->gameObject()->AddComponent<engine::LayoutElement>()->SetPreferredHeight(330);
  auto* icon = badge(header, "Badge", "icon_test", 170, style::kTestButton);
  kit::Place(icon->rectTransform(), {0.5f, 1}, {0, -48});
  auto* hint = kit::Node(header, "Hint");
  kit::Place(hint, {0.5f, 0}, {0, 40}, {kCardWidth, 48});
  ChatText(hint, "凭第一感觉选就好，答案没有对错", style::kCaptionSize, style::kSecondaryText);
}

}  // namespace

void BuildTestViewLayout(engine::RectTransform* screen, TestViewController& view) {
  BuildGameViewLayout(screen, view);
  fourthAnswer(view);
  view.questionBubble = questionTemplate();
  questionHeader(view);
  introCard(screen, view);
  resultPage(screen, view);
}

}  // namespace chatgame
