// A sprite in the world: its picture at the object's transform, one world unit per
// `pixelsPerUnit` pixels of the sprite, placed by the sprite's pivot, tinted and mirrored.
//
//   auto* sr = go->AddComponent<SpriteRenderer>();
//   sr->SetSprite(ballSprite);
//   sr->SetColor(Color::Hex(0xFF4D6D));
//   sr->SetSortingOrder(2);
//   if (sr->bounds().Contains(touch)) ...
#pragma once

#include "engine/render/draw_context.h"
#include "engine/render/sprite.h"
#include "engine/world/world_renderer.h"

#include <memory>
#include <optional>

namespace engine {

class SpriteRenderer : public WorldRenderer {
 public:
  SpriteRenderer() = default;
  explicit SpriteRenderer(std::shared_ptr<Sprite> sprite) : m_Sprite(std::move(sprite)) {}

  const std::shared_ptr<Sprite>& sprite() const { return m_Sprite; }
  void SetSprite(std::shared_ptr<Sprite> sprite) { m_Sprite = std::move(sprite); }
  Color color() const { return m_Color; }
  void SetColor(Color color) { m_Color = color; }
  bool flipX() const { return m_FlipX; }
  bool flipY() const { return m_FlipY; }
  void SetFlipX(bool flip) { m_FlipX = flip; }
  void SetFlipY(bool flip) { m_FlipY = flip; }
  render::TextureLook look() const { return m_Look; }
  void SetLook(render::TextureLook look) { m_Look = look; }

  // The sprite's size in its object's local units (before the transform's scale).
  Vec2 size() const;
  // The picture's rectangle in local units (pivot at the origin); empty without a sprite.
  Rect localBounds() const;
  Rect bounds() const override;
  // Where a world point falls on the picture, in texture pixels from the texture's top-left
  // (mirroring included); none without a sprite. The point may lie outside the sprite.
  std::optional<Vec2> WorldToTexturePixel(Vec2 world) const;

  void Draw(WorldDrawContext& context) override;

 private:
  std::shared_ptr<Sprite> m_Sprite;
  Color m_Color = Color::White();
  bool m_FlipX = false, m_FlipY = false;
  render::TextureLook m_Look = render::TextureLook::Normal;
};

}  // namespace engine
