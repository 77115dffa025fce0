// Texture decoding, upload and the greyscale variant.
#include "engine/render/texture.h"

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/render/picture_header.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <span>

namespace engine {
namespace {

SDL_Renderer* g_Renderer = nullptr;
unsigned g_Generation = 1;
uint64_t g_NextId = 1;
bool g_DecodeAhead = false;

bool EnsureImageInit() {
  static bool done = false;
  if (!done) {
    done = true;
    int want = IMG_INIT_PNG | IMG_INIT_JPG;
    if ((IMG_Init(want) & want) != want) log::Warning("Picture decoders incomplete: {}", IMG_GetError());
  }
  return true;
}

}  // namespace

namespace render {
SDL_Renderer* CurrentRenderer() { return g_Renderer; }
unsigned RendererGeneration() { return g_Generation; }
void SetCurrentRenderer(SDL_Renderer* renderer) {
  g_Renderer = renderer;
  ++g_Generation;
}
}  // namespace render

Texture::Texture() : m_Id(g_NextId++) {}

std::shared_ptr<Texture> Texture::FromSurface(SDL_Surface* surface, std::string name, KeepPixels keep) {
  if (!surface) return nullptr;
  SDL_Surface* rgba = surface;
  if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    if (!rgba) {
      log::Error("Texture '{}' could not be converted: {}", name, SDL_GetError());
      return nullptr;
    }
  }
  std::shared_ptr<Texture> t(new Texture());
  t->m_Surface = rgba;
  t->m_Width = rgba->w;
  t->m_Height = rgba->h;
  t->m_Keep = keep;
  t->m_Name = std::move(name);
  if (g_Renderer) t->handle();  // upload now so the CPU copy can go
  return t;
}

std::shared_ptr<Texture> Texture::FromBytes(std::span<const uint8_t> bytes, std::string name, KeepPixels keep,
                                            std::string_view source) {
  EnsureImageInit();
  std::string where = source.empty() ? name : std::string(source);
  if (bytes.empty()) {
    log::Error("Picture '{}' is empty", where);
    return nullptr;
  }
  // Refused from the header alone: decoding first would cost the memory and the time.
  if (std::string refusal = PictureRefusal(bytes); !refusal.empty()) {
    log::Error("Picture '{}' is refused: {}", where, refusal);
    return nullptr;
  }
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
  SDL_Surface* surface = rw ? IMG_Load_RW(rw, 1) : nullptr;
  if (!surface) {
    log::Error("Picture '{}' cannot be decoded: {}", where, IMG_GetError());
    return nullptr;
  }
  return FromSurface(surface, std::move(name), keep);
}

std::shared_ptr<Texture> Texture::FromFile(const std::filesystem::path& file, KeepPixels keep) {
  auto bytes = assets::ReadBytes(file);
  if (!bytes) return nullptr;  // ReadBytes logged the file
  auto texture = FromBytes(*bytes, file.stem().string(), keep, file.string());
  if (texture) texture->m_SourceFile = file;
  return texture;
}

namespace {

// Decodes a picture file as RGBA32 of the expected size; thread-safe (workers call it).
SDL_Surface* DecodeFile(const std::filesystem::path& file, int width, int height) {
  auto bytes = assets::ReadBytes(file);
  if (!bytes || bytes->empty()) return nullptr;  // ReadBytes logged it
  SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), int(bytes->size()));
  SDL_Surface* surface = rw ? IMG_Load_RW(rw, 1) : nullptr;
  // Formats are shared objects SDL guards with its own lock: compared as pointers, so a
  // worker never reads one another thread made.
  SDL_PixelFormat* rgba32 = SDL_AllocFormat(SDL_PIXELFORMAT_RGBA32);
  if (surface && surface->format != rgba32) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    surface = rgba;
  }
  SDL_FreeFormat(rgba32);
  if (!surface || surface->w != width || surface->h != height) {
    log::Error("Picture '{}' cannot be decoded ({}x{} expected): {}", file.string(), width, height,
               surface ? "its size changed" : IMG_GetError());
    if (surface) SDL_FreeSurface(surface);
    return nullptr;
  }
  return surface;
}

}  // namespace

