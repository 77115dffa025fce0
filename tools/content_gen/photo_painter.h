// Group photos (600×400): the members' portraits side by side in a scene, each
// with its name underneath.
#pragma once

#include "tools/content_gen/canvas.h"
#include "tools/content_gen/catalog.h"
#include "tools/content_gen/text_painter.h"

namespace content_gen {

constexpr int kPhotoWidth = 600;
constexpr int kPhotoHeight = 400;

Canvas PaintPhoto(const PhotoEntry& entry, const Catalog& catalog, TextPainter& text);

}  // namespace content_gen
