// A picture painted from the CPU: brush stamps erase it (a scratch layer) or paint on it,
// and only the rectangle they touched is uploaded the next time it is drawn, so it works
// the same in a window and headless. Draw it through a sprite (world) or a raw image (UI).
// Work off the main thread reads a snapshot, never the live pixels: bring the snapshot up
// to date, move it into the task, and take it back with the result (see task_runner.h).
//
//   auto layer = engine::PaintTexture::FromSprite(*cover, Screen::width(), Screen::height(), "cover");
//   auto brush = engine::Brush::Circle(60);
//   layer->Stamp(brush, {540, 960});                       // erases a disc at the centre
//   layer->UpdateSnapshot(m_Snapshot);                     // copies what changed since last time
//   size_t left = engine::CountPixelsWithAlpha(m_Snapshot);
#pragma once

#include "engine/core/math.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

// Coverage of a stamp, `size` × `size` values 0..255, centred on the stamp point.
struct Brush {
  int size = 0;
  std::vector<uint8_t> coverage;
  // A disc with an anti-aliased edge `softness` pixels wide.
  static Brush Circle(float radius, float softness = 1.5f);
  // The alpha of a picture (its kept pixels, or its file's) scaled to `size`; empty when
  // it has neither.
  static Brush FromSprite(const Sprite& sprite, int size);
};

enum class StampMode { Erase, Paint };

class PaintTexture {
 public:
  // A picture of one colour. Null with an error line for a size of 0 or less.
  static std::unique_ptr<PaintTexture> Create(int width, int height, Color fill, std::string name);
  // The sprite's part of its texture scaled (bilinear) to `width` × `height`. The texture
  // must keep its pixels or come from a file (sprite sheets do); null with an error line
  // otherwise.
  static std::unique_ptr<PaintTexture> FromSprite(const Sprite& sprite, int width, int height, std::string name);

  int width() const { return m_Texture->width(); }
  int height() const { return m_Texture->height(); }
  const std::shared_ptr<Texture>& texture() const { return m_Texture; }
  // A sprite of the whole picture, for a sprite renderer.
  std::shared_ptr<Sprite> MakeSprite(float pixelsPerUnit, Vec2 pivot = {0.5f, 0.5f}) const;

  void Fill(Color color);
  // The sprite's part of its texture scaled (bilinear) into `dest` (texture pixels from the
  // top-left), replacing what was there; the rest of the picture is kept. A layer that
  // covers only part of a larger picture (a card on a screen-sized layer). False with an
  // error line when the sprite's texture keeps no pixels.
  bool DrawSprite(const Sprite& sprite, Rect dest);
  // One stamp centred on `center` (texture pixels from the top-left). Erase lowers alpha by
  // the brush's coverage; Paint blends `color` over the picture.
  void Stamp(const Brush& brush, Vec2 center, StampMode mode = StampMode::Erase, Color color = Color::White());

  // RGBA pixels, width × 4 bytes per row.
  std::span<const uint8_t> pixels() const;
  // Brings `snapshot` up to date with the picture, copying only the rows and columns
  // changed since the last call (all of it when its size is not the picture's). Meant for
  // one snapshot at a time: the one a worker reads is updated only after it is done.
  void UpdateSnapshot(std::vector<uint8_t>& snapshot);

 private:
  explicit PaintTexture(std::shared_ptr<Texture> texture) : m_Texture(std::move(texture)) {}
  void Touched(const PixelRect& rect);
  std::shared_ptr<Texture> m_Texture;  // keeps its pixels: they are the picture
  PixelRect m_SnapshotDirty;
};

// Pixels of RGBA bytes whose alpha is not 0.
size_t CountPixelsWithAlpha(std::span<const uint8_t> rgba);

}  // namespace engine
