// The "animations" part of a skeleton file: one animation's timelines and event keys,
// checked against the bones, slots, attachments and events already read.
#pragma once

#include "engine/skeleton/animation.h"
#include "engine/skeleton/skeleton_json_values.h"

#include <string>

namespace engine {

class SkeletonData;

namespace skeleton_json {

// Every problem is an error line naming data.source, the animation and the item; what
// is wrong is dropped and the rest kept.
Animation ReadAnimation(const Json& json, std::string name, const SkeletonData& data);

}  // namespace skeleton_json
}  // namespace engine
