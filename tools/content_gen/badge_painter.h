// Class icons of special levels (120×120): a round badge in the entry's colour
// holding a small picture motif.
#pragma once

#include "tools/content_gen/canvas.h"
#include "tools/content_gen/catalog.h"

namespace content_gen {

constexpr int kClassIconSize = 120;

Canvas PaintClassIcon(const ClassIconEntry& entry);

}  // namespace content_gen
