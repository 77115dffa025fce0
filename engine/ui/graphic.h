// Base of everything the UI draws: colour, material, raycast target, and a mesh in the
// rect's local space that is rebuilt only when marked dirty. Drawing transforms it to
// screen pixels and multiplies colour by the tint (button transitions) and the alpha of
// canvas groups above, so fades never rebuild meshes.
#pragma once

#include "engine/core/math.h"
#include "engine/render/draw_context.h"
#include "engine/ui/material.h"
#include "engine/ui/ui_behaviour.h"

#include <memory>
#include <vector>

namespace engine {

class Canvas;
class Texture;

struct UIVertex {
  Vec2 position;  // local to the rect transform
  Vec2 uv;        // 0..1, v from the top of the texture
  Color color;
};

struct MeshData {
  std::vector<UIVertex> vertices;
  std::vector<int> indices;
  void Clear() {
    vertices.clear();
    indices.clear();
  }
  int AddVertex(Vec2 position, Vec2 uv, Color color);
  // An axis-aligned quad from `min` to `max`; `uvTopLeft`/`uvBottomRight` map its corners.
  void AddQuad(Vec2 min, Vec2 max, Vec2 uvTopLeft, Vec2 uvBottomRight, Color color);
  void AddTriangle(int a, int b, int c);
  bool empty() const { return indices.empty(); }
};

class Graphic : public UIBehaviour {
 public:
  Color color() const { return m_Color; }
  void SetColor(Color c);
  // Set by selectables and toggles; multiplies the colour at draw time.
  Color tint() const { return m_Tint; }
  void SetTint(Color c) { m_Tint = c; }

  // Graphics with raycastTarget false are invisible to touches.
  bool raycastTarget = true;

  const std::shared_ptr<Material>& material() const { return m_Material; }
  void SetMaterial(std::shared_ptr<Material> material);
  bool isGrey() const { return m_Material && m_Material->look == MaterialLook::Grey; }

  // The nearest canvas above (or on) this object.
  Canvas* canvas() const;

  void SetVerticesDirty() { m_MeshDirty = true; }
  void SetLayoutDirty();
  void SetMaterialDirty() { m_MeshDirty = true; }
  void SetAllDirty();

  // The local mesh, rebuilt if dirty (tests read it to check geometry).
  const MeshData& mesh();
  virtual Texture* mainTexture() const { return nullptr; }
  // What the graphic covers in local space, for culling (the rect unless it overflows).
  virtual Rect localBounds() const;
  // A finer hit test after the rect test; `localPoint` is in the rect's space.
  virtual bool Raycast(Vec2 localPoint) const { return true; }

  // Draws with `toScreen` (local → screen pixels) and `multiply` (group alpha).
  virtual void Draw(render::DrawContext& context, const Affine2D& toScreen, Color multiply);
  // Draw order index from the last draw or raycast walk.
  int depth() const { return m_Depth; }
  void SetDepth(int d) { m_Depth = d; }

  void OnEnable() override;
  void OnDisable() override;
  void OnRectTransformDimensionsChange() override;
  void OnTransformParentChanged() override;

 protected:
  virtual void OnPopulateMesh(MeshData& mesh);
  void DrawMesh(render::DrawContext& context, const MeshData& mesh, Texture* texture, const Affine2D& toScreen, Color multiply);

 private:
  Color m_Color = Color::White();
  Color m_Tint = Color::White();
  std::shared_ptr<Material> m_Material;
  MeshData m_Mesh;
  bool m_MeshDirty = true;
  mutable Canvas* m_Canvas = nullptr;
  mutable bool m_CanvasKnown = false;
  int m_Depth = 0;
};

}  // namespace engine
