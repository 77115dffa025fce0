// The game scene (SceneType::Game): the chat screen, its level driver, and the screens
// every scene and every level result needs.
#pragma once

namespace engine {
class RectTransform;
class Scene;
}  // namespace engine

namespace chatgame {

class ViewController;

// The result screens come in through ResultScreenLinks (chat/result_screen_links.h).
void BuildGameScene(engine::Scene& scene);

// Announces `view`, the scene's base layer, like a screen the stack shows when the scene
// starts (screenshots, the demo bot), from an object named `objectName`.
void AnnounceBaseScreen(ViewController* view, const char* objectName);

}  // namespace chatgame