SDL_Surface* Texture::DecodeSource() const {
  if (m_SourceFile.empty()) return nullptr;
  EnsureImageInit();
  return DecodeFile(m_SourceFile, m_Width, m_Height);
}

SDL_Surface* Texture::TakeDeferred() {
  if (!m_Deferred) return nullptr;
  m_Deferred = false;
  if (m_DecodeAhead.valid()) return m_DecodeAhead.get();  // waits for the worker if still busy
  return DecodeSource();
}

void Texture::SetDecodeAhead(bool on) { g_DecodeAhead = on; }

std::shared_ptr<Texture> Texture::FromFileDeferred(const std::filesystem::path& file) {
  auto bytes = assets::ReadBytes(file);
  if (!bytes) return nullptr;  // ReadBytes logged the file
  // Refused from the header alone, and sized from it: decoding waits for the first use.
  if (std::string refusal = PictureRefusal(*bytes); !refusal.empty()) {
    log::Error("Picture '{}' is refused: {}", file.string(), refusal);
    return nullptr;
  }
  std::optional<PictureSize> size = ReadPictureSize(*bytes);
  if (!size || size->width <= 0 || size->height <= 0) {
    log::Error("Picture '{}' cannot be decoded: its header tells no size", file.string());
    return nullptr;
  }
  int width = size->width, height = size->height;
  std::shared_ptr<Texture> t(new Texture());
  t->m_Width = width;
  t->m_Height = height;
  t->m_Keep = KeepPixels::No;
  t->m_Name = file.stem().string();
  t->m_SourceFile = file;
  t->m_Deferred = true;
  if (g_DecodeAhead) {
    EnsureImageInit();  // on this thread, before any worker decodes
    t->m_DecodeAhead = std::async(std::launch::async, [file, width, height] { return DecodeFile(file, width, height); });
  }
  return t;
}

std::vector<uint8_t> Texture::ReadPixels() const {
  if (hasPixels()) return GetPixels();
  if (m_Deferred && m_DecodeAhead.valid()) m_DecodeAhead.wait();  // the file is read once at a time
  std::vector<uint8_t> out;
  SDL_Surface* decoded = DecodeSource();
  if (!decoded) return out;
  out.resize(byteSize());
  for (int y = 0; y < m_Height; ++y)
    std::memcpy(out.data() + size_t(y) * m_Width * 4, static_cast<const uint8_t*>(decoded->pixels) + size_t(y) * decoded->pitch,
                size_t(m_Width) * 4);
  SDL_FreeSurface(decoded);
  return out;
}

std::shared_ptr<Texture> Texture::FromPixels(int width, int height, std::span<const uint8_t> rgba, std::string name,
                                             KeepPixels keep) {
  if (width <= 0 || height <= 0 || rgba.size() < size_t(width) * size_t(height) * 4) {
    log::Error("Texture '{}': {} bytes do not make {}x{} pixels", name, rgba.size(), width, height);
    return nullptr;
  }
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) {
    log::Error("Texture '{}' could not be made: {}", name, SDL_GetError());
    return nullptr;
  }
  for (int y = 0; y < height; ++y)
    std::memcpy(static_cast<uint8_t*>(s->pixels) + size_t(y) * s->pitch, rgba.data() + size_t(y) * width * 4,
                size_t(width) * 4);
  return FromSurface(s, std::move(name), keep);
}

Texture::~Texture() {
  Release();
  if (m_DecodeAhead.valid())
    if (SDL_Surface* ahead = m_DecodeAhead.get()) SDL_FreeSurface(ahead);
  if (m_Surface) SDL_FreeSurface(m_Surface);
}

