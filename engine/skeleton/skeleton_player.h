// What every skeleton component holds: the shared data, its own posed skeleton and
// animation state, and the main-track calls game code uses (an animation name and a loop
// flag). The pose is worked out lazily, once per change, when drawing or bounds need it.
//
//   player.SetData(engine::SkeletonJson::LoadResource("Skeletons/hero"));
//   player.loop = engine::LoopMode::Once;
//   player.SetAnimationName("hero_jump");      // track 0
//   player.state().onEnd.Subscribe(...);
#pragma once

#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/skeleton.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class SkeletonPlayer {
 public:
  SkeletonPlayer();  // an empty skeleton until SetData

  // A fresh skeleton and state (handlers on the old state go with it); never from inside
  // one of the old state's handlers.
  void SetData(std::shared_ptr<const SkeletonData> data);
  const SkeletonData& data() const { return *m_Data; }
  const std::shared_ptr<const SkeletonData>& dataPtr() const { return m_Data; }

  Skeleton& skeleton() { return *m_Skeleton; }
  AnimationState& state() { return *m_State; }
  const AnimationState& state() const { return *m_State; }

  // The loop flag SetAnimationName starts animations with.
  LoopMode loop = LoopMode::Loop;
  // Track 0. The animation already playing with the same loop flag is left alone;
  // another starts at time 0; an unknown name logs an error and changes nothing; ""
  // clears the track (the setup pose shows).
  void SetAnimationName(std::string_view name);
  // The current animation of track 0, "" with none.
  const std::string& animationName() const;

  // Advances the state; its events are delivered here.
  void Update(float delta);
  // The skeleton posed for what the state says now.
  const Skeleton& Posed();
  // Bounds of the posed skeleton in skeleton space.
  Rect Bounds() { return Posed().Bounds(); }

 private:
  std::shared_ptr<const SkeletonData> m_Data;
  std::unique_ptr<Skeleton> m_Skeleton;
  std::unique_ptr<AnimationState> m_State;
  unsigned m_PosedVersion = 0;
  bool m_Posed = false;
};

}  // namespace engine
