/*
 * Resolves names to indices or pointers by scanning the lists in order, and supplies the starting
 * values for posing and cross-fading. The first match wins, and a miss gives -1 or null, which
 * callers must test before indexing.
 */
#include "engine/skeleton/skeleton_data.h"

namespace engine {

int SlotData::FindAttachment(std::string_view n) const {
  for (size_t i = 0; i < attachments.size(); ++i)
    if (attachments[i].name == n) return int(i);
  return -1;
}

int SkeletonData::FindBone(std::string_view n) const {
  for (size_t i = 0; i < bones.size(); ++i)
    if (bones[i].name == n) return int(i);
  return -1;
}

int SkeletonData::FindSlot(std::string_view n) const {
  for (size_t i = 0; i < slots.size(); ++i)
    if (slots[i].name == n) return int(i);
  return -1;
}

const Animation* SkeletonData::FindAnimation(std::string_view n) const {
  for (const Animation& a : animations)
    if (a.name == n) return &a;
  return nullptr;
}

const EventData* SkeletonData::FindEvent(std::string_view n) const {
  for (const EventData& e : events)
    if (e.name == n) return &e;
  return nullptr;
}

std::vector<std::string> SkeletonData::AnimationNames() const {
  std::vector<std::string> names;
  names.reserve(animations.size());
  for (const Animation& a : animations) names.push_back(a.name);
  return names;
}

float SkeletonData::MixDuration(std::string_view from, std::string_view to) const {
  // The key is ordered: a time set for walk to run does not apply to run to walk, which falls back
  // to defaultMix.
  auto it = mixes.find({std::string(from), std::string(to)});
  return it != mixes.end() ? it->second : defaultMix;
}

// Entry i of each pose list belongs to bone i or slot i of the data, which is what lets Skeleton
// index both with one number.
SkeletonPose SkeletonData::SetupPose() const {
  SkeletonPose pose;
  pose.bones.reserve(bones.size());
  for (const BoneData& b : bones) pose.bones.push_back(b.setup);
  pose.slots.reserve(slots.size());
  for (const SlotData& s : slots) pose.slots.push_back({s.color, s.attachment});
  return pose;
}

}  // namespace engine
