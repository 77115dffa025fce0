// Lays children out in a grid of fixed-size cells, row by row from the top-left, with a
// fixed number of columns or rows, or as many columns as fit.
#pragma once

#include "engine/ui/layout_group.h"

namespace engine {

class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
  enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
  enum class StartAxis { Horizontal, Vertical };

  Vec2 cellSize() const { return m_CellSize; }
  void SetCellSize(Vec2 v);
  Vec2 spacing() const { return m_Spacing; }
  void SetSpacing(Vec2 v);
  Constraint constraint() const { return m_Constraint; }
  void SetConstraint(Constraint c);
  int constraintCount() const { return m_ConstraintCount; }
  void SetConstraintCount(int n);
  void SetStartCorner(Corner c);
  void SetStartAxis(StartAxis a);

  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  void SetLayoutHorizontal() override { SetCellsAlongAxis(0); }
  void SetLayoutVertical() override { SetCellsAlongAxis(1); }

 private:
  void SetCellsAlongAxis(int axis);
  Vec2 m_CellSize{100, 100};
  Vec2 m_Spacing;
  Constraint m_Constraint = Constraint::Flexible;
  int m_ConstraintCount = 2;
  Corner m_StartCorner = Corner::UpperLeft;
  StartAxis m_StartAxis = StartAxis::Horizontal;
};

}  // namespace engine
