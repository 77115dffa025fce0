// The replay screen's look: the chat's own (wallpaper, title bar with the back button and
// the NPC's name, the bubble list with the chat's cells) and, where the replies would be, a
// quiet bar saying that this is a reading, not a game.
#include "chat/chat_replay_view_controller.h"
#include "chat/game_view_controller_layout.h"
#include "engine/core/game_object.h"
#include "widgets/style.h"
#include "widgets/ui_kit.h"

namespace chatgame {

namespace {
// The list's bottom inset and the foot bar's height both use this, so the messages end where the
// bar begins.
constexpr float kFootHeight = 150;
}  // namespace

// Builds the nodes under `canvas` and hands the controller the ones it works with: wallpaper,
// scroll rect, three cell templates, title text and the two bars. Wallpaper and title start empty
// here, with no sprite name and no text.
ChatReplayViewController* BuildChatReplayView(engine::RectTransform* canvas) {
  auto* screen = kit::Screen(canvas, "ChatReplayView");
  auto* view = screen->gameObject()->AddComponent<ChatReplayViewController>();
  // An opaque background: the screen below must not show through around the wallpaper.
  auto* background = kit::ImageNode(screen, "Background", "", style::kBackground);
  kit::Fill(background->rectTransform());
  auto* wallpaper = kit::ImageNode(screen, "Wallpaper", "", engine::Color::White());
  kit::Fill(wallpaper->rectTransform());
  wallpaper->raycastTarget = false;
  view->wallpaper = wallpaper;

  auto* list = kit::Node(screen, "ChatList");
  list->SetAnchors({0, 0}, {1, 1});
  // The list stretches with the screen. The top inset is negative because the max offset is
  // measured upward from the top anchor.
  list->SetOffsetMin({0, kFootHeight});
  list->SetOffsetMax({0, -style::kTitleBarHeight});
  list->gameObject()->AddComponent<engine::RectMask2D>();
  // A transparent image over the whole list gives drags a surface between the bubbles.
  auto* dragArea = kit::Node(list, "DragArea");
  kit::Fill(dragArea);
  kit::AddImage(dragArea, "", engine::Color::Clear());
  dragArea->gameObject()->AddComponent<engine::CanvasGroup>()->alpha = 0;
  auto* scroll = list->gameObject()->AddComponent<engine::ScrollRect>();
  scroll->horizontal = false;
  scroll->movementType = engine::ScrollRect::MovementType::Elastic;
  auto* content = kit::Node(list, "Content");
  // Anchored and pivoted at the top, the content grows downward as messages arrive; the zero size
  // delta keeps its width equal to the list's.
  content->SetAnchors({0, 1}, {1, 1});
  content->SetPivot({0.5f, 1});
  content->SetSizeDelta({0, 0});
  auto* column = content->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
  column->SetPadding({32, 32, 36, 40});
  column->SetSpacing(28);
  // The column sizes its cells on both axes but stretches them in width alone, so a few messages
  // do not spread out to fill the height.
  column->SetChildControlSize(true, true);
  column->SetChildForceExpand(true, false);
  content->gameObject()->AddComponent<engine::ContentSizeFitter>()->SetVerticalFit(
      engine::ContentSizeFitter::FitMode::PreferredSize);
  scroll->SetContent(content);
  scroll->SetViewport(list);
  view->scrollRect = scroll;
  view->himMsgCell = NpcMsgCellTemplate();
  view->myMshCell = PlayerMsgCellTemplate();
  view->noticeCell = NoticeCellTemplate();

  engine::Text* title = kit::TitleBar(screen, "");
  // TitleBar returns the text, so the bar is reached as its parent; the cast relies on that parent
  // being a RectTransform.
  auto* bar = static_cast<engine::RectTransform*>(title->transform()->parent());
  // 180 on the left leaves room for the 112 wide back button placed at 24; the same on the right
  // keeps the name centred. A long name shrinks, down to 40.
  title->rectTransform()->SetOffsetMin({180, 0});
  title->rectTransform()->SetOffsetMax({-180, 0});
  title->SetBestFit(true);
  title->SetBestFitRange(40, style::kTitleSize);
  view->titleText = title;
  view->m_Top = bar;
  auto* back = kit::IconButton(bar, "BackBtn", "icon_back", 112, style::kText);
  kit::Place(back->transform(), {0, 0.5f}, {24, 0});
  kit::BindClick(back, view, &ChatReplayViewController::OnClickBackBtn);

  auto* foot = kit::Node(screen, "Foot");
  kit::BottomBar(foot, kFootHeight);
  kit::AddImage(foot, "", style::kTitleBar);
  auto* hairline = kit::ImageNode(foot, "Hairline", "", style::kHairline);
  hairline->rectTransform()->SetAnchors({0, 1}, {1, 1});
  hairline->rectTransform()->SetPivot({0.5f, 1});
  hairline->rectTransform()->SetSizeDelta({0, 2});
  hairline->raycastTarget = false;
  auto* icon = kit::ImageNode(foot, "Icon", "icon_chat", style::kSecondaryText);
  // Measured from the bar's centre, the icon spans -278 to -222 and the note -220 to 280, so the
  // pair sits side by side and nearly centred.
  kit::Place(icon->rectTransform(), {0.5f, 0.5f}, {-250, 0}, {56, 56});
  icon->raycastTarget = false;
  auto* note = kit::Node(foot, "Note");
  kit::Place(note, {0.5f, 0.5f}, {30, 0}, {500, 60});
  ChatText(note, "只读回顾，不会改变进度", style::kCaptionSize + 4, style::kSecondaryText);
  view->m_Bottom = foot;
  return view;
}

}  // namespace chatgame
