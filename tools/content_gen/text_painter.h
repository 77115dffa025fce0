// Names and initials drawn with Noto Sans CJK SC through SDL_ttf. The only text
// the generator ever bakes into a picture.
#pragma once

#include <map>
#include <mutex>
#include <string>

#include "tools/content_gen/canvas.h"

typedef struct _TTF_Font TTF_Font;

namespace content_gen {

enum class FontWeight { Regular, Bold };

class TextPainter {
 public:
  TextPainter();
  ~TextPainter();
  TextPainter(const TextPainter&) = delete;
  TextPainter& operator=(const TextPainter&) = delete;

  bool Available() const { return m_Available; }
  // Draws `text` centred on `center` (pixels), shrinking the size until it fits
  // `maxWidth`. Returns false when nothing could be drawn (no font, empty text).
  bool DrawCentered(Canvas& canvas, const std::string& text, Vec center, int pixelSize, float maxWidth,
                    const Rgba& color, FontWeight weight = FontWeight::Regular);

 private:
  TTF_Font* FontFor(FontWeight weight, int size);

  bool m_Available = false;
  std::mutex m_Mutex;  // SDL_ttf shares one FreeType library between fonts
  std::map<std::pair<int, int>, TTF_Font*> m_Fonts;
};

}  // namespace content_gen
