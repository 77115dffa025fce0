/*
 * Keeps two lists of named screen builders and, when the main scene is built, runs them on one
 * canvas. The order of the calls is the stacking order: map, friends and story end at the back,
 * then the registered screens, the top screens, the setup view and the common screens. A builder
 * has to be registered before BuildMainScene runs, since the lists are read only there.
 */
#include "hub/main_scene.h"

#include "base/view_manager.h"
#include "engine/core/game_object.h"
#include "hub/friend_view_controller.h"
#include "hub/main_view_controller.h"
#include "hub/story_end_view_controller.h"
#include "widgets/common_screens.h"
#include "widgets/setup_view_controller.h"
#include "widgets/ui_kit.h"

#include <string>
#include <utility>
#include <vector>

namespace chatgame {

namespace {

using Builders = std::vector<std::pair<std::string, MainSceneScreenBuilder>>;

// Replacing in place keeps the position of the first registration, so a screen's depth does not
// change when it registers again.
void addBuilder(Builders& builders, const std::string& name, MainSceneScreenBuilder builder) {
  for (auto& [known, existing] : builders)
    if (known == name) {
      existing = std::move(builder);
      return;
    }
  builders.emplace_back(name, std::move(builder));
}

Builders& topScreenBuilders() {
  static Builders builders;
  return builders;
}

Builders& screenBuilders() {
  static Builders builders;
  return builders;
}

}  // namespace

void AddMainSceneScreen(const std::string& name, MainSceneScreenBuilder builder) {
  addBuilder(screenBuilders(), name, std::move(builder));
}

void AddMainSceneTopScreen(const std::string& name, MainSceneScreenBuilder builder) {
  addBuilder(topScreenBuilders(), name, std::move(builder));
}

void BuildMainScene(engine::Scene&) {
  auto* canvas = kit::CreateSceneCanvas();
  BuildMainViewController(canvas);
  BuildFriendView(canvas);
  BuildStoryEndView(canvas);
  for (auto& [name, build] : screenBuilders())
    if (build) build(canvas);
  for (auto& [name, build] : topScreenBuilders())
    if (build) build(canvas);
  BuildSetupView(canvas);
  AddCommonScreens(canvas);  // toasts in front of every screen
  engine::GameObject::Create("MainScene")->AddComponent<MainScene>();
}

// The map is pushed here, once BuildMainScene has created every screen.
void MainScene::Start() { ViewManager::Push<MainViewController>(); }

}  // namespace chatgame
