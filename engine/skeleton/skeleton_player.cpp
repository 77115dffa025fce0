/*
 * Pairs one skeleton with one animation state over the same shared data. Update only advances the
 * state; Posed applies it to the skeleton when the state's version has moved on, so repeated calls
 * in between reuse the pose.
 */
#include "engine/skeleton/skeleton_player.h"

#include <cassert>

namespace engine {

SkeletonPlayer::SkeletonPlayer() { SetData(nullptr); }

void SkeletonPlayer::SetData(std::shared_ptr<const SkeletonData> data) {
  assert((!m_State || !m_State->delivering()) && "SkeletonPlayer::SetData called from one of its own event handlers");
  m_Data = data ? std::move(data) : std::make_shared<SkeletonData>();
  m_Skeleton = std::make_unique<Skeleton>(m_Data);
  m_State = std::make_unique<AnimationState>(m_Data);
  // The new state's version could equal the remembered one; clearing the flag forces the first
  // pose.
  m_Posed = false;
}

void SkeletonPlayer::SetAnimationName(std::string_view name) {
  if (name.empty()) {
    m_State->ClearTrack(0);
    return;
  }
  if (TrackEntry* current = m_State->current(0); current && current->animationName() == name && current->loop() == loop)
    return;
  m_State->SetAnimation(0, name, loop);
}

const std::string& SkeletonPlayer::animationName() const {
  // Static, because the function returns a reference that must outlive the call.
  static const std::string none;
  TrackEntry* current = m_State->current(0);
  return current ? current->animationName() : none;
}

void SkeletonPlayer::Update(float delta) { m_State->Update(delta); }

const Skeleton& SkeletonPlayer::Posed() {
  if (!m_Posed || m_PosedVersion != m_State->version()) {
    m_State->Apply(*m_Skeleton);
    m_Skeleton->UpdateWorldTransform();
    m_PosedVersion = m_State->version();
    m_Posed = true;
  }
  return *m_Skeleton;
}

}  // namespace engine
