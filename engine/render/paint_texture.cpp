/*
 * Keeps RGBA pictures in memory that can be filled, drawn over with sprites and stamped with
 * brushes, and counts the pixels that are not fully transparent. Brushes are square tables of
 * coverage, computed from a circle or taken from a sprite's alpha, and Stamp uses them to erase or
 * to paint. The drawing methods write straight into the texture's own pixels and then report the
 * changed rectangle through Touched. That marks the texture dirty and also widens a second
 * rectangle, which UpdateSnapshot uses to copy only what changed since its last call.
 */
#include "engine/render/paint_texture.h"

#include "engine/core/log.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace engine {
namespace {

// Clamps before scaling, so colours outside 0 to 1 cannot wrap round in the byte; 0.5 becomes 128.
uint8_t ToByte(float v) { return uint8_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// Bilinear sample of RGBA pixels at (u, v) in pixel units (pixel centres at +0.5).
void Sample(const uint8_t* px, int pitch, int w, int h, float u, float v, uint8_t out[4]) {
  // Taking off the half pixel makes whole numbers fall on pixel centres: u = 0.5 reads pixel 0
  // alone, u = 1 mixes pixels 0 and 1 equally. The clamp repeats the edge pixels outward and keeps
  // x0 and y0 inside the picture. It covers the whole picture, not a sprite's rect, so samples at
  // the rect's border can mix in a neighbour's pixels.
  float fx = std::clamp(u - 0.5f, 0.0f, float(w - 1)), fy = std::clamp(v - 0.5f, 0.0f, float(h - 1));
  int x0 = int(fx), y0 = int(fy);
  int x1 = std::min(x0 + 1, w - 1), y1 = std::min(y0 + 1, h - 1);
  float tx = fx - float(x0), ty = fy - float(y0);
  const uint8_t* a = px + size_t(y0) * pitch + size_t(x0) * 4;
  const uint8_t* b = px + size_t(y0) * pitch + size_t(x1) * 4;
  const uint8_t* c = px + size_t(y1) * pitch + size_t(x0) * 4;
  const uint8_t* d = px + size_t(y1) * pitch + size_t(x1) * 4;
  for (int k = 0; k < 4; ++k) {
    float top = float(a[k]) + (float(b[k]) - float(a[k])) * tx;
    float bottom = float(c[k]) + (float(d[k]) - float(c[k])) * tx;
    out[k] = uint8_t(std::lround(top + (bottom - top) * ty));
  }
}

std::shared_ptr<Texture> MakeTexture(int width, int height, const std::vector<uint8_t>& rgba, std::string name) {
  auto texture = Texture::FromPixels(width, height, rgba, std::move(name), KeepPixels::Yes);
  // Fill, Stamp and the other methods step from row to row by width * 4 bytes, so a texture with
  // padded rows is refused here once instead of being handled in each of them.
  if (texture && texture->pitch() != width * 4) {
    log::Error("Paint texture '{}': rows are not packed", texture->name());
    return nullptr;
  }
  return texture;
}

}  // namespace

Brush Brush::Circle(float radius, float softness) {
  Brush b;
  // The lower limits keep the brush at least two pixels wide and the division by softness below
  // away from zero.
  radius = std::max(radius, 0.5f);
  softness = std::max(softness, 0.01f);
  // Wide enough for the whole soft edge, which reaches softness / 2 beyond the radius: radius 4
  // and softness 1 give 9 pixels.
  b.size = int(std::ceil(radius * 2 + softness));
  b.coverage.resize(size_t(b.size) * b.size);
  float c = float(b.size) * 0.5f;
  for (int y = 0; y < b.size; ++y)
    for (int x = 0; x < b.size; ++x) {
      // Coverage falls in a straight line across the edge and is one half exactly at the radius.
      // With radius 4 and softness 1, the centre is at 4.5: pixel (4, 4) has d = 0 and gets 255,
      // pixel (0, 4) has d = 4 and gets 128.
      float d = std::hypot(float(x) + 0.5f - c, float(y) + 0.5f - c);
      b.coverage[size_t(y) * b.size + x] = ToByte((radius - d) / softness + 0.5f);
    }
  return b;
}

Brush Brush::FromSprite(const Sprite& sprite, int size) {
  Brush b;
  const Texture* tex = sprite.texture().get();
  // Sheets live on the renderer only: their pixels come from the file for the moment.
  std::vector<uint8_t> decoded = tex && !tex->pixelData() ? tex->ReadPixels() : std::vector<uint8_t>();
  const uint8_t* pixels = tex && tex->pixelData() ? tex->pixelData() : decoded.empty() ? nullptr : decoded.data();
  // Decoded pixels are read as packed rows; pixels the texture keeps use its own pitch.
  int pitch = tex && tex->pixelData() ? tex->pitch() : tex ? tex->width() * 4 : 0;
  if (!pixels || size <= 0) {
    log::Error("Brush from sprite '{}': its texture keeps no pixels", sprite.name());
    return b;
  }
  b.size = size;
  b.coverage.resize(size_t(size) * size);
  Rect r = sprite.rect();
  uint8_t px[4];
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      // Maps the centre of each brush pixel into the sprite's rect. For a rect 64 wide and size
      // 16, x = 0 reads 2 pixels in from the left edge.
      Sample(pixels, pitch, tex->width(), tex->height(), r.x + (float(x) + 0.5f) * r.width / float(size),
             r.y + (float(y) + 0.5f) * r.height / float(size), px);
      // Only alpha shapes the brush; the sprite's colours are ignored, since Stamp brings its own.
      b.coverage[size_t(y) * size + x] = px[3];
    }
  return b;
}

