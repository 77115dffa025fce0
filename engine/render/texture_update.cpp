// Texture updates from the CPU: pixels written in place or copied in, and the dirty
// rectangle that goes up to the renderer on the next draw.
#include "engine/core/log.h"
#include "engine/render/texture.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace engine {

PixelRect PixelRect::Union(const PixelRect& o) const {
  if (o.empty()) return *this;
  if (empty()) return o;
  int x0 = std::min(x, o.x), y0 = std::min(y, o.y);
  int x1 = std::max(x + width, o.x + o.width), y1 = std::max(y + height, o.y + o.height);
  return {x0, y0, x1 - x0, y1 - y0};
}

PixelRect PixelRect::Intersect(const PixelRect& o) const {
  int x0 = std::max(x, o.x), y0 = std::max(y, o.y);
  int x1 = std::min(x + width, o.x + o.width), y1 = std::min(y + height, o.y + o.height);
  if (x1 <= x0 || y1 <= y0) return {};
  return {x0, y0, x1 - x0, y1 - y0};
}

namespace {

// SDL_UpdateTexture wants the texture's own format, which the renderer chose on upload.
bool UploadRect(SDL_Texture* handle, const PixelRect& rect, const uint8_t* rgba, int pitch) {
  Uint32 format = 0;
  if (SDL_QueryTexture(handle, &format, nullptr, nullptr, nullptr) != 0) return false;
  SDL_Rect r{rect.x, rect.y, rect.width, rect.height};
  if (format == SDL_PIXELFORMAT_RGBA32) return SDL_UpdateTexture(handle, &r, rgba, pitch) == 0;
  static thread_local std::vector<uint8_t> converted;
  int outPitch = rect.width * SDL_BYTESPERPIXEL(format);
  converted.resize(size_t(outPitch) * size_t(rect.height));
  if (SDL_ConvertPixels(rect.width, rect.height, SDL_PIXELFORMAT_RGBA32, rgba, pitch, format, converted.data(),
                        outPitch) != 0)
    return false;
  return SDL_UpdateTexture(handle, &r, converted.data(), outPitch) == 0;
}

}  // namespace

// Only kept pixels are handed out: a texture that does not keep them frees its copy on upload.
uint8_t* Texture::mutablePixels() { return hasPixels() ? static_cast<uint8_t*>(m_Surface->pixels) : nullptr; }
const uint8_t* Texture::pixelData() const { return hasPixels() ? static_cast<const uint8_t*>(m_Surface->pixels) : nullptr; }
int Texture::pitch() const { return hasPixels() ? m_Surface->pitch : 0; }

void Texture::MarkDirty(const PixelRect& rect) {
  m_Dirty = m_Dirty.Union(rect.Intersect({0, 0, m_Width, m_Height}));
}

bool Texture::UpdatePixels(const PixelRect& rect, std::span<const uint8_t> rgba, int sourcePitch) {
  if (rect.empty()) return true;
  if (rect.x < 0 || rect.y < 0 || rect.x + rect.width > m_Width || rect.y + rect.height > m_Height) {
    log::Error("Texture '{}': update {}x{} at ({}, {}) lies outside its {}x{} pixels", m_Name, rect.width, rect.height,
               rect.x, rect.y, m_Width, m_Height);
    return false;
  }
  int rowBytes = rect.width * 4;
  int srcPitch = sourcePitch > 0 ? sourcePitch : rowBytes;
  if (srcPitch < rowBytes || rgba.size() < size_t(srcPitch) * size_t(rect.height - 1) + size_t(rowBytes)) {
    log::Error("Texture '{}': {} bytes do not make a {}x{} update", m_Name, rgba.size(), rect.width, rect.height);
    return false;
  }
  if (m_Surface) {
    // Kept or not uploaded yet: the CPU copy changes, the renderer's follows when drawn.
    auto* dst = static_cast<uint8_t*>(m_Surface->pixels);
    for (int y = 0; y < rect.height; ++y)
      std::memcpy(dst + size_t(rect.y + y) * m_Surface->pitch + size_t(rect.x) * 4, rgba.data() + size_t(y) * srcPitch,
                  size_t(rowBytes));
    MarkDirty(rect);
    return true;
  }
  // No CPU copy: straight to the renderer's copy, which must still be the current one.
  if (!m_Handle || m_Generation != render::RendererGeneration() || !render::CurrentRenderer()) {
    log::Error("Texture '{}' keeps no pixels and has no upload to update", m_Name);
    return false;
  }
  if (!UploadRect(m_Handle, rect, rgba.data(), srcPitch)) {
    log::Error("Texture '{}' could not be updated: {}", m_Name, SDL_GetError());
    return false;
  }
  m_UpdatedPixelsUploaded += (long long)rect.width * rect.height;
  ++m_ContentVersion;
  return true;
}

void Texture::UploadDirty() {
  PixelRect rect = m_Dirty;
  m_Dirty = {};
  if (!m_Surface || !m_Handle) return;
  const auto* src = static_cast<const uint8_t*>(m_Surface->pixels) + size_t(rect.y) * m_Surface->pitch + size_t(rect.x) * 4;
  if (!UploadRect(m_Handle, rect, src, m_Surface->pitch)) {
    log::Error("Texture '{}' could not be updated: {}", m_Name, SDL_GetError());
    return;
  }
  m_UpdatedPixelsUploaded += (long long)rect.width * rect.height;
  ++m_ContentVersion;  // greyed parts made before are made again when next asked for
}

}  // namespace engine
