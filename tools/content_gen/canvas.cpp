// Coverage from signed distance, source-over blending, masks and layers.
#include "tools/content_gen/canvas.h"

#include <cassert>
#include <cmath>

namespace content_gen {

// Builds a picture up by source-over blending into one float buffer, kept premultiplied so blends
// and masks need no division by alpha. Fill, Shadow and Mask take each pixel centre back through
// the top of the transform stack, measure its distance to a shape in local units and scale that to
// pixels to get edge coverage. FillBackground, DrawLayer and DrawCoverage ignore the stack and
// work in pixels. Alpha is divided out only on reading, in PixelAt and ToRgba8. The default
// transform pushed at construction must stay, because drawing reads the top of the stack
// unchecked.
Canvas::Canvas(int width, int height)
    : m_Width(width), m_Height(height), m_Pixels(static_cast<size_t>(width) * height * 4, 0.0f) {
  assert(width > 0 && height > 0 && "canvas needs a positive size");
  m_Transforms.push_back(Transform{});
}

void Canvas::Clear(const Rgba& c) {
  for (size_t i = 0; i < m_Pixels.size(); i += 4) {
    m_Pixels[i] = c.r * c.a;
    m_Pixels[i + 1] = c.g * c.a;
    m_Pixels[i + 2] = c.b * c.a;
    m_Pixels[i + 3] = c.a;
  }
}

void Canvas::FillBackground(const Paint& paint) {
  for (int y = 0; y < m_Height; ++y) {
    for (int x = 0; x < m_Width; ++x) {
      Rgba c = paint.At({x + 0.5f, y + 0.5f});
      float* px = &m_Pixels[(static_cast<size_t>(y) * m_Width + x) * 4];
      float a = c.a;
      px[0] = c.r * a + px[0] * (1 - a);
      px[1] = c.g * a + px[1] * (1 - a);
      px[2] = c.b * a + px[2] * (1 - a);
      px[3] = a + px[3] * (1 - a);
    }
  }
}

// All four local corners go through the transform, so the pixel box encloses the shape however it
// is mapped. The paint is evaluated in local units, so a gradient moves and scales with the shape.
void Canvas::Fill(const ShapeRef& shape, const Paint& paint, FillStyle style) {
  const Transform& t = m_Transforms.back();
  Box local = shape->Bounds();
  Vec corners[4] = {{local.minX, local.minY}, {local.maxX, local.minY}, {local.minX, local.maxY}, {local.maxX, local.maxY}};
  Vec first = t.Apply(corners[0]);
  Box box{first.x, first.y, first.x, first.y};
  for (Vec c : corners) box.Include(t.Apply(c));
  // Softness is local while the distances below are in pixels: softness 3 at scale 2 blurs 6
  // pixels to each side.
  const float soft = style.softness * t.scale;
  box = box.Grown(2 + soft);
  int x0 = std::max(0, static_cast<int>(std::floor(box.minX)));
  int y0 = std::max(0, static_cast<int>(std::floor(box.minY)));
  int x1 = std::min(m_Width, static_cast<int>(std::ceil(box.maxX)));
  int y1 = std::min(m_Height, static_cast<int>(std::ceil(box.maxY)));
  // Distances change by at most one unit per unit moved, so one sample at the middle
  // of an 8×8 tile tells whether the whole tile is outside, or wholly covered.
  constexpr int kTile = 8;
  // With no softness this is about 9.5 pixels (8 × 0.7072 × 1.5 + 1). A tile whose middle lies 12
  // pixels outside is skipped, one 12 pixels inside is filled without more distance calls, and one
  // in between is measured pixel by pixel.
  const float reach = kTile * 0.7072f * 1.5f + 1.0f + soft;  // half diagonal, with margin for approximate distances
  for (int ty = y0; ty < y1; ty += kTile) {
    for (int tx = x0; tx < x1; tx += kTile) {
      const int ex = std::min(tx + kTile, x1), ey = std::min(ty + kTile, y1);
      Vec mid = t.Invert({(tx + ex) * 0.5f, (ty + ey) * 0.5f});
      float dMid = shape->Distance(mid) * t.scale;
      if (dMid > reach) continue;
      const bool solid = dMid < -reach;
      for (int y = ty; y < ey; ++y) {
        for (int x = tx; x < ex; ++x) {
          Vec p = t.Invert({x + 0.5f, y + 0.5f});
          float cover = 1;
          if (!solid) {
            float d = shape->Distance(p) * t.scale;
            // Distance is negative inside. A crisp edge gives full cover at -0.5, half at 0 and
            // none at 0.5; a soft one fades from -soft to soft, so the blur reaches as far inward
            // as outward.
            cover = soft > 0 ? 1.0f - Smoothstep(-soft, soft, d) : Clamp01(0.5f - d);
            if (cover <= 0) continue;
          }
          Rgba c = paint.At(p);
          float a = c.a * cover * style.opacity;
          if (a <= 0) continue;
          float* px = &m_Pixels[(static_cast<size_t>(y) * m_Width + x) * 4];
          px[0] = c.r * a + px[0] * (1 - a);
          px[1] = c.g * a + px[1] * (1 - a);
          px[2] = c.b * a + px[2] * (1 - a);
          px[3] = a + px[3] * (1 - a);
        }
      }
    }
  }
}

// Blends over what is already there, so it has to come before the shape that casts it.
void Canvas::Shadow(const ShapeRef& shape, Vec offset, float blur, const Rgba& color) {
  Fill(Moved(shape, offset), color, {blur, 1});
}

void Canvas::Mask(const ShapeRef& shape) {
  const Transform& t = m_Transforms.back();
  for (int y = 0; y < m_Height; ++y) {
    for (int x = 0; x < m_Width; ++x) {
      float* px = &m_Pixels[(static_cast<size_t>(y) * m_Width + x) * 4];
      if (px[3] <= 0) continue;
      float d = shape->Distance(t.Invert({x + 0.5f, y + 0.5f})) * t.scale;
      float cover = Clamp01(0.5f - d);
      // Colour and alpha shrink together because the pixel is premultiplied; scaling alpha alone
      // would brighten the edge once it is divided out.
      for (int i = 0; i < 4; ++i) px[i] *= cover;
    }
  }
}

void Canvas::DrawLayer(const Canvas& layer, int ox, int oy, float opacity) {
  for (int y = 0; y < layer.m_Height; ++y) {
    int ty = y + oy;
    if (ty < 0 || ty >= m_Height) continue;
    for (int x = 0; x < layer.m_Width; ++x) {
      int tx = x + ox;
      if (tx < 0 || tx >= m_Width) continue;
      const float* src = &layer.m_Pixels[(static_cast<size_t>(y) * layer.m_Width + x) * 4];
      float* dst = &m_Pixels[(static_cast<size_t>(ty) * m_Width + tx) * 4];
      float a = src[3] * opacity;
      if (a <= 0) continue;
      // The layer's colours already carry their own alpha, so they are scaled by opacity only;
      // using a here would apply that alpha twice and darken translucent pixels.
      for (int i = 0; i < 3; ++i) dst[i] = src[i] * opacity + dst[i] * (1 - a);
      dst[3] = a + dst[3] * (1 - a);
    }
  }
}

void Canvas::DrawCoverage(const uint8_t* coverage, int w, int h, int pitch, int ox, int oy, const Rgba& c) {
  for (int y = 0; y < h; ++y) {
    int ty = y + oy;
    if (ty < 0 || ty >= m_Height) continue;
    for (int x = 0; x < w; ++x) {
      int tx = x + ox;
      if (tx < 0 || tx >= m_Width) continue;
      // The mask byte scales the colour's alpha: 128 under an opaque colour gives about 0.5. Rows
      // are pitch bytes apart, which may be more than w.
      float a = c.a * coverage[y * pitch + x] / 255.0f;
      if (a <= 0) continue;
      float* px = &m_Pixels[(static_cast<size_t>(ty) * m_Width + tx) * 4];
      px[0] = c.r * a + px[0] * (1 - a);
      px[1] = c.g * a + px[1] * (1 - a);
      px[2] = c.b * a + px[2] * (1 - a);
      px[3] = a + px[3] * (1 - a);
    }
  }
}

// Each level is stored already combined with those below it, so drawing needs the top entry alone
// and a pop restores the outer frame.
void Canvas::PushTransform(const Transform& local) { m_Transforms.push_back(m_Transforms.back().Then(local)); }

void Canvas::PopTransform() {
  assert(m_Transforms.size() > 1 && "PopTransform without a matching PushTransform");
  m_Transforms.pop_back();
}

Rgba Canvas::PixelAt(int x, int y) const {
  const float* px = &m_Pixels[(static_cast<size_t>(y) * m_Width + x) * 4];
  if (px[3] <= 0) return {0, 0, 0, 0};
  return {px[0] / px[3], px[1] / px[3], px[2] / px[3], px[3]};
}

std::vector<uint8_t> Canvas::ToRgba8() const {
  std::vector<uint8_t> out(static_cast<size_t>(m_Width) * m_Height * 4);
  // Adding 0.5 rounds to the nearest step: 0.5 becomes 127.5 + 0.5 = 128.
  auto to8 = [](float v) { return static_cast<uint8_t>(Clamp01(v) * 255.0f + 0.5f); };
  for (size_t i = 0; i < out.size(); i += 4) {
    const float* px = &m_Pixels[i];
    float a = Clamp01(px[3]);
    // Nothing can be divided by zero alpha, so empty pixels come out as transparent black.
    if (a <= 0) {
      out[i] = out[i + 1] = out[i + 2] = out[i + 3] = 0;
      continue;
    }
    out[i] = to8(px[0] / a);
    out[i + 1] = to8(px[1] / a);
    out[i + 2] = to8(px[2] / a);
    out[i + 3] = to8(a);
  }
  return out;
}

}  // namespace content_gen
