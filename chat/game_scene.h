// The game scene (SceneType::Game): the chat screen, its level driver, and the screens
// every scene and every level result needs.
#pragma once

namespace engine {
class RectTransform;
class Scene;
}  // namespace engine

namespace chatgame {

// The result screens come in through ResultScreenLinks (chat/result_screen_links.h).
void BuildGameScene(engine::Scene& scene);

}  // namespace chatgame
