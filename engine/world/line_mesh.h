// Triangles of a thick polyline: one quad per segment, the outer gap at each corner closed
// by a join, and caps at the two ends. Points closer than a thousandth of the width are
// one point. The pieces overlap on the inner side of corners, so a translucent line shows
// its corners a little darker.
#pragma once

#include "engine/core/math.h"

#include <span>
#include <vector>

namespace engine {

enum class LineJoin { Miter, Bevel, Round };
enum class LineCap { Butt, Square, Round };

struct LineStyle {
  float width = 0.1f;
  LineJoin join = LineJoin::Round;
  LineCap cap = LineCap::Round;
  float miterLimit = 4;   // longest miter, in half widths; longer ones are bevelled
  int roundSegments = 8;  // triangles per half turn of a round join or cap
  bool loop = false;      // the last point joins the first; no caps
};

struct LineMesh {
  std::vector<Vec2> positions;
  std::vector<int> indices;  // a triangle list
  void Clear() {
    positions.clear();
    indices.clear();
  }
};

void BuildLineMesh(std::span<const Vec2> points, const LineStyle& style, LineMesh& out);

}  // namespace engine
