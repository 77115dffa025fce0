// The UI font (Noto Sans CJK SC, regular and bold) behind SDL_ttf: glyph advances for our
// own layout, and the font at a pixel size for drawing. Each style is one FreeType face,
// opened once and sized per use (TTF_SetFontSize), so memory does not grow with the number
// of sizes drawn. A font that cannot be opened is logged once; its text measures 0 and
// draws nothing.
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

// The style's font set to a pixel size; null when the face cannot be opened. The size
// holds until the next call into fonts:: (render with it right away).
TTF_Font* RasterFont(FontStyle style, int pixelSize);
// FreeType faces open now (tests: one per style at most).
int openFaces();
// Drops every open font (the display closing, tests switching files).
void CloseAll();

}  // namespace fonts
}  // namespace engine
