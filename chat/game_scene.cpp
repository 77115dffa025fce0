#include "chat/game_scene.h"

#include "base/view_manager.h"
#include "chat/game.h"
#include "chat/game_view_controller.h"
#include "chat/game_view_controller_layout.h"
#include "chat/result_screen_links.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "widgets/common_screens.h"
#include "widgets/ui_kit.h"


namespace chatgame {

namespace {

// A scene's base layer is no screen of the stack: the result screens are opened over it
// (ViewManager::Open shows a screen only while none is current). It still announces itself
// like a screen the stack shows.
class SceneScreenStarter : public engine::Behaviour {
 public:
  engine::Ref<ViewController> view;
  void Start() override {
    if (view) ViewManager::ScreenShown().Invoke(view.get());
  }
};

}  // namespace

void AnnounceBaseScreen(ViewController* view, const char* objectName) {
  engine::GameObject::Create(objectName)->AddComponent<SceneScreenStarter>()->view = view;
}

void BuildGameScene(engine::Scene&) {
  engine::RectTransform* canvas = kit::CreateSceneCanvas();
  engine::RectTransform* screen = kit::Screen(canvas, "GameView");
  auto* view = screen->gameObject()->AddComponent<GameViewController>();
  BuildGameViewLayout(screen, *view);
  screen->gameObject()->SetActive(true);

  if (auto& addResultScreens = ResultScreenLinks::Get().addResultScreens) addResultScreens(canvas);
  AddCommonScreens(canvas);

  // The chat level's own driver keeps the player's place in the chat.
  engine::GameObject::Create("Game")->AddComponent<Game>()->keepsTrail = true;
  AnnounceBaseScreen(view, "ChatScene");
  // Made last, so that it gathers every screen above when the scene wakes.
  engine::GameObject::Create("ViewManager")->AddComponent<ViewManager>();
}

}  // namespace chatgame
