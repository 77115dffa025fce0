// Picture motifs ("cat", "cake", "umbrella", ...): each draws itself in a 100-unit
// box centred on the local origin (x, y in -50..50, y down), standing on y ≈ 46.
#pragma once

#include <string>
#include <vector>

#include "tools/content_gen/canvas.h"

namespace content_gen {

using MotifDraw = void (*)(Canvas&);

struct MotifEntry {
  const char* name;
  MotifDraw draw;
};

// Every motif the generator draws, in a fixed order.
const std::vector<MotifEntry>& MotifTable();
// Draws the motif; unknown names draw the neutral fallback and return false.
bool DrawMotif(Canvas& canvas, const std::string& name);
void DrawNeutralMotif(Canvas& canvas);

// The families, one file each.
void AddAnimalMotifs(std::vector<MotifEntry>& table);
void AddFoodMotifs(std::vector<MotifEntry>& table);
void AddNatureMotifs(std::vector<MotifEntry>& table);
void AddThingMotifs(std::vector<MotifEntry>& table);
void AddPlantMotifs(std::vector<MotifEntry>& table);
void AddKeepsakeMotifs(std::vector<MotifEntry>& table);

}  // namespace content_gen
