/*
 * Builds the world and screen objects of the scratch-off scene and wires them together. The
 * renderers for picture, layer and coin get no sprites here: the game fills them from its preset
 * when it starts. Picture and layer share one centre, so that the layer lies over the picture, and
 * the references are set before FinishMiniGameScene is called.
 */
#include "minigames/scratch/wipe_game_scene.h"

#include "minigames/floating_pill.h"
#include "widgets/chat_look.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/ui.h"
#include "engine/world/camera.h"
#include "engine/world/sprite_renderer.h"
#include "minigames/camera_backdrop.h"
#include "minigames/mini_game_scene.h"
#include "minigames/mini_game_sprites.h"
#include "minigames/scratch/wipe_game.h"
#include "minigames/scratch/wipe_game_camera.h"
#include "minigames/scratch/wipe_game_presets.h"
#include "minigames/scratch/wipe_game_view_controller.h"
#include "widgets/style.h"
#include "widgets/ui_kit.h"

namespace chatgame {

namespace {

// The card in world units (1 unit = 100 canvas pixels on a 9:16 screen): below the title
// and the lead-in, with room under it for the guide word.
constexpr engine::Vec2 kCardCentre{0, -1.1f};

// A missing sprite costs only the backdrop: the error is logged and the rest of the scene is still
// built.
void backdrop(engine::Camera* camera) {
  auto sprite = MiniGameSprites::Get(kWipeGameSheet, "scratch_bg");
  if (!sprite) {
    engine::log::Error("Scratch game: {} has no \"scratch_bg\"; the plain background shows", kWipeGameSheet);
    return;
  }
  auto* bg = engine::GameObject::Create("Backdrop");
  bg->AddComponent<engine::SpriteRenderer>(sprite)->SetSortingOrder(kWipeBackdropOrder);
  bg->AddComponent<CameraBackdrop>()->camera = camera;
}

// The guide word of the first level: a white pill under the card.
WipeGameViewController* guideWord(engine::RectTransform* screen) {
  auto* pill = FloatingPill(screen, "GuideWord", {820, 100}, engine::Color(1, 1, 1, 0.95f));
  kit::Place(pill, {0.5f, 0}, {0, 150});
  auto* text = ChatText(kit::Node(pill, "Text"), WipeGameViewController::kGuideWord, 38, style::kText);
  kit::Fill(text->rectTransform(), 16);
  text->SetBold(true);
  text->SetBestFit(true);
  text->SetBestFitRange(28, 38);
  // The label must not take the press, since WipeGame ignores one that the UI has taken.
  text->raycastTarget = false;
  // The controller sits on the screen object, not on the pill, so hiding the pill doesn't switch
  // the controller off with it.
  auto* view = screen->gameObject()->AddComponent<WipeGameViewController>();
  view->guideWord = pill->gameObject();
  return view;
}

}  // namespace

void BuildWipeGameScene(engine::Scene&) {
  MiniGameScene scene = BeginMiniGameScene({.title = "刮刮乐", .icon = "mini_7"});
  backdrop(scene.camera);
  WipeGameViewController* view = guideWord(scene.screen);
  view->guideWord->transform()->SetAsFirstSibling();  // under the bars and panels

  auto* picture = engine::GameObject::Create("Picture");
  picture->transform()->SetPosition({kCardCentre.x, kCardCentre.y, 0});
  auto* bg = picture->AddComponent<engine::SpriteRenderer>();
  bg->SetSortingOrder(kWipePictureOrder);
  auto* cover = engine::GameObject::Create("Layer");
  cover->transform()->SetPosition({kCardCentre.x, kCardCentre.y, 0});
  // This renderer only supplies the layer's sprite bounds and place; the game turns it off once
  // the layer camera has painted its own copy.
  auto* fg = cover->AddComponent<engine::SpriteRenderer>();
  fg->SetSortingOrder(kWipeLayerOrder);
  auto* finger = engine::GameObject::Create("Finger");
  auto* fingerSr = finger->AddComponent<engine::SpriteRenderer>();
  fingerSr->SetSortingOrder(kWipeFingerOrder);

  auto* layerCamera = engine::GameObject::Create("LayerCamera")->AddComponent<WipeGameCamera>();
  // Has to be the same camera as the game's: the game turns touches into world points with it, and
  // the layer maps those points to pixels by this camera's view.
  layerCamera->camera = scene.camera;
  layerCamera->sortingOrder = kWipeLayerOrder;

  auto* game = engine::GameObject::Create("Game")->AddComponent<WipeGame>();
  game->bgImage = bg;
  game->fgSr = fg;
  game->fingerSr = fingerSr;
  game->camera = scene.camera;
  game->persets = WipeGamePresets();
  game->layerCamera = layerCamera;
  game->viewController = view;
  // The way back for the win: the layer camera calls Win on this reference when few enough pixels
  // are left.
  layerCamera->m_MiniGameBase = game;
  FinishMiniGameScene(scene);
}

}  // namespace chatgame
