/*
 * Computes a grid's reported size and places its children in equal cells. The horizontal
 * calculation collects the children, and every later step reuses that list, so it has to run
 * first. The vertical calculation may derive the row count from the current width, so the width
 * should be settled by then. Applying the horizontal axis only sizes the children; applying the
 * vertical axis positions them on both axes.
 */
#include "engine/ui/grid_layout_group.h"

#include "engine/ui/rect_transform.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace engine {

void GridLayoutGroup::SetCellSize(Vec2 v) { m_CellSize = v; SetDirty(); }
void GridLayoutGroup::SetSpacing(Vec2 v) { m_Spacing = v; SetDirty(); }
void GridLayoutGroup::SetConstraint(Constraint c) { m_Constraint = c; SetDirty(); }
// Kept at 1 or more because the count is used as a divisor below.
void GridLayoutGroup::SetConstraintCount(int n) { m_ConstraintCount = std::max(1, n); SetDirty(); }
void GridLayoutGroup::SetStartCorner(Corner c) { m_StartCorner = c; SetDirty(); }
void GridLayoutGroup::SetStartAxis(StartAxis a) { m_StartAxis = a; SetDirty(); }

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
  LayoutGroup::CalculateLayoutInputHorizontal();
  int count = int(m_RectChildren.size());
  int minColumns, preferredColumns;
  if (m_Constraint == Constraint::FixedColumnCount) {
    minColumns = preferredColumns = m_ConstraintCount;
  } else if (m_Constraint == Constraint::FixedRowCount) {
    // The small bias stops float error from adding a column to an exact division: 6 children in 3
    // rows give 2 columns, 7 give 3.
    minColumns = preferredColumns = int(std::ceil(count / float(m_ConstraintCount) - 0.001f));
  } else {
    // A flexible grid can shrink to one column but prefers a roughly square shape: 10 children ask
    // for 4 columns.
    minColumns = 1;
    preferredColumns = int(std::ceil(std::sqrt(float(count))));
  }
  // Each column brings one spacing and the last one is taken back: 3 cells of 100 with spacing 10
  // need 320 plus padding.
  SetLayoutInputForAxis(m_Padding.horizontal() + (m_CellSize.x + m_Spacing.x) * minColumns - m_Spacing.x,
                        m_Padding.horizontal() + (m_CellSize.x + m_Spacing.x) * preferredColumns - m_Spacing.x, -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
  int count = int(m_RectChildren.size());
  int minRows;
  if (m_Constraint == Constraint::FixedColumnCount) {
    minRows = int(std::ceil(count / float(m_ConstraintCount) - 0.001f));
  } else if (m_Constraint == Constraint::FixedRowCount) {
    minRows = m_ConstraintCount;
  } else {
    float width = rectTransform()->rect().width;
    // Adding one spacing to the width makes up for the last cell having none after it: (320 + 10)
    // / 110 fits 3 cells. The 0.001 keeps an exact fit from rounding down.
    int cellCountX = std::max(1, int(std::floor((width - m_Padding.horizontal() + m_Spacing.x + 0.001f) / (m_CellSize.x + m_Spacing.x))));
    minRows = int(std::ceil(count / float(cellCountX)));
  }
  float minSpace = m_Padding.vertical() + (m_CellSize.y + m_Spacing.y) * minRows - m_Spacing.y;
  SetLayoutInputForAxis(minSpace, minSpace, -1, 1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
  int count = int(m_RectChildren.size());
  if (axis == 0) {
    // Sizes first (horizontal pass); positions of both axes come in the vertical pass.
    for (RectTransform* child : m_RectChildren) {
      // With both anchors on the parent's top-left corner, the size delta is the cell size itself.
      child->SetAnchors({0, 1}, {0, 1});
      child->SetSizeDelta(m_CellSize);
    }
    return;
  }
  float width = rectTransform()->rect().width, height = rectTransform()->rect().height;
  int cellCountX = 1, cellCountY = 1;
  if (m_Constraint == Constraint::FixedColumnCount) {
    cellCountX = m_ConstraintCount;
    if (count > cellCountX) cellCountY = count / cellCountX + (count % cellCountX > 0 ? 1 : 0);
  } else if (m_Constraint == Constraint::FixedRowCount) {
    cellCountY = m_ConstraintCount;
    if (count > cellCountY) cellCountX = count / cellCountY + (count % cellCountY > 0 ? 1 : 0);
  } else {
    // A step of zero or less would let any number of cells fit, so the count is unbounded here and
    // the clamp by child count below limits it.
    cellCountX = m_CellSize.x + m_Spacing.x <= 0
                     ? INT_MAX
                     : std::max(1, int(std::floor((width - m_Padding.horizontal() + m_Spacing.x + 0.001f) / (m_CellSize.x + m_Spacing.x))));
    cellCountY = m_CellSize.y + m_Spacing.y <= 0
                     ? INT_MAX
                     : std::max(1, int(std::floor((height - m_Padding.vertical() + m_Spacing.y + 0.001f) / (m_CellSize.y + m_Spacing.y))));
  }
  // The corner's value holds two flags: odd means right, 2 and above means lower.
  int cornerX = int(m_StartCorner) % 2, cornerY = int(m_StartCorner) / 2;
  int perMainAxis, actualX, actualY;
  if (m_StartAxis == StartAxis::Horizontal) {
    perMainAxis = cellCountX;
    // Only cells in use count towards alignment: 2 children in a 5-column grid form a block 2
    // wide. The inner max keeps the clamp's bounds valid with no children.
    actualX = std::clamp(cellCountX, 1, std::max(1, count));
    actualY = std::clamp(cellCountY, 1, std::max(1, int(std::ceil(count / float(perMainAxis)))));
  } else {
    perMainAxis = cellCountY;
    actualY = std::clamp(cellCountY, 1, std::max(1, count));
    actualX = std::clamp(cellCountX, 1, std::max(1, int(std::ceil(count / float(perMainAxis)))));
  }
  Vec2 required{actualX * m_CellSize.x + (actualX - 1) * m_Spacing.x, actualY * m_CellSize.y + (actualY - 1) * m_Spacing.y};
  Vec2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
  for (int i = 0; i < count; ++i) {
    int px, py;
    if (m_StartAxis == StartAxis::Horizontal) {
      // With 3 cells per row, child 5 lands in column 2 of row 1.
      px = i % perMainAxis;
      py = i / perMainAxis;
    } else {
      px = i / perMainAxis;
      py = i % perMainAxis;
    }
    // Mirrors within the used block, so from a right-hand corner column 2 of 3 becomes column 0.
    if (cornerX == 1) px = actualX - 1 - px;
    if (cornerY == 1) py = actualY - 1 - py;
    SetChildAlongAxis(m_RectChildren[size_t(i)], 0, start.x + (m_CellSize.x + m_Spacing.x) * px, m_CellSize.x);
    SetChildAlongAxis(m_RectChildren[size_t(i)], 1, start.y + (m_CellSize.y + m_Spacing.y) * py, m_CellSize.y);
  }
}

}  // namespace engine
