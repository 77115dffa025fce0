#include "hub/main_scene.h"

#include "base/view_manager.h"
#include "engine/core/game_object.h"
#include "hub/friend_view_controller.h"
#include "hub/main_view_controller.h"
#include "widgets/common_screens.h"
#include "widgets/setup_view_controller.h"
#include "widgets/ui_kit.h"

#include <vector>

namespace chatgame {

namespace {

struct NamedBuilder {
  std::string name;  // empty: added without a name
  MainSceneScreenBuilder build;
};

std::vector<NamedBuilder>& screenBuilders() {
  static std::vector<NamedBuilder> builders;
  return builders;
}

}  // namespace

void AddMainSceneScreen(MainSceneScreenBuilder builder) { screenBuilders().push_back({"", std::move(builder)}); }

void AddMainSceneScreen(const std::string& name, MainSceneScreenBuilder builder) {
  for (auto& entry : screenBuilders())
    if (!name.empty() && entry.name == name) {
      entry.build = std::move(builder);
      return;
    }
  screenBuilders().push_back({name, std::move(builder)});
}

void BuildMainScene(engine::Scene&) {
  auto* canvas = kit::CreateSceneCanvas();
  BuildMainViewController(canvas);
  BuildFriendView(canvas);
  for (auto& entry : screenBuilders())
    if (entry.build) entry.build(canvas);
  BuildSetupView(canvas);
  AddCommonScreens(canvas);  // toasts in front of every screen
  engine::GameObject::Create("MainScene")->AddComponent<MainScene>();
}

void MainScene::Start() { ViewManager::Push<MainViewController>(); }

}  // namespace chatgame
