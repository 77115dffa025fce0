// Every scene of the build by its SceneType number, and every object template by path.
// A mini-game whose game does not exist yet has a stand-in that leads back to the map.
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
#include "minigames/mini_game_scenes.h"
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
  RegisterMiniGameScenes();  // 6 to 10 and the stand-in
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
