// What a skeleton file describes, shared by every skeleton drawn from it: the bone tree,
// the slots (draw order, first behind) with their sprite attachments, the events, the
// default mix times and the named animations. Read-only once loaded (skeleton_json.h).
#pragma once

#include "engine/core/math.h"
#include "engine/render/sprite.h"
#include "engine/skeleton/animation.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct BoneData {
  std::string name;
  int parent = -1;  // always before the bone itself; -1 = hangs from the skeleton origin
  BoneLocal setup;
};

// A sprite placed on a bone: the sprite's pivot sits at (x, y) in bone space, the picture
// is `width` × `height` skeleton units (the sprite's pixel size unless the file says
// otherwise), turned and scaled about the pivot.
struct SkeletonAttachment {
  std::string name;
  std::string spriteName;
  std::shared_ptr<Sprite> sprite;  // null when the sheets lack it: draws nothing
  float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, width = 0, height = 0;
  Color color = Color::White();
  // The four corners in bone space (bottom-left, top-left, top-right, bottom-right) and
  // their texture coordinates, worked out once at load.
  Vec2 corners[4];
  Vec2 uvs[4];
};

struct SlotData {
  std::string name;
  int bone = 0;
  Color color = Color::White();
  int attachment = -1;  // shown in the setup pose
  std::vector<SkeletonAttachment> attachments;
  int FindAttachment(std::string_view name) const;
};

struct EventData {
  std::string name;
  int intValue = 0;
  float floatValue = 0;
  std::string stringValue;
};

class SkeletonData {
 public:
  // The file it came from (error lines name it) and the skeleton's own name.
  std::string source;
  std::string name;
  std::vector<BoneData> bones;  // parents first
  std::vector<SlotData> slots;  // draw order
  std::vector<EventData> events;
  std::vector<Animation> animations;  // file order
  float defaultMix = 0;
  // Cross-fade seconds for one (from, to) pair of animation names.
  std::map<std::pair<std::string, std::string>, float> mixes;

  int FindBone(std::string_view name) const;
  int FindSlot(std::string_view name) const;
  const Animation* FindAnimation(std::string_view name) const;
  const EventData* FindEvent(std::string_view name) const;
  // Every animation name, in file order.
  std::vector<std::string> AnimationNames() const;
  float MixDuration(std::string_view from, std::string_view to) const;
  // The pose every frame starts from.
  SkeletonPose SetupPose() const;
};

}  // namespace engine
