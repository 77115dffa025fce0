// The part pictures of the animated characters: one set per character look (cat,
// rabbit, bear, chick) in its fur colour, plus the pieces every character shares (the red
// dot, its pop burst, the ground shadow). Flat shapes, soft gradients, a darker line.
#pragma once

#include <string>
#include <vector>

#include "tools/content_gen/canvas.h"
#include "tools/content_gen/catalog.h"

namespace content_gen {

struct CharacterPart {
  std::string part;  // "body", "head", "ear", "arm", "foot", "tail", "face", "face_blink", …
  Canvas image;
  Vec pivot;  // pixels, y down
};

// Where a look's parts sit on the shared bones, in bone space (y up): the rig adds these
// to its attachments. Ears are mirrored for the right side.
struct CharacterPlacement {
  Vec ear{0, 0};
  float earRotation = 0;
  bool rightEar = true;  // the chick has one tuft only
  Vec tail{0, 0};
};

const std::vector<std::string>& CharacterFaceNames();  // "face", "face_blink", "face_happy", "face_sad", "face_wow"
std::vector<CharacterPart> PaintCharacterParts(const CharacterEntry& character);
CharacterPlacement PlacementFor(const std::string& look);
// "dot", "burst", "shadow".
std::vector<CharacterPart> PaintSharedCharacterParts();

}  // namespace content_gen