std::unique_ptr<PaintTexture> PaintTexture::Create(int width, int height, Color fill, std::string name) {
  if (width <= 0 || height <= 0) {
    log::Error("Paint texture '{}': size {}x{} is empty", name, width, height);
    return nullptr;
  }
  std::vector<uint8_t> rgba(size_t(width) * height * 4);
  uint8_t c[4] = {ToByte(fill.r), ToByte(fill.g), ToByte(fill.b), ToByte(fill.a)};
  for (size_t i = 0; i < rgba.size(); i += 4) std::memcpy(&rgba[i], c, 4);
  auto texture = MakeTexture(width, height, rgba, std::move(name));
  if (!texture) return nullptr;
  return std::unique_ptr<PaintTexture>(new PaintTexture(std::move(texture)));
}

std::unique_ptr<PaintTexture> PaintTexture::FromSprite(const Sprite& sprite, int width, int height, std::string name) {
  const Texture* source = sprite.texture().get();
  std::vector<uint8_t> decoded = source && !source->pixelData() ? source->ReadPixels() : std::vector<uint8_t>();
  const uint8_t* pixels = source && source->pixelData() ? source->pixelData() : decoded.empty() ? nullptr : decoded.data();
  int pitch = source && source->pixelData() ? source->pitch() : source ? source->width() * 4 : 0;
  if (!pixels) {
    log::Error("Paint texture '{}': the picture of sprite '{}' keeps no pixels", name, sprite.name());
    return nullptr;
  }
  if (width <= 0 || height <= 0) {
    log::Error("Paint texture '{}': size {}x{} is empty", name, width, height);
    return nullptr;
  }
  Rect r = sprite.rect();
  std::vector<uint8_t> rgba(size_t(width) * height * 4);
  // Source pixels per target pixel; the two axes scale apart, so the sprite is stretched to fill
  // the target whatever its proportions.
  float sx = r.width / float(width), sy = r.height / float(height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      Sample(pixels, pitch, source->width(), source->height(), r.x + (float(x) + 0.5f) * sx,
             r.y + (float(y) + 0.5f) * sy, &rgba[(size_t(y) * width + x) * 4]);
  auto texture = MakeTexture(width, height, rgba, std::move(name));
  if (!texture) return nullptr;
  return std::unique_ptr<PaintTexture>(new PaintTexture(std::move(texture)));
}

std::shared_ptr<Sprite> PaintTexture::MakeSprite(float pixelsPerUnit, Vec2 pivot) const {
  return Sprite::Create(m_Texture, {}, pivot, pixelsPerUnit, {}, m_Texture->name());
}

std::span<const uint8_t> PaintTexture::pixels() const {
  // One unbroken span is possible because MakeTexture accepted only packed rows.
  return {m_Texture->pixelData(), size_t(width()) * size_t(height()) * 4};
}

void PaintTexture::Touched(const PixelRect& rect) {
  m_Texture->MarkDirty(rect);
  // One rectangle holds everything changed since the last snapshot, so two small stamps in
  // opposite corners make the next update copy nearly the whole picture.
  m_SnapshotDirty = m_SnapshotDirty.Union(rect.Intersect({0, 0, width(), height()}));
}

void PaintTexture::Fill(Color color) {
  uint8_t c[4] = {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
  uint8_t* px = m_Texture->mutablePixels();
  size_t n = size_t(width()) * height() * 4;
  for (size_t i = 0; i < n; i += 4) std::memcpy(px + i, c, 4);
  Touched({0, 0, width(), height()});
}

bool PaintTexture::DrawSprite(const Sprite& sprite, Rect dest) {
  const Texture* source = sprite.texture().get();
  // A sheet keeps no pixels: they are read from its file for this once.
  std::vector<uint8_t> decoded = source && !source->pixelData() ? source->ReadPixels() : std::vector<uint8_t>();
  const uint8_t* pixels = source && source->pixelData() ? source->pixelData() : decoded.empty() ? nullptr : decoded.data();
  int pitch = source && source->pixelData() ? source->pitch() : source ? source->width() * 4 : 0;
  if (!pixels) {
    log::Error("Paint texture '{}': the picture of sprite '{}' has no pixels to read", m_Texture->name(), sprite.name());
    return false;
  }
  // Nothing to draw counts as success, as does a target wholly outside the picture below; false
  // means only that the source has no pixels.
  if (dest.width <= 0 || dest.height <= 0) return true;
  // Takes in every pixel the target touches, cut to the picture. With dest.x = 2.75 the loop
  // starts at pixel 2, whose centre at 2.5 lies left of the target, so the test on u skips it.
  int x0 = std::max(0, int(std::floor(dest.x))), y0 = std::max(0, int(std::floor(dest.y)));
  int x1 = std::min(width(), int(std::ceil(dest.xMax()))), y1 = std::min(height(), int(std::ceil(dest.yMax())));
  if (x0 >= x1 || y0 >= y1) return true;
  Rect r = sprite.rect();
  float sx = r.width / dest.width, sy = r.height / dest.height;
  uint8_t* px = m_Texture->mutablePixels();
  for (int y = y0; y < y1; ++y) {
    float v = (float(y) + 0.5f - dest.y) * sy;
    for (int x = x0; x < x1; ++x) {
      float u = (float(x) + 0.5f - dest.x) * sx;
      uint8_t* out = px + (size_t(y) * width() + x) * 4;
      // Pixel centres just outside the picture (its edge) keep what they had.
      if (u < 0 || v < 0 || u > r.width || v > r.height) continue;
      // Replaces all four channels without blending, so transparent parts of the sprite clear what
      // was there.
      Sample(pixels, pitch, source->width(), source->height(), r.x + u, r.y + v, out);
    }
  }
  Touched({x0, y0, x1 - x0, y1 - y0});
  return true;
}

void PaintTexture::Stamp(const Brush& brush, Vec2 center, StampMode mode, Color color) {
  // The loops below index coverage by size without further checks, so a table that is too short
  // must stop here.
  if (brush.size <= 0 || brush.coverage.size() < size_t(brush.size) * brush.size) return;
  int x0 = int(std::lround(center.x - float(brush.size) * 0.5f));
  int y0 = int(std::lround(center.y - float(brush.size) * 0.5f));
  PixelRect area = PixelRect{x0, y0, brush.size, brush.size}.Intersect({0, 0, width(), height()});
  if (area.empty()) return;
  uint8_t* px = m_Texture->mutablePixels();
  int w = width();
  uint8_t paint[3] = {ToByte(color.r), ToByte(color.g), ToByte(color.b)};
  int paintAlpha = ToByte(color.a);
  for (int y = area.y; y < area.y + area.height; ++y) {
    // When the brush hangs over the left or top edge, reading starts further inside it: x0 = -3
    // gives area.x = 0 and skips three columns of coverage.
    const uint8_t* cov = &brush.coverage[size_t(y - y0) * brush.size + size_t(area.x - x0)];
    uint8_t* p = px + (size_t(y) * w + area.x) * 4;
    for (int x = 0; x < area.width; ++x, p += 4) {
      int c = cov[x];
      if (c == 0) continue;
      if (mode == StampMode::Erase) {
        // Colour stays and only alpha drops: 200 under coverage 128 becomes 99. Any nonzero
        // coverage takes at least 1 from a visible pixel, so repeated faint stamps also reach 0.
        p[3] = uint8_t(p[3] * (255 - c) / 255);  // rounds down: a full stamp reaches 0
        continue;
      }
      // Colours are stored unmultiplied, hence the division by outA. Opaque paint of 200 at
      // coverage 128 over an opaque 100 gives a = 128, outA = 255 and (25600 + 12700) / 255 = 150.
      int a = c * paintAlpha / 255;  // source over
      int outA = a + p[3] * (255 - a) / 255;
      // Nothing visible before or after; going on would divide by zero.
      if (outA == 0) continue;
      for (int k = 0; k < 3; ++k) p[k] = uint8_t((paint[k] * a + p[k] * p[3] * (255 - a) / 255) / outA);
      // Written last because the colour sum above still needs the old alpha.
      p[3] = uint8_t(outA);
    }
  }
  Touched(area);
}

void PaintTexture::UpdateSnapshot(std::vector<uint8_t>& snapshot) {
  size_t bytes = size_t(width()) * height() * 4;
  const uint8_t* px = m_Texture->pixelData();
  // A buffer of another size, such as an empty one on the first call, gets a full copy.
  if (snapshot.size() != bytes) {
    snapshot.assign(px, px + bytes);
    m_SnapshotDirty = {};
    return;
  }
  PixelRect r = m_SnapshotDirty;
  // Forgotten once copied, so the caller must pass the same buffer each time, unchanged in
  // between, for it to match the picture.
  m_SnapshotDirty = {};
  for (int y = r.y; y < r.y + r.height; ++y) {
    size_t at = (size_t(y) * width() + r.x) * 4;
    std::memcpy(snapshot.data() + at, px + at, size_t(r.width) * 4);
  }
}

size_t CountPixelsWithAlpha(std::span<const uint8_t> rgba) {
  // Four pixels at a time as 32-bit lanes (GCC and Clang vectors, SSE2 or NEON): a pixel
  // counts when its word exceeds 0x00FFFFFF, that is when its top byte, the alpha of
  // little-endian RGBA, is not 0. A byte-by-byte loop is about four times slower.
  using Lanes = uint32_t __attribute__((vector_size(16)));
  const uint8_t* p = rgba.data();
  size_t n = rgba.size() / 4;
  size_t i = 0, count = 0;
  if constexpr (std::endian::native == std::endian::little) {
    // The largest word whose alpha byte is 0, used as the threshold.
    const Lanes opaque = {0xFFFFFFu, 0xFFFFFFu, 0xFFFFFFu, 0xFFFFFFu};
    Lanes a0{}, a1{};
    for (; i + 8 <= n; i += 8) {
      Lanes x, y;
      // Copied because the span need not be aligned to 16 bytes.
      std::memcpy(&x, p + i * 4, 16);
      std::memcpy(&y, p + i * 4 + 16, 16);
      a0 -= (Lanes)(x > opaque);  // a true lane is all ones: minus -1 adds one
      a1 -= (Lanes)(y > opaque);
    }
    Lanes a = a0 + a1;
    count = size_t(a[0]) + a[1] + a[2] + a[3];
  }
  // Counts what the blocks of eight left over: of 19 pixels, the last 3. On a big-endian machine
  // it counts them all.
  for (; i < n; ++i) count += p[i * 4 + 3] != 0;
  return count;
}

}  // namespace engine
