// What drawing code gets each frame: triangles in screen pixels (origin bottom-left, like
// touches), an optional clip rectangle, and the layer list that orders whole passes.
// The UI is one layer; world-space drawing (cameras, sprite and line renderers) is below
// it. Nothing is drawn here: the context records the frame into a DrawList, turning quads
// into copies and fills (rotated ones into rotated copies) and the rest into triangle
// lists, and the display replays the list where the screen changed.
//
//   engine::render::AddDrawLayer(engine::render::kUiLayer, "ui", [](engine::render::DrawContext& dc) { ... });
#pragma once

#include "engine/core/math.h"

#include <functional>
#include <span>
#include <string>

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

class DrawList;

class DrawContext {
 public:
  // Records into `list`, which is reset to the size given.
  DrawContext(DrawList& list, int width, int height);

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

  // Commands recorded so far (what a full redraw costs in renderer calls).
  long long drawCalls() const;

 private:
  DrawList& m_List;
  int m_Width, m_Height;
  bool m_Clipped = false;
  int m_Clip[4] = {0, 0, 0, 0};  // x, y, w, h in SDL's top-left pixels
};

// Layers draw in ascending order; equal orders in the order they were added.
constexpr int kWorldLayer = 0;
constexpr int kUiLayer = 100;
int AddDrawLayer(int order, std::string name, std::function<void(DrawContext&)> draw);
void RemoveDrawLayer(int id);
// Runs every layer (the display calls this once per drawn frame).
void DrawLayers(DrawContext& context);

}  // namespace engine::render
