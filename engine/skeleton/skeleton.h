// One posed skeleton: a pose (set by an animation state, or by hand) and the world
// transform of every bone worked out from it. Skeleton space: y up, units are sprite
// pixels at scale 1, the origin where the root bones hang.
//
//   engine::Skeleton skeleton(data);
//   state.Apply(skeleton);            // or edit skeleton.pose() directly
//   skeleton.UpdateWorldTransform();
//   engine::Rect box = skeleton.Bounds();
#pragma once

#include "engine/core/math.h"
#include "engine/skeleton/skeleton_data.h"

#include <memory>
#include <string_view>
#include <vector>

namespace engine {

class Skeleton {
 public:
  explicit Skeleton(std::shared_ptr<const SkeletonData> data);

  const SkeletonData& data() const { return *m_Data; }
  const std::shared_ptr<const SkeletonData>& dataPtr() const { return m_Data; }

  SkeletonPose& pose() { return m_Pose; }
  const SkeletonPose& pose() const { return m_Pose; }
  void SetToSetupPose();
  // Bone world transforms from the pose, parents first. Call after changing the pose.
  void UpdateWorldTransform();
  // Bone space → skeleton space.
  const Affine2D& boneWorld(int bone) const { return m_World[size_t(bone)]; }

  // The attachment a slot shows, or null.
  const SkeletonAttachment* attachment(int slot) const;
  // The box around every drawn attachment in skeleton space (empty with nothing drawn).
  Rect Bounds() const;

  // Multiplies every slot's colour.
  Color color = Color::White();

 private:
  std::shared_ptr<const SkeletonData> m_Data;
  SkeletonPose m_Pose;
  std::vector<Affine2D> m_World;
};

}  // namespace engine
