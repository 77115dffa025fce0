// The needle game's scene (SceneType::ShootNeedle): the mini-game screen with the needle
// counter on the disc, the world (backdrop, the turning disc's container, the spawn point)
// and the game.
#pragma once

namespace engine {
class Scene;
}

namespace chatgame {

void BuildShootNeedleScene(engine::Scene& scene);

}  // namespace chatgame
