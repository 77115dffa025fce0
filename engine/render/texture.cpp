// Texture decoding, upload and the greyscale variant.
#include "engine/render/texture.h"

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/render/picture_header.h"
#include "engine/render/texture_readback.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <span>

namespace engine {
namespace {

SDL_Renderer* g_Renderer = nullptr;
unsigned g_Generation = 1;
uint64_t g_NextId = 1;
uint64_t g_GreyUses = 0;
// Parts kept per texture: a screen greys a handful of sprites of one sheet.
constexpr size_t kMaxGreyParts = 64;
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

SDL_Surface* Shrunk(SDL_Surface* surface, int width, int height);

// Decodes a picture file as RGBA32 of the expected size (`source`, when given, is the
// file's own size, scaled down to width x height); thread-safe (workers call it).
SDL_Surface* DecodeFile(const std::filesystem::path& file, int width, int height, PixelSize source = {}) {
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
  if (surface && !source.empty() && surface->w == source.width && surface->h == source.height)
    surface = Shrunk(surface, width, height);
  if (!surface || surface->w != width || surface->h != height) {
    log::Error("Picture '{}' cannot be decoded ({}x{} expected): {}", file.string(), width, height,
               surface ? "its size changed" : IMG_GetError());
    if (surface) SDL_FreeSurface(surface);
    return nullptr;
  }
  return surface;
}

// Takes the surface; its pixels scaled (linearly) into width x height, or null.
SDL_Surface* Shrunk(SDL_Surface* surface, int width, int height) {
  SDL_Surface* small = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (small && SDL_SoftStretchLinear(surface, nullptr, small, nullptr) != 0) {
    SDL_FreeSurface(small);
    small = nullptr;
  }
  SDL_FreeSurface(surface);
  return small;
}

}  // namespace

SDL_Surface* Texture::DecodeSource() const {
  if (m_SourceFile.empty()) return nullptr;
  EnsureImageInit();
  return DecodeFile(m_SourceFile, m_Width, m_Height, m_SourceSize);
}

SDL_Surface* Texture::TakeDeferred() {
  if (!m_Deferred) return nullptr;
  m_Deferred = false;
  if (m_DecodeAhead.valid()) return m_DecodeAhead.get();  // waits for the worker if still busy
  return DecodeSource();
}

void Texture::SetDecodeAhead(bool on) { g_DecodeAhead = on; }

std::shared_ptr<Texture> Texture::FromFileDeferred(const std::filesystem::path& file, PixelSize fitIn) {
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
  PixelSize source;
  if (!fitIn.empty() && (width > fitIn.width || height > fitIn.height)) {
    source = {width, height};
    double scale = std::min(double(fitIn.width) / width, double(fitIn.height) / height);
    width = std::max(1, int(std::lround(width * scale)));
    height = std::max(1, int(std::lround(height * scale)));
  }
  std::shared_ptr<Texture> t(new Texture());
  t->m_Width = width;
  t->m_Height = height;
  t->m_SourceSize = source;
  t->m_Keep = KeepPixels::No;
  t->m_Name = file.stem().string();
  t->m_SourceFile = file;
  t->m_Deferred = true;
  if (g_DecodeAhead) {
    EnsureImageInit();  // on this thread, before any worker decodes
    t->m_DecodeAhead = std::async(std::launch::async, [file, width, height, source] {
      SDL_Surface* decoded = DecodeFile(file, width, height, source);
      SDL_TLSCleanup();  // SDL's error text for this thread goes with it
      return decoded;
    });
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
  }
  m_Handle = nullptr;
  ReleaseGreyParts();
}

void Texture::ReleaseGreyParts() {
  if (g_Renderer && m_Generation == g_Generation)
    for (GreyCopy& part : m_GreyParts) SDL_DestroyTexture(part.handle);
  m_GreyParts.clear();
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
  if (m_Generation != g_Generation) {
    m_Handle = nullptr;
    m_GreyParts.clear();  // died with the earlier renderer
  }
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

Texture::GreyPart Texture::greyPart(const PixelRect& wanted, int shrink) {
  if (!g_Renderer) return {};
  PixelRect rect = wanted.Intersect({0, 0, m_Width, m_Height});
  shrink = std::clamp(shrink, 0, 3);
  if (hasPixels()) shrink = 0;  // cut from the kept pixels as they are
  // A part made before needs nothing of the colour texture (which may be gone).
  if (m_Generation == g_Generation && m_Dirty.empty())
    for (GreyCopy& part : m_GreyParts)
      if (part.rect == rect && part.shrink == shrink && part.version == m_ContentVersion) {
        part.lastUse = ++g_GreyUses;
        return {part.handle, part.rect, part.id};
      }
  bool hadColour = m_Handle && m_Generation == g_Generation;
  SDL_Texture* normal = handle();
  GreyPart whole{normal, {0, 0, m_Width, m_Height}, m_Id};
  if (!normal) return {};
  if (rect.empty() || m_GreyFailed) return whole;
  for (GreyCopy& part : m_GreyParts)
    if (part.rect == rect && part.shrink == shrink) {
      if (part.version != m_ContentVersion) {  // the pixels changed since: made again below
        SDL_DestroyTexture(part.handle);
        part = m_GreyParts.back();
        m_GreyParts.pop_back();
        break;
      }
      part.lastUse = ++g_GreyUses;
      return {part.handle, part.rect, part.id};
    }
  int w = std::max(1, (rect.width + (1 << shrink) - 1) >> shrink);
  int h = std::max(1, (rect.height + (1 << shrink) - 1) >> shrink);
  static thread_local std::vector<uint32_t> argb;
  bool ok = true;
  if (m_Surface) {
    argb.resize(size_t(w) * size_t(h));
    for (int y = 0; y < h; ++y) {
      const uint8_t* row = static_cast<const uint8_t*>(m_Surface->pixels) + size_t(rect.y + y) * m_Surface->pitch;
      for (int x = 0; x < w; ++x) {
        const uint8_t* p = row + size_t(rect.x + x) * 4;
        argb[size_t(y) * w + x] = uint32_t(p[3]) << 24 | uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
      }
    }
  } else {
    SDL_Rect src{rect.x, rect.y, rect.width, rect.height};
    ok = render::ReadBack(g_Renderer, normal, &src, w, h, argb);
  }
  SDL_Texture* grey = ok ? SDL_CreateTexture(g_Renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h) : nullptr;
  if (grey) {
    for (uint32_t& p : argb) {
      uint32_t l = (((p >> 16) & 0xFF) * 77 + ((p >> 8) & 0xFF) * 151 + (p & 0xFF) * 28) >> 8;
      p = (p & 0xFF000000u) | l << 16 | l << 8 | l;
    }
    if (SDL_UpdateTexture(grey, nullptr, argb.data(), w * 4) != 0) {
      SDL_DestroyTexture(grey);
      grey = nullptr;
    }
  }
  if (!grey) {
    log::Warning("Texture '{}': no greyed copy can be made ({}); drawn in colour", m_Name, SDL_GetError());
    m_GreyFailed = true;
    return whole;
  }
  SDL_SetTextureBlendMode(grey, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(grey, SDL_ScaleModeLinear);
  if (m_GreyParts.size() >= kMaxGreyParts) {
    auto oldest = std::min_element(m_GreyParts.begin(), m_GreyParts.end(),
                                   [](const GreyCopy& a, const GreyCopy& b) { return a.lastUse < b.lastUse; });
    SDL_DestroyTexture(oldest->handle);
    m_GreyParts.erase(oldest);
  }
  GreyCopy copy{rect, shrink, m_ContentVersion, grey, g_NextId++, ++g_GreyUses};
  m_GreyParts.push_back(copy);
  // A big picture only ever shown greyed (a locked wallpaper) keeps just its greyed part;
  // drawn in colour later, it is decoded from its file again.
  if (!hadColour && m_Keep == KeepPixels::No && !m_SourceFile.empty() && byteSize() >= (size_t(1) << 20)) {
    SDL_DestroyTexture(m_Handle);
    m_Handle = nullptr;
  }
  return {grey, rect, copy.id};
}

}  // namespace engine
