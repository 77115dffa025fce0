#include "minigames/ball/physics_game_scene.h"

#include "widgets/chat_look.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/collider2d.h"
#include "engine/ui/ui.h"
#include "engine/world/camera.h"
#include "engine/world/sprite_renderer.h"
#include "minigames/ball/physics_game.h"
#include "minigames/ball/physics_game_layout.h"
#include "minigames/camera_backdrop.h"
#include "minigames/mini_game_scene.h"
#include "minigames/mini_game_sprites.h"
#include "minigames/world_anchor.h"
#include "widgets/style.h"
#include "widgets/ui_kit.h"

namespace chatgame {

namespace {

using engine::Vec2;

// The field in world units: the camera shows x -1.0 to 9.8 and y 0 to 19.2; the paddles
// slide between x 0.6 and 8.2, symmetric about the middle.
constexpr Vec2 kCameraAt{4.4f, 9.6f};
// The jar: inner walls at x 1.5 and 7.3, its floor at 0.6, its rim at 4.4; the lamps
// count as collected once they are below 3.6, well inside it.
constexpr float kJarLeft = 1.5f, kJarRight = 7.3f, kJarFloor = 0.6f, kJarRim = 4.4f;
constexpr float kCheckLineY = 3.6f;
constexpr Vec2 kJarPictureAt{4.4f, 2.5f};  // the jar's pictures are centred here

PhysicsGameLook baseLook() {
  PhysicsGameLook look;
  // Lamp colours from the game's palette, bright enough to read as lit.
  look.colors = {engine::Color::Hex(0xFF6F91), engine::Color::Hex(0xFFD36E), engine::Color::Hex(0x6FD6B0),
                 engine::Color::Hex(0x8EC5FF), engine::Color::Hex(0xB9A6FF), engine::Color::Hex(0xFFB86B)};
  look.gray = engine::Color::Hex(0xB4AFC2);
  look.wall = engine::Color::Hex(0xFFFFFF);
  look.wallEdge = engine::Color::Hex(0xCFC4E6);
  return look;
}

engine::GameObject* backdrop(engine::Camera* camera) {
  auto* bg = engine::GameObject::Create("Backdrop");
  bg->AddComponent<engine::SpriteRenderer>()->SetSortingOrder(kBallBackdropOrder);
  bg->AddComponent<CameraBackdrop>()->camera = camera;
  return bg;
}

engine::GameObject* sprite(const char* object, const char* name, Vec2 at, int order) {
  auto* go = engine::GameObject::Create(object);
  go->transform()->SetPosition({at.x, at.y, 0});
  auto picture = MiniGameSprites::Get(kPhysicsGameSheet, name);
  if (!picture) engine::log::Error("Ball game: {} has no \"{}\"; the jar shows without it", kPhysicsGameSheet, name);
  go->AddComponent<engine::SpriteRenderer>(picture)->SetSortingOrder(order);
  return go;
}

// The jar every level pours into, with the funnel that leads to its mouth. The jar's
// glass is its picture; its walls are solid but drawn by the picture only.
engine::GameObject* jar(const PhysicsGameLook& look) {
  sprite("Jar", "ball_jar", kJarPictureAt, kBallJarOrder);
  sprite("JarGlass", "ball_jar_glass", kJarPictureAt, kBallGlassOrder);
  auto* walls = engine::GameObject::Create("JarWalls");
  const Vec2 points[] = {{kJarLeft, kJarRim}, {kJarLeft, kJarFloor}, {kJarRight, kJarFloor}, {kJarRight, kJarRim}};
  for (int i = 0; i < 4; ++i) {
    auto* cap = engine::GameObject::Create("Cap", walls->transform());
    cap->transform()->SetPosition({points[i].x, points[i].y, 0});
    cap->AddComponent<engine::CircleCollider2D>(kWallThickness / 2);
  }
  auto bar = [walls](Vec2 centre, Vec2 size) {
    auto* go = engine::GameObject::Create("Bar", walls->transform());
    go->transform()->SetPosition({centre.x, centre.y, 0});
    go->AddComponent<engine::BoxCollider2D>(size);
  };
  float height = kJarRim - kJarFloor, width = kJarRight - kJarLeft;
  bar({kJarLeft, kJarFloor + height / 2}, {kWallThickness, height});
  bar({kJarRight, kJarFloor + height / 2}, {kWallThickness, height});
  bar({(kJarLeft + kJarRight) / 2, kJarFloor}, {width, kWallThickness});
  // The funnel: from the edges of the field down to the jar's rim.
  BuildPhysicsGameWall({{-0.8f, 6.7f}, {kJarLeft, kJarRim + 0.1f}}, look, nullptr);
  BuildPhysicsGameWall({{9.6f, 6.7f}, {kJarRight, kJarRim + 0.1f}}, look, nullptr);
  auto* line = engine::GameObject::Create("CheckLine");
  line->transform()->SetPosition({kCameraAt.x, kCheckLineY, 0});
  return line;
}

// Level 1's hint at the paddle to drag: a hand pointing up at its middle and, beside the
// hand, a pill saying what to do (above the paddle it would hide the lamps).
engine::GameObject* guide(engine::RectTransform* screen, engine::Camera* camera) {
  auto* root = kit::Node(screen, "Guide");
  root->SetSizeDelta({760, 200});
  root->SetPivot({0.5f, 1});
  auto* anchor = root->gameObject()->AddComponent<WorldAnchor>();
  anchor->camera = camera;

  auto* pill = kit::ImageNode(root, "Pill", "", engine::Color(1, 1, 1, 0.95f));
  pill->SetSprite(PillSprite(88));
  pill->SetType(engine::ImageType::Sliced);
  kit::Place(pill->rectTransform(), {1, 1}, {0, -70}, {290, 88});
  pill->raycastTarget = false;
  auto* text = ChatText(kit::Node(pill->rectTransform(), "Text"), "左右拖动挡板", 38, style::kText);
  kit::Fill(text->rectTransform(), 12);
  text->SetBold(true);
  text->raycastTarget = false;

  auto* hand = kit::ImageNode(root, "Hand", "");
  hand->raycastTarget = false;
  if (auto picture = MiniGameSprites::Get(kPhysicsGameSheet, "ball_hand")) {
    hand->SetSprite(picture);
    hand->SetNativeSize();
  } else {
    engine::log::Error("Ball game: {} has no \"ball_hand\"; the hint shows its words only", kPhysicsGameSheet);
    hand->gameObject()->SetActive(false);
  }
  // The fingertip (the picture's top, a little left of its middle) on the paddle's middle.
  kit::Place(hand->rectTransform(), {0.5f, 1}, {0, 0});
  hand->rectTransform()->SetPivot({0.4f, 1});
  root->gameObject()->SetActive(false);
  return root->gameObject();
}

}  // namespace

void BuildPhysicsGameScene(engine::Scene&) {
  MiniGameScene scene = BeginMiniGameScene({.title = "收集球球", .icon = "mini_8", .cameraPosition = kCameraAt});
  PhysicsGameLook look = baseLook();
  engine::GameObject* bg = backdrop(scene.camera);
  engine::GameObject* line = jar(look);
  engine::GameObject* hint = guide(scene.screen, scene.camera);
  hint->transform()->SetAsFirstSibling();  // under the bars and panels

  auto* game = engine::GameObject::Create("Game")->AddComponent<PhysicsGame>();
  game->camera = scene.camera;
  game->checkLine = line;
  game->guide = hint;
  game->backdrop = bg;
  game->levels = PhysicsGameLevels();
  game->look = look;
  FinishMiniGameScene(scene);
}

}  // namespace chatgame
