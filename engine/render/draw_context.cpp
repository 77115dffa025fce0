#include "engine/render/draw_context.h"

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

// SDL 2.26's software renderer overflows its fixed-point maths on textured triangles of
// about 2^18 pixels and more (a full-screen picture reads outside its texture and crashes),
// so big textured triangles are drawn as four halves-of-edges triangles, as often as needed.
// Affine interpolation of position, uv and colour makes the pieces exact.
constexpr float kMaxTexturedTriangleArea = 65536;

SDL_Vertex Midpoint(const SDL_Vertex& a, const SDL_Vertex& b) {
  SDL_Vertex m;
  m.position = {(a.position.x + b.position.x) * 0.5f, (a.position.y + b.position.y) * 0.5f};
  m.tex_coord = {(a.tex_coord.x + b.tex_coord.x) * 0.5f, (a.tex_coord.y + b.tex_coord.y) * 0.5f};
  m.color = {Uint8((a.color.r + b.color.r + 1) / 2), Uint8((a.color.g + b.color.g + 1) / 2),
             Uint8((a.color.b + b.color.b + 1) / 2), Uint8((a.color.a + b.color.a + 1) / 2)};
  return m;
}

float Area(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) {
  return std::fabs((b.position.x - a.position.x) * (c.position.y - a.position.y) -
                   (c.position.x - a.position.x) * (b.position.y - a.position.y)) * 0.5f;
}

void AppendSplit(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, std::vector<SDL_Vertex>& out, int depth) {
  if (depth >= 8 || Area(a, b, c) <= kMaxTexturedTriangleArea) {
    out.push_back(a);
    out.push_back(b);
    out.push_back(c);
    return;
  }
  SDL_Vertex ab = Midpoint(a, b), bc = Midpoint(b, c), ca = Midpoint(c, a);
  AppendSplit(a, ab, ca, out, depth + 1);
  AppendSplit(ab, b, bc, out, depth + 1);
  AppendSplit(ca, bc, c, out, depth + 1);
  AppendSplit(ab, bc, ca, out, depth + 1);
}

}  // namespace

void DrawContext::SetClip(const Rect& clip) {
  int x0 = int(std::floor(clip.xMin())), x1 = int(std::ceil(clip.xMax()));
  int yTop = int(std::floor(float(m_Height) - clip.yMax())), yBottom = int(std::ceil(float(m_Height) - clip.yMin()));
  SDL_Rect r{x0, yTop, std::max(0, x1 - x0), std::max(0, yBottom - yTop)};
  SDL_RenderSetClipRect(m_Renderer, &r);
  m_Clipped = true;
}

void DrawContext::ClearClip() {
  if (!m_Clipped) return;
  SDL_RenderSetClipRect(m_Renderer, nullptr);
  m_Clipped = false;
}

void DrawContext::DrawTriangles(Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
                                TextureLook look) {
  if (vertices.empty() || indices.empty()) return;
  SDL_Texture* handle = nullptr;
  if (texture) {
    handle = look == TextureLook::Grey ? texture->greyHandle() : texture->handle();
    if (!handle) return;
  }
  static thread_local std::vector<SDL_Vertex> converted;
  converted.resize(vertices.size());
  float h = float(m_Height);
  for (size_t i = 0; i < vertices.size(); ++i) {
    const Vertex& v = vertices[i];
    converted[i].position = {v.position.x, h - v.position.y};
    converted[i].tex_coord = {v.uv.x, v.uv.y};
    converted[i].color = {ToByte(v.color.r), ToByte(v.color.g), ToByte(v.color.b), ToByte(v.color.a)};
  }
  bool big = false;
  if (handle)
    for (size_t i = 0; i + 2 < indices.size() && !big; i += 3)
      big = Area(converted[size_t(indices[i])], converted[size_t(indices[i + 1])], converted[size_t(indices[i + 2])]) >
            kMaxTexturedTriangleArea;
  if (big) {
    static thread_local std::vector<SDL_Vertex> split;
    split.clear();
    for (size_t i = 0; i + 2 < indices.size(); i += 3)
      AppendSplit(converted[size_t(indices[i])], converted[size_t(indices[i + 1])], converted[size_t(indices[i + 2])], split, 0);
    SDL_RenderGeometry(m_Renderer, handle, split.data(), int(split.size()), nullptr, 0);
  } else {
    SDL_RenderGeometry(m_Renderer, handle, converted.data(), int(converted.size()), indices.data(), int(indices.size()));
  }
  ++m_DrawCalls;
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
