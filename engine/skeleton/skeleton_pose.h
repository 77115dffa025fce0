// The animatable state of a skeleton: each bone's local transform and each slot's colour
// and shown attachment. Timelines write into a pose; mixing blends two poses.
#pragma once

#include "engine/core/math.h"

#include <vector>

namespace engine {

// A bone relative to its parent: translation, rotation in degrees (counter-clockwise,
// y up), scale.
struct BoneLocal {
  float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
};

struct SlotPose {
  Color color = Color::White();
  int attachment = -1;  // index into the slot's attachments; -1 shows nothing
};

struct SkeletonPose {
  std::vector<BoneLocal> bones;
  std::vector<SlotPose> slots;
};

// `to` becomes the mix of `from` (alpha 0) and itself (alpha 1). Rotations take the short
// way round; a slot shows `from`'s attachment until halfway.
void BlendPose(const SkeletonPose& from, SkeletonPose& to, float alpha);

}  // namespace engine
