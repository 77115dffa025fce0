/*
 * Turns a preset's maze text into a tree of wall, picture and ornament objects.
 * BuildLineMazeLayout has the text checked before it makes any object, then adds the maze's walls
 * and the fixed pocket walls through the same AddLineMazeWall, so both kinds collide and look
 * alike. A missing picture is logged and left out; only broken maze text costs the level its
 * layout.
 */
#include "minigames/line/line_maze_builder.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/physics/collider2d.h"
#include "engine/world/camera.h"
#include "engine/world/line_renderer.h"
#include "engine/world/sprite_renderer.h"
#include "minigames/camera_backdrop.h"
#include "minigames/line/wall.h"
#include "minigames/mini_game_sprites.h"

#include <algorithm>
#include <string>

namespace chatgame {

namespace {

using engine::Vec2;

engine::Color lighter(engine::Color c, float t) { return {c.r + (1 - c.r) * t, c.g + (1 - c.g) * t, c.b + (1 - c.b) * t, c.a}; }
engine::Color darker(engine::Color c, float t) { return {c.r * (1 - t), c.g * (1 - t), c.b * (1 - t), c.a}; }

// A bar from end to end of the box along its long side (less `inset` at each end),
// rounded at both ends.
void bar(engine::GameObject* wall, const char* name, const LineMazeBox& box, Vec2 shift, float width, engine::Color color,
         int order, float inset = 0) {
  bool wide = box.size.x >= box.size.y;
  float thickness = wide ? box.size.y : box.size.x;
  // Half the distance between the line's end points; the round ends add half the width again. A
  // box of 6.34 by 0.34 gives a reach of 3, and 3 + 0.17 is half its length.
  float reach = ((wide ? box.size.x : box.size.y) - thickness) / 2 - inset;
  if (reach < 0 && inset > 0) return;
  reach = std::max(0.0f, reach);
  Vec2 axis = wide ? Vec2{reach, 0} : Vec2{0, reach};
  auto* piece = engine::GameObject::Create(name, wall->transform());
  auto* line = piece->AddComponent<engine::LineRenderer>(engine::LineRendererDesc{.width = width, .color = color});
  line->SetPositions({box.centre - axis + shift, box.centre + axis + shift});
  line->SetSortingOrder(order);
}

std::shared_ptr<engine::Sprite> sprite(const std::string& name) {
  auto found = MiniGameSprites::Get(kLineGameSheet, name);
  if (!found) engine::log::Error("Line game: {} has no \"{}\"; it is left out", kLineGameSheet, name);
  return found;
}

engine::GameObject* picture(engine::GameObject* parent, const std::string& name, Vec2 at, int order) {
  auto found = sprite(name);
  if (!found) return nullptr;
  auto* object = engine::GameObject::Create(name, parent->transform());
  object->transform()->SetPosition({at.x, at.y, 0});
  object->AddComponent<engine::SpriteRenderer>(found)->SetSortingOrder(order);
  return object;
}

// The walls round the two pockets and their side rooms, the same for every maze.
std::vector<LineMazeBox> pocketWalls() {
  using G = LineMazeGrid;
  using P = LinePockets;
  const float t = G::kWall;
  // Ends are given on the walls' centre lines, and adding t to the length closes the corners: from
  // -9.1 to -6.3 an upright wall is 2.8 + 0.34 = 3.14 long.
  std::vector<LineMazeBox> boxes;
  auto vertical = [&](float x, float y0, float y1) { boxes.push_back({{x, (y0 + y1) / 2}, {t, y1 - y0 + t}}); };
  auto horizontal = [&](float y, float x0, float x1) { boxes.push_back({{(x0 + x1) / 2, y}, {x1 - x0 + t, t}}); };
  horizontal(P::kStartBottom, G::kLeft, G::right());
  horizontal(P::kGoalTop, G::kLeft, G::right());
  for (float x : {G::kLeft, G::right()}) {
    vertical(x, P::kStartBottom, G::kBottom);
    vertical(x, G::top(), P::kGoalTop);
  }
  // The dividers stand 4 units apart, 3.66 between their faces, which leaves 0.13 at each side of
  // the 3.4 wide areas.
  for (float x : {-P::kDivider, P::kDivider}) {
    vertical(x, P::kStartBottom, G::kBottom);
    vertical(x, G::top(), P::kGoalTop);
  }
  return boxes;
}

}  // namespace

engine::GameObject* AddLineMazeWall(engine::GameObject* parent, std::string name, const LineMazeBox& box,
                                    engine::Color color) {
  auto* wall = engine::GameObject::Create(std::move(name), parent->transform());
  wall->transform()->SetPosition({box.centre.x, box.centre.y, 0});
  wall->AddComponent<engine::BoxCollider2D>(box.size);
  // The planner and the bot's slip look for Wall, so a collider without it would not count as a
  // wall to them.
  wall->AddComponent<Wall>();
  // Drawn in world points: the pieces are children only so that they go with the wall.
  float thickness = std::min(box.size.x, box.size.y);
  // All shadows share an order below all bodies, so a wall's shadow never darkens the wall next to
  // it.
  bar(wall, "Shadow", box, {0.03f, -0.07f}, thickness, darker(color, 0.45f).WithAlpha(0.28f), kLineWallShadowOrder);
  bar(wall, "Body", box, {}, thickness, color, kLineWallOrder);
  // The shine keeps clear of the ends, so it never crosses a wall joined there.
  bar(wall, "Shine", box, {0, thickness * 0.14f}, thickness * 0.36f, lighter(color, 0.45f), kLineWallShineOrder,
      thickness * 0.6f);
  return wall;
}

engine::GameObject* BuildLineMazeLayout(const LineMazePreset& preset, engine::Camera* camera) {
  std::string problem;
  std::vector<LineMazeBox> maze = LineMazeWalls(preset.objects.empty() ? std::vector<std::string>{} : preset.objects[0].rows, &problem);
  // The problem text, not an empty wall list, marks a failure. Leaving before the layout is
  // created means nothing half built stays in the scene.
  if (preset.objects.empty() || !problem.empty()) {
    engine::log::Error("Line game: preset \"{}\": {}; it has no layout", preset.key,
                       problem.empty() ? "no maze" : problem);
    return nullptr;
  }
  const LineMazeLayout& look = preset.objects[0];
  auto* layout = engine::GameObject::Create("Layout " + preset.key);
  if (auto* ground = picture(layout, "line_bg_" + look.skin, {}, kLineBackdropOrder))
    ground->AddComponent<CameraBackdrop>()->camera = camera;
  auto* walls = engine::GameObject::Create("Walls", layout->transform());
  int n = 0;
  for (const LineMazeBox& box : maze) AddLineMazeWall(walls, "Wall " + std::to_string(++n), box, look.wallColor);
  for (const LineMazeBox& box : pocketWalls()) AddLineMazeWall(walls, "Wall " + std::to_string(++n), box, look.wallColor);
  // An ornament on the inner end of every other free-standing wall, where it shows.
  auto deco = sprite("line_deco_" + look.skin);
  for (size_t i = 0; deco && i < maze.size(); i += 2) {
    const LineMazeBox& box = maze[i];
    bool wide = box.size.x >= box.size.y;
    float reach = ((wide ? box.size.x : box.size.y) - LineMazeGrid::kWall) / 2;
    // A wide wall uses its right end, a tall one its lower end. In preset 1, maze[2] has its
    // centre at (-1, 1.7) and a width of 8.34, so the reach is 4 and the ornament sits at (3,
    // 1.7).
    Vec2 end = box.centre + (wide ? Vec2{reach, 0} : Vec2{0, -reach});
    // The maze is centred on x = 0, so one abs covers both sides; the 0.01 takes up float
    // rounding.
    bool onBorder = std::abs(end.x) >= LineMazeGrid::right() - 0.01f || end.y <= LineMazeGrid::kBottom + 0.01f ||
                    end.y >= LineMazeGrid::top() - 0.01f;
    if (onBorder) continue;
    auto* object = engine::GameObject::Create("Ornament", layout->transform());
    object->transform()->SetPosition({end.x, end.y, 0});
    object->AddComponent<engine::SpriteRenderer>(deco)->SetSortingOrder(kLineOrnamentOrder);
  }
  picture(layout, "line_start_" + look.skin, LinePockets::kStartCentre, kLineAreaOrder);
  picture(layout, "line_goal_" + look.skin, LinePockets::kGoalCentre, kLineAreaOrder);
  // The layouts lie on top of each other, so one left on would put its walls in another level's
  // way.
  layout->SetActive(false);
  return layout;
}

}  // namespace chatgame
