#include "chat/game_scene.h"

#include "app/common_screens.h"
#include "app/view_manager.h"
#include "chat/game.h"
#include "chat/game_view_controller.h"
#include "chat/game_view_controller_layout.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "widgets/ui_kit.h"


namespace chatgame {

namespace {

ResultScreensBuilder& resultScreens() {
  static ResultScreensBuilder builder;
  return builder;
}

// The chat screen is the scene's base layer, not a screen of the stack: the result screens
// are opened over it (ViewManager::Open shows a screen only while none is current). It
// still announces itself like a screen the stack shows.
class ChatSceneStarter : public engine::Behaviour {
 public:
  engine::Ref<GameViewController> view;
  void Start() override {
    if (view) ViewManager::ScreenShown().Invoke(view.get());
  }
};

}  // namespace

void SetResultScreensBuilder(ResultScreensBuilder builder) { resultScreens() = std::move(builder); }

void BuildGameScene(engine::Scene&) {
  engine::RectTransform* canvas = kit::CreateSceneCanvas();
  engine::RectTransform* screen = kit::Screen(canvas, "GameView");
  auto* view = screen->gameObject()->AddComponent<GameViewController>();
  BuildGameViewLayout(screen, *view);
  screen->gameObject()->SetActive(true);

  if (resultScreens()) resultScreens()(canvas);
  AddCommonScreens(canvas);

  engine::GameObject::Create("Game")->AddComponent<Game>();
  engine::GameObject::Create("ChatScene")->AddComponent<ChatSceneStarter>()->view = view;
  // Made last, so that it gathers every screen above when the scene wakes.
  engine::GameObject::Create("ViewManager")->AddComponent<ViewManager>();
}

}  // namespace chatgame
