// The scratch-off game's scene (SceneType::WipeGame): the mini-game screen with the guide
// word under the card, the world (backdrop, the picture, the layer's place, the coin), the
// layer camera and the game.
#pragma once

namespace engine {
class Scene;
}

namespace chatgame {

// Drawing order in the world: the picture, the layer over it, the coin over both.
inline constexpr int kWipeBackdropOrder = -10;
inline constexpr int kWipePictureOrder = 0;
inline constexpr int kWipeLayerOrder = 10;
inline constexpr int kWipeFingerOrder = 20;

void BuildWipeGameScene(engine::Scene& scene);

}  // namespace chatgame
