// The loading scene: a new player goes straight into level 1, everybody else to the map.
// The scene stays at least about 1.6 s and leaves through the screen fade.
#pragma once

#include "engine/core/component.h"

#include <functional>

namespace chatgame {

class Loading : public engine::Behaviour {
 public:
  // Shows the load progress 0..1 (the filled load bar); may be empty.
  std::function<void(float)> progressBar;

  void Start() override;

 private:
  engine::Routine LoadSceneRoutine(int sceneIndex);
  void SetProgress(float value) {
    if (progressBar) progressBar(value);
  }
};

}  // namespace chatgame
