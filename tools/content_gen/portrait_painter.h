// Portraits and player avatars (256×256): a rounded square with a soft gradient of
// the entry's colour and a friendly bust of its motif, or its initial when there
// is no motif.
#pragma once

#include <string>

#include "tools/content_gen/canvas.h"
#include "tools/content_gen/color.h"
#include "tools/content_gen/portrait_look.h"
#include "tools/content_gen/text_painter.h"

namespace content_gen {

constexpr int kPortraitSize = 256;

struct PortraitLook {
  std::string seedName;  // picks whatever the traits leave open, so people of one motif differ
  Rgba color;
  std::string initial;
  std::string motif;  // empty: initial only
  PortraitTraits traits;
};

Canvas PaintPortrait(const PortraitLook& look, TextPainter& text);
// The same portrait drawn at `size` pixels into `canvas` at its current transform's
// origin (used by the group photos).
void DrawPortraitInto(Canvas& canvas, const PortraitLook& look, TextPainter& text, int size, Vec topLeft);

}  // namespace content_gen
