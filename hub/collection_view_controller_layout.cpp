// The collection screen's look: a white top bar with the back button, the title, the charm
// counter and three tabs (头像, 壁纸, 合影) as a segmented pill; below it one scrolling page of
// cards per tab, laid in grids. The cells are in collection_items_layout.cpp.
#include "hub/collection_screens.h"

#include "data/data_manager.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui.h"
#include "hub/collection_items_layout.h"
#include "hub/collection_view_controller.h"
#include "widgets/charm_view.h"
#include "widgets/pill_look.h"
#include "widgets/style.h"
#include "widgets/ui_kit.h"

#include <string>
#include <vector>

namespace chatgame {

namespace {

using engine::Color;
using engine::RectTransform;
using kit::Vec2;

// The 300 units hold the 160-unit title row and leave 140 below it for the 100-unit tab track.
// buildBody starts the scrolling area exactly this far down, so a change here moves both.
constexpr float kTopHeight = 300;
constexpr float kTitleRow = 160;
// Three tabs 252 wide, set 256 apart, span 764, so the 780-wide track shows 8 units at either end.
// A tab height of 84 in 100 leaves the same 8 above and below, so resize the two together.
constexpr Vec2 kTabsSize{780, 100};
constexpr Vec2 kTabSize{252, 84};

// A page: a grid of `columns` cells of `cell` size that grows with its cells.
RectTransform* page(RectTransform* content, const char* name, Vec2 cell, int columns) {
  auto* root = kit::Node(content, name);
  auto* grid = root->gameObject()->AddComponent<engine::GridLayoutGroup>();
  grid->SetPadding({style::kSafeMargin, style::kSafeMargin, 44, 96});
  grid->SetCellSize(cell);
  grid->SetSpacing({style::kSpace3, 40});
  // With the column count fixed, the number of rows follows from the cells: 7 cells in 3 columns
  // take 3 rows, and the page's height comes from that.
  grid->SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
  grid->SetConstraintCount(columns);
  grid->SetChildAlignment(engine::Alignment::UpperCenter);
  return root;
}

// The group photos of the level table, in map order, each once.
std::vector<std::string> photoNames() {
  std::vector<std::string> names;
  const nlohmann::json& levels = DataManager::Instance()->LevelTable();
  for (const auto& level : levels) {
    // The table is read through a const reference, where [] on a missing key is undefined
    // behaviour, so contains has to be asked first. Entries without a usable string are skipped
    // rather than given an empty slot.
    if (!level.is_object() || !level.contains("Photo") || !level["Photo"].is_string()) continue;
    std::string name = level["Photo"].get<std::string>();
    // Several levels can name the same photo, and the first mention fixes its place: A, B, A, C
    // gives A, B, C.
    if (name.empty() || std::find(names.begin(), names.end(), name) != names.end()) continue;
    names.push_back(std::move(name));
  }
  return names;
}

// Builds the cells of all three pages at once and hands the view its photos, collectionLayouts and
// scrollRect. It has to run before a tab is switched on, because the switch works on these.
void buildBody(CollectionViewController* view, RectTransform* screen) {
  auto* body = kit::Node(screen, "Body");
  body->SetAnchors({0, 1}, {1, 1});
  body->SetPivot({0.5f, 1});
  body->SetSizeDelta({0, style::kCanvasHeight - kTopHeight});
  body->SetAnchoredPosition({0, -kTopHeight});
  // Cuts off cards that scroll up past the lower edge of the bar.
  body->gameObject()->AddComponent<engine::RectMask2D>();
  body->gameObject()->AddComponent<engine::Image>()->SetColor(Color::Clear());  // drags anywhere
  auto* content = kit::Node(body, "Content");
  content->SetAnchors({0, 1}, {1, 1});
  content->SetPivot({0.5f, 1});
  content->SetSizeDelta({0, 0});
  // The scroll height is worked out in a chain: the cells size each grid, this group stacks the
  // grids, and the fitter below gives the content the resulting height. Without the fitter the
  // content would keep its height of 0.
  auto* column = content->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
  column->SetChildControlSize(true, true);
  column->SetChildForceExpand(true, false);
  content->gameObject()->AddComponent<engine::ContentSizeFitter>()->SetVerticalFit(
      engine::ContentSizeFitter::FitMode::PreferredSize);

  auto* avatars = page(content, "Avatars", collection_cells::kAvatarCell, 3);
  for (const AvatarData& data : DataManager::Instance()->avatarDatas) collection_cells::BuildAvatarCell(avatars, data.ID);
  auto* wallpapers = page(content, "Wallpapers", collection_cells::kWallpaperCell, 3);
  for (const WallpaperData& data : DataManager::Instance()->wallpaperDatas)
    collection_cells::BuildWallpaperCell(wallpapers, data.ID);
  auto* photos = page(content, "Photos", collection_cells::kPhotoCell, 2);
  for (const std::string& name : photoNames()) view->photos.emplace_back(collection_cells::BuildPhotoSlot(photos, name));
  view->collectionLayouts = {{CollectionLayoutType::Avatar, avatars->gameObject()},
                             {CollectionLayoutType::Wallpaper, wallpapers->gameObject()},
                             {CollectionLayoutType::Photo, photos->gameObject()}};
  // The avatar page alone starts visible, in step with the initial m_CurrentLayout and the tab
  // that buildTop turns on. Change all three together.
  wallpapers->gameObject()->SetActive(false);
  photos->gameObject()->SetActive(false);

  auto* scroll = body->gameObject()->AddComponent<engine::ScrollRect>();
  scroll->SetContent(content);
  scroll->SetViewport(body);
  scroll->horizontal = false;
  view->scrollRect = scroll;
  view->m_Body = body;
}

// One tab of the segmented pill: rose with white text when on, plain text when off.
engine::Toggle* tab(CollectionViewController* view, RectTransform* tabs, engine::ToggleGroup* group, const char* name,
                    const char* label, float x, CollectionLayoutType type) {
  auto* node = kit::Node(tabs, name);
  kit::Place(node, {0.5f, 0.5f}, {x, 0}, kTabSize);
  // This clear image takes the taps for the whole tab. The rose pill cannot do so, as it shows
  // only while the tab is on, and it is kept out of hit tests.
  auto* hit = kit::AddImage(node, "", Color::Clear());
  auto* on = kit::ImageNode(node, "On", style::kPill, style::kPrimary);
  kit::Fill(on->rectTransform());
  pill_look::MakePill(on, kTabSize.y);
  on->raycastTarget = false;
  auto* text = kit::Label(node, "Label", label, 36, style::kText);
  text->SetBold(true);
  auto* toggle = node->gameObject()->AddComponent<engine::Toggle>();
  toggle->SetTargetGraphic(hit);
  toggle->SetGraphic(on);
  toggle->SetGroup(group);
  // The toggle drives its pill by itself but not the label's colour, which is why the handler
  // below sets it. The handler holds Refs and tests them before use instead of capturing raw
  // pointers.
  engine::Ref<engine::Text> textRef(text);
  engine::Ref<engine::Toggle> toggleRef(toggle);
  toggle->onValueChanged.Subscribe(view, [view, textRef, toggleRef, type](bool isOn) {
    if (textRef) textRef->SetColor(isOn ? style::kOnPrimaryText : style::kText);
    // Reached on turning off as well as on: going from avatars to wallpapers changes two tabs, and
    // the view acts only for the one now on.
    if (toggleRef) view->OnToggleValueChanged(toggleRef.get(), type);
  });
  return toggle;
}

void buildTop(CollectionViewController* view, RectTransform* screen) {
  auto* bar = kit::Node(screen, "Top");
  kit::TopBar(bar, kTopHeight);
  kit::AddImage(bar, "", style::kTitleBar);
  auto* hairline = kit::Node(bar, "Hairline");
  hairline->SetAnchors({0, 0}, {1, 0});
  // A top pivot on the bar's bottom edge hangs the 2-unit line just below the bar, over the start
  // of the body.
  hairline->SetPivot({0.5f, 1});
  hairline->SetSizeDelta({0, 2});
  kit::AddImage(hairline, "", style::kHairline)->raycastTarget = false;

  auto* titleRow = kit::Node(bar, "TitleRow");
  titleRow->SetAnchors({0, 1}, {1, 1});
  titleRow->SetPivot({0.5f, 1});
  titleRow->SetSizeDelta({0, kTitleRow});
  auto* title = kit::Label(titleRow, "Title", "收藏", style::kTitleSize, style::kText);
  title->SetBold(true);
  auto* back = kit::IconButton(titleRow, "BackBtn", "icon_back", 104, style::kText, style::kBackground);
  kit::Place(back->transform(), {0, 0.5f}, {style::kSafeMargin - 8, 0});
  kit::BindClick(back, view, &CollectionViewController::OnClickBackBtn);
  CharmView* charm = BuildCharmView(titleRow, "CharmView");
  kit::Place(charm->transform(), {1, 0.5f}, {-style::kSafeMargin, 0});

  auto* tabs = kit::Node(bar, "Tabs");
  kit::Place(tabs, {0.5f, 0}, {0, 28}, kTabsSize);
  auto* track = kit::AddImage(tabs, style::kPill, style::kBackground);
  pill_look::MakePill(track, kTabsSize.y);
  auto* group = tabs->gameObject()->AddComponent<engine::ToggleGroup>();
  const float step = kTabSize.x + 4;
  view->avatarToggle = tab(view, tabs, group, "AvatarTab", "头像", -step, CollectionLayoutType::Avatar);
  view->wallpaperToggle = tab(view, tabs, group, "WallpaperTab", "壁纸", 0, CollectionLayoutType::Wallpaper);
  view->photoToggle = tab(view, tabs, group, "PhotoTab", "合影", step, CollectionLayoutType::Photo);
  // Comes last, when all three tabs are in the group and subscribed, so that turning this one on
  // also recolours its label and can reach the view.
  view->avatarToggle->SetIsOn(true);  // the avatar page first
  view->m_Top = bar;
}

}  // namespace

// Siblings draw in creation order: the background, then the body, then the bar with its hairline
// over the cards. The view component is added before both builders, since they fill its fields and
// bind clicks to it.
CollectionViewController* BuildCollectionView(RectTransform* canvas) {
  auto* screen = kit::Screen(canvas, "CollectionView");
  auto* background = kit::ImageNode(screen, "Background", "", style::kBackground);  // the map stays out of sight
  kit::Fill(background->rectTransform());
  auto* view = screen->gameObject()->AddComponent<CollectionViewController>();
  buildBody(view, screen);
  buildTop(view, screen);
  return view;
}

}  // namespace chatgame
