// Every scene of the build by its SceneType number, and every object template by path.
// Scenes whose screens do not exist yet are empty placeholders named after the scene.
#include "app/scenes.h"

#include "app/loading.h"
#include "audio/audio_manager.h"
#include "base/scene_type.h"
#include "chat/chat_autoplay.h"
#include "chat/dev_scenes.h"
#include "chat/game_scene.h"
#include "data/data_manager.h"
#include "data/resource_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/core/scene.h"
#include "hub/collection_screens.h"
#include "hub/main_scene.h"
#include "hub/map_autoplay.h"
#include "personality/test_autoplay.h"
#include "personality/test_list_view_controller.h"
#include "personality/test_scene.h"
#include "results/result_screens.h"
#include "widgets/alert_view_controller.h"
#include "widgets/common_screens.h"
#include "widgets/effect_prefabs.h"
#include "widgets/setup_view_controller.h"
#include "widgets/transition_canvas.h"

#include <utility>

namespace chatgame {

namespace {

void registerPlaceholder(SceneType type, const char* name) {
  engine::SceneManager::Register(int(type), name, [name](engine::Scene&) { engine::GameObject::Create(name); });
}

}  // namespace

void RegisterScenes() {
  RegisterCommonScreens();
  engine::SceneManager::Register(int(SceneType::Intro), "Loading", BuildLoadingScene);
  engine::SceneManager::Register(int(SceneType::Main), "Main", BuildMainScene);
  AddMainSceneScreen("TestList", [](engine::RectTransform* canvas) { BuildTestListView(canvas); });
  RegisterCollectionScreens();  // before the map's driver: the bot visits it from the map
  // Before the map's driver: it may take the bot to the test list instead of pressing start.
  RegisterTestAutoplay();
  RegisterMapAutoplay();
  RegisterResultScreens();
  engine::SceneManager::Register(int(SceneType::Game), "Game", BuildGameScene);
  engine::SceneManager::Register(int(SceneType::Test), "Test", BuildTestScene);
  engine::SceneManager::Register(int(SceneType::DevScene), "DevScene", BuildDevGameScene);
  engine::SceneManager::Register(int(SceneType::DevSelectionScene), "DevSelectionScene", BuildDevSelectionScene);
  registerPlaceholder(SceneType::ShootNeedle, "ShootNeedle");
  registerPlaceholder(SceneType::WipeGame, "WipeGame");
  registerPlaceholder(SceneType::PhysicsGame, "PhysicsGame");
  engine::SceneManager::Register(kLineDrawingScene, "LineGame", [](engine::Scene&) { engine::GameObject::Create("LineGame"); });
  engine::SceneManager::Register(kRedDotScene, "RedDotGame", [](engine::Scene&) { engine::GameObject::Create("RedDotGame"); });
  RegisterSetupAutoplay();
  RegisterChatAutoplay();
}

void RegisterPrefabs() {
  RegisterDataPrefabs();
  engine::prefabs::Register("Prefabs/TransitionCanvas", TransitionCanvas::BuildTemplate);
  engine::prefabs::Register("Prefabs/ResourceManager", ResourceManager::BuildTemplate);
  engine::prefabs::Register("Prefabs/AlertViewController", AlertViewController::BuildTemplate);
  engine::prefabs::Register("Prefabs/AudioManager", AudioManager::BuildTemplate);
  RegisterEffectPrefabs();
}

}  // namespace chatgame
