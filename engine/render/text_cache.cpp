// Text rasterisation: each line rendered with SDL_ttf (shaped by HarfBuzz) and merged into
// one white texture by keeping the highest coverage where lines overlap.
#include "engine/render/text_cache.h"

#include "engine/core/log.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace engine {
namespace {

constexpr size_t kSoftLimit = 768;
// Rasters nobody shows are kept within this many bytes too (a screenshot-sized canvas
// makes big ones): enough for the screen the player just left.
constexpr size_t kIdleBytes = size_t(4) << 20;

struct Entry {
  std::shared_ptr<const RasterText> value;
  unsigned long long lastUse = 0;
  size_t bytes = 0;
};

struct CacheState {
  std::unordered_map<std::string, Entry> entries;
  unsigned long long clock = 0;
  long long rasterizations = 0;
  size_t bytes = 0;
  size_t afterTrim = 0;  // bytes left by the last trim: the cache may grow kIdleBytes past it
};

size_t BytesOf(const RasterText& r) { return r.texture ? r.texture->byteSize() : 0; }

CacheState& cache() {
  static CacheState s;
  return s;
}

std::string KeyOf(const TextRasterRequest& r) {
  std::string key;
  for (auto& l : r.lines) {
    key += l;
    key += '\n';
  }
  key += fmt::format("\x1f{}|{}|{:.2f}|{}", int(r.style), r.pixelSize, r.lineHeight, int(r.align));
  return key;
}

std::shared_ptr<RasterText> Rasterize(const TextRasterRequest& r) {
  auto out = std::make_shared<RasterText>();
  TTF_Font* font = fonts::RasterFont(r.style, r.pixelSize);
  if (!font) return out;
  ++cache().rasterizations;
  std::vector<SDL_Surface*> rendered(r.lines.size(), nullptr);
  int width = 0;
  const SDL_Color white{255, 255, 255, 255};
  for (size_t i = 0; i < r.lines.size(); ++i) {
    if (r.lines[i].empty()) continue;
    rendered[i] = TTF_RenderUTF8_Blended(font, r.lines[i].c_str(), white);
    if (!rendered[i]) log::Warning("Text line could not be rendered: {}", TTF_GetError());
    else width = std::max(width, rendered[i]->w);
  }
  int fontHeight = TTF_FontHeight(font);
  float block = r.lineHeight * float(r.lines.size());
  int pad = std::max(0, int(std::ceil((fontHeight - r.lineHeight) / 2))) + 1;
  int height = int(std::ceil(block)) + 2 * pad;
  out->top = float(pad);
  out->blockHeight = block;
  if (width > 0 && height > 0) {
    SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (dst) {
      // White everywhere; coverage lives in alpha only, so tinting is exact.
      auto* base = static_cast<uint8_t*>(dst->pixels);
      const uint32_t clearWhite = SDL_MapRGBA(dst->format, 255, 255, 255, 0);
      for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(base + size_t(y) * dst->pitch);
        std::fill(row, row + width, clearWhite);
      }
      for (size_t i = 0; i < rendered.size(); ++i) {
        SDL_Surface* src = rendered[i];
        if (!src) continue;
        int x0 = r.align == HorizontalAlign::Left ? 0 : r.align == HorizontalAlign::Center ? (width - src->w) / 2 : width - src->w;
        int y0 = int(std::lround(pad + r.lineHeight * float(i) + (r.lineHeight - fontHeight) / 2));
        SDL_LockSurface(src);
        // SDL_ttf's blended text is ARGB8888 with the coverage in alpha: read it directly.
        const bool argb = src->format->format == SDL_PIXELFORMAT_ARGB8888;
        int sx0 = std::max(0, -x0), sx1 = std::min(src->w, width - x0);
        for (int sy = 0; sy < src->h; ++sy) {
          int dy = y0 + sy;
          if (dy < 0 || dy >= height) continue;
          const auto* srow = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(src->pixels) + size_t(sy) * src->pitch);
          uint8_t* drow = base + size_t(dy) * dst->pitch;
          for (int sx = sx0; sx < sx1; ++sx) {
            Uint8 ca;
            if (argb) {
              ca = Uint8(srow[sx] >> 24);
            } else {
              Uint8 cr, cg, cb;
              SDL_GetRGBA(srow[sx], src->format, &cr, &cg, &cb, &ca);
            }
            uint8_t& a = drow[(x0 + sx) * 4 + 3];
            a = std::max(a, ca);
          }
        }
        SDL_UnlockSurface(src);
      }
      out->texture = Texture::FromSurface(dst, "text", KeepPixels::No);
    }
  }
  for (auto* s : rendered)
    if (s) SDL_FreeSurface(s);
  return out;
}

}  // namespace

std::shared_ptr<const RasterText> TextCache::Get(const TextRasterRequest& request) {
  auto& c = cache();
  std::string key = KeyOf(request);
  ++c.clock;
  auto it = c.entries.find(key);
  if (it != c.entries.end()) {
    it->second.lastUse = c.clock;
    return it->second.value;
  }
  if (c.entries.size() >= kSoftLimit || c.bytes > c.afterTrim + kIdleBytes) Trim(TrimMode::Idle);
  std::shared_ptr<const RasterText> value = Rasterize(request);
  size_t bytes = BytesOf(*value);
  c.bytes += bytes;
  c.entries.emplace(std::move(key), Entry{value, c.clock, bytes});
  return value;
}

long long TextCache::rasterizations() { return cache().rasterizations; }
size_t TextCache::size() { return cache().entries.size(); }

void TextCache::Trim(TrimMode mode) {
  auto& c = cache();
  if (mode == TrimMode::Everything) {
    c.entries.clear();
    c.bytes = c.afterTrim = 0;
    return;
  }
  // Keep what is in use; of the rest the most recent, within half the count limit and
  // the idle byte budget.
  std::vector<std::pair<unsigned long long, std::string>> idle;
  size_t idleBytes = 0;
  for (auto& [k, e] : c.entries)
    if (e.value.use_count() == 1) {
      idle.emplace_back(e.lastUse, k);
      idleBytes += e.bytes;
    }
  std::sort(idle.begin(), idle.end());
  size_t drop = idle.size() > kSoftLimit / 2 ? idle.size() - kSoftLimit / 2 : 0;
  if (c.entries.size() >= kSoftLimit && drop == 0) drop = idle.size();
  for (size_t i = 0; i < idle.size(); ++i) {
    auto it = c.entries.find(idle[i].second);
    if (i >= drop && idleBytes <= kIdleBytes) break;
    idleBytes -= it->second.bytes;
    c.bytes -= it->second.bytes;
    c.entries.erase(it);
  }
  c.afterTrim = c.bytes;
}

}  // namespace engine
