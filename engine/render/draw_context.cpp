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
  SDL_RenderGeometry(m_Renderer, handle, converted.data(), int(converted.size()), indices.data(), int(indices.size()));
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
