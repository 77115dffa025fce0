/*
 * Draws a texture as one quad over the rect, cut by the uv rect; changes mark the graphic dirty so
 * the mesh is built again.
 */
#include "engine/ui/raw_image.h"

#include "engine/ui/rect_transform.h"

namespace engine {

void RawImage::SetTexture(std::shared_ptr<Texture> texture) {
  if (texture == m_Texture) return;
  m_Texture = std::move(texture);
  SetAllDirty();
}

void RawImage::SetUvRect(Rect uv) {
  m_UvRect = uv;
  SetVerticesDirty();
}

void RawImage::SetNativeSize() {
  RectTransform* rt = rectTransform();
  if (!m_Texture || !rt) return;
  // Joined anchors span none of the parent, so the size delta becomes the full size: a 256-wide
  // texture with uv width 0.5 gives 128.
  rt->SetAnchorMax(rt->anchorMin());
  rt->SetSizeDelta({m_Texture->width() * m_UvRect.width, m_Texture->height() * m_UvRect.height});
}

void RawImage::OnPopulateMesh(MeshData& mesh) {
  Rect r = rectTransform() ? rectTransform()->rect() : Rect();
  // uv rect runs from the bottom; texture coordinates from the top.
  mesh.AddQuad(r.min(), r.max(), {m_UvRect.xMin(), 1 - m_UvRect.yMax()}, {m_UvRect.xMax(), 1 - m_UvRect.yMin()}, color());
}

}  // namespace engine
