// A named part of a texture: its pixel rect, pivot, pixels per unit and 9-slice border.
//
//   auto whole = engine::Sprite::Create(texture);                       // the whole picture
//   auto part  = engine::Sprite::Create(texture, {0, 0, 96, 96}, {0.5f, 0.5f}, 100, {28, 28, 28, 28}, "round");
#pragma once

#include "engine/core/math.h"
#include "engine/render/texture.h"

#include <memory>
#include <string>

namespace engine {

// Border of a sliced sprite in pixels: left, bottom, right, top.
struct SpriteBorder {
  float left = 0, bottom = 0, right = 0, top = 0;
  bool empty() const { return left <= 0 && bottom <= 0 && right <= 0 && top <= 0; }
  bool operator==(const SpriteBorder&) const = default;
};

class Sprite {
 public:
  // `rect` is in texture pixels with x, y from the top-left corner; an empty rect covers
  // the whole texture. `pivot` runs 0..1 from the bottom-left.
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Rect rect = {}, Vec2 pivot = {0.5f, 0.5f},
                                        float pixelsPerUnit = 100, SpriteBorder border = {}, std::string name = {});

  const std::string& name() const { return m_Name; }
  void SetName(std::string name) { m_Name = std::move(name); }
  const std::shared_ptr<Texture>& texture() const { return m_Texture; }
  Rect rect() const { return m_Rect; }
  Vec2 pivot() const { return m_Pivot; }
  float pixelsPerUnit() const { return m_PixelsPerUnit; }
  const SpriteBorder& border() const { return m_Border; }
  // The rect's corners as texture coordinates (0..1, v from the top).
  Vec2 uvMin() const;  // top-left
  Vec2 uvMax() const;  // bottom-right

 private:
  std::shared_ptr<Texture> m_Texture;
  Rect m_Rect;
  Vec2 m_Pivot{0.5f, 0.5f};
  float m_PixelsPerUnit = 100;
  SpriteBorder m_Border;
  std::string m_Name;
};

}  // namespace engine
