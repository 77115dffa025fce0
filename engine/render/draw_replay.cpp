#include "engine/render/draw_replay.h"

#include "engine/render/texture_readback.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace engine::render {

// ---- copies made ready ----

bool ScaledCopies::Key::operator==(const Key& o) const { return std::memcmp(v, o.v, sizeof v) == 0; }

ScaledCopies::ScaledCopies(SDL_Renderer* renderer, size_t budgetBytes) : m_Renderer(renderer), m_Budget(budgetBytes) {}

ScaledCopies::~ScaledCopies() { Clear(); }

void ScaledCopies::SetKeeping(bool keep) {
  m_Keeping = keep;
  if (!keep) Clear();
}

void ScaledCopies::SetBudget(size_t bytes) {
  m_Budget = bytes;
  if (m_Bytes > m_Budget) Evict();
}

void ScaledCopies::Clear() {
  for (auto& e : m_Lru) SDL_DestroyTexture(e.texture);
  m_Lru.clear();
  m_Entries.clear();
  m_Seen.clear();
  m_Bytes = 0;
}

SDL_Texture* ScaledCopies::Get(const DrawCommand& c, int w, int h) {
  uint32_t tint = uint32_t(c.color.r) | uint32_t(c.color.g) << 8 | uint32_t(c.color.b) << 16 | uint32_t(c.color.a) << 24;
  Key key{{uint32_t(c.textureId), uint32_t(c.textureId >> 32), c.textureVersion, uint32_t(c.src.x), uint32_t(c.src.y),
           uint32_t(c.src.w), uint32_t(c.src.h), uint32_t(w), uint32_t(h), tint}};
  if (auto found = m_Entries.find(key); found != m_Entries.end()) {
    m_Lru.splice(m_Lru.begin(), m_Lru, found->second);
    found->second->lastFrame = m_Frame;
    return found->second->texture;
  }
  if (!m_Keeping) return nullptr;
  // Only what an earlier frame drew too: a size seen once is likely a tween's.
  auto seen = m_Seen.find(key);
  if (seen == m_Seen.end() || seen->second == m_Frame) {
    if (m_Seen.size() > 4096) std::erase_if(m_Seen, [this](auto& s) { return s.second + 2 < m_Frame; });
    m_Seen[key] = m_Frame;
    return nullptr;
  }
  m_Seen.erase(seen);
  SDL_Texture* ready = Make(c, w, h);
  if (!ready) return nullptr;
  ++m_Made;
  size_t bytes = size_t(w) * size_t(h) * 4;
  m_Lru.push_front({key, ready, bytes, m_Frame});
  m_Entries.emplace(key, m_Lru.begin());
  m_Bytes += bytes;
  if (m_Bytes > m_Budget) Evict();
  return ready;
}

SDL_Texture* ScaledCopies::Scale(const DrawCommand& c, int w, int h) {
  Uint32 format = 0;
  if (SDL_QueryTexture(c.handle, &format, nullptr, nullptr, nullptr) != 0) return nullptr;
  // The source's own format: SDL scales in it before blending too, so the pixels match.
  SDL_Texture* scaled = SDL_CreateTexture(m_Renderer, format, SDL_TEXTUREACCESS_TARGET, w, h);
  if (!scaled) return nullptr;
  SDL_Texture* previous = SDL_GetRenderTarget(m_Renderer);
  bool ok = CopyOver(m_Renderer, c.handle, &c.src, scaled);
  SDL_SetRenderTarget(m_Renderer, previous);
  if (!ok) {
    SDL_DestroyTexture(scaled);
    return nullptr;
  }
  SDL_SetTextureBlendMode(scaled, SDL_BLENDMODE_BLEND);
  return scaled;
}

