// The line game's scene (scene 9): the mini-game screen with the first level's hint, the
// world (every preset's maze layout, switched off until its level starts; the start and
// goal areas; the line; the four characters in the side rooms) and the game.
#pragma once

namespace engine {
class Scene;
}

namespace chatgame {

void BuildLineGameScene(engine::Scene& scene);

}  // namespace chatgame
