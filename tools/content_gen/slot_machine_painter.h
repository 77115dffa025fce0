// The part pictures of the slot machine: the cabinet with three reel windows cut out
// (the reels are drawn behind the skeleton and show through), the glass over them, the
// heart emblem, the bulbs (on and off) and the handle (base, rod, knob).
#pragma once

#include <string>
#include <vector>

#include "tools/content_gen/canvas.h"

namespace content_gen {

struct MachinePart {
  std::string name;
  Canvas image;
  Vec pivot;  // pixels, y down
};

// The cabinet picture's size; the machine's origin is its bottom centre.
constexpr int kMachineWidth = 840, kMachineHeight = 1040;
// Reel windows in the cabinet's pixels (y down): three of this size side by side.
constexpr float kReelWindowWidth = 186, kReelWindowHeight = 260, kReelWindowGap = 18, kReelWindowCentreY = 560;

std::vector<MachinePart> PaintSlotMachineParts();
// The bulb positions round the crown and down the sides, in the cabinet's pixels.
std::vector<Vec> SlotMachineBulbs();

}  // namespace content_gen
