// What drawing code gets each frame: triangles in screen pixels (origin bottom-left, like
// touches), an optional clip rectangle, and the layer list that orders whole passes.
// The UI is one layer; world-space drawing (cameras, sprite and line renderers, render
// targets) will be further layers below it.
//
//   engine::render::AddDrawLayer(engine::render::kUiLayer, "ui", [](engine::render::DrawContext& dc) { ... });
#pragma once

#include "engine/core/math.h"

#include <functional>
#include <span>
#include <string>

struct SDL_Renderer;

namespace engine {
class Texture;
}

namespace engine::render {

struct Vertex {
  Vec2 position;  // screen pixels, origin bottom-left
  Vec2 uv;        // 0..1, v from the top of the texture
  Color color;
};

enum class TextureLook { Normal, Grey };

class DrawContext {
 public:
  DrawContext(SDL_Renderer* renderer, int width, int height) : m_Renderer(renderer), m_Width(width), m_Height(height) {}

  int width() const { return m_Width; }
  int height() const { return m_Height; }
  Rect screenRect() const { return Rect(0, 0, float(m_Width), float(m_Height)); }

  // Clip in screen pixels (bottom-left origin); none = the whole screen.
  void SetClip(const Rect& clip);
  void ClearClip();

  // A triangle list; `texture` null draws the vertex colours alone.
  void DrawTriangles(Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
                     TextureLook look = TextureLook::Normal);
  void FillRect(const Rect& rect, Color color);

  long long drawCalls() const { return m_DrawCalls; }

 private:
  SDL_Renderer* m_Renderer;
  int m_Width, m_Height;
  long long m_DrawCalls = 0;
  bool m_Clipped = false;
};

// Layers draw in ascending order; equal orders in the order they were added.
constexpr int kWorldLayer = 0;
constexpr int kUiLayer = 100;
int AddDrawLayer(int order, std::string name, std::function<void(DrawContext&)> draw);
void RemoveDrawLayer(int id);
// Runs every layer (the display calls this once per drawn frame).
void DrawLayers(DrawContext& context);

}  // namespace engine::render
