// The game scene (SceneType::Game): the chat screen, its level driver, and the screens
// every scene and every level result needs.
#pragma once

#include <functional>

namespace engine {
class RectTransform;
class Scene;
}  // namespace engine

namespace chatgame {

void BuildGameScene(engine::Scene& scene);

// The win and lose screens come from results/: their module hands in the function that
// adds them under the scene's canvas (over the chat screen). Without one the result panels
// lead back to the map.
using ResultScreensBuilder = std::function<void(engine::RectTransform* canvas)>;
void SetResultScreensBuilder(ResultScreensBuilder builder);

}  // namespace chatgame
