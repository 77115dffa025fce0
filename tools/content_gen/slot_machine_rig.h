// The slot machine skeleton: the cabinet, glass, emblem, seventeen bulbs and the handle.
// Animations: "yaodong" (the handle pulled down and springing back over 1 s; a drag maps
// onto its first 0.8 s), "shandeng" (the bulbs chase and the emblem pulses, loops) and
// "idle" (a slow running light while waiting for the pull). Bone "reels" marks the centre
// of the middle reel window.
#pragma once

#include <string>

#include "tools/content_gen/skeleton_rig.h"

namespace content_gen {

SkeletonRig BuildSlotMachineRig(const std::string& name);

}  // namespace content_gen
