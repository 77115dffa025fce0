// An RGBA picture in premultiplied floats that shapes are filled into with
// anti-aliased edges. A transform stack maps local drawing units to pixels, so a
// motif drawn in a 100-unit box can land at any size and place.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/content_gen/paint.h"
#include "tools/content_gen/shape.h"

namespace content_gen {

struct FillStyle {
  float softness = 0;  // extra edge blur in local units (shadows, glows); 0 = crisp 1-pixel edge
  float opacity = 1;
};

class Canvas {
 public:
  Canvas(int width, int height);

  int Width() const { return m_Width; }
  int Height() const { return m_Height; }

  void Clear(const Rgba& color);
  // Fills the whole picture; the paint is evaluated in pixel units.
  void FillBackground(const Paint& paint);
  void Fill(const ShapeRef& shape, const Paint& paint, FillStyle style = {});
  // Drop shadow of a shape: moved by `offset` and blurred by `blur`, both in local units.
  void Shadow(const ShapeRef& shape, Vec offset, float blur, const Rgba& color);
  // Keeps only what lies inside the shape (anti-aliased).
  void Mask(const ShapeRef& shape);
  void DrawLayer(const Canvas& layer, int x, int y, float opacity = 1);
  // Paints `color` through an 8-bit coverage mask (rendered text) at pixel x, y.
  void DrawCoverage(const uint8_t* coverage, int w, int h, int pitch, int x, int y, const Rgba& color);

  void PushTransform(const Transform& local);
  void PopTransform();
  const Transform& CurrentTransform() const { return m_Transforms.back(); }

  Rgba PixelAt(int x, int y) const;  // straight alpha
  // Straight-alpha 8-bit RGBA, rows top to bottom.
  std::vector<uint8_t> ToRgba8() const;

 private:
  int m_Width, m_Height;
  std::vector<float> m_Pixels;  // premultiplied r, g, b, a
  std::vector<Transform> m_Transforms;
};

// Draws in a transformed frame for the lifetime of the scope.
class TransformScope {
 public:
  TransformScope(Canvas& canvas, const Transform& local) : m_Canvas(canvas) { canvas.PushTransform(local); }
  ~TransformScope() { m_Canvas.PopTransform(); }
  TransformScope(const TransformScope&) = delete;
  TransformScope& operator=(const TransformScope&) = delete;

 private:
  Canvas& m_Canvas;
};

}  // namespace content_gen
