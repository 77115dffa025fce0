// What a world renderer draws with: triangles in world units, turned into screen pixels
// through the camera that is drawing.
#pragma once

#include "engine/core/math.h"
#include "engine/render/draw_context.h"

#include <span>

namespace engine {

class Camera;
class Texture;

class WorldDrawContext {
 public:
  WorldDrawContext(render::DrawContext& screen, const Camera& camera);

  const Camera& camera() const { return m_Camera; }
  Rect viewRect() const { return m_View; }
  Vec2 ToScreen(Vec2 world) const { return {(world.x - m_View.x) * m_ScaleX, (world.y - m_View.y) * m_ScaleY}; }

  // A triangle list with positions in world units; `texture` null draws vertex colours.
  void DrawTriangles(Texture* texture, std::span<const render::Vertex> vertices, std::span<const int> indices,
                     render::TextureLook look = render::TextureLook::Normal);

 private:
  render::DrawContext& m_Screen;
  const Camera& m_Camera;
  Rect m_View;
  float m_ScaleX, m_ScaleY;
};

}  // namespace engine
