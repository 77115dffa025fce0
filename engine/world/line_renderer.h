// A thick polyline in the world layer, in one colour: points in world units (or in the
// object's local space), joined at corners and capped at the ends (see line_mesh.h).
//
//   auto* line = go->AddComponent<LineRenderer>(LineRendererDesc{.width = 0.15f, .color = Color::Hex(0xE84A78)});
//   line->AddPosition(p);                 // a finger's path grows point by point
//   line->Clear();
#pragma once

#include "engine/world/line_mesh.h"
#include "engine/world/world_renderer.h"

#include <vector>

namespace engine {

struct LineRendererDesc {
  float width = 0.1f;
  Color color = Color::White();
  LineJoin join = LineJoin::Round;
  LineCap cap = LineCap::Round;
  float miterLimit = 4;
  bool loop = false;
  bool useWorldSpace = true;  // false: points are in the object's local space
};

class LineRenderer : public WorldRenderer {
 public:
  LineRenderer() = default;
  explicit LineRenderer(const LineRendererDesc& desc) : m_Desc(desc) {}

  int positionCount() const { return int(m_Points.size()); }
  Vec2 GetPosition(int index) const { return m_Points.at(size_t(index)); }
  const std::vector<Vec2>& positions() const { return m_Points; }
  void SetPositions(std::vector<Vec2> points);
  void SetPosition(int index, Vec2 point);
  void AddPosition(Vec2 point);
  void Clear();

  float width() const { return m_Desc.width; }
  void SetWidth(float width);
  Color color() const { return m_Desc.color; }
  void SetColor(Color color) { m_Desc.color = color; }
  LineJoin join() const { return m_Desc.join; }
  void SetJoin(LineJoin join);
  LineCap cap() const { return m_Desc.cap; }
  void SetCap(LineCap cap);
  bool loop() const { return m_Desc.loop; }
  void SetLoop(bool loop);
  bool useWorldSpace() const { return m_Desc.useWorldSpace; }
  void SetUseWorldSpace(bool world);

  // The triangles as drawn, in world units.
  const LineMesh& mesh() const;
  Rect bounds() const override;
  void Draw(WorldDrawContext& context) override;

 private:
  void Rebuild() const;
  LineRendererDesc m_Desc;
  std::vector<Vec2> m_Points;
  mutable LineMesh m_Mesh;
  mutable Rect m_Bounds;
  mutable bool m_Dirty = true;
  mutable Affine2D m_BuiltWith;  // the object's matrix the mesh was built with (local points)
};

}  // namespace engine
