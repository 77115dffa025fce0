// The ball game's scene (SceneType::PhysicsGame): the mini-game screen with the first
// level's hint, the world (backdrop, the jar with its collecting line and the funnel into
// it) and the game, which lays out its level when it starts.
#pragma once

namespace engine {
class Scene;
}

namespace chatgame {

void BuildPhysicsGameScene(engine::Scene& scene);

}  // namespace chatgame
