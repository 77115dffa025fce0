#include "personality/test_scene.h"

#include "base/view_manager.h"
#include "chat/result_screen_links.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "personality/test.h"
#include "personality/test_view_controller.h"
#include "widgets/common_screens.h"
#include "widgets/ui_kit.h"

namespace chatgame {

namespace {

// The test screen is the scene's base layer, as the chat screen is in a level: the win
// screen opens over it. It still announces itself like a screen the stack shows.
class TestSceneStarter : public engine::Behaviour {
 public:
  engine::Ref<TestViewController> view;
  void Start() override {
    if (view) ViewManager::ScreenShown().Invoke(view.get());
  }
};

}  // namespace

void BuildTestScene(engine::Scene&) {
  engine::RectTransform* canvas = kit::CreateSceneCanvas();
  engine::RectTransform* screen = kit::Screen(canvas, "TestView");
  auto* view = screen->gameObject()->AddComponent<TestViewController>();
  BuildTestViewLayout(screen, *view);
  screen->gameObject()->SetActive(true);

  if (auto& addResultScreens = ResultScreenLinks::Get().addResultScreens) addResultScreens(canvas);
  AddCommonScreens(canvas);

  engine::GameObject::Create("Test")->AddComponent<Test>();
  engine::GameObject::Create("TestScene")->AddComponent<TestSceneStarter>()->view = view;
  // Made last, so that it gathers every screen above when the scene wakes.
  engine::GameObject::Create("ViewManager")->AddComponent<ViewManager>();
}

}  // namespace chatgame
