// The UI font (Noto Sans CJK SC, regular and bold) behind SDL_ttf: glyph advances for our
// own layout, and raster fonts at pixel sizes for drawing. A font that cannot be opened
// is logged once; its text measures 0 and draws nothing.
#pragma once

#include <filesystem>
#include <string_view>

typedef struct _TTF_Font TTF_Font;

namespace engine {

enum class FontStyle { Regular, Bold };

namespace fonts {

// Where each style's face lives (defaults: NotoSansCJK-Regular/Bold.ttc, face 2 = SC).
void SetFontFile(FontStyle style, const std::filesystem::path& file, int faceIndex);
bool IsAvailable(FontStyle style);

// Horizontal advance of a character at `size` (layout units = pixels at that size).
float Advance(FontStyle style, char32_t ch, float size);
// Width of a UTF-8 run without line breaks.
float MeasureWidth(FontStyle style, std::string_view utf8, float size);

// A raster font at a pixel size (cached); null when the face cannot be opened.
TTF_Font* RasterFont(FontStyle style, int pixelSize);
// Drops every open font (the display closing, tests switching files).
void CloseAll();

}  // namespace fonts
}  // namespace engine
