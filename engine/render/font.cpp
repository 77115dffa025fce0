// Font faces: one measuring font per style at a reference size (advances scale linearly),
// and a small cache of raster fonts per pixel size.
#include "engine/render/font.h"

#include "engine/core/log.h"
#include "engine/render/utf8.h"

#include <SDL_ttf.h>

#include <list>
#include <map>
#include <unordered_map>

namespace engine::fonts {
namespace {

constexpr int kReferenceSize = 128;
constexpr size_t kMaxRasterFonts = 24;

struct Face {
  std::filesystem::path file;
  int index = 2;
  TTF_Font* reference = nullptr;
  bool failed = false;
  std::unordered_map<char32_t, float> advances;  // in em
};

struct State {
  Face faces[2];
  State() {
    faces[0].file = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
    faces[1].file = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";
  }
  ~State();
  // Most recently used first.
  std::list<std::pair<std::pair<int, int>, TTF_Font*>> raster;
};

void CloseFonts(State& s);
State::~State() { CloseFonts(*this); }

State& state() {
  static State s;
  return s;
}

bool EnsureTtf() {
  if (TTF_WasInit()) return true;
  if (TTF_Init() != 0) {
    static bool logged = false;
    if (!logged) log::Error("Font library could not start: {}", TTF_GetError());
    logged = true;
    return false;
  }
  return true;
}

TTF_Font* Open(Face& face, int size) {
  if (face.failed || !EnsureTtf()) return nullptr;
  TTF_Font* f = TTF_OpenFontIndex(face.file.string().c_str(), size, face.index);
  if (!f) {
    log::Error("Font {} (face {}) cannot be opened: {}", face.file.string(), face.index, TTF_GetError());
    face.failed = true;
    return nullptr;
  }
  TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
  return f;
}

Face& FaceOf(FontStyle style) { return state().faces[style == FontStyle::Bold ? 1 : 0]; }

}  // namespace

void SetFontFile(FontStyle style, const std::filesystem::path& file, int faceIndex) {
  CloseAll();
  Face& f = FaceOf(style);
  f.file = file;
  f.index = faceIndex;
  f.failed = false;
  f.advances.clear();
}

bool IsAvailable(FontStyle style) {
  Face& f = FaceOf(style);
  if (!f.reference && !f.failed) f.reference = Open(f, kReferenceSize);
  return f.reference != nullptr;
}

float Advance(FontStyle style, char32_t ch, float size) {
  Face& f = FaceOf(style);
  auto it = f.advances.find(ch);
  if (it != f.advances.end()) return it->second * size;
  float em = 0;
  if (IsAvailable(style)) {
    int minx, maxx, miny, maxy, advance = 0;
    if (ch <= 0x10FFFF && TTF_GlyphMetrics32(f.reference, Uint32(ch), &minx, &maxx, &miny, &maxy, &advance) == 0)
      em = float(advance) / kReferenceSize;
  }
  f.advances.emplace(ch, em);
  return em * size;
}

float MeasureWidth(FontStyle style, std::string_view utf8, float size) {
  float w = 0;
  utf8::ForEach(utf8, [&](char32_t c, size_t, size_t) { w += Advance(style, c, size); });
  return w;
}

TTF_Font* RasterFont(FontStyle style, int pixelSize) {
  if (pixelSize < 1) pixelSize = 1;
  auto& cache = state().raster;
  std::pair<int, int> key{int(style), pixelSize};
  for (auto it = cache.begin(); it != cache.end(); ++it)
    if (it->first == key) {
      cache.splice(cache.begin(), cache, it);
      return it->second;
    }
  TTF_Font* f = Open(FaceOf(style), pixelSize);
  if (!f) return nullptr;
  cache.emplace_front(key, f);
  if (cache.size() > kMaxRasterFonts) {
    TTF_CloseFont(cache.back().second);
    cache.pop_back();
  }
  return f;
}

void CloseAll() { CloseFonts(state()); }

namespace {
void CloseFonts(State& s) {
  for (auto& [key, f] : s.raster) TTF_CloseFont(f);
  s.raster.clear();
  for (auto& face : s.faces) {
    if (face.reference) TTF_CloseFont(face.reference);
    face.reference = nullptr;
  }
}
}  // namespace

}  // namespace engine::fonts
