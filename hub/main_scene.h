// The main scene (scene 1): the map and the hub screens over it. Screens that live in
// other modules (collections, tests, check-in) are added with AddMainSceneScreen by their
// registration at boot.
#pragma once

#include "engine/core/component.h"

#include <functional>
#include <string>

namespace engine {
class RectTransform;
class Scene;
}  // namespace engine

namespace chatgame {

using MainSceneScreenBuilder = std::function<void(engine::RectTransform* canvas)>;

// Builders run in the order they were added, after the map, each under the scene's canvas.
void AddMainSceneScreen(MainSceneScreenBuilder builder);
// The same under a name: adding a name again replaces its builder (boot runs once per run,
// and tests boot many runs in one process).
void AddMainSceneScreen(const std::string& name, MainSceneScreenBuilder builder);
void BuildMainScene(engine::Scene& scene);

// Shows the map as the bottom screen of the view stack when the scene starts.
class MainScene : public engine::Behaviour {
 public:
  void Start() override;
};

}  // namespace chatgame
