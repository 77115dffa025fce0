// One named animation of a skeleton: keyframed timelines on bones (rotate, translate,
// scale) and slots (colour, attachment), and keyed events. Bone values are relative to
// the setup pose (rotation and translation add to it, scale multiplies it); slot values
// replace it. Before its first key a timeline holds the first key's value, after its
// last key the last one's.
#pragma once

#include "engine/skeleton/curve.h"
#include "engine/skeleton/skeleton_pose.h"

#include <string>
#include <vector>

namespace engine {

class SkeletonData;

enum class TimelineKind { Rotate, Translate, Scale, Color, Attachment };

struct Keyframe {
  float time = 0;
  // Rotate: value[0] = degrees; translate/scale: x, y; colour: r, g, b, a.
  float value[4] = {0, 0, 0, 0};
  int attachment = -1;  // attachment keys: index into the slot's attachments, -1 = none
  Curve curve;          // from this key to the next
};

struct Timeline {
  TimelineKind kind = TimelineKind::Rotate;
  int target = 0;  // bone index for bone kinds, slot index for slot kinds
  std::vector<Keyframe> keys;  // sorted by time, never empty
};

// An event key: the event's defaults from the skeleton, overridden per key.
struct EventKey {
  float time = 0;
  std::string name;
  int intValue = 0;
  float floatValue = 0;
  std::string stringValue;
};

class Animation {
 public:
  std::string name;
  float duration = 0;  // the clip length: the last key, or longer when the file says so
  std::vector<Timeline> timelines;
  std::vector<EventKey> events;  // sorted by time

  // Writes the animation's values at `time` (clip time, 0..duration) over `pose`, which
  // holds the pose underneath (the setup pose for a lone track).
  void Apply(const SkeletonData& data, float time, SkeletonPose& pose) const;
};

}  // namespace engine
