// A picture ready to draw: decoded from PNG/JPEG bytes or made from pixels, uploaded to
// the display's renderer. The CPU copy of the pixels is kept only when asked for (pixel
// reads and CPU updates need it). A texture decoded from a file decodes it again when it
// needs its pixels later (a new renderer, the greyed copy, ReadPixels), so sprite sheets
// and pictures live on the renderer only. Pixels changed from the CPU reach the renderer
// the next time the texture is drawn, and only their dirty rectangle is uploaded.
//
//   auto tex = engine::Texture::FromFile(path);              // null + error line when bad
//   auto tex = engine::Texture::FromPixels(w, h, rgba, "mask", engine::KeepPixels::Yes);
//   tex->UpdatePixels({10, 10, 8, 8}, eightByEightRgba);     // uploaded on the next draw
#pragma once

#include "engine/core/math.h"

#include <cstdint>
#include <filesystem>
#include <future>
#include <memory>
#include <span>
#include <string>
#include <vector>

struct SDL_Surface;
struct SDL_Texture;
struct SDL_Renderer;

namespace engine {

enum class KeepPixels { No, Yes };

// A size in pixels; zero means no limit.
struct PixelSize {
  int width = 0, height = 0;
  bool empty() const { return width <= 0 || height <= 0; }
  bool operator==(const PixelSize&) const = default;
};

// A rectangle of texture pixels, x and y from the top-left corner.
struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
  bool empty() const { return width <= 0 || height <= 0; }
  // The smallest rectangle holding both (an empty one adds nothing).
  PixelRect Union(const PixelRect& o) const;
  PixelRect Intersect(const PixelRect& o) const;
  bool operator==(const PixelRect&) const = default;
};

class Texture {
 public:
  // Decodes PNG or JPEG bytes. `source` names the file in error lines.
  static std::shared_ptr<Texture> FromBytes(std::span<const uint8_t> bytes, std::string name,
                                            KeepPixels keep = KeepPixels::No, std::string_view source = {});
  // Reads and decodes a file; the texture is named after the file without extension.
  static std::shared_ptr<Texture> FromFile(const std::filesystem::path& file, KeepPixels keep = KeepPixels::No);
  // Reads only the picture's size now (PNG or JPEG) and decodes its pixels when they are
  // first needed: drawn, read or greyed. Runs that never draw it never decode it. With
  // decoding ahead on (a window), a worker thread starts on it at once, so the frame that
  // first shows it rarely waits. Null with an error line when the file is missing or
  // tells no size; a file that fails to decode later is logged then and draws nothing.
  // With `fitIn`, a bigger picture is decoded into that many pixels at most, in proportion
  // (a thumbnail then costs a thumbnail's memory and upload, not the full picture's).
  static std::shared_ptr<Texture> FromFileDeferred(const std::filesystem::path& file, PixelSize fitIn = {});
  static void SetDecodeAhead(bool on);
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
  // RGBA bytes (top row first, packed): the kept copy, or else the source file decoded
  // again; empty when there is neither (or the file has gone bad since).
  std::vector<uint8_t> ReadPixels() const;
  // The file the texture was decoded from; empty when it was made from bytes or pixels.
  const std::filesystem::path& sourceFile() const { return m_SourceFile; }
  // Decoded size in bytes (4 per pixel), what the picture costs wherever it lives.
  size_t byteSize() const { return size_t(m_Width) * size_t(m_Height) * 4; }

  // Whether the pixels have been decoded (a deferred texture: not before its first use).
  bool decoded() const { return !m_Deferred; }

  // Never reused within a run, so drawing code can tell textures apart across frames.
  uint64_t id() const { return m_Id; }
  // Grows whenever what the renderer shows of the texture changes (CPU updates uploaded).
  uint32_t contentVersion() const { return m_ContentVersion; }

  // ---- CPU updates ----
  // Copies RGBA rows (top row first, `sourcePitch` bytes apart; 0 = packed) into `rect`,
  // which must lie inside the texture. Kept pixels change at once; the renderer's copy on
  // the next draw. A texture without kept pixels can be updated only while its upload is
  // current. False with an error line when the update cannot be made.
  bool UpdatePixels(const PixelRect& rect, std::span<const uint8_t> rgba, int sourcePitch = 0);
  bool UpdatePixels(std::span<const uint8_t> rgba) { return UpdatePixels({0, 0, m_Width, m_Height}, rgba); }
  // The kept pixels for painting in place (RGBA, `pitch()` bytes per row), null when not
  // kept. Tell the texture what changed with MarkDirty.
  uint8_t* mutablePixels();
  const uint8_t* pixelData() const;
  int pitch() const;
  // Grows the rectangle uploaded on the next draw (clipped to the texture).
  void MarkDirty(const PixelRect& rect);
  PixelRect dirtyRect() const { return m_Dirty; }
  // Pixels sent to a renderer by CPU updates so far (tests and benchmarks).
  long long updatedPixelsUploaded() const { return m_UpdatedPixelsUploaded; }

  // ---- renderer side ----
  // The texture on the current renderer (uploaded on first use); null when it cannot be.
  SDL_Texture* handle();
  // A greyscale copy of `rect` (texture pixels), `shrink` halvings smaller (0..3; for a
  // part drawn much smaller than it is), made from what the renderer holds and kept for
  // later frames: a locked icon costs its own pixels, not a second copy of its sheet. A
  // change of the texture's pixels makes it again. Falls back to the colour texture whole
  // when no copy can be made.
  struct GreyPart {
    SDL_Texture* handle = nullptr;  // null: the texture cannot be drawn at all
    PixelRect rect;                 // what of the texture the handle shows
    uint64_t id = 0;                // tells parts (and textures) apart, like id()
  };
  GreyPart greyPart(const PixelRect& rect, int shrink);
  size_t greyPartCount() const { return m_GreyParts.size(); }

 private:
  Texture();
  void Release();
  void UploadDirty();
  // The source file decoded again as RGBA32 (null with an error line when it cannot be).
  SDL_Surface* DecodeSource() const;
  // The decoded pixels of a deferred texture: from the worker when it ran ahead.
  SDL_Surface* TakeDeferred();
  SDL_Surface* m_Surface = nullptr;  // RGBA32, kept until uploaded (or for good when asked)
  SDL_Texture* m_Handle = nullptr;
  struct GreyCopy {
    PixelRect rect;
    int shrink = 0;
    uint32_t version = 0;  // the content version it was made from
    SDL_Texture* handle = nullptr;
    uint64_t id = 0;
    uint64_t lastUse = 0;
  };
  void ReleaseGreyParts();
  std::vector<GreyCopy> m_GreyParts;
  unsigned m_Generation = 0;  // renderer generation the handles belong to
  int m_Width = 0, m_Height = 0;
  KeepPixels m_Keep = KeepPixels::No;
  bool m_WarnedLost = false;  // its pixels could not be had again: not tried again
  bool m_GreyFailed = false;
  PixelRect m_Dirty;
  long long m_UpdatedPixelsUploaded = 0;
  uint64_t m_Id = 0;
  uint32_t m_ContentVersion = 0;
  std::filesystem::path m_SourceFile;
  PixelSize m_SourceSize;  // the file's own size, when it is decoded smaller
  bool m_Deferred = false;                // pixels not decoded yet
  std::future<SDL_Surface*> m_DecodeAhead;  // a worker decoding them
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
