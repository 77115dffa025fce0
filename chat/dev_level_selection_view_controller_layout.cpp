// The developer list's look: the title bar ("开发模式"), the bundle's file and graph count,
// a scrolling column of white cards (one per graph, its name and "试玩"), the notice of an
// empty list, and a row of pills at the bottom: refresh, clear save, enter the game.
#include "chat/dev_level_selection_view_controller.h"

#include "chat/game_view_controller_layout.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui.h"
#include "widgets/press_animation.h"
#include "widgets/style.h"
#include "widgets/ui_kit.h"

namespace chatgame {

namespace {

// Used for the source line's height and again in the list's top offset, so the list starts right
// where that line ends.
constexpr float kSourceHeight = 88;
// Serves both as the bar's height and as the list's bottom offset; the cards therefore never
// scroll behind the pills.
constexpr float kBottomHeight = 220;
constexpr float kEntryHeight = 150;

// One list entry: a card that is its own button; the graph's name is its first text.
engine::Prefab entryTemplate() {
  // The template ends inactive; LoadAB switches a row on after naming and placing it.
  return engine::Prefab(
      [](engine::Transform* parent) {
        auto* root = kit::Node(parent, "Entry");
        // The column controls its children's heights, so the card's height has to be given as a
        // preferred height and not as a size.
        root->gameObject()->AddComponent<engine::LayoutElement>()->SetPreferredHeight(kEntryHeight);
        auto* shadow = kit::ImageNode(root, "Shadow", style::kShadow, style::kCardShadow);
        kit::Fill(shadow->rectTransform(), -12);
        shadow->rectTransform()->SetAnchoredPosition({0, -8});
        // The shadow is decoration only and must not catch taps meant for the button.
        shadow->raycastTarget = false;
        auto* face = kit::ImageNode(root, "Face", style::kRound48, style::kNpcBubble);
        kit::Fill(face->rectTransform());
        auto* name = kit::Node(root, "Name");
        kit::Fill(name);
        name->SetOffsetMin({56, 0});
        // Leaves room for the pill: it is 150 wide and ends 48 from the right edge, so it takes
        // 198 of these 200 units.
        name->SetOffsetMax({-200, 0});
        // This label has to be created before the one on the pill, because LoadAB writes the
        // graph's name into the first text it finds in the row.
        auto* label = ChatText(name, "", style::kBubbleTextSize, style::kText, engine::Alignment::MiddleLeft);
        label->SetBold(true);
        label->SetBestFit(true);
        label->SetBestFitRange(32, style::kBubbleTextSize);
        auto* play = kit::Node(root, "Play");
        kit::Place(play, {1, 0.5f}, {-48, 0}, {150, 64});
        play->SetPivot({1, 0.5f});
        auto* pill = kit::ImageNode(play, "Pill", style::kPill, style::kPrimary);
        pill->SetSprite(PillSprite(64));
        kit::Fill(pill->rectTransform());
        pill->raycastTarget = false;
        auto* playLabel = kit::Node(play, "Label");
        kit::Fill(playLabel);
        ChatText(playLabel, "试玩", style::kCaptionSize, style::kOnPrimaryText)->SetBold(true);
        root->gameObject()->AddComponent<PressAnimation>();
        auto* button = root->gameObject()->AddComponent<engine::Button>();
        button->SetTargetGraphic(face);
        root->gameObject()->SetActive(false);
        return root->gameObject();
      },
      "Entry");
}

void list(engine::RectTransform* screen, DevLevelSelectionViewController& view) {
  // The list begins below the title bar and the source line together.
  float top = style::kTitleBarHeight + kSourceHeight;
  auto* area = kit::Node(screen, "List");
  area->SetAnchors({0, 0}, {1, 1});
  // The anchors stretch the area over the whole screen, so the offsets act as insets: a positive
  // minimum lifts the bottom edge and a negative maximum lowers the top edge.
  area->SetOffsetMin({0, kBottomHeight});
  area->SetOffsetMax({0, -top});
  area->gameObject()->AddComponent<engine::RectMask2D>();
  kit::AddImage(area, "", engine::Color::Clear());  // catches drags between the cards
  auto* scroll = area->gameObject()->AddComponent<engine::ScrollRect>();
  scroll->horizontal = false;
  scroll->movementType = engine::ScrollRect::MovementType::Elastic;

  auto* content = kit::Node(area, "Content");
  content->SetAnchors({0, 1}, {1, 1});
  // With anchors and pivot on the top edge, the content grows downwards as cards are added and the
  // first card stays at the top.
  content->SetPivot({0.5f, 1});
  content->SetSizeDelta({0, 0});
  auto* column = content->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
  column->SetPadding({style::kSafeMargin, style::kSafeMargin, 16, 48});
  column->SetSpacing(style::kSpace3 + 8);
  column->SetChildControlSize(true, true);
  // Cards are stretched in width only. Expanding the height as well would spread a few cards over
  // spare space instead of keeping them at kEntryHeight.
  column->SetChildForceExpand(true, false);
  // The content's height follows its cards, which gives the scroll view its range. Three cards
  // need 3 x 150, two gaps, and the 16 and 48 of padding.
  content->gameObject()->AddComponent<engine::ContentSizeFitter>()->SetVerticalFit(
      engine::ContentSizeFitter::FitMode::PreferredSize);
  scroll->SetContent(content);
  scroll->SetViewport(area);
  view.scrollRect = scroll;

  // Placed under the area and not under the content, so the column does not lay it out as a card.
  // LoadAB shows it when the bundle has no entries.
  auto* notice = kit::Node(area, "Notice");
  kit::Place(notice, {0.5f, 1}, {0, -220}, {880, 320});
  engine::Text* text = ChatText(notice, "", style::kCaptionSize + 6, style::kSecondaryText);
  view.noticeText = text;
  notice->gameObject()->SetActive(false);
}

void bottomBar(engine::RectTransform* screen, DevLevelSelectionViewController& view) {
  // On the background itself, so the white pills stand out as they do on the map.
  auto* bar = kit::Node(screen, "Bottom");
  kit::BottomBar(bar, kBottomHeight);

  DevLevelSelectionViewController* v = &view;
  constexpr float kGap = 24;
  // Three equal pills share what two margins and two gaps leave. On a canvas 1080 wide with
  // margins of 48, that is (1080 - 96 - 48) / 3 = 312.
  const float width = (style::kCanvasWidth - 2 * style::kSafeMargin - 2 * kGap) / 3;
  struct Item {
    const char* name;
    const char* label;
    bool primary;
    void (DevLevelSelectionViewController::*handler)();
  } items[] = {
      {"RefreshBtn", "刷新", false, &DevLevelSelectionViewController::OnClickRefresh},
      {"ClearSaveBtn", "清除存档", false, &DevLevelSelectionViewController::OnClickClearSave},
      {"EnterGameBtn", "进入游戏", true, &DevLevelSelectionViewController::OnClickEnterGame},
  };
  for (int i = 0; i < 3; ++i) {
    const Item& item = items[i];
    engine::Button* button = item.primary ? kit::PrimaryButton(bar, item.name, item.label, {width, 132})
                                          : kit::SecondaryButton(bar, item.name, item.label, {width, 132});
    // Each pill starts one width and one gap after the previous one, so the third ends exactly one
    // safe margin before the right edge.
    kit::Place(button->transform(), {0, 0.5f}, {style::kSafeMargin + i * (width + kGap), 8});
    kit::BindClick(button, v, item.handler);
  }
  view.m_Bottom = bar;
}

}  // namespace

// Has to run before the view's Start, since LoadAB reads the scroll view, the row prefab and both
// texts bound here. The background is added first so that it lies behind the rest.
void BuildDevLevelSelectionLayout(engine::RectTransform* screen, DevLevelSelectionViewController& view) {
  kit::AddImage(screen, "", style::kBackground);
  engine::Text* title = kit::TitleBar(screen, "开发模式");
  // TitleBar returns its text, so the bar itself is reached through the text's parent.
  view.m_Top = static_cast<engine::RectTransform*>(title->transform()->parent());

  auto* source = kit::Node(screen, "Source");
  source->SetAnchors({0, 1}, {1, 1});
  source->SetPivot({0.5f, 1});
  // The width is relative to the stretched anchors: minus two margins leaves one margin free on
  // each side.
  source->SetSizeDelta({-2 * style::kSafeMargin, kSourceHeight});
  source->SetAnchoredPosition({0, -style::kTitleBarHeight});
  engine::Text* sourceText = ChatText(source, "", style::kCaptionSize, style::kSecondaryText);
  // A long file path shrinks down to size 22 to fit the line.
  sourceText->SetBestFit(true);
  sourceText->SetBestFitRange(22, style::kCaptionSize);
  view.sourceText = sourceText;

  list(screen, view);
  bottomBar(screen, view);
  view.button = entryTemplate();
}

}  // namespace chatgame
