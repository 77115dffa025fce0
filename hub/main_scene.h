// The main scene (scene 1): the map and the hub screens over it. Screens that live in
// other modules (friends, collections, tests, check-in, settings, toasts) add themselves
// with AddMainSceneScreen from their registration function.
#pragma once

#include "engine/core/component.h"

#include <functional>

namespace engine {
class RectTransform;
class Scene;
}  // namespace engine

namespace chatgame {

using MainSceneScreenBuilder = std::function<void(engine::RectTransform* canvas)>;

// Builders run in the order they were added, after the map, each under the scene's canvas.
void AddMainSceneScreen(MainSceneScreenBuilder builder);
void BuildMainScene(engine::Scene& scene);

// Shows the map as the bottom screen of the view stack when the scene starts.
class MainScene : public engine::Behaviour {
 public:
  void Start() override;
};

}  // namespace chatgame
