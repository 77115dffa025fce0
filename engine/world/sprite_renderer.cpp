/*
 * Places a sprite's rectangle in local space and carries its corners through the object's matrix.
 * The world bounds, the drawn quad and the texture lookup all start from localBounds(), so they
 * agree on size, pivot and mirroring. Each call works from the current sprite and transform, with
 * nothing kept that would need refreshing.
 */
#include "engine/world/sprite_renderer.h"

#include "engine/core/transform.h"
#include "engine/world/world_draw_context.h"

#include <algorithm>

namespace engine {

Vec2 SpriteRenderer::size() const {
  if (!m_Sprite) return {};
  // A value of 0 or less counts as 100, which keeps the division valid: a sprite 200 pixels wide
  // is then 2 units wide.
  float ppu = m_Sprite->pixelsPerUnit() > 0 ? m_Sprite->pixelsPerUnit() : 100.0f;
  return {m_Sprite->rect().width / ppu, m_Sprite->rect().height / ppu};
}

Rect SpriteRenderer::localBounds() const {
  if (!m_Sprite) return {};
  Vec2 s = size();
  Vec2 pivot = m_Sprite->pivot();
  // Mirroring turns the picture about its pivot, like a negative scale would.
  float x0 = -pivot.x * s.x, y0 = -pivot.y * s.y;
  // The right edge, negated, becomes the new left edge. With a pivot of 0.25 and a width of 4, the
  // span -1..3 turns into -3..1.
  if (m_FlipX) x0 = -(s.x + x0);
  if (m_FlipY) y0 = -(s.y + y0);
  return Rect(x0, y0, s.x, s.y);
}

Rect SpriteRenderer::bounds() const {
  Rect local = localBounds();
  Affine2D m = transform()->localToWorldMatrix();
  // Once the object is turned, any corner may be the outermost, so all four are measured; the
  // result is the upright box around them.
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

std::optional<Vec2> SpriteRenderer::WorldToTexturePixel(Vec2 world) const {
  if (!m_Sprite) return std::nullopt;
  Rect local = localBounds();
  if (local.width <= 0 || local.height <= 0) return std::nullopt;
  Vec2 p = transform()->InverseTransformPoint(world);
  float u = (p.x - local.x) / local.width, v = (p.y - local.y) / local.height;  // 0..1 from the bottom-left
  // localBounds() has only moved the rectangle, so the direction across the picture is still to be
  // reversed.
  if (m_FlipX) u = 1 - u;
  if (m_FlipY) v = 1 - v;
  Rect r = m_Sprite->rect();
  // v grows upwards but texture rows count downwards, hence 1 - v: the bottom edge, v = 0, gives
  // r.y + r.height.
  return Vec2(r.x + u * r.width, r.y + (1 - v) * r.height);
}

void SpriteRenderer::Draw(WorldDrawContext& context) {
  if (!m_Sprite || !m_Sprite->texture()) return;
  Rect local = localBounds();
  Affine2D m = transform()->localToWorldMatrix();
  Vec2 uv0 = m_Sprite->uvMin(), uv1 = m_Sprite->uvMax();  // top-left, bottom-right
  // The corners already stand in their mirrored place, so only the texture coordinates swap sides.
  float uLeft = m_FlipX ? uv1.x : uv0.x, uRight = m_FlipX ? uv0.x : uv1.x;
  float vTop = m_FlipY ? uv1.y : uv0.y, vBottom = m_FlipY ? uv0.y : uv1.y;
  render::Vertex v[4] = {{m.Apply({local.xMin(), local.yMin()}), {uLeft, vBottom}, m_Color},
                         {m.Apply({local.xMin(), local.yMax()}), {uLeft, vTop}, m_Color},
                         {m.Apply({local.xMax(), local.yMax()}), {uRight, vTop}, m_Color},
                         {m.Apply({local.xMax(), local.yMin()}), {uRight, vBottom}, m_Color}};
  const int idx[6] = {0, 1, 2, 0, 2, 3};
  context.DrawTriangles(m_Sprite->texture().get(), v, idx, m_Look);
}

}  // namespace engine
