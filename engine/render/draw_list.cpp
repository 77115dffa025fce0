#include "engine/render/draw_list.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine::render {

uint64_t HashBytes(uint64_t seed, const void* data, size_t size) {
  // 8 bytes a step, multiply and fold (in the manner of wyhash): fast, and good enough to
  // tell frames apart.
  constexpr uint64_t kMul = 0x9E3779B97F4A7C15ull;
  const auto* p = static_cast<const uint8_t*>(data);
  uint64_t h = seed ^ (size * kMul);
  while (size >= 8) {
    uint64_t v;
    std::memcpy(&v, p, 8);
    h = (h ^ v) * kMul;
    h ^= h >> 29;
    p += 8;
    size -= 8;
  }
  uint64_t tail = 0;
  std::memcpy(&tail, p, size);
  h = (h ^ tail) * kMul;
  h ^= h >> 32;
  return h;
}

void DrawList::Reset(int width, int height) {
  m_Width = width;
  m_Height = height;
  m_Commands.clear();
  m_Vertices.clear();
}

uint32_t DrawList::AddVertices(std::span<const SDL_Vertex> vertices) {
  auto first = uint32_t(m_Vertices.size());
  m_Vertices.insert(m_Vertices.end(), vertices.begin(), vertices.end());
  return first;
}

void DrawList::Add(DrawCommand c) {
  // Fully transparent: blending it changes nothing (hidden touch blockers, faded-out views).
  if (c.kind != DrawCommand::Kind::Geometry && c.color.a == 0) return;
  if (c.kind == DrawCommand::Kind::Geometry) {
    const SDL_Vertex* v = vertices(c);
    bool visible = false;
    for (uint32_t i = 0; i < c.vertexCount && !visible; ++i) visible = v[i].color.a != 0;
    if (!visible) {
      m_Vertices.resize(c.firstVertex);
      return;
    }
  }
  c.bounds = BoundsOf(c);
  if (c.bounds.w <= 0 || c.bounds.h <= 0) {  // nothing on screen
    if (c.kind == DrawCommand::Kind::Geometry) m_Vertices.resize(c.firstVertex);
    return;
  }
  c.hash = HashOf(c);
  m_Commands.push_back(c);
}

SDL_Rect DrawList::BoundsOf(const DrawCommand& c) const {
  float x0, y0, x1, y1;
  if (c.kind == DrawCommand::Kind::Geometry) {
    const SDL_Vertex* v = vertices(c);
    if (c.vertexCount == 0) return {};
    x0 = x1 = v[0].position.x;
    y0 = y1 = v[0].position.y;
    for (uint32_t i = 1; i < c.vertexCount; ++i) {
      x0 = std::min(x0, v[i].position.x);
      x1 = std::max(x1, v[i].position.x);
      y0 = std::min(y0, v[i].position.y);
      y1 = std::max(y1, v[i].position.y);
    }
  } else if (c.kind == DrawCommand::Kind::RotatedCopy) {
    float cx = c.dst.x + c.dst.w / 2, cy = c.dst.y + c.dst.h / 2;
    float a = c.angle * 3.14159265f / 180.0f;
    float hw = (std::fabs(std::cos(a)) * c.dst.w + std::fabs(std::sin(a)) * c.dst.h) / 2;
    float hh = (std::fabs(std::sin(a)) * c.dst.w + std::fabs(std::cos(a)) * c.dst.h) / 2;
    x0 = cx - hw;
    x1 = cx + hw;
    y0 = cy - hh;
    y1 = cy + hh;
  } else {
    x0 = c.dst.x;
    y0 = c.dst.y;
    x1 = c.dst.x + c.dst.w;
    y1 = c.dst.y + c.dst.h;
  }
  // A pixel of margin: renderers round edges their own way and filter a texel beyond.
  if (!(x0 <= x1) || !(y0 <= y1)) return {};  // NaN or inverted
  int ix0 = int(std::floor(std::max(x0, -1e6f))) - 1, iy0 = int(std::floor(std::max(y0, -1e6f))) - 1;
  int ix1 = int(std::ceil(std::min(x1, 1e6f))) + 1, iy1 = int(std::ceil(std::min(y1, 1e6f))) + 1;
  SDL_Rect r{ix0, iy0, ix1 - ix0, iy1 - iy0};
  SDL_Rect screen{0, 0, m_Width, m_Height};
  SDL_Rect out{};
  if (!SDL_IntersectRect(&r, &screen, &out)) return {};
  if (c.clipped) {
    SDL_Rect clipped{};
    if (!SDL_IntersectRect(&out, &c.clip, &clipped)) return {};
    out = clipped;
  }
  return out;
}

uint64_t DrawList::HashOf(const DrawCommand& c) const {
  // Everything that decides the pixels, and nothing that does not (the handle pointer may
  // be reused by another texture; id and version may not).
  struct Key {
    uint8_t kind, flip, clipped, pad;
    SDL_Color color;
    SDL_Rect clip, src, pixels;
    SDL_FRect dst;
    float angle;
    uint32_t textureVersion;
    uint64_t textureId;
  } key{};
  key.kind = uint8_t(c.kind);
  key.flip = c.flip;
  key.clipped = c.clipped;
  key.color = c.color;
  if (c.clipped) key.clip = c.clip;
  key.src = c.src;
  key.pixels = c.pixels;
  key.dst = c.dst;
  key.angle = c.angle;
  key.textureVersion = c.textureVersion;
  key.textureId = c.handle ? c.textureId : 0;
  uint64_t h = HashBytes(0x51ED2701, &key, sizeof key);
  if (c.kind == DrawCommand::Kind::Geometry) h = HashBytes(h, vertices(c), sizeof(SDL_Vertex) * c.vertexCount);
  return h;
}

}  // namespace engine::render
