/*
 * Turns a pose of parent-relative bone values into skeleton-space transforms, and from those works
 * out what a slot shows and how large the picture is. The constructor copies the setup pose and
 * computes the transforms at once, so a new skeleton can be measured straight away. After a later
 * change to a bone, Bounds still sees the old placement until UpdateWorldTransform runs.
 */
#include "engine/skeleton/skeleton.h"

#include <algorithm>
#include <cassert>

namespace engine {

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : m_Data(std::move(data)) {
  assert(m_Data && "Skeleton needs data (an empty SkeletonData draws nothing)");
  m_Pose = m_Data->SetupPose();
  m_World.resize(m_Data->bones.size());
  UpdateWorldTransform();
}

void Skeleton::SetToSetupPose() {
  const SkeletonData& d = *m_Data;
  for (size_t i = 0; i < d.bones.size(); ++i) m_Pose.bones[i] = d.bones[i].setup;
  for (size_t i = 0; i < d.slots.size(); ++i) m_Pose.slots[i] = {d.slots[i].color, d.slots[i].attachment};
}

void Skeleton::UpdateWorldTransform() {
  const SkeletonData& d = *m_Data;
  for (size_t i = 0; i < d.bones.size(); ++i) {
    const BoneLocal& b = m_Pose.bones[i];
    Affine2D local = Affine2D::TRS({b.x, b.y}, b.rotation, {b.scaleX, b.scaleY});
    int parent = d.bones[i].parent;
    // Parents come first in the list, so the parent's entry already belongs to this pass; a child
    // stored ahead of its parent would use a stale transform.
    m_World[i] = parent >= 0 ? m_World[size_t(parent)] * local : local;
  }
}

const SkeletonAttachment* Skeleton::attachment(int slot) const {
  const SlotData& s = m_Data->slots[size_t(slot)];
  int a = m_Pose.slots[size_t(slot)].attachment;
  if (a < 0 || size_t(a) >= s.attachments.size()) return nullptr;
  const SkeletonAttachment& att = s.attachments[size_t(a)];
  return att.sprite ? &att : nullptr;
}

Rect Skeleton::Bounds() const {
  bool any = false;
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  for (size_t s = 0; s < m_Data->slots.size(); ++s) {
    const SkeletonAttachment* a = attachment(int(s));
    if (!a || m_Pose.slots[s].color.a <= 0) continue;
    const Affine2D& m = m_World[size_t(m_Data->slots[s].bone)];
    for (const Vec2& c : a->corners) {
      Vec2 p = m.Apply(c);
      // The first corner seeds all four limits; starting from the zeros would stretch the box to
      // the skeleton origin.
      if (!any) {
        x0 = x1 = p.x;
        y0 = y1 = p.y;
        any = true;
      }
      x0 = std::min(x0, p.x);
      x1 = std::max(x1, p.x);
      y0 = std::min(y0, p.y);
      y1 = std::max(y1, p.y);
    }
  }
  return any ? Rect(x0, y0, x1 - x0, y1 - y0) : Rect();
}

}  // namespace engine
