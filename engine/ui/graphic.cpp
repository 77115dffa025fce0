/*
 * Builds each graphic's mesh in local space and submits it in screen pixels. Setters and callbacks
 * only raise flags; mesh() does the rebuilding when it is next read, so several changes in one
 * frame cost one rebuild. Drawing applies the transform, tint and multiplier to a copy of the
 * vertices and leaves the cached mesh untouched. The canvas lookup is cached too, until the
 * graphic is enabled again or its parent changes.
 */
#include "engine/ui/graphic.h"

#include "engine/core/game_object.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"

#include <vector>

namespace engine {

std::shared_ptr<Material> Material::Grey() {
  // One instance is shared by all callers, so editing it would change every graphic that uses it.
  static auto grey = std::make_shared<Material>(Material{"UI Grey", MaterialLook::Grey});
  return grey;
}

int MeshData::AddVertex(Vec2 position, Vec2 uv, Color color) {
  vertices.push_back({position, uv, color});
  return int(vertices.size()) - 1;
}

void MeshData::AddQuad(Vec2 min, Vec2 max, Vec2 uvTL, Vec2 uvBR, Color color) {
  // An empty or inverted rect adds nothing, so a graphic of zero size draws nothing.
  if (max.x <= min.x || max.y <= min.y) return;
  // Corners run clockwise from the bottom left. Because v counts from the top of the texture, the
  // lower edge takes uvBR.y. Both triangles share the diagonal from a to c.
  int a = AddVertex({min.x, min.y}, {uvTL.x, uvBR.y}, color);
  int b = AddVertex({min.x, max.y}, {uvTL.x, uvTL.y}, color);
  int c = AddVertex({max.x, max.y}, {uvBR.x, uvTL.y}, color);
  int d = AddVertex({max.x, min.y}, {uvBR.x, uvBR.y}, color);
  AddTriangle(a, b, c);
  AddTriangle(a, c, d);
}

void MeshData::AddTriangle(int a, int b, int c) {
  indices.push_back(a);
  indices.push_back(b);
  indices.push_back(c);
}

void Graphic::SetColor(Color c) {
  if (c == m_Color) return;
  m_Color = c;
  m_MeshDirty = true;
}

void Graphic::SetMaterial(std::shared_ptr<Material> material) {
  m_Material = std::move(material);
  m_MeshDirty = true;
}

Canvas* Graphic::canvas() const {
  // The separate flag lets a null result be remembered as well, so a graphic without a canvas does
  // not climb its parents on every call.
  if (!m_CanvasKnown && gameObject()) {
    m_Canvas = nullptr;
    for (GameObject* go = gameObject(); go && !m_Canvas; go = go->parentObject()) m_Canvas = go->GetComponent<Canvas>();
    m_CanvasKnown = true;
  }
  return m_Canvas;
}

void Graphic::SetLayoutDirty() {
  if (auto* rt = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(rt);
}

void Graphic::SetAllDirty() {
  m_MeshDirty = true;
  SetLayoutDirty();
}

const MeshData& Graphic::mesh() {
  if (m_MeshDirty) {
    m_Mesh.Clear();
    OnPopulateMesh(m_Mesh);
    m_MeshDirty = false;
  }
  return m_Mesh;
}

Rect Graphic::localBounds() const { return rectTransform() ? rectTransform()->rect() : Rect(); }

void Graphic::OnPopulateMesh(MeshData& mesh) {
  Rect r = rectTransform() ? rectTransform()->rect() : Rect();
  mesh.AddQuad(r.min(), r.max(), {0, 0}, {1, 1}, m_Color);
}

void Graphic::OnEnable() {
  if (auto* rt = rectTransform()) rt->RegisterGraphic(this);
  m_CanvasKnown = false;
  SetAllDirty();
}

void Graphic::OnDisable() {
  // Clears the slot only if it still holds this graphic, as another may have registered since.
  if (auto* rt = rectTransform())
    if (rt->graphic() == this) rt->RegisterGraphic(nullptr);
  SetLayoutDirty();
}

void Graphic::OnRectTransformDimensionsChange() {
  m_MeshDirty = true;
  if (!LayoutRebuilder::isRebuilding()) SetLayoutDirty();
}

void Graphic::OnTransformParentChanged() {
  m_CanvasKnown = false;
  SetAllDirty();
}

void Graphic::DrawMesh(render::DrawContext& context, const MeshData& mesh, Texture* texture, const Affine2D& toScreen,
                       Color multiply) {
  if (mesh.empty()) return;
  // The buffer is reused between draws to avoid an allocation each time; the loop overwrites every
  // element.
  static thread_local std::vector<render::Vertex> vertices;
  vertices.resize(mesh.vertices.size());
  Color k = m_Tint * multiply;
  bool grey = isGrey();
  for (size_t i = 0; i < mesh.vertices.size(); ++i) {
    const UIVertex& v = mesh.vertices[i];
    Color c = v.color * k;
    if (grey) {  // vertex colours grey out too, not only the picture
      // The weights add up to 1, so white stays white, while pure red becomes a grey of 0.3. Alpha
      // is kept, so fades still work.
      float l = c.r * 0.3f + c.g * 0.59f + c.b * 0.11f;
      c = {l, l, l, c.a};
    }
    vertices[i] = {toScreen.Apply(v.position), v.uv, c};
  }
  context.DrawTriangles(texture, vertices, mesh.indices, isGrey() ? render::TextureLook::Grey : render::TextureLook::Normal);
}

void Graphic::Draw(render::DrawContext& context, const Affine2D& toScreen, Color multiply) {
  DrawMesh(context, mesh(), mainTexture(), toScreen, multiply);
}

}  // namespace engine
