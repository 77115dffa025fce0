// The shipped levels. Each pen is a cup of nearly upright walls whose floor is a paddle;
// sliding the paddle aside lets the lamps drop into the pen or bowl below, and at last into
// the jar. The puzzle is the order: grey lamps must meet a lit one before the jar. (Upright
// walls, because lamps wedge in a narrow slanted mouth.)
#include "minigames/ball/physics_game_level.h"

namespace chatgame {

namespace {

using engine::Vec2;

constexpr float kLipAbovePaddle = 0.32f;  // walls end this far above the paddle's centre
constexpr float kFloorHalf = 0.9f;        // the walls' lower ends either side of the middle
constexpr float kTopHalf = 1.1f;          // a pen's walls' upper ends
constexpr float kRowStep = 0.64f;

// A pen at x `cx` whose paddle lies at height `py`: walls leaning out a little. Its paddle
// (2 wide) opens it fully once slid 2 aside, so a pen sits at least that far from a limit.
struct Pen {
  float cx, py;
};

void addPen(PhysicsGameLevel& level, Pen p) {
  float low = p.py + kLipAbovePaddle, high = p.py + 2.1f;
  level.walls.push_back({{{p.cx - kTopHalf, high}, {p.cx - kFloorHalf, low}}});
  level.walls.push_back({{{p.cx + kTopHalf, high}, {p.cx + kFloorHalf, low}}});
  level.paddles.push_back({{p.cx, p.py}});
}

// A wide bowl that catches what falls anywhere above it and narrows to an upright chute
// over its paddle.
void addBowl(PhysicsGameLevel& level, Pen p) {
  float low = p.py + kLipAbovePaddle, bend = p.py + 1.0f, high = p.py + 2.6f;
  level.walls.push_back({{{p.cx - 4.2f, high}, {p.cx - kFloorHalf, bend}, {p.cx - kFloorHalf, low}}});
  level.walls.push_back({{{p.cx + 4.2f, high}, {p.cx + kFloorHalf, bend}, {p.cx + kFloorHalf, low}}});
  level.paddles.push_back({{p.cx, p.py}});
}

// Lamps resting on a pen's paddle, two to a row, `gray` or lit.
void addBalls(PhysicsGameLevel& level, Pen p, int count, bool gray) {
  for (int i = 0; i < count; ++i) {
    float x = p.cx + (i % 2 == 0 ? -0.38f : 0.38f);
    float y = p.py + 0.6f + kRowStep * float(i / 2);
    level.balls.push_back({{x, y}, gray});
  }
}

// Level 1, the photo gallery: three unlit lamps above three lit ones. Open the top first.
PhysicsGameLevel gallery() {
  PhysicsGameLevel level{.skin = "1"};
  Pen top{4.4f, 12.6f}, low{4.4f, 8.2f};
  addPen(level, top);
  addPen(level, low);
  addBalls(level, top, 3, true);
  addBalls(level, low, 3, false);
  level.guidePaddle = 0;
  return level;
}

// Level 2, the sweet shop: lit and unlit side by side over a wide bowl; the bowl opens last.
PhysicsGameLevel sweetShop() {
  PhysicsGameLevel level{.skin = "2"};
  Pen left{2.7f, 12.6f}, right{6.1f, 12.6f}, bowl{4.4f, 7.4f};
  addPen(level, left);
  addPen(level, right);
  addBowl(level, bowl);
  addBalls(level, left, 2, false);
  addBalls(level, right, 4, true);
  return level;
}

// Level 3, the night market: a chain of pens, and a side pen of unlit lamps that only the
// bowl below can light.
PhysicsGameLevel nightMarket() {
  PhysicsGameLevel level{.skin = "3"};
  Pen top{2.7f, 13.2f}, side{6.1f, 13.2f}, middle{2.7f, 9.6f}, bowl{4.4f, 6.4f};
  addPen(level, top);
  addPen(level, side);
  addPen(level, middle);
  addBowl(level, bowl);
  addBalls(level, top, 3, true);
  addBalls(level, side, 2, true);
  addBalls(level, middle, 2, false);
  return level;
}

}  // namespace

std::vector<PhysicsGamePreset> PhysicsGameLevels() {
  return {{"1", {gallery()}}, {"2", {sweetShop()}}, {"3", {nightMarket()}}};
}

}  // namespace chatgame
