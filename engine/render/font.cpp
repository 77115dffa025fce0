// Font faces: one font object per style, measured at a reference size (advances scale
// linearly) and set to each raster size as it is drawn.
#include "engine/render/font.h"

#include "engine/core/log.h"
#include "engine/render/utf8.h"

#include <SDL_ttf.h>

#include <unordered_map>

namespace engine::fonts {
namespace {

// Pixel size at which advances are measured; Advance divides by it to store them in em. A glyph
// that advances 64 pixels here is kept as 0.5 em, and so takes 10 units at size 20.
constexpr int kReferenceSize = 128;

struct Face {
  std::filesystem::path file;
  int index = 2;
  TTF_Font* font = nullptr;
  int size = 0;  // what `font` is set to
  // Set when the file cannot be opened, so the attempt and its log line are not repeated;
  // SetFontFile clears it. A font library that will not start does not set it.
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
};

// Declared ahead because State's destructor needs it before its body, which comes after the public
// functions.
void CloseFonts(State& s);
State::~State() { CloseFonts(*this); }

State& state() {
  static State s;
  return s;
}

bool EnsureTtf() {
  if (TTF_WasInit()) return true;
  if (TTF_Init() != 0) {
    // Only the message is limited to once: TTF_Init is tried again on the next call.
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

// The face's font at `size` pixels, opened on first use.
TTF_Font* Sized(Face& face, int size) {
  if (!face.font) {
    face.font = Open(face, size);
    face.size = size;
    return face.font;
  }
  if (face.size != size) {
    if (TTF_SetFontSize(face.font, size) != 0) {
      log::Error("Font {} cannot be set to {} px: {}", face.file.string(), size, TTF_GetError());
      return nullptr;
    }
    // Recorded only after SDL_ttf accepts the size, so a refused one is tried again next time.
    face.size = size;
  }
  return face.font;
}

}  // namespace

void SetFontFile(FontStyle style, const std::filesystem::path& file, int faceIndex) {
  // Closes both styles' fonts, not just this one; the other reopens from its unchanged file when
  // next needed.
  CloseAll();
  Face& f = FaceOf(style);
  f.file = file;
  f.index = faceIndex;
  f.failed = false;
  f.advances.clear();
}

bool IsAvailable(FontStyle style) {
  Face& f = FaceOf(style);
  if (!f.font && !f.failed) Sized(f, kReferenceSize);
  return f.font != nullptr;
}

float Advance(FontStyle style, char32_t ch, float size) {
  Face& f = FaceOf(style);
  auto it = f.advances.find(ch);
  // A cached character leaves the font alone, while a new one sets it to 128 pixels. That is why a
  // pointer from RasterFont must be used before more text is measured.
  if (it != f.advances.end()) return it->second * size;
  float em = 0;
  TTF_Font* reference = f.failed ? nullptr : Sized(f, kReferenceSize);
  if (reference) {
    int minx, maxx, miny, maxy, advance = 0;
    if (ch <= 0x10FFFF && TTF_GlyphMetrics32(reference, Uint32(ch), &minx, &maxx, &miny, &maxy, &advance) == 0)
      em = float(advance) / kReferenceSize;
  }
  // A failed measurement is cached too, as 0, until SetFontFile clears the table.
  f.advances.emplace(ch, em);
  return em * size;
}

float MeasureWidth(FontStyle style, std::string_view utf8, float size) {
  float w = 0;
  utf8::ForEach(utf8, [&](char32_t c, size_t, size_t) { w += Advance(style, c, size); });
  return w;
}

TTF_Font* RasterFont(FontStyle style, int pixelSize) {
  Face& f = FaceOf(style);
  if (f.failed) return nullptr;
  return Sized(f, pixelSize < 1 ? 1 : pixelSize);
}

int openFaces() {
  int n = 0;
  for (auto& face : state().faces) n += face.font ? 1 : 0;
  return n;
}

void CloseAll() { CloseFonts(state()); }

namespace {
void CloseFonts(State& s) {
  for (auto& face : s.faces) {
    if (face.font) TTF_CloseFont(face.font);
    face.font = nullptr;
    face.size = 0;
  }
}
}  // namespace

}  // namespace engine::fonts
