// The loading scene: a new player goes straight into level 1, everybody else to the map.
// The scene stays at least about 1.6 s and leaves through the screen fade.
#pragma once

#include "engine/core/component.h"

#include <functional>

namespace engine {
class Scene;
}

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

// The loading scene: a soft splash with the game's name and the load bar (loading_layout.cpp).
void BuildLoadingScene(engine::Scene& scene);

}  // namespace chatgame
