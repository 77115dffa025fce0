// The friends screen's look: the lilac background, a white title bar with the back button
// and the charm counter, and the scrolling column of friend cards under it.
#include "engine/core/game_object.h"
#include "engine/ui/ui.h"
#include "hub/friend_view_controller.h"
#include "widgets/charm_view.h"
#include "widgets/sfx_kit.h"
#include "widgets/style.h"
#include "widgets/ui_kit.h"

namespace chatgame {

FriendViewController* BuildFriendView(engine::RectTransform* canvas) {
  auto* screen = kit::Screen(canvas, "FriendView");
  auto* view = screen->gameObject()->AddComponent<FriendViewController>();
  // Opaque: it covers the map, or the win screen in the game scene.
  auto* background = kit::ImageNode(screen, "Background", "", style::kBackground);
  kit::Fill(background->rectTransform());

  auto* list = kit::Node(screen, "List");
  list->SetAnchors({0, 1}, {1, 1});
  list->SetPivot({0.5f, 1});
  list->SetSizeDelta({0, style::kCanvasHeight - style::kTitleBarHeight});
  list->SetAnchoredPosition({0, -style::kTitleBarHeight});
  list->gameObject()->AddComponent<engine::RectMask2D>();
  kit::AddImage(list, "", engine::Color::Clear());  // drags between the cards scroll too
  auto* scroll = list->gameObject()->AddComponent<engine::ScrollRect>();
  scroll->horizontal = false;
  scroll->movementType = engine::ScrollRect::MovementType::Elastic;
  auto* content = kit::Node(list, "Content");
  content->SetAnchors({0, 1}, {1, 1});
  content->SetPivot({0.5f, 1});
  content->SetSizeDelta({0, 0});
  auto* column = content->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
  column->SetPadding({style::kSafeMargin, style::kSafeMargin, style::kSpace4, style::kSpace4});
  column->SetSpacing(style::kSpace4 - 8);
  column->SetChildControlSize(true, true);
  column->SetChildForceExpand(true, false);
  content->gameObject()->AddComponent<engine::ContentSizeFitter>()->SetVerticalFit(
      engine::ContentSizeFitter::FitMode::PreferredSize);
  scroll->SetContent(content);
  scroll->SetViewport(list);
  view->scrollRect = scroll;
  view->m_Body = list;

  engine::Text* title = kit::TitleBar(screen, "好友");
  auto* bar = static_cast<engine::RectTransform*>(title->transform()->parent());
  auto* back = kit::MakeSfxButton(kit::IconButton(bar, "BackBtn", "icon_back", 112, style::kText));
  kit::Place(back->transform(), {0, 0.5f}, {24, 0});
  kit::BindClick(back, view, &FriendViewController::OnClickBackBtn);
  CharmView* charm = BuildCharmView(bar, "CharmView");
  kit::Place(charm->transform(), {1, 0.5f}, {-style::kSafeMargin, 0});
  view->m_Top = bar;
  return view;
}

}  // namespace chatgame
