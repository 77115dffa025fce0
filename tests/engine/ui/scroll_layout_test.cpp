// Scroll positions, layout groups, fitters and forced layout.
#include "tests/support/ui_fixture.h"

namespace {

using namespace engine;

class ScrollLayoutTest : public testing_support::UiFixture {
 protected:
  // A vertical list whose content grows with its cells (a column plus a fitter).
  ScrollRect* MakeList(RectTransform*& content) {
    // The view is 1000 tall. The scroll ranges in the tests are the content's height less this.
    RectTransform* view = Box("List", canvas, {0, 400, 800, 1000}, Color::White());
    view->gameObject()->AddComponent<RectMask2D>();
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    scroll->horizontal = false;
    // Clamping keeps the content within its bounds, so the tests can expect exact offsets.
    scroll->movementType = ScrollRect::MovementType::Clamped;
    // Handed back through the reference parameter, so the caller's pointer is valid once MakeList
    // returns.
    content = ui::CreateUIObject("Content", view);
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 0});
    auto* column = content->gameObject()->AddComponent<VerticalLayoutGroup>();
    column->SetSpacing(20);
    column->SetPadding({10, 10, 30, 30});
    // Cells are given the column's width but keep their own height. The 10 × 180 boxes become 780
    // × 180, since 800 - 10 - 10 = 780.
    column->SetChildControlSize(true, false);
    column->SetChildForceExpand(true, false);
    content->gameObject()->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    scroll->SetContent(content);
    return scroll;
  }
  void AddCells(RectTransform* content, int n) {
    for (int i = 0; i < n; ++i) Box("Cell", content, {0, 0, 10, 180}, Color::White());
  }
};

TEST_F(ScrollLayoutTest, NormalisedPositionsRunFromTopOneToBottomZero) {
  RectTransform* content;
  ScrollRect* scroll = MakeList(content);
  AddCells(content, 10);  // 30 + 10 × 180 + 9 × 20 + 30 = 2040 tall
  // Lays out at once, without a frame, because the height is read on the next line.
  ui::UpdateLayout(content->gameObject());
  EXPECT_FLOAT_EQ(content->rect().height, 2040);
  EXPECT_FLOAT_EQ(content->GetChild(0)->gameObject()->transform() ? static_cast<RectTransform*>(content->GetChild(0))->rect().width : 0, 780);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-4f);
  scroll->SetVerticalNormalizedPosition(0);
  // At the bottom the offset is the whole range, 2040 - 1000 = 1040.
  EXPECT_NEAR(content->anchoredPosition().y, 1040, 0.01f);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-4f);
  scroll->SetVerticalNormalizedPosition(0.25f);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.25f, 1e-4f);
  // The offset from the top is (1 - 0.25) × 1040 = 780.
  EXPECT_NEAR(content->anchoredPosition().y, 780, 0.01f);

  // The content grows: the same offset from the top is now a higher position; the bottom
  // is still reachable at 0.
  AddCells(content, 5);
  ui::UpdateLayout(content->gameObject());
  EXPECT_FLOAT_EQ(content->rect().height, 2040 + 5 * 200);
  // Fifteen cells make 3040, so the range is now 2040. The offset is still 780, which gives 1 -
  // 780 / 2040, about 0.618, where it read 0.25 before.
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1 - 780.0f / 2040, 1e-3f);
  scroll->SetVerticalNormalizedPosition(0);
  EXPECT_NEAR(content->anchoredPosition().y, 2040, 0.01f);

  // Content shorter than the view stays at the top and reads as the top.
  for (int i = content->childCount() - 1; i >= 1; --i) Destroy(content->GetChild(i)->gameObject());
  // Gives the destroyed cells time to go and the column time to shrink to its one remaining cell:
  // 30 + 180 + 30 = 240.
  Step(2);
  EXPECT_NEAR(content->anchoredPosition().y, 0, 0.01f);
  // With nothing to scroll the reading is 0 although the content has not moved, so a 0 alone does
  // not mean that a list was scrolled down.
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0);
  scroll->SetVerticalNormalizedPosition(0);
  EXPECT_NEAR(content->anchoredPosition().y, 0, 0.01f);
}

