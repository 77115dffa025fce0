// Image meshes: simple, 9-slice and the three fills.
#include "engine/ui/image.h"

#include "engine/ui/rect_transform.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Texture coordinates of a sprite's top-left and bottom-right; the defaults cover the whole
// texture for an image without a sprite.
struct UvBox {
  Vec2 tl{0, 0}, br{1, 1};
};

UvBox UvOf(const Sprite* s) {
  if (!s) return {};
  return {s->uvMin(), s->uvMax()};
}

// Maps a local point inside `r` to texture coordinates.
Vec2 UvAt(const Rect& r, const UvBox& uv, Vec2 p) {
  // A rect with no extent maps to its left or bottom edge instead of dividing by zero.
  float tx = r.width > 0 ? (p.x - r.xMin()) / r.width : 0;
  float ty = r.height > 0 ? (p.y - r.yMin()) / r.height : 0;
  // Local y grows upwards while the box runs from top to bottom, so ty = 0 gives br.y and ty = 1
  // gives tl.y.
  return {uv.tl.x + (uv.br.x - uv.tl.x) * tx, uv.br.y + (uv.tl.y - uv.br.y) * ty};
}

}  // namespace

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
  if (sprite == m_Sprite) return;
  m_Sprite = std::move(sprite);
  // A new sprite can change the texture and the preferred size as well as the mesh, so more than
  // the vertices is marked.
  SetAllDirty();
}

void Image::SetType(ImageType type) {
  if (type == m_Type) return;
  m_Type = type;
  SetVerticesDirty();
}

void Image::SetPreserveAspect(bool v) {
  m_PreserveAspect = v;
  SetVerticesDirty();
}

void Image::SetFillCenter(bool v) {
  m_FillCenter = v;
  SetVerticesDirty();
}

void Image::SetFillMethod(FillMethod m) {
  m_FillMethod = m;
  SetVerticesDirty();
}

void Image::SetFillOrigin(int origin) {
  m_FillOrigin = origin;
  SetVerticesDirty();
}

void Image::SetFillAmount(float amount) {
  // Clamped before the comparison, so setting 1.5 on a full image changes nothing.
  amount = std::clamp(amount, 0.0f, 1.0f);
  if (amount == m_FillAmount) return;
  m_FillAmount = amount;
  SetVerticesDirty();
}

void Image::SetFillClockwise(bool v) {
  m_FillClockwise = v;
  SetVerticesDirty();
}

Vec2 Image::nativeSize() const {
  if (!m_Sprite) return {0, 0};
  // A sprite 200 pixels wide at 200 pixels per unit comes out 100 canvas units wide.
  float k = 100.0f / m_Sprite->pixelsPerUnit();
  return {m_Sprite->rect().width * k, m_Sprite->rect().height * k};
}

void Image::SetNativeSize() {
  RectTransform* rt = rectTransform();
  if (!m_Sprite || !rt) return;
  // The anchors are brought together first so that the size delta means the full size, not a
  // difference from the parent's size.
  rt->SetAnchorMax(rt->anchorMin());
  rt->SetSizeDelta(nativeSize());
}

float Image::minWidth() const {
  // Only a sliced image has a minimum: the room its two side borders need at full size.
  if (m_Type != ImageType::Sliced || !m_Sprite) return 0;
  return (m_Sprite->border().left + m_Sprite->border().right) * 100.0f / m_Sprite->pixelsPerUnit();
}

float Image::minHeight() const {
  if (m_Type != ImageType::Sliced || !m_Sprite) return 0;
  return (m_Sprite->border().bottom + m_Sprite->border().top) * 100.0f / m_Sprite->pixelsPerUnit();
}

// Fits the sprite's ratio inside the rect and shares the spare room by the pivot. A 2:1 sprite in
// a 100 x 100 rect becomes 50 high, and pivot 0.5 moves it up by 25. Sliced images keep the whole
// rect.
Rect Image::DrawingRect() const {
  Rect r = rectTransform() ? rectTransform()->rect() : Rect();
  if (!m_PreserveAspect || !m_Sprite || m_Type == ImageType::Sliced) return r;
  float spriteRatio = m_Sprite->rect().width / m_Sprite->rect().height;
  if (r.width <= 0 || r.height <= 0) return r;
  float rectRatio = r.width / r.height;
  Vec2 pivot = rectTransform()->pivot();
  if (spriteRatio > rectRatio) {
    float h = r.width / spriteRatio;
    r.y += (r.height - h) * pivot.y;
    r.height = h;
  } else {
    float w = r.height * spriteRatio;
    r.x += (r.width - w) * pivot.x;
    r.width = w;
  }
  return r;
}

void Image::OnPopulateMesh(MeshData& mesh) {
  Rect r = DrawingRect();
  if (r.width <= 0 || r.height <= 0) return;
  switch (m_Type) {
    case ImageType::Simple: Simple(mesh, r); break;
    case ImageType::Sliced:
      // Sliced() dereferences the sprite without checking, so this test must stay ahead of it.
      if (m_Sprite && !m_Sprite->border().empty()) Sliced(mesh, r);
      else Simple(mesh, r);
      break;
    case ImageType::Filled: Filled(mesh, r); break;
  }
}

void Image::Simple(MeshData& mesh, const Rect& r) const {
  UvBox uv = UvOf(m_Sprite.get());
  mesh.AddQuad(r.min(), r.max(), uv.tl, uv.br, color());
}

