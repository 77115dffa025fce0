// One frame's drawing as a list of commands in screen pixels (top-left origin, as SDL
// counts), recorded by DrawContext before anything reaches the renderer. Each command
// knows the pixels it may touch and a hash of everything that decides them, so two frames'
// lists tell where the screen changed (damage.h), and the display redraws only there.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <span>
#include <vector>

namespace engine::render {

struct DrawCommand {
  enum class Kind : uint8_t {
    Fill,         // dst filled with color
    Copy,         // src of the texture into dst, tinted by color, maybe flipped
    RotatedCopy,  // the same, turned by `angle` degrees clockwise about dst's centre
    Geometry,     // a triangle list (vertexCount vertices from firstVertex)
  };
  Kind kind = Kind::Fill;
  uint8_t flip = 0;  // SDL_RendererFlip
  bool clipped = false;
  SDL_Rect clip{};                // when clipped
  SDL_Texture* handle = nullptr;  // this frame's upload; null: plain colour
  SDL_Color color{255, 255, 255, 255};
  SDL_Rect src{};
  SDL_FRect dst{};
  SDL_Rect pixels{};  // fills and copies: dst in whole pixels, each edge rounded (software)
  float angle = 0;
  uint32_t firstVertex = 0, vertexCount = 0;
  uint64_t textureId = 0;  // with its content version, what the texture shows (for hashing)
  uint32_t textureVersion = 0;
  SDL_Rect bounds{};  // every pixel the command may change, clipped; empty: draws nothing
  uint64_t hash = 0;
};

class DrawList {
 public:
  void Reset(int width, int height);
  int width() const { return m_Width; }
  int height() const { return m_Height; }

  // Adds a command (bounds and hash are worked out here); geometry vertices first go
  // through AddVertices, whose result is the command's firstVertex.
  void Add(DrawCommand command);
  uint32_t AddVertices(std::span<const SDL_Vertex> vertices);

  const std::vector<DrawCommand>& commands() const { return m_Commands; }
  const SDL_Vertex* vertices(const DrawCommand& c) const { return m_Vertices.data() + c.firstVertex; }
  bool empty() const { return m_Commands.empty(); }

 private:
  SDL_Rect BoundsOf(const DrawCommand& c) const;
  uint64_t HashOf(const DrawCommand& c) const;

  int m_Width = 0, m_Height = 0;
  std::vector<DrawCommand> m_Commands;
  std::vector<SDL_Vertex> m_Vertices;
};

// 64-bit hash of bytes, chained through `seed`.
uint64_t HashBytes(uint64_t seed, const void* data, size_t size);

}  // namespace engine::render