TEST_F(ScrollLayoutTest, HorizontalPagesByNormalisedPosition) {
  RectTransform* view = Box("Map", canvas, {0, 0, 1080, 1920}, Color::White());
  auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
  scroll->vertical = false;
  RectTransform* content = ui::CreateUIObject("Content", view);
  // Anchored to the left edge at full height with the pivot on the left, so the x offset is 0 on
  // the first page and goes negative as the content moves left.
  content->SetAnchors({0, 0}, {0, 1});
  content->SetPivot({0, 0.5f});
  content->SetSizeDelta({3 * 1080, 0});
  scroll->SetContent(content);
  // No layout call is needed first: the sizes are set by hand here and no group or fitter works
  // them out.
  EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0, 1e-4f);
  scroll->SetHorizontalNormalizedPosition(0.5f);  // page 1 of 3
  // The range is 3240 - 1080 = 2160, and half of it is one page of 1080.
  EXPECT_NEAR(content->anchoredPosition().x, -1080, 0.01f);
  scroll->SetHorizontalNormalizedPosition(1);
  EXPECT_NEAR(content->anchoredPosition().x, -2160, 0.01f);
}

TEST_F(ScrollLayoutTest, RowsColumnsAndGridsPlaceTheirChildren) {
  RectTransform* row = ui::CreateUIObject("Row", canvas);
  testing_support::Place(row, {0, 0, 1000, 200});
  auto* h = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
  h->SetPadding({20, 20, 10, 10});
  h->SetSpacing(10);
  h->SetChildAlignment(Alignment::MiddleCenter);
  h->SetChildControlSize(true, true);
  // Without forced expansion the spare width goes to the child that asks for it by its flexible
  // width.
  h->SetChildForceExpand(false, false);
  RectTransform* a = Box("A", row, {0, 0, 10, 10}, Color::White());
  RectTransform* b = Box("B", row, {0, 0, 10, 10}, Color::White());
  auto* ea = a->gameObject()->AddComponent<LayoutElement>();
  ea->SetPreferredWidth(200);
  ea->SetPreferredHeight(100);
  auto* eb = b->gameObject()->AddComponent<LayoutElement>();
  eb->SetPreferredWidth(300);
  eb->SetFlexibleWidth(1);  // takes the rest
  eb->SetPreferredHeight(50);
  // Were this box counted, it would add a second gap and its own width, and the sums below would
  // not hold.
  Box("Ignored", row, {0, 0, 10, 10}, Color::White())->gameObject()->AddComponent<LayoutElement>()->SetIgnoreLayout(true);
  ui::UpdateLayout(row->gameObject());
  EXPECT_FLOAT_EQ(a->rect().width, 200);
  // B gets what is left after the padding, the gap and A: 750, well over its preferred 300.
  EXPECT_FLOAT_EQ(b->rect().width, 1000 - 40 - 10 - 200);
  EXPECT_FLOAT_EQ(a->rect().height, 100);
  EXPECT_FLOAT_EQ(b->rect().height, 50);
  // B uses up the spare width, so the centred alignment has nothing to share out and A starts
  // right at the left padding.
  EXPECT_NEAR(a->worldBounds().xMin(), 20, 0.01f);
  EXPECT_NEAR(b->worldBounds().center().y, 100, 0.01f);  // centred vertically
  // The preferred width adds up what the children ask for, 550 in all, and not the 750 that B was
  // given.
  EXPECT_FLOAT_EQ(h->preferredWidth(), 40 + 200 + 10 + 300);

  RectTransform* grid = ui::CreateUIObject("Grid", canvas);
  testing_support::Place(grid, {0, 1000, 500, 500});
  auto* g = grid->gameObject()->AddComponent<GridLayoutGroup>();
  g->SetCellSize({100, 50});
  g->SetSpacing({10, 20});
  g->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
  g->SetConstraintCount(3);
  std::vector<RectTransform*> cells;
  for (int i = 0; i < 5; ++i) cells.push_back(Box("G" + std::to_string(i), grid, {0, 0, 1, 1}, Color::White()));
  Step();  // layout in the frame
  EXPECT_EQ(cells[4]->rect().size(), Vec2(100, 50));
  // Index 4 in three columns is row 1, column 1, counted from 0, so its left edge is at 100 + 10 =
  // 110.
  EXPECT_NEAR(cells[4]->worldBounds().xMin(), 110, 0.01f);  // second column
  // The grid's top is at 1000 + 500 = 1500, and the second row starts one cell and one gap lower,
  // 50 + 20.
  EXPECT_NEAR(cells[4]->worldBounds().yMax(), 1500 - 70, 0.01f);  // second row
  EXPECT_FLOAT_EQ(g->preferredHeight(), 2 * 50 + 20);
}

