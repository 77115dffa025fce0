/*
 * Connects a skeleton player to the world layer. Update advances the animation by the frame's
 * delta time, while bounds and Draw both ask the player for the current pose and map it through
 * skeletonToWorld.
 */
#include "engine/skeleton/skeleton_renderer.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/skeleton/skeleton_json.h"
#include "engine/world/world_draw_context.h"

#include <algorithm>
#include <span>

namespace engine {

void SkeletonRenderer::SetSkeletonData(std::shared_ptr<const SkeletonData> data) { m_Player.SetData(std::move(data)); }

void SkeletonRenderer::SetSkeleton(std::string_view resourcePath) { SetSkeletonData(SkeletonJson::LoadResource(resourcePath)); }

Affine2D SkeletonRenderer::skeletonToWorld() const {
  float s = 1.0f / m_PixelsPerUnit;
  // The scale is the right-hand factor, so it applies first: at 100 pixels per unit, x = 50
  // becomes 0.5 before the object's own matrix.
  return transform()->localToWorldMatrix() * Affine2D::TRS({0, 0}, 0, {s, s});
}

Rect SkeletonRenderer::bounds() const {
  Rect local = m_Player.Bounds();
  // Only a rect empty in both directions is dropped; a flat one still gives bounds.
  if (local.width <= 0 && local.height <= 0) return {};
  Affine2D m = skeletonToWorld();
  // Rotation can make any corner the extreme one, so all four are mapped and the box around them
  // is returned.
  Vec2 c[4] = {m.Apply(local.min()), m.Apply({local.xMin(), local.yMax()}), m.Apply(local.max()),
               m.Apply({local.xMax(), local.yMin()})};
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  for (const Vec2& p : c) {
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  return Rect(x0, y0, x1 - x0, y1 - y0);
}

void SkeletonRenderer::Update() {
  if (freeze) return;
  m_Player.Update(Time::deltaTime());
}

void SkeletonRenderer::Draw(WorldDrawContext& context) {
  BuildSkeletonMesh(m_Player.Posed(), skeletonToWorld(), m_Color, m_Mesh);
  // The spans point into m_Mesh, which the next Draw rebuilds.
  for (const SkeletonMesh::Batch& b : m_Mesh.batches)
    context.DrawTriangles(b.texture,
                          std::span<const render::Vertex>(m_Mesh.vertices).subspan(size_t(b.firstVertex), size_t(b.vertexCount)),
                          std::span<const int>(m_Mesh.indices).subspan(size_t(b.firstIndex), size_t(b.indexCount)));
}

}  // namespace engine
