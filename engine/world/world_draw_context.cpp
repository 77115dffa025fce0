/*
 * Maps triangles from world units to target pixels for one camera and passes them on. The view
 * rectangle and both scales are taken once, at construction, so a camera changed later does not
 * alter this context.
 */
#include "engine/world/world_draw_context.h"

#include "engine/world/camera.h"

#include <vector>

namespace engine {

WorldDrawContext::WorldDrawContext(render::DrawContext& screen, const Camera& camera)
    : m_Screen(screen), m_Camera(camera), m_View(camera.viewRect()) {
  m_ScaleX = float(screen.width()) / m_View.width;
  m_ScaleY = float(screen.height()) / m_View.height;
}

void WorldDrawContext::DrawTriangles(Texture* texture, std::span<const render::Vertex> vertices,
                                     std::span<const int> indices, render::TextureLook look) {
  static thread_local std::vector<render::Vertex> onScreen;
  // Works on a copy, as the caller's vertices are read-only.
  onScreen.assign(vertices.begin(), vertices.end());
  for (auto& v : onScreen) v.position = ToScreen(v.position);
  m_Screen.DrawTriangles(texture, onScreen, indices, look);
}

}  // namespace engine
