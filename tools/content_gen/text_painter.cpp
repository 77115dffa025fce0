// SDL_ttf glyph rendering into canvas coverage.
#include "tools/content_gen/text_painter.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cmath>
#include <filesystem>

#include "tools/content_gen/gen_log.h"

namespace content_gen {
namespace {

constexpr const char* kRegularFont = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
constexpr const char* kBoldFont = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";
// A .ttc file holds several faces; this index selects the one to open, for both weights.
constexpr int kSimplifiedChineseFace = 2;

}  // namespace

// A failure here only logs a warning and leaves m_Available false, so the object can still be used
// and DrawCentered simply returns false.
TextPainter::TextPainter() {
  if (TTF_WasInit() == 0 && TTF_Init() != 0) {
    genlog::Warning(std::string("text is off, SDL_ttf failed to start: ") + TTF_GetError());
    return;
  }
  // Only the regular font is required, because FontFor falls back to it when the bold file is
  // missing.
  m_Available = std::filesystem::exists(kRegularFont);
  if (!m_Available) genlog::Warning(std::string("text is off, font missing: ") + kRegularFont);
}

TextPainter::~TextPainter() {
  for (auto& [key, font] : m_Fonts) TTF_CloseFont(font);
}

// Must be called with m_Mutex held, as it changes the font cache. A failed open is cached as null
// too, so its warning appears once per weight and size, not on each draw.
TTF_Font* TextPainter::FontFor(FontWeight weight, int size) {
  auto key = std::make_pair(static_cast<int>(weight), size);
  auto it = m_Fonts.find(key);
  if (it != m_Fonts.end()) return it->second;
  const char* path = weight == FontWeight::Bold && std::filesystem::exists(kBoldFont) ? kBoldFont : kRegularFont;
  TTF_Font* font = TTF_OpenFontIndex(path, size, kSimplifiedChineseFace);
  if (!font) genlog::Warning(std::string("cannot open font ") + path + ": " + TTF_GetError());
  m_Fonts[key] = font;
  return font;
}

bool TextPainter::DrawCentered(Canvas& canvas, const std::string& text, Vec center, int pixelSize, float maxWidth,
                               const Rgba& color, FontWeight weight) {
  if (!m_Available || text.empty()) return false;
  std::lock_guard<std::mutex> lock(m_Mutex);
  int size = pixelSize;
  TTF_Font* font = nullptr;
  // Tries smaller sizes in steps of two, for example 20, 18, 16 and on down to 8. If even the last
  // size is too wide, the text is still drawn at that size; a starting size below 8 draws nothing.
  for (; size >= 8; size -= 2) {
    font = FontFor(weight, size);
    if (!font) return false;
    int w = 0, h = 0;
    if (TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return false;
    if (w <= maxWidth) break;
  }
  if (!font) return false;
  SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
  if (!rendered) return false;
  // Puts alpha in the top byte of each pixel, which is the only part read below. The text is
  // rendered white because the real colour is applied by DrawCoverage.
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(rendered);
  if (!argb) return false;
  std::vector<uint8_t> coverage(static_cast<size_t>(argb->w) * argb->h);
  for (int y = 0; y < argb->h; ++y) {
    // Rows are stepped by pitch, since a surface may pad its rows beyond the visible width.
    const uint32_t* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch);
    for (int x = 0; x < argb->w; ++x) coverage[static_cast<size_t>(y) * argb->w + x] = static_cast<uint8_t>(row[x] >> 24);
  }
  // Centre on the glyphs' visual middle: ascent and descent are not symmetric in CJK fonts.
  int ascent = TTF_FontAscent(font), descent = TTF_FontDescent(font);
  float visualMiddle = (ascent + descent) * 0.5f;  // descent is negative
  int x = static_cast<int>(std::lround(center.x - argb->w * 0.5f));
  // With an ascent of 88 and a descent of -12 the middle is 38 above the baseline, or 50 below the
  // surface's top, so the top goes 50 above the centre. The last term lifts the text by a further
  // 2 % of its size.
  int y = static_cast<int>(std::lround(center.y - (ascent - visualMiddle) - size * 0.02f));
  canvas.DrawCoverage(coverage.data(), argb->w, argb->h, argb->w, x, y, color);
  SDL_FreeSurface(argb);
  return true;
}

}  // namespace content_gen
