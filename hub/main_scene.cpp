#include "hub/main_scene.h"

#include "base/view_manager.h"
#include "chat/chat_replay_view_controller.h"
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

std::vector<std::pair<std::string, MainSceneScreenBuilder>>& screenBuilders() {
  static std::vector<std::pair<std::string, MainSceneScreenBuilder>> builders;
  return builders;
}

}  // namespace

void AddMainSceneScreen(const std::string& name, MainSceneScreenBuilder builder) {
  for (auto& [known, existing] : screenBuilders())
    if (known == name) {
      existing = std::move(builder);
      return;
    }
  screenBuilders().emplace_back(name, std::move(builder));
}

void BuildMainScene(engine::Scene&) {
  auto* canvas = kit::CreateSceneCanvas();
  BuildMainViewController(canvas);
  BuildFriendView(canvas);
  BuildStoryEndView(canvas);
  for (auto& [name, build] : screenBuilders())
    if (build) build(canvas);
  BuildChatReplayView(canvas);  // over the map and the friends screen
  BuildSetupView(canvas);
  AddCommonScreens(canvas);  // toasts in front of every screen
  engine::GameObject::Create("MainScene")->AddComponent<MainScene>();
}

void MainScene::Start() { ViewManager::Push<MainViewController>(); }

}  // namespace chatgame
