// The main scene (scene 1): the map and the hub screens over it. Screens that live in
// other modules (friends, collections, tests, check-in, settings, toasts) add themselves
// with AddMainSceneScreen from their registration function.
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

// Builders run in the order they were first added, after the map, each under the scene's
// canvas. A builder is known by its name, so registering again (a test run boots the game
// many times) replaces it instead of building the screen twice.
void AddMainSceneScreen(const std::string& name, MainSceneScreenBuilder builder);
// The same for a screen shown over every other hub screen (the chat replay, opened from
// the map and from the friends screen); built after all of the above.
void AddMainSceneTopScreen(const std::string& name, MainSceneScreenBuilder builder);
void BuildMainScene(engine::Scene& scene);

// Shows the map as the bottom screen of the view stack when the scene starts.
class MainScene : public engine::Behaviour {
 public:
  void Start() override;
};

}  // namespace chatgame
