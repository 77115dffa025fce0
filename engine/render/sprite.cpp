/*
 * Builds sprites as rects over a shared texture and turns those rects into texture coordinates.
 */
#include "engine/render/sprite.h"

#include <cassert>

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Rect rect, Vec2 pivot, float pixelsPerUnit,
                                       SpriteBorder border, std::string name) {
  if (!texture) return nullptr;
  auto s = std::make_shared<Sprite>();
  if (rect.width <= 0 || rect.height <= 0) rect = Rect(0, 0, float(texture->width()), float(texture->height()));
  s->m_Rect = rect;
  s->m_Pivot = pivot;
  s->m_PixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
  s->m_Border = border;
  // Must run before the move below, since the fallback name is read from `texture`.
  s->m_Name = name.empty() ? texture->name() : std::move(name);
  s->m_Texture = std::move(texture);
  return s;
}

Vec2 Sprite::uvMin() const {
  return {m_Rect.x / float(m_Texture->width()), m_Rect.y / float(m_Texture->height())};
}

// In a 384-pixel-wide texture, x 96 and width 96 give u from 0.25 to 0.5.
Vec2 Sprite::uvMax() const {
  return {(m_Rect.x + m_Rect.width) / float(m_Texture->width()), (m_Rect.y + m_Rect.height) / float(m_Texture->height())};
}

}  // namespace engine
