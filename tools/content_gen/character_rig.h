// The characters of the red-dot and line-drawing games: one skeleton whose animations
// carry each character's prefix: prefix + "_stand" (idle, loops), "_hongdian_1" (a red
// dot pops up), "_hongdian_2" (the dot shows; loops), "_hongdian_3" (the dot pops),
// "_lose" (sad, holds), "_win1" (happy jumping, loops). Each animation shows its own
// character's parts, so every character can be any of them.
#pragma once

#include <vector>

#include "tools/content_gen/catalog.h"
#include "tools/content_gen/skeleton_rig.h"

namespace content_gen {

SkeletonRig BuildCharacterRig(const SkeletonEntry& entry);
const std::vector<std::string>& CharacterAnimationStates();

}  // namespace content_gen
