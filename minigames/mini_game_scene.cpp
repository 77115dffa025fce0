#include "minigames/mini_game_scene.h"

#include "base/view_manager.h"
#include "chat/result_screen_links.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/ui/ui.h"
#include "engine/world/camera.h"
#include "minigames/mini_game_stand_in.h"
#include "minigames/mini_game_view_controller.h"
#include "minigames/mini_game_view_controller_layout.h"
#include "minigames/orthographic_camera_controller.h"
#include "widgets/common_screens.h"
#include "widgets/ui_kit.h"

namespace chatgame {

namespace {

// The mini-game screen is the scene's base layer, as the chat screen is in its scene: the
// result screens open over it. It still announces itself like a screen the stack shows.
class MiniGameSceneStarter : public engine::Behaviour {
 public:
  engine::Ref<MiniGameViewController> view;
  void Start() override {
    if (view) ViewManager::ScreenShown().Invoke(view.get());
  }
};

}  // namespace

MiniGameScene BeginMiniGameScene(const MiniGameSceneDesc& desc) {
  MiniGameScene scene;
  auto* camera = engine::GameObject::Create("Main Camera")
                     ->AddComponent<engine::Camera>(engine::CameraDesc{.orthographicSize = desc.orthographicSize,
                                                                       .clear = engine::CameraClear::SolidColor,
                                                                       .backgroundColor = desc.background});
  camera->transform()->SetPosition({desc.cameraPosition.x, desc.cameraPosition.y, -10});
  scene.camera = camera;
  scene.cameraController = camera->gameObject()->AddComponent<OrthographicCameraController>();

  scene.canvas = kit::CreateSceneCanvas();
  // The world is the background here: the canvas's own backdrop would hide it.
  if (engine::Transform* backdrop = scene.canvas->Find("Background")) backdrop->gameObject()->SetActive(false);
  scene.screen = kit::Screen(scene.canvas, "MiniGameView");
  scene.view = scene.screen->gameObject()->AddComponent<MiniGameViewController>();
  BuildMiniGameViewLayout(scene.screen, *scene.view, desc.title, desc.icon);
  scene.screen->gameObject()->SetActive(true);
  return scene;
}

void FinishMiniGameScene(MiniGameScene& scene) {
  if (auto& addResultScreens = ResultScreenLinks::Get().addResultScreens) addResultScreens(scene.canvas);
  AddCommonScreens(scene.canvas);
  engine::GameObject::Create("MiniGameScene")->AddComponent<MiniGameSceneStarter>()->view = scene.view;
  // Made last, so that it gathers every screen above when the scene wakes.
  engine::GameObject::Create("ViewManager")->AddComponent<ViewManager>();
}

void BuildMiniGameStandInScene(const MiniGameSceneDesc& desc) {
  MiniGameScene scene = BeginMiniGameScene(desc);
  engine::GameObject::Create("Game")->AddComponent<MiniGameStandIn>();
  FinishMiniGameScene(scene);
}

}  // namespace chatgame