void Texture::Release() {
  // Handles of an earlier renderer died with it.
  if (g_Renderer && m_Generation == g_Generation) {
    if (m_Handle) SDL_DestroyTexture(m_Handle);
    if (m_Grey) SDL_DestroyTexture(m_Grey);
  }
  m_Handle = m_Grey = nullptr;
}

Color Texture::GetPixel(int x, int y) const {
  if (!hasPixels() || x < 0 || y < 0 || x >= m_Width || y >= m_Height) return Color::Clear();
  const uint8_t* p = static_cast<const uint8_t*>(m_Surface->pixels) + size_t(y) * m_Surface->pitch + size_t(x) * 4;
  return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

std::vector<uint8_t> Texture::GetPixels() const {
  std::vector<uint8_t> out;
  if (!hasPixels()) return out;
  out.resize(size_t(m_Width) * m_Height * 4);
  for (int y = 0; y < m_Height; ++y)
    std::memcpy(out.data() + size_t(y) * m_Width * 4, static_cast<const uint8_t*>(m_Surface->pixels) + size_t(y) * m_Surface->pitch,
                size_t(m_Width) * 4);
  return out;
}

SDL_Texture* Texture::handle() {
  if (!g_Renderer) return nullptr;
  if (m_Handle && m_Generation == g_Generation) {
    if (!m_Dirty.empty()) UploadDirty();
    return m_Handle;
  }
  if (m_Generation != g_Generation) m_Handle = m_Grey = nullptr;
  if (!m_Surface) {
    if (m_WarnedLost) return nullptr;  // tried before: a bad file is not decoded (and logged) every frame
    bool deferred = m_Deferred;
    m_Surface = deferred ? TakeDeferred() : DecodeSource();  // first use, or a new renderer
    if (!m_Surface) {
      if (!deferred && m_SourceFile.empty())
        log::Warning("Texture '{}' was made for an earlier display and has no pixels to upload again", m_Name);
      m_WarnedLost = true;
      return nullptr;
    }
  }
  m_Handle = SDL_CreateTextureFromSurface(g_Renderer, m_Surface);
  m_Generation = g_Generation;
  m_Dirty = {};  // the whole picture went up
  if (!m_Handle) {
    log::Error("Texture '{}' could not be uploaded: {}", m_Name, SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(m_Handle, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(m_Handle, SDL_ScaleModeLinear);  // scaled pictures stay smooth
  if (m_Keep == KeepPixels::No) {
    SDL_FreeSurface(m_Surface);
    m_Surface = nullptr;
  }
  return m_Handle;
}

SDL_Texture* Texture::greyHandle() {
  SDL_Texture* normal = handle();
  if (!normal) return nullptr;
  if (m_Grey) return m_Grey;
  if (m_GreyFailed) return normal;
  // The greyed copy is made from the kept pixels, or from the file once on first use.
  SDL_Surface* grey = m_Surface ? SDL_DuplicateSurface(m_Surface) : DecodeSource();
  m_GreyFailed = !grey;
  if (!grey) return normal;  // no pixels to make it from: drawn in colour
  for (int y = 0; y < grey->h; ++y) {
    uint8_t* row = static_cast<uint8_t*>(grey->pixels) + size_t(y) * grey->pitch;
    for (int x = 0; x < grey->w; ++x) {
      uint8_t* p = row + x * 4;
      auto l = uint8_t((p[0] * 77 + p[1] * 151 + p[2] * 28) >> 8);
      p[0] = p[1] = p[2] = l;
    }
  }
  m_Grey = SDL_CreateTextureFromSurface(g_Renderer, grey);
  SDL_FreeSurface(grey);
  if (!m_Grey) return normal;
  SDL_SetTextureBlendMode(m_Grey, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(m_Grey, SDL_ScaleModeLinear);
  return m_Grey;
}

}  // namespace engine
