/*
 * Assembles the developer chat and the developer list, each as a canvas with one main screen, the
 * common screens and a ViewManager. In both, the layout binds the view's references before the
 * screen is switched on, so the view finds them when it starts.
 */
#include "chat/dev_scenes.h"

#include "base/view_manager.h"
#include "chat/dev_game.h"
#include "chat/dev_game_view_controller.h"
#include "chat/dev_level_selection_view_controller.h"
#include "chat/game_scene.h"
#include "chat/game_view_controller_layout.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "widgets/common_screens.h"
#include "widgets/ui_kit.h"

namespace chatgame {

void BuildDevGameScene(engine::Scene&) {
  engine::RectTransform* canvas = kit::CreateSceneCanvas();
  engine::RectTransform* screen = kit::Screen(canvas, "DevGameView");
  auto* view = screen->gameObject()->AddComponent<DevGameViewController>();
  BuildGameViewLayout(screen, *view);
  screen->gameObject()->SetActive(true);
  AddCommonScreens(canvas);

  // Nothing is passed to the driver here: the graph was already stored through the static
  // DevGame::SetStateGraph when the list entry was picked.
  engine::GameObject::Create("DevGame")->AddComponent<DevGame>();
  AnnounceBaseScreen(view, "DevChatScene");
  // Made last, so that it gathers every screen above when the scene wakes.
  engine::GameObject::Create("ViewManager")->AddComponent<ViewManager>();
}

void BuildDevSelectionScene(engine::Scene&) {
  engine::RectTransform* canvas = kit::CreateSceneCanvas();
  engine::RectTransform* screen = kit::Screen(canvas, "DevSelectionView");
  auto* view = screen->gameObject()->AddComponent<DevLevelSelectionViewController>();
  BuildDevLevelSelectionLayout(screen, *view);
  screen->gameObject()->SetActive(true);
  AddCommonScreens(canvas);

  AnnounceBaseScreen(view, "DevSelectionScene");
  // Last here as well, so that the list and the common screens exist when it gathers them.
  engine::GameObject::Create("ViewManager")->AddComponent<ViewManager>();
}

}  // namespace chatgame
