// The full-screen fade that covers every scene change: cover, run `onClose` while fully
// covered (the scene load goes there), uncover, run `onComplete`. Input is blocked for the
// whole fade.
#pragma once

#include "app/prefab_singleton.h"

#include <functional>

namespace chatgame {

class TransitionCanvas : public PrefabSingleton<TransitionCanvas> {
 public:
  void Play(std::function<void()> onClose, std::function<void()> onComplete = {}, float duration = 0.3f);

  bool isBlockingInput() const { return m_Blocking; }
  float alpha() const { return m_Alpha; }

  void Awake() override;

 private:
  engine::Routine Fade(std::function<void()> onClose, std::function<void()> onComplete, float half);
  bool m_Blocking = false;
  float m_Alpha = 0;
};

}  // namespace chatgame
