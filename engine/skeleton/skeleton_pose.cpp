/*
 * Mixes two poses in place, pairing bones and slots by index and leaving the result in the target.
 */
#include "engine/skeleton/skeleton_pose.h"

#include <cmath>

namespace engine {

namespace {

// fmod keeps the sign, so one correction reaches -180..180. From 10 to 350 the difference 340
// becomes -20, and halfway is 0, not 180.
float Wrap180(float degrees) {
  degrees = std::fmod(degrees, 360.0f);
  if (degrees > 180) degrees -= 360;
  if (degrees < -180) degrees += 360;
  return degrees;
}

}  // namespace

void BlendPose(const SkeletonPose& from, SkeletonPose& to, float alpha) {
  if (alpha >= 1) return;
  float a = alpha <= 0 ? 0 : alpha;
  // Entries of `to` beyond the shorter list stay unchanged.
  size_t bones = std::min(from.bones.size(), to.bones.size());
  for (size_t i = 0; i < bones; ++i) {
    const BoneLocal& f = from.bones[i];
    BoneLocal& t = to.bones[i];
    t.x = f.x + (t.x - f.x) * a;
    t.y = f.y + (t.y - f.y) * a;
    t.rotation = f.rotation + Wrap180(t.rotation - f.rotation) * a;
    t.scaleX = f.scaleX + (t.scaleX - f.scaleX) * a;
    t.scaleY = f.scaleY + (t.scaleY - f.scaleY) * a;
  }
  size_t slots = std::min(from.slots.size(), to.slots.size());
  for (size_t i = 0; i < slots; ++i) {
    to.slots[i].color = Color::Lerp(from.slots[i].color, to.slots[i].color, a);
    if (a < 0.5f) to.slots[i].attachment = from.slots[i].attachment;
  }
}

}  // namespace engine
