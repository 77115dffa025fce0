// The UI kit drawn into main_atlas: tintable white shapes and icons, map pieces,
// mini-game badges, coins and effects. One table entry per sprite: to add a
// sprite, add a line to the table in ui_kit.cpp (name, size, border, pivot, drawing).
#pragma once

#include <array>
#include <vector>

#include "tools/content_gen/canvas.h"

namespace content_gen {

struct UiSprite {
  const char* name;
  int width;
  int height;
  std::array<int, 4> border;  // left, bottom, right, top; all 0 = not sliced
  std::array<float, 2> pivot;  // 0..1 from the bottom-left
  // Draws the sprite into a canvas of width × height; local units are pixels.
  void (*draw)(Canvas& canvas);
};

const std::vector<UiSprite>& UiKitTable();

}  // namespace content_gen
