// The full-screen fade that covers every scene change: cover, run `onClose` while fully
// covered (the scene load goes there), uncover, run `onComplete`. Input is blocked for the
// whole fade. Lives for the whole run on an overlay canvas above every scene.
#pragma once

#include "base/prefab_singleton.h"

#include <functional>

namespace engine {
class CanvasGroup;
}

namespace chatgame {

class TransitionCanvas : public PrefabSingleton<TransitionCanvas> {
 public:
  engine::Ref<engine::CanvasGroup> m_CanvasGroup;

  void Play(std::function<void()> onClose, std::function<void()> onComplete = {}, float duration = 0.3f);

  bool isBlockingInput() const;
  float alpha() const;

  void Awake() override;
  void OnDestroy() override;

  // The template registered at "Prefabs/TransitionCanvas".
  static engine::GameObject* BuildTemplate(engine::Transform* parent);

 private:
  int m_BackOverlay = 0;
};

}  // namespace chatgame
