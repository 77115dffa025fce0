// The red-dot game's scene (kRedDotScene): the mini-game screen with the dot counter and
// level 1's guide, the world of the level's preset (backdrop, characters, seat backs) and
// the game.
#pragma once

namespace engine {
class Scene;
}

namespace chatgame {

void BuildRedDotScene(engine::Scene& scene);

}  // namespace chatgame
