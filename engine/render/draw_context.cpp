#include "engine/render/draw_context.h"

#include "engine/render/draw_list.h"
#include "engine/render/texture.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine::render {
namespace {

struct Layer {
  int id;
  int order;
  std::string name;
  std::function<void(DrawContext&)> draw;
};

std::vector<Layer>& layers() {
  static std::vector<Layer> l;
  return l;
}
int g_NextLayer = 1;

Uint8 ToByte(float v) { return Uint8(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

DrawContext::DrawContext(DrawList& list, int width, int height) : m_List(list), m_Width(width), m_Height(height) {
  m_List.Reset(width, height);
}

long long DrawContext::drawCalls() const { return (long long)m_List.commands().size(); }

void DrawContext::SetClip(const Rect& clip) {
  int x0 = int(std::floor(clip.xMin())), x1 = int(std::ceil(clip.xMax()));
  int yTop = int(std::floor(float(m_Height) - clip.yMax())), yBottom = int(std::ceil(float(m_Height) - clip.yMin()));
  m_Clip[0] = x0;
  m_Clip[1] = yTop;
  m_Clip[2] = std::max(0, x1 - x0);
  m_Clip[3] = std::max(0, yBottom - yTop);
  m_Clipped = true;
}

void DrawContext::ClearClip() { m_Clipped = false; }

namespace {

// SDL 2.26's software renderer overflows its fixed-point maths on textured triangles of
// about 2^18 pixels and more (a big picture reads outside its texture), so big textured
// triangles that are not drawn as copies go in pieces: four edge-midpoint triangles, as
// often as needed. Affine interpolation of position, uv and colour makes the pieces exact.
constexpr float kMaxTexturedTriangleArea = 65536;

SDL_Vertex midpoint(const SDL_Vertex& a, const SDL_Vertex& b) {
  SDL_Vertex m;
  m.position = {(a.position.x + b.position.x) * 0.5f, (a.position.y + b.position.y) * 0.5f};
  m.tex_coord = {(a.tex_coord.x + b.tex_coord.x) * 0.5f, (a.tex_coord.y + b.tex_coord.y) * 0.5f};
  m.color = {Uint8((a.color.r + b.color.r + 1) / 2), Uint8((a.color.g + b.color.g + 1) / 2),
             Uint8((a.color.b + b.color.b + 1) / 2), Uint8((a.color.a + b.color.a + 1) / 2)};
  return m;
}

float area(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) {
  return std::fabs((b.position.x - a.position.x) * (c.position.y - a.position.y) -
                   (c.position.x - a.position.x) * (b.position.y - a.position.y)) * 0.5f;
}

void appendSplit(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, std::vector<SDL_Vertex>& out, int depth) {
  if (depth >= 8 || area(a, b, c) <= kMaxTexturedTriangleArea) {
    out.push_back(a);
    out.push_back(b);
    out.push_back(c);
    return;
  }
  SDL_Vertex ab = midpoint(a, b), bc = midpoint(b, c), ca = midpoint(c, a);
  appendSplit(a, ab, ca, out, depth + 1);
  appendSplit(ab, b, bc, out, depth + 1);
  appendSplit(ca, bc, c, out, depth + 1);
  appendSplit(ab, bc, ca, out, depth + 1);
}

bool sameColor(const SDL_Color& a, const SDL_Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// The quad pattern (a, b, c, a, c, d) that MeshData::AddQuad makes, with one colour.
bool isQuadPattern(const SDL_Vertex* v, const int* i) {
  if (i[3] != i[0] || i[4] != i[2]) return false;
  const SDL_Vertex &a = v[i[0]], &b = v[i[1]], &c = v[i[2]], &d = v[i[5]];
  return sameColor(a.color, b.color) && sameColor(a.color, c.color) && sameColor(a.color, d.color);
}

// An axis-aligned rectangle with axis-aligned UVs: drawn as a copy. SDL's software
// renderer draws large textured triangles wrongly (its fixed-point steps overflow), and a
// copy is faster in every renderer.
bool isAxisAlignedQuad(const SDL_Vertex* v, const int* i) {
  const SDL_Vertex &a = v[i[0]], &b = v[i[1]], &c = v[i[2]], &d = v[i[5]];
  if (a.position.x != b.position.x || c.position.x != d.position.x) return false;
  if (b.position.y != c.position.y || a.position.y != d.position.y) return false;
  if (a.tex_coord.x != b.tex_coord.x || c.tex_coord.x != d.tex_coord.x) return false;
  if (b.tex_coord.y != c.tex_coord.y || a.tex_coord.y != d.tex_coord.y) return false;
  return true;
}

// A turned rectangle whose UVs still run along its sides: a rotated copy (filtered like
// any copy, and never the triangle rasteriser). Fills `dst` (unturned, centred where the
// quad is), the clockwise angle in degrees and the flip.
bool isRotatedQuad(const SDL_Vertex* v, const int* i, SDL_FRect& dst, float& angle, int& flip) {
  const SDL_Vertex &a = v[i[0]], &b = v[i[1]], &c = v[i[2]], &d = v[i[5]];
  if (a.tex_coord.x != b.tex_coord.x || c.tex_coord.x != d.tex_coord.x) return false;
  if (b.tex_coord.y != c.tex_coord.y || a.tex_coord.y != d.tex_coord.y) return false;
  if (a.tex_coord.x == c.tex_coord.x || a.tex_coord.y == b.tex_coord.y) return false;
  float abx = b.position.x - a.position.x, aby = b.position.y - a.position.y;
  float adx = d.position.x - a.position.x, ady = d.position.y - a.position.y;
  float ab = std::hypot(abx, aby), ad = std::hypot(adx, ady);
  if (ab < 0.5f || ad < 0.5f) return false;
  if (std::fabs(abx * adx + aby * ady) > 1e-3f * ab * ad) return false;  // sheared
  // A parallelogram: c sits where b + (d - a) does.
  if (std::fabs(b.position.x + adx - c.position.x) > 0.01f || std::fabs(b.position.y + ady - c.position.y) > 0.01f) return false;
  // Directions of growing u and v on screen (y down).
  float ux = a.tex_coord.x < c.tex_coord.x ? adx : -adx, uy = a.tex_coord.x < c.tex_coord.x ? ady : -ady;
  float vx = b.tex_coord.y < a.tex_coord.y ? -abx : abx, vy = b.tex_coord.y < a.tex_coord.y ? -aby : aby;
  angle = std::atan2(uy, ux) * 180.0f / 3.14159265358979f;
  flip = ux * vy - uy * vx < 0 ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE;
  float cx = (a.position.x + c.position.x) * 0.5f, cy = (a.position.y + c.position.y) * 0.5f;
  dst = {cx - ad / 2, cy - ab / 2, ad, ab};
  return true;
}

SDL_Rect sourceRect(const SDL_Vertex& a, const SDL_Vertex& c, int tw, int th) {
  float u0 = std::min(a.tex_coord.x, c.tex_coord.x) * float(tw), u1 = std::max(a.tex_coord.x, c.tex_coord.x) * float(tw);
  float v0 = std::min(a.tex_coord.y, c.tex_coord.y) * float(th), v1 = std::max(a.tex_coord.y, c.tex_coord.y) * float(th);
  return {int(std::lround(u0)), int(std::lround(v0)), std::max(1, int(std::lround(u1 - u0))),
          std::max(1, int(std::lround(v1 - v0)))};
}

// What of the texture a greyed draw needs: the pixels its UVs cover (one wider each way
// for filtering), and how many halvings the copy can lose and still have a pixel for every
// one it is drawn at.
struct GreyNeed {
  PixelRect rect;
  int shrink = 0;
};

GreyNeed GreyNeedOf(const Texture& texture, std::span<const Vertex> vertices) {
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f, u0 = 1, v0 = 1, u1 = 0, v1 = 0;
  for (const Vertex& v : vertices) {
    x0 = std::min(x0, v.position.x), x1 = std::max(x1, v.position.x);
    y0 = std::min(y0, v.position.y), y1 = std::max(y1, v.position.y);
    u0 = std::min(u0, v.uv.x), u1 = std::max(u1, v.uv.x);
    v0 = std::min(v0, v.uv.y), v1 = std::max(v1, v.uv.y);
  }
  float w = float(texture.width()), h = float(texture.height());
  int px0 = int(std::floor(std::clamp(u0, 0.0f, 1.0f) * w)) - 1, py0 = int(std::floor(std::clamp(v0, 0.0f, 1.0f) * h)) - 1;
  int px1 = int(std::ceil(std::clamp(u1, 0.0f, 1.0f) * w)) + 1, py1 = int(std::ceil(std::clamp(v1, 0.0f, 1.0f) * h)) + 1;
  GreyNeed need;
  need.rect = PixelRect{px0, py0, px1 - px0, py1 - py0}.Intersect({0, 0, texture.width(), texture.height()});
  float ratio = std::min((u1 - u0) * w / std::max(1.0f, x1 - x0), (v1 - v0) * h / std::max(1.0f, y1 - y0));
  while (need.shrink < 3 && ratio >= 2.0f) {
    ++need.shrink;
    ratio /= 2.0f;
  }
  return need;
}

}  // namespace

void DrawContext::DrawTriangles(Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
                                TextureLook look) {
  if (vertices.empty() || indices.empty()) return;
  DrawCommand base;
  base.clipped = m_Clipped;
  if (m_Clipped) base.clip = {m_Clip[0], m_Clip[1], m_Clip[2], m_Clip[3]};
  int tw = 0, th = 0;
  PixelRect greyRect;  // the part of the texture a greyed copy shows
  if (texture) {
    // Resolved now: the upload of pending CPU changes bumps the version the hash sees.
    if (look == TextureLook::Grey) {
      GreyNeed need = GreyNeedOf(*texture, vertices);
      Texture::GreyPart part = texture->greyPart(need.rect, need.shrink);
      base.handle = part.handle;
      base.textureId = part.id * 2 + 1;
      greyRect = part.rect;
    } else {
      base.handle = texture->handle();
      base.textureId = texture->id() * 2;
    }
    if (!base.handle) return;
    base.textureVersion = texture->contentVersion();
    SDL_QueryTexture(base.handle, nullptr, nullptr, &tw, &th);
  }
  static thread_local std::vector<SDL_Vertex> converted;
  static thread_local std::vector<SDL_Vertex> pending;  // unindexed triangles
  converted.resize(vertices.size());
  pending.clear();
  float h = float(m_Height);
  for (size_t i = 0; i < vertices.size(); ++i) {
    const Vertex& v = vertices[i];
    converted[i].position = {v.position.x, h - v.position.y};
    converted[i].tex_coord = {v.uv.x, v.uv.y};
    if (!greyRect.empty())  // into the greyed part's own coordinates
      converted[i].tex_coord = {(v.uv.x * float(texture->width()) - float(greyRect.x)) / float(greyRect.width),
                                (v.uv.y * float(texture->height()) - float(greyRect.y)) / float(greyRect.height)};
    converted[i].color = {ToByte(v.color.r), ToByte(v.color.g), ToByte(v.color.b), ToByte(v.color.a)};
  }
  auto flush = [&] {
    if (pending.empty()) return;
    DrawCommand g = base;
    g.kind = DrawCommand::Kind::Geometry;
    bool big = false;
    if (base.handle)
      for (size_t i = 0; i + 2 < pending.size() && !big; i += 3)
        big = area(pending[i], pending[i + 1], pending[i + 2]) > kMaxTexturedTriangleArea;
    if (big) {
      static thread_local std::vector<SDL_Vertex> split;
      split.clear();
      for (size_t i = 0; i + 2 < pending.size(); i += 3) appendSplit(pending[i], pending[i + 1], pending[i + 2], split, 0);
      g.firstVertex = m_List.AddVertices(split);
      g.vertexCount = uint32_t(split.size());
    } else {
      g.firstVertex = m_List.AddVertices(pending);
      g.vertexCount = uint32_t(pending.size());
    }
    m_List.Add(g);
    pending.clear();
  };
  size_t n = indices.size() - indices.size() % 3;
  for (size_t k = 0; k < n;) {
    bool quad = k + 6 <= n && isQuadPattern(converted.data(), &indices[k]);
    if (quad && isAxisAlignedQuad(converted.data(), &indices[k])) {
      flush();
      const SDL_Vertex &a = converted[indices[k]], &c = converted[indices[k + 2]];
      float x0 = std::min(a.position.x, c.position.x), x1 = std::max(a.position.x, c.position.x);
      float y0 = std::min(a.position.y, c.position.y), y1 = std::max(a.position.y, c.position.y);
      DrawCommand q = base;
      q.dst = {x0, y0, x1 - x0, y1 - y0};
      // From the edges themselves: neighbours sharing an edge (the pieces of a 9-slice)
      // round it to the same pixel, so they meet without a gap.
      int px0 = int(std::lround(x0)), py0 = int(std::lround(y0));
      q.pixels = {px0, py0, int(std::lround(x1)) - px0, int(std::lround(y1)) - py0};
      q.color = a.color;
      if (!base.handle) {
        q.kind = DrawCommand::Kind::Fill;
      } else {
        q.kind = DrawCommand::Kind::Copy;
        // Texture rows run top-down like screen rows; a UV range that runs against the
        // position range is a mirrored picture. An empty range (the middle of a 9-slice
        // whose borders fill its sprite) runs no way at all.
        bool flipX = a.tex_coord.x != c.tex_coord.x && (c.tex_coord.x < a.tex_coord.x) != (c.position.x < a.position.x);
        bool flipY = a.tex_coord.y != c.tex_coord.y && (c.tex_coord.y < a.tex_coord.y) != (c.position.y < a.position.y);
        q.src = sourceRect(a, c, tw, th);
        q.flip = uint8_t((flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0));
      }
      m_List.Add(q);
      k += 6;
      continue;
    }
    SDL_FRect dst;
    float angle = 0;
    int flip = 0;
    // Only a mesh that is one quad: a turned copy smooths its own edges, so the pieces of a
    // turned 9-slice would part at their seams. Those stay triangles.
    if (quad && n == 6 && base.handle && isRotatedQuad(converted.data(), &indices[k], dst, angle, flip)) {
      flush();
      const SDL_Vertex &a = converted[indices[k]], &c = converted[indices[k + 2]];
      DrawCommand q = base;
      q.kind = DrawCommand::Kind::RotatedCopy;
      q.dst = dst;
      q.angle = angle;
      q.flip = uint8_t(flip);
      q.color = a.color;
      q.src = sourceRect(a, c, tw, th);
      m_List.Add(q);
      k += 6;
      continue;
    }
    for (int j = 0; j < 3; ++j) pending.push_back(converted[size_t(indices[k + size_t(j)])]);
    k += 3;
  }
  flush();
}

void DrawContext::FillRect(const Rect& rect, Color color) {
  Vertex v[4] = {{{rect.xMin(), rect.yMin()}, {0, 1}, color},
                 {{rect.xMin(), rect.yMax()}, {0, 0}, color},
                 {{rect.xMax(), rect.yMax()}, {1, 0}, color},
                 {{rect.xMax(), rect.yMin()}, {1, 1}, color}};
  const int idx[6] = {0, 1, 2, 0, 2, 3};
  DrawTriangles(nullptr, v, idx);
}

int AddDrawLayer(int order, std::string name, std::function<void(DrawContext&)> draw) {
  auto& l = layers();
  int id = g_NextLayer++;
  Layer layer{id, order, std::move(name), std::move(draw)};
  auto at = std::upper_bound(l.begin(), l.end(), order, [](int o, const Layer& x) { return o < x.order; });
  l.insert(at, std::move(layer));
  return id;
}

void RemoveDrawLayer(int id) {
  std::erase_if(layers(), [id](const Layer& x) { return x.id == id; });
}

void DrawLayers(DrawContext& context) {
  auto snapshot = layers();  // a layer may add or remove layers
  for (auto& layer : snapshot) {
    layer.draw(context);
    context.ClearClip();
  }
}

}  // namespace engine::render