void Image::Sliced(MeshData& mesh, const Rect& r) const {
  const Sprite& s = *m_Sprite;
  const SpriteBorder& b = s.border();
  float k = 100.0f / s.pixelsPerUnit();
  float l = b.left * k, rr = b.right * k, bo = b.bottom * k, t = b.top * k;
  // A rect smaller than its corners shrinks them evenly instead of overlapping them.
  if (l + rr > r.width && l + rr > 0) {
    float f = r.width / (l + rr);
    l *= f;
    rr *= f;
  }
  if (bo + t > r.height && bo + t > 0) {
    float f = r.height / (bo + t);
    bo *= f;
    t *= f;
  }
  // Borders are in pixels, so dividing by the size of the whole texture gives offsets that also
  // hold for a sprite covering part of it.
  float tw = float(s.texture()->width()), th = float(s.texture()->height());
  Vec2 uv0 = s.uvMin(), uv1 = s.uvMax();
  float xs[4] = {r.xMin(), r.xMin() + l, r.xMax() - rr, r.xMax()};
  float us[4] = {uv0.x, uv0.x + b.left / tw, uv1.x - b.right / tw, uv1.x};
  float ys[4] = {r.yMin(), r.yMin() + bo, r.yMax() - t, r.yMax()};
  // Runs from bottom to top like `ys`, so equal indices in the two arrays describe the same line;
  // `xs` and `us` pair up the same way.
  float vs[4] = {uv1.y, uv1.y - b.bottom / th, uv0.y + b.top / th, uv0.y};
  for (int iy = 0; iy < 3; ++iy)
    for (int ix = 0; ix < 3; ++ix) {
      if (ix == 1 && iy == 1 && !m_FillCenter) continue;
      mesh.AddQuad({xs[ix], ys[iy]}, {xs[ix + 1], ys[iy + 1]}, {us[ix], vs[iy + 1]}, {us[ix + 1], vs[iy]}, color());
    }
}

void Image::Filled(MeshData& mesh, const Rect& r) const {
  if (m_FillAmount <= 0) return;
  UvBox uv = UvOf(m_Sprite.get());
  // A full image needs just the plain quad; the code below sees amounts strictly between 0 and 1.
  if (m_FillAmount >= 1) {
    Simple(mesh, r);
    return;
  }
  if (m_FillMethod == FillMethod::Horizontal || m_FillMethod == FillMethod::Vertical) {
    Rect f = r;
    if (m_FillMethod == FillMethod::Horizontal) {
      f.width = r.width * m_FillAmount;
      if (m_FillOrigin == 1) f.x = r.xMax() - f.width;
    } else {
      f.height = r.height * m_FillAmount;
      if (m_FillOrigin == 1) f.y = r.yMax() - f.height;
    }
    // Coordinates are taken against the full rect, so a partial fill crops the picture instead of
    // squeezing it. `a` is bottom-left and `c` top-right, hence the swapped y values in the quad.
    Vec2 a = UvAt(r, uv, f.min()), c = UvAt(r, uv, f.max());
    mesh.AddQuad(f.min(), f.max(), {a.x, c.y}, {c.x, a.y}, color());
    return;
  }
  // Radial: a fan from the centre over the rect's outline, from the origin's direction.
  Vec2 center = r.center();
  float hw = r.width / 2, hh = r.height / 2;
  // Start angles in degrees, anticlockwise from the right, indexed by the radial origin.
  static const float kStart[4] = {-90, 0, 90, 180};
  float start = kStart[std::clamp(m_FillOrigin, 0, 3)];
  float sweep = 360.0f * m_FillAmount;
  float dir = m_FillClockwise ? -1.0f : 1.0f;
  // Stretches a ray from the centre until it meets the nearer pair of sides. The huge fallback
  // drops out of the min when the ray runs parallel to a pair.
  auto edgePoint = [&](float degrees) {
    float a = degrees * mathf::Pi / 180.0f;
    float dx = std::cos(a), dy = std::sin(a);
    float tx = std::fabs(dx) > 1e-6f ? hw / std::fabs(dx) : 1e30f;
    float ty = std::fabs(dy) > 1e-6f ? hh / std::fabs(dy) : 1e30f;
    float t = std::min(tx, ty);
    return Vec2(center.x + dx * t, center.y + dy * t);
  };
  // An outline point and its distance in degrees from the start, measured in the fill direction.
  struct Stop {
    float along;
    Vec2 p;
  };
  std::vector<Stop> stops{{0, edgePoint(start)}};
  Vec2 corners[4] = {{r.xMax(), r.yMax()}, {r.xMin(), r.yMax()}, {r.xMin(), r.yMin()}, {r.xMax(), r.yMin()}};
  for (auto& c : corners) {
    float angle = std::atan2(c.y - center.y, c.x - center.x) * 180.0f / mathf::Pi;
    // Adding 720 keeps the value positive for fmod. On a square filled clockwise by half from the
    // bottom, the corners lie at 45, 135, 225 and 315; only the first two fall inside the 180
    // sweep.
    float along = std::fmod((angle - start) * dir + 720.0f, 360.0f);
    if (along > 0 && along < sweep) stops.push_back({along, c});
  }
  stops.push_back({sweep, edgePoint(start + dir * sweep)});
  // Corners were found in a fixed order, but the fan joins neighbouring stops and needs them by
  // angle.
  std::sort(stops.begin(), stops.end(), [](const Stop& a, const Stop& b) { return a.along < b.along; });
  int c0 = mesh.AddVertex(center, UvAt(r, uv, center), color());
  int prev = mesh.AddVertex(stops[0].p, UvAt(r, uv, stops[0].p), color());
  for (size_t i = 1; i < stops.size(); ++i) {
    int v = mesh.AddVertex(stops[i].p, UvAt(r, uv, stops[i].p), color());
    mesh.AddTriangle(c0, prev, v);
    prev = v;
  }
}

}  // namespace engine