// A fitter that caps the width, the way the chat's bubble fitter does.
class CappedFitter : public ContentSizeFitter {
 public:
  // 0 means no cap.
  float maxWidth = 0;
 protected:
  // Limits the width alone. The height passes through unchanged, so text that wraps at the cap can
  // still make the box taller.
  float AdjustFittedSize(Axis axis, FitMode mode, float size) override {
    return axis == Axis::Horizontal && maxWidth > 0 ? std::min(size, maxWidth) : size;
  }
};

TEST_F(ScrollLayoutTest, AFitterGrowsWithItsTextUpToACap) {
  Text* t = Label("Bubble", canvas, {0, 0, 10, 10}, "短句");
  auto* fit = t->gameObject()->AddComponent<CappedFitter>();
  fit->maxWidth = 720;
  fit->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
  fit->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
  ui::UpdateLayout(t->gameObject());
  Canvas::ForceUpdateCanvases();
  // Two characters at size 44 make 88, far below the cap, so the box is just as wide as its text.
  EXPECT_NEAR(t->rectTransform()->rect().width, 88, 1);
  EXPECT_EQ(t->lineCount(), 1);

  t->SetText("这是一段很长很长的文字，它会一直变宽，直到碰到最大的宽度，然后才开始换行。");
  // The new text alone has to mark the layout as stale; this call must then widen the box to the
  // cap and fit the height to the wrapped lines.
  Canvas::ForceUpdateCanvases();
  EXPECT_FLOAT_EQ(t->rectTransform()->rect().width, 720);
  EXPECT_GT(t->lineCount(), 1);
  // A line is 44 × 1.35 = 59.4 tall and the total is rounded up: three lines, for example, would
  // give 179.
  EXPECT_NEAR(t->rectTransform()->rect().height, std::ceil(t->lineCount() * 44 * 1.35f), 1);
  EXPECT_TRUE(t->fitsRect());
}

TEST_F(ScrollLayoutTest, PositionTweensMoveAnchoredPositionAndScaleLeavesLayoutAlone) {
  RectTransform* rt = Box("Box", canvas, {100, 100, 200, 100}, Color::White());
  // The local position is read first and changed by a difference, so the test need not know where
  // the parent's origin lies.
  Vec3 p = rt->localPosition();
  rt->SetLocalPosition({p.x + 50, p.y - 20, 0});
  // The same shift shows up in the anchored position: 100 + 50 = 150 and 100 - 20 = 80.
  EXPECT_EQ(rt->anchoredPosition(), Vec2(150, 80));
  rt->SetLocalScale({0, 0, 1});
  rt->SetLocalRotation(30);
  // Even at scale 0 the rect keeps its size, so a pop-in animation would not disturb the layout
  // around it.
  EXPECT_EQ(rt->rect().size(), Vec2(200, 100));
  EXPECT_EQ(rt->anchoredPosition(), Vec2(150, 80));
}

}  // namespace
