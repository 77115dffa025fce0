// A picture ready to draw: decoded from PNG/JPEG bytes or made from pixels, uploaded to
// the display's renderer. The CPU copy of the pixels is kept only when asked for (greyed
// drawing and pixel reads need it).
//
//   auto tex = engine::Texture::FromFile(path);              // null + error line when bad
//   auto tex = engine::Texture::FromPixels(w, h, rgba, "mask", engine::KeepPixels::Yes);
#pragma once

#include "engine/core/math.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

struct SDL_Surface;
struct SDL_Texture;
struct SDL_Renderer;

namespace engine {

enum class KeepPixels { No, Yes };

class Texture {
 public:
  // Decodes PNG or JPEG bytes. `source` names the file in error lines.
  static std::shared_ptr<Texture> FromBytes(std::span<const uint8_t> bytes, std::string name,
                                            KeepPixels keep = KeepPixels::No, std::string_view source = {});
  // Reads and decodes a file; the texture is named after the file without extension.
  static std::shared_ptr<Texture> FromFile(const std::filesystem::path& file, KeepPixels keep = KeepPixels::No);
  // RGBA bytes, 4 per pixel, top row first.
  static std::shared_ptr<Texture> FromPixels(int width, int height, std::span<const uint8_t> rgba, std::string name,
                                             KeepPixels keep = KeepPixels::No);
  // Takes ownership of a surface (any format; converted to RGBA).
  static std::shared_ptr<Texture> FromSurface(SDL_Surface* surface, std::string name, KeepPixels keep);

  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  const std::string& name() const { return m_Name; }
  void SetName(std::string name) { m_Name = std::move(name); }
  int width() const { return m_Width; }
  int height() const { return m_Height; }
  bool hasPixels() const { return m_Keep == KeepPixels::Yes && m_Surface; }
  // The pixel at (x, y) from the top-left; clear when the pixels were not kept.
  Color GetPixel(int x, int y) const;
  // RGBA bytes (top row first) when kept, else empty.
  std::vector<uint8_t> GetPixels() const;

  // ---- renderer side ----
  // The texture on the current renderer (uploaded on first use); null when it cannot be.
  SDL_Texture* handle();
  // A greyscale version, made once from the CPU copy; falls back to `handle()` without one.
  SDL_Texture* greyHandle();

 private:
  Texture() = default;
  void Release();
  SDL_Surface* m_Surface = nullptr;  // RGBA32, kept until uploaded (or for good when asked)
  SDL_Texture* m_Handle = nullptr;
  SDL_Texture* m_Grey = nullptr;
  unsigned m_Generation = 0;  // renderer generation the handles belong to
  int m_Width = 0, m_Height = 0;
  KeepPixels m_Keep = KeepPixels::No;
  bool m_WarnedLost = false;
  std::string m_Name;
};

namespace render {
// The renderer textures upload to; set by the display. Each new renderer bumps the
// generation so handles of an old one are never used or freed twice.
SDL_Renderer* CurrentRenderer();
unsigned RendererGeneration();
void SetCurrentRenderer(SDL_Renderer* renderer);
}  // namespace render

}  // namespace engine
