// What every mini-game scene holds: the canvas with the mini-game screen over the world,
// the result screens and common screens, the orthographic camera with its controller, and
// (made last) the scene's ViewManager. A game's scene builder makes these, adds its world
// objects and its driver, then finishes:
//
//   void BuildMyGameScene(engine::Scene&) {
//     MiniGameScene scene = BeginMiniGameScene({.title = "我的游戏", .icon = "mini_11"});
//     ...world objects, scene.camera...
//     engine::GameObject::Create("Game")->AddComponent<MyGame>();
//     FinishMiniGameScene(scene);
//   }
#pragma once

#include "engine/core/math.h"

#include <string>

namespace engine {
class Camera;
class RectTransform;
class Scene;
}  // namespace engine

namespace chatgame {

class MiniGameViewController;
class OrthographicCameraController;

struct MiniGameSceneDesc {
  std::string title{};              // the game's name, in the title pill
  std::string icon{};               // its map icon (the notice shows it)
  float orthographicSize = 9.6f;    // half the visible height on a 0.562 screen (1 unit = 100 canvas px)
  engine::Vec2 cameraPosition{};    // where the camera looks
  engine::Color background = engine::Color::Hex(0xF4F1F8);  // the camera's clear colour
};

struct MiniGameScene {
  engine::RectTransform* canvas = nullptr;
  engine::RectTransform* screen = nullptr;  // the mini-game screen's root (a game adds labels here)
  MiniGameViewController* view = nullptr;
  engine::Camera* camera = nullptr;
  OrthographicCameraController* cameraController = nullptr;
};

MiniGameScene BeginMiniGameScene(const MiniGameSceneDesc& desc);
// The result screens over the mini-game screen, the common screens, the ViewManager.
void FinishMiniGameScene(MiniGameScene& scene);

// A scene for a mini-game whose game is not built yet (or a scene number with no game):
// the screen with its notice and the way back; nothing is played or recorded.
void BuildMiniGameStandInScene(const MiniGameSceneDesc& desc);

}  // namespace chatgame
