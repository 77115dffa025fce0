// The developer level mode's two scenes: the developer chat (SceneType::DevScene) and the
// developer level list (SceneType::DevSelectionScene).
#pragma once

namespace engine {
class Scene;
}

namespace chatgame {

void BuildDevGameScene(engine::Scene& scene);
void BuildDevSelectionScene(engine::Scene& scene);

}  // namespace chatgame