SDL_Texture* ScaledCopies::Make(const DrawCommand& c, int w, int h) {
  static thread_local std::vector<uint32_t> pixels;
  if (!ReadBack(m_Renderer, c.handle, &c.src, w, h, pixels)) return nullptr;
  // The tint, as SDL's blitters apply it, baked in; an opaque result needs no blending.
  const SDL_Color k = c.color;
  bool tinted = (k.r & k.g & k.b & k.a) != 255;
  bool opaque = true;
  for (uint32_t& p : pixels) {
    uint32_t a = p >> 24, r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
    if (tinted) {
      r = r * k.r / 255;
      g = g * k.g / 255;
      b = b * k.b / 255;
      a = a * k.a / 255;
      p = a << 24 | r << 16 | g << 8 | b;
    }
    opaque = opaque && a == 255;
  }
  SDL_Texture* ready = SDL_CreateTexture(m_Renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
  if (!ready) return nullptr;
  if (SDL_UpdateTexture(ready, nullptr, pixels.data(), w * 4) != 0) {
    SDL_DestroyTexture(ready);
    return nullptr;
  }
  SDL_SetTextureBlendMode(ready, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  return ready;
}

void ScaledCopies::Evict() {
  // From the least recently used end; whatever this frame has drawn stays.
  for (auto it = m_Lru.end(); it != m_Lru.begin() && m_Bytes > m_Budget;) {
    --it;
    if (it->lastFrame == m_Frame) continue;
    SDL_DestroyTexture(it->texture);
    m_Bytes -= it->bytes;
    m_Entries.erase(it->key);
    it = m_Lru.erase(it);
  }
}

// ---- replay ----

namespace {

class ClipState {
 public:
  explicit ClipState(SDL_Renderer* r) : m_Renderer(r) {}
  // Sets the clip (null: none) unless it is already the current one.
  void Set(const SDL_Rect* clip) {
    bool want = clip != nullptr;
    if (m_Known && want == m_On && (!want || SDL_RectEquals(clip, &m_Rect))) return;
    SDL_RenderSetClipRect(m_Renderer, clip);
    m_Known = true;
    m_On = want;
    if (want) m_Rect = *clip;
  }
  // After a render-target switch SDL has dropped the clip.
  void Forget() { m_Known = false; }

 private:
  SDL_Renderer* m_Renderer;
  bool m_Known = false, m_On = false;
  SDL_Rect m_Rect{};
};

void SetMods(SDL_Texture* t, SDL_Color c) {
  SDL_SetTextureColorMod(t, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(t, c.a);
}

bool Contains(const SDL_Rect& outer, const SDL_Rect& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

// A software-renderer copy: from a ready copy when there is one; else straight, or scaled
// whole first when the clip would cut a scaled copy.
void SoftwareCopy(const DrawCommand& c, SDL_Renderer* renderer, ScaledCopies& ready, ClipState& clip,
                  const SDL_Rect* want) {
  // Whole pixels by rounding each edge (DrawContext did it), so the pieces of a 9-slice
  // meet exactly; SDL would cut position and size down apart, opening a pixel's gap
  // between pieces whenever the canvas scale makes their edges fractional.
  const SDL_Rect& d = c.pixels;
  if (d.w <= 0 || d.h <= 0) return;
  if (SDL_Texture* made = ready.Get(c, d.w, d.h)) {
    clip.Forget();
    clip.Set(want);
    SDL_RenderCopy(renderer, made, nullptr, &d);
    return;
  }
  clip.Forget();
  clip.Set(want);
  bool scaled = d.w != c.src.w || d.h != c.src.h;
  if (scaled && want && !Contains(*want, d)) {
    if (SDL_Texture* whole = ready.Scale(c, d.w, d.h)) {
      clip.Forget();
      clip.Set(want);
      SetMods(whole, c.color);
      SDL_RenderCopy(renderer, whole, nullptr, &d);
      SDL_DestroyTexture(whole);
      return;
    }
  }
  SetMods(c.handle, c.color);
  SDL_RenderCopy(renderer, c.handle, &c.src, &d);
}

}  // namespace

void Replay(const DrawList& list, SDL_Renderer* renderer, const SDL_Rect* area, SDL_Color clear, ScaledCopies* scaled,
            ReplayStats& stats) {
  SDL_Rect whole{0, 0, list.width(), list.height()};
  const SDL_Rect& region = area ? *area : whole;
  ClipState clip(renderer);
  clip.Set(area);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer, clear.r, clear.g, clear.b, 255);
  SDL_RenderFillRect(renderer, &region);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  stats.pixels += (long long)region.w * region.h;

  for (const DrawCommand& c : list.commands()) {
    SDL_Rect cut;
    if (area && !SDL_IntersectRect(&c.bounds, area, &cut)) continue;
    // Inside the area, each command keeps its own clip.
    SDL_Rect own = c.clip;
    const SDL_Rect* want = area;
    if (c.clipped) {
      if (area && !SDL_IntersectRect(&c.clip, area, &own)) continue;
      if (own.w <= 0 || own.h <= 0) continue;
      want = &own;
    }
    clip.Set(want);
    ++stats.commands;
    switch (c.kind) {
      case DrawCommand::Kind::Fill: {
        SDL_SetRenderDrawColor(renderer, c.color.r, c.color.g, c.color.b, c.color.a);
        // An opaque fill blends to its own colour: a plain fill is the same and far faster.
        if (c.color.a == 255) SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        if (scaled) {  // the software renderer: whole pixels, edges rounded
          SDL_RenderFillRect(renderer, &c.pixels);
        } else {
          SDL_RenderFillRectF(renderer, &c.dst);
        }
        if (c.color.a == 255) SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        break;
      }
      case DrawCommand::Kind::Copy:
        if (c.flip) {
          SetMods(c.handle, c.color);
          SDL_RenderCopyExF(renderer, c.handle, &c.src, &c.dst, 0, nullptr, SDL_RendererFlip(c.flip));
        } else if (scaled) {
          SoftwareCopy(c, renderer, *scaled, clip, want);
        } else {
          SetMods(c.handle, c.color);
          SDL_RenderCopyF(renderer, c.handle, &c.src, &c.dst);
        }
        break;
      case DrawCommand::Kind::RotatedCopy:
        SetMods(c.handle, c.color);
        SDL_RenderCopyExF(renderer, c.handle, &c.src, &c.dst, c.angle, nullptr, SDL_RendererFlip(c.flip));
        break;
      case DrawCommand::Kind::Geometry:
        SDL_RenderGeometry(renderer, c.handle, list.vertices(c), int(c.vertexCount), nullptr, 0);
        break;
    }
  }
  clip.Set(nullptr);
}

}  // namespace engine::render
