// Puts a recorded frame on a renderer, whole or inside some rectangles only. With SDL's
// software renderer, copies that repeat are drawn from pictures made ready once (scaled to
// the size they are shown at, tinted, in the canvas's format: ScaledCopies), and a scaled
// copy cut by a clip rectangle is scaled whole first, so it lands exactly where the uncut
// one would (SDL's scaled blit shifts its source when clipped).
#pragma once

#include "engine/render/draw_list.h"

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <list>
#include <span>
#include <unordered_map>

namespace engine::render {

// What the software renderer copies, made ready once: the source rect scaled to the size
// it is drawn at, its tint applied and converted to the canvas's format, so every later
// copy is a plain blend (or, for an opaque one, a straight copy). A copy becomes an entry
// the second frame it is drawn in (one-off sizes, like a pop-in's scaling, are not worth
// it). Entries not used by the frame being drawn go first when the byte budget is reached.
class ScaledCopies {
 public:
  explicit ScaledCopies(SDL_Renderer* renderer, size_t budgetBytes = 32u << 20);
  ~ScaledCopies();
  ScaledCopies(const ScaledCopies&) = delete;
  ScaledCopies& operator=(const ScaledCopies&) = delete;

  // `command` ready to copy unscaled and untinted into a w × h rect; null until it has
  // been asked for in an earlier frame, or when it cannot be made. May switch the render
  // target for a moment (the caller sets its clip again).
  SDL_Texture* Get(const DrawCommand& command, int w, int h);
  // The source rect scaled to w × h (untinted), for one copy only: destroy it after.
  SDL_Texture* Scale(const DrawCommand& command, int w, int h);
  // Marks the start of a drawn frame (for the age of entries).
  void BeginFrame() { ++m_Frame; }
  // Whether copies are made ready at all: not worth their memory where frames are drawn
  // only now and then (screenshots). A copy cut by a clip is still scaled whole first.
  void SetKeeping(bool keep);
  void SetBudget(size_t bytes);
  void Clear();

  size_t bytes() const { return m_Bytes; }
  size_t count() const { return m_Entries.size(); }
  long long made() const { return m_Made; }

 private:
  // Texture id (two words), content version, source rect, target size, tint: no padding.
  struct Key {
    uint32_t v[10];
    bool operator==(const Key& o) const;
  };
  struct KeyHash {
    size_t operator()(const Key& k) const { return size_t(HashBytes(7, k.v, sizeof k.v)); }
  };
  struct Entry {
    Key key;
    SDL_Texture* texture;
    size_t bytes;
    unsigned long long lastFrame;
  };
  SDL_Texture* Make(const DrawCommand& command, int w, int h);
  void Evict();

  SDL_Renderer* m_Renderer;
  size_t m_Budget;
  size_t m_Bytes = 0;
  bool m_Keeping = true;
  unsigned long long m_Frame = 0;
  long long m_Made = 0;
  std::list<Entry> m_Lru;  // most recently used first
  std::unordered_map<Key, std::list<Entry>::iterator, KeyHash> m_Entries;
  std::unordered_map<Key, unsigned long long, KeyHash> m_Seen;  // asked for, not made yet: the frame
};

struct ReplayStats {
  long long commands = 0;  // renderer calls made
  long long pixels = 0;    // area redrawn
};

// Clears `area` (or the whole list when `area` is null) to `clear` and draws the commands
// touching it, clipped to it. `scaled` is the software renderer's cache, or null.
void Replay(const DrawList& list, SDL_Renderer* renderer, const SDL_Rect* area, SDL_Color clear, ScaledCopies* scaled,
            ReplayStats& stats);

}  // namespace engine::render
