/*
 * Keeps a list of points and turns it into triangles only when they are asked for. Setters that
 * change the shape just mark the mesh as out of date; mesh(), bounds() and Draw() each call
 * Rebuild first, which does the work when the mark is set or the matrix has changed. The colour is
 * put on the vertices at each draw, so changing it needs no rebuild.
 */
#include "engine/world/line_renderer.h"

#include "engine/core/transform.h"
#include "engine/render/draw_context.h"
#include "engine/world/world_draw_context.h"

#include <algorithm>

namespace engine {

void LineRenderer::SetPositions(std::vector<Vec2> points) {
  m_Points = std::move(points);
  m_Dirty = true;
}

void LineRenderer::SetPosition(int index, Vec2 point) {
  // An index out of range is ignored here, while GetPosition throws for it.
  if (index < 0 || size_t(index) >= m_Points.size()) return;
  m_Points[size_t(index)] = point;
  m_Dirty = true;
}

void LineRenderer::AddPosition(Vec2 point) {
  m_Points.push_back(point);
  m_Dirty = true;
}

void LineRenderer::Clear() {
  m_Points.clear();
  m_Dirty = true;
}

void LineRenderer::SetWidth(float width) {
  m_Desc.width = width;
  m_Dirty = true;
}
void LineRenderer::SetJoin(LineJoin join) {
  m_Desc.join = join;
  m_Dirty = true;
}
void LineRenderer::SetCap(LineCap cap) {
  m_Desc.cap = cap;
  m_Dirty = true;
}
void LineRenderer::SetLoop(bool loop) {
  m_Desc.loop = loop;
  m_Dirty = true;
}
void LineRenderer::SetUseWorldSpace(bool world) {
  m_Desc.useWorldSpace = world;
  m_Dirty = true;
}

void LineRenderer::Rebuild() const {
  // Local points follow the object (and every parent above it); world points ignore it.
  Affine2D m = m_Desc.useWorldSpace ? Affine2D() : transform()->localToWorldMatrix();
  auto same = [](const Affine2D& a, const Affine2D& b) {
    return a.a == b.a && a.b == b.b && a.c == b.c && a.d == b.d && a.tx == b.tx && a.ty == b.ty;
  };
  // Moving the object or a parent sets no mark, so the matrix itself is compared with the one last
  // used. In world space m is the default matrix each time, and a moving object costs nothing.
  if (!m_Dirty && same(m, m_BuiltWith)) return;
  m_Dirty = false;
  m_BuiltWith = m;
  LineStyle style;
  style.width = m_Desc.width;
  style.join = m_Desc.join;
  style.cap = m_Desc.cap;
  style.miterLimit = m_Desc.miterLimit;
  style.loop = m_Desc.loop;
  if (m_Desc.useWorldSpace) {
    BuildLineMesh(m_Points, style, m_Mesh);
  } else {
    // The width stays in world units; only the points move with the object.
    std::vector<Vec2> world(m_Points.size());
    std::transform(m_Points.begin(), m_Points.end(), world.begin(), [&](Vec2 p) { return m.Apply(p); });
    BuildLineMesh(world, style, m_Mesh);
  }
  // A width of 0 or less, no points, or a single point with butt caps leaves no vertex to start
  // the bounds from.
  if (m_Mesh.positions.empty()) {
    m_Bounds = {};
    return;
  }
  // Measured over the mesh and not the points, so the bounds take in the line's thickness, its
  // caps and its miter tips.
  Vec2 lo = m_Mesh.positions[0], hi = lo;
  for (Vec2 p : m_Mesh.positions) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  m_Bounds = Rect(lo.x, lo.y, hi.x - lo.x, hi.y - lo.y);
}

const LineMesh& LineRenderer::mesh() const {
  Rebuild();
  return m_Mesh;
}

Rect LineRenderer::bounds() const {
  Rebuild();
  return m_Bounds;
}

void LineRenderer::Draw(WorldDrawContext& context) {
  Rebuild();
  if (m_Mesh.indices.empty()) return;
  // Shared by the line renderers of a thread and kept between draws to save allocations; it is
  // filled anew each time.
  static thread_local std::vector<render::Vertex> vertices;
  vertices.resize(m_Mesh.positions.size());
  for (size_t i = 0; i < vertices.size(); ++i) vertices[i] = {m_Mesh.positions[i], {0, 0}, m_Desc.color};
  context.DrawTriangles(nullptr, vertices, m_Mesh.indices);
}

}  // namespace engine
