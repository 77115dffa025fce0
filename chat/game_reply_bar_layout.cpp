// The chat screen's bottom bar: white, hairline on top, the idle input row while the other
// side talks, and the reply groups: Default (one reply or three guesses), Row (two replies,
// one row each, full width: replies are written to fit one line there) and Matrix (four
// guesses, 2 × 2). The bar fits its height to what it shows; at the large text size the
// buttons are as much taller as their labels are larger.
#include "chat/game_view_controller.h"
#include "chat/game_view_controller_layout.h"
#include "chat/reply_button_animation.h"
#include "data/reading_settings.h"
#include "engine/core/game_object.h"
#include "widgets/sfx_kit.h"
#include "widgets/style.h"
#include "widgets/ui_kit.h"

#include <cmath>

#include <string>

namespace chatgame {

namespace {

constexpr float kBarPadding = style::kSafeMargin;
constexpr float kSpacing = style::kSpace3;
constexpr float kWideWidth = style::kCanvasWidth - 2 * kBarPadding;
constexpr float kHalfWidth = (kWideWidth - kSpacing) / 2;

// A button height at the chosen text size, in whole pixels and even: a pill of half-pixel
// caps leaves a hairline seam across its middle.
float buttonHeight(float normalHeight) { return 2 * std::round(ReadingSettings::Scaled(normalHeight) / 2); }

engine::RectTransform* groupNode(engine::Transform* bar, const char* name, GameViewController& view, GameBtnGroupType type) {
  auto* group = kit::Node(bar, name);
  view.btnGroupDatas.push_back({type, group->gameObject()});
  return group;
}

}  // namespace

engine::GameObject* AddReplyButton(engine::Transform* group, const std::string& name, float normalHeight,
                                   GameViewController& view, int index) {
  const float height = buttonHeight(normalHeight);
  auto* root = kit::Node(group, name);
  root->SetSizeDelta({kHalfWidth, height});
  auto* element = root->gameObject()->AddComponent<engine::LayoutElement>();
  element->SetPreferredHeight(height);
  element->SetFlexibleWidth(1);

  auto* visual = kit::Node(root, "Visual");
  kit::Fill(visual);
  visual->gameObject()->AddComponent<ReplyButtonAnimation>();
  auto* shadow = kit::ImageNode(visual, "Shadow", style::kShadow, style::kPrimaryShadow);
  kit::Fill(shadow->rectTransform(), -12);
  shadow->rectTransform()->SetAnchoredPosition({0, -8});
  shadow->raycastTarget = false;
  auto* face = kit::ImageNode(visual, "Face", "", style::kPrimary);
  face->SetSprite(PillSprite(height));
  face->SetType(engine::ImageType::Sliced);
  kit::Fill(face->rectTransform());
  auto* label = kit::Label(visual, "Text", "", style::kButtonSize, style::kOnPrimaryText);
  kit::Fill(label->rectTransform());
  // Room for two lines at the smallest size.
  label->rectTransform()->SetOffsetMin({56, 10});
  label->rectTransform()->SetOffsetMax({-56, -10});
  label->SetBold(true);
  label->SetLineSpacing(1);
  label->SetBestFit(true);
  label->SetBestFitRange(ReadingSettings::Scaled(style::kButtonSize), ReadingSettings::Scaled(style::kButtonMaxSize));

  auto* button = root->gameObject()->AddComponent<engine::Button>();
  button->SetTargetGraphic(face);
  GameViewController* v = &view;
  button->onClick.Subscribe([v, index] {
    switch (index) {
      case 0: v->OnClickBtnA(); break;
      case 1: v->OnClickBtnB(); break;
      case 2: v->OnClickBtnC(); break;
      default: v->OnClickBtnD(); break;
    }
  });
  kit::MakeSfxButton(button);
  view.allBtns.emplace_back(root->gameObject());
  return root->gameObject();
}

engine::RectTransform* BuildReplyBar(engine::RectTransform* screen, GameViewController& view) {
  auto* bar = kit::Node(screen, "Bottom");
  kit::BottomBar(bar, style::kBottomBarMinHeight);
  kit::AddImage(bar, "", style::kTitleBar);
  auto* column = bar->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
  column->SetPadding({kBarPadding, kBarPadding, 36, 44});
  column->SetSpacing(kSpacing);
  column->SetChildControlSize(true, true);
  column->SetChildForceExpand(true, false);
  bar->gameObject()->AddComponent<engine::ContentSizeFitter>()->SetVerticalFit(
      engine::ContentSizeFitter::FitMode::PreferredSize);

  auto* hairline = kit::ImageNode(bar, "Hairline", "", style::kHairline);
  hairline->raycastTarget = false;
  hairline->gameObject()->AddComponent<engine::LayoutElement>()->SetIgnoreLayout(true);
  hairline->rectTransform()->SetAnchors({0, 1}, {1, 1});
  hairline->rectTransform()->SetPivot({0.5f, 0});
  hairline->rectTransform()->SetSizeDelta({0, 2});
  hairline->rectTransform()->SetAnchoredPosition({0, 0});

  // The idle row: an input field and a send button, as in any messenger, while there is
  // nothing to answer.
  auto* input = kit::Node(bar, "InputRow");
  input->gameObject()->AddComponent<engine::LayoutElement>()->SetPreferredHeight(112);
  auto* field = kit::ImageNode(input, "Field", "", style::kBackground);
  field->SetSprite(PillSprite(112));
  field->SetType(engine::ImageType::Sliced);
  field->raycastTarget = false;
  kit::Fill(field->rectTransform());
  field->rectTransform()->SetOffsetMax({-136, 0});
  auto* send = RoundImage(input, "Send", 112, style::kPrimary);
  kit::Place(send->rectTransform(), {1, 0.5f}, {0, 0});
  send->raycastTarget = false;
  auto* sendIcon = kit::ImageNode(send->rectTransform(), "Icon", "icon_chat", style::kOnPrimaryText);
  kit::Fill(sendIcon->rectTransform(), 26);
  sendIcon->raycastTarget = false;
  view.inputRow = input->gameObject();

  auto* stacked = groupNode(bar, "ReplyDefault", view, GameBtnGroupType::Default);
  auto* stackedLayout = stacked->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
  stackedLayout->SetSpacing(kSpacing);
  stackedLayout->SetChildControlSize(true, true);
  stackedLayout->SetChildForceExpand(true, false);
  for (int i = 0; i < 3; ++i) AddReplyButton(stacked, "DefaultBtn" + std::string(1, char('A' + i)), 140, view, i);

  auto* grid = groupNode(bar, "ReplyMatrix", view, GameBtnGroupType::Matrix);
  auto* gridLayout = grid->gameObject()->AddComponent<engine::GridLayoutGroup>();
  gridLayout->SetCellSize({kHalfWidth, buttonHeight(150)});
  gridLayout->SetSpacing({kSpacing, kSpacing});
  gridLayout->SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
  gridLayout->SetConstraintCount(2);
  for (int i = 0; i < 4; ++i) AddReplyButton(grid, "MatrixBtn" + std::string(1, char('A' + i)), 150, view, i);

  auto* row = groupNode(bar, "ReplyRow", view, GameBtnGroupType::Row);
  auto* rowLayout = row->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
  rowLayout->SetSpacing(kSpacing);
  rowLayout->SetChildControlSize(true, true);
  rowLayout->SetChildForceExpand(true, false);
  for (int i = 0; i < 2; ++i) AddReplyButton(row, "RowBtn" + std::string(1, char('A' + i)), 140, view, i);

  return bar;
}

}  // namespace chatgame
