// The test scene (SceneType::Test): the test screen, its driver, the win screen a first
// play leads to, and the screens every scene needs.
#pragma once

namespace engine {
class Scene;
}

namespace chatgame {

// The win screen comes in through ResultScreenLinks (chat/result_screen_links.h).
void BuildTestScene(engine::Scene& scene);

}  // namespace chatgame
