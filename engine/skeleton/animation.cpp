/*
 * Evaluates keyframed timelines at a clip time and writes the results into a pose. For each
 * timeline, SampleAt finds the keys around the time and the curve's progress between them, Value
 * interpolates one channel, and Apply combines it with the setup pose or stores it as it is. When
 * two timelines share a kind and target, the later one in the list wins.
 */
#include "engine/skeleton/animation.h"

#include "engine/skeleton/skeleton_data.h"

#include <algorithm>

namespace engine {

namespace {

// The key in force at `time` and the share of the way to the next one.
struct Sample {
  const Keyframe* key;
  const Keyframe* next;  // null past the last key
  float progress;
};

// The search finds the first key later than time, so of several keys at the same time the last is
// in force. Keys at 0 and 2 with time 0.5 give t = 0.25 before the curve shapes it. The list must
// hold at least one key.
Sample SampleAt(const std::vector<Keyframe>& keys, float time) {
  auto it = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
  if (it == keys.begin()) return {&keys.front(), nullptr, 0};
  const Keyframe* key = &*(it - 1);
  if (it == keys.end()) return {key, nullptr, 0};
  const Keyframe* next = &*it;
  float span = next->time - key->time;
  float t = span > 0 ? (time - key->time) / span : 1;
  return {key, next, key->curve.Apply(t)};
}

float Value(const Sample& s, int i) {
  if (!s.next) return s.key->value[i];
  return s.key->value[i] + (s.next->value[i] - s.key->value[i]) * s.progress;
}

}  // namespace

void Animation::Apply(const SkeletonData& data, float time, SkeletonPose& pose) const {
  for (const Timeline& tl : timelines) {
    Sample s = SampleAt(tl.keys, time);
    switch (tl.kind) {
      case TimelineKind::Rotate: {
        // A negative target turns into a huge size_t, so this one test rejects it as well.
        if (size_t(tl.target) >= pose.bones.size()) break;
        // Angles are interpolated as plain numbers: halfway between keys of 350 and 10 is 180, not
        // 0.
        pose.bones[size_t(tl.target)].rotation = data.bones[size_t(tl.target)].setup.rotation + Value(s, 0);
        break;
      }
      case TimelineKind::Translate: {
        if (size_t(tl.target) >= pose.bones.size()) break;
        const BoneLocal& setup = data.bones[size_t(tl.target)].setup;
        BoneLocal& b = pose.bones[size_t(tl.target)];
        b.x = setup.x + Value(s, 0);
        b.y = setup.y + Value(s, 1);
        break;
      }
      case TimelineKind::Scale: {
        if (size_t(tl.target) >= pose.bones.size()) break;
        const BoneLocal& setup = data.bones[size_t(tl.target)].setup;
        BoneLocal& b = pose.bones[size_t(tl.target)];
        b.scaleX = setup.scaleX * Value(s, 0);
        b.scaleY = setup.scaleY * Value(s, 1);
        break;
      }
      case TimelineKind::Color: {
        if (size_t(tl.target) >= pose.slots.size()) break;
        pose.slots[size_t(tl.target)].color = {Value(s, 0), Value(s, 1), Value(s, 2), Value(s, 3)};
        break;
      }
      case TimelineKind::Attachment: {
        if (size_t(tl.target) >= pose.slots.size()) break;
        pose.slots[size_t(tl.target)].attachment = s.key->attachment;  // attachments always step
        break;
      }
    }
  }
}

}  // namespace engine
