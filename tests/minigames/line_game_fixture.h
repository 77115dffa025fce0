// The line game in its real scene (map level 18), with a finger that moves in world units:
// pressed, moved and lifted through the engine's touch input, one step a frame.
#pragma once

#include "engine/core/input.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "engine/world/camera.h"
#include "engine/world/line_renderer.h"
#include "minigames/line/draw_line.h"
#include "minigames/line/line_path_planner.h"
#include "tests/minigames/mini_game_fixture.h"

#include <functional>
#include <string>
#include <vector>

namespace minigame_testing {

constexpr int kLineLevel = 18;

class LineGameTest : public MiniGameTest {
 protected:
  // Boots on the map with level 18 the newest, its id `levelId`; `beforeLaunch` runs once
  // the game is up (a test's own scene builder goes in here); then the level is launched
  // and the screen's fade has uncovered it.
  bool LaunchLine(int levelId = 2000901, std::function<void()> beforeLaunch = {}) {
    BootMap(kLineLevel, [levelId] { LevelRow(kLineLevel)["ID"] = levelId; });
    if (beforeLaunch) beforeLaunch();
    bool up = Launch(kLineLevel);
    game->StepSeconds(0.3);
    return up;
  }
  chatgame::DrawLine* line() const { return engine::FindObjectOfType<chatgame::DrawLine>(); }
  engine::Vec2 Screen(engine::Vec2 world) const { return line()->camera->WorldToScreenPoint(world); }

  void Press(engine::Vec2 world) {
    engine::Input::PointerDown(Screen(world));
    game->Step();
  }
  void MoveTo(engine::Vec2 world) {
    engine::Input::PointerMove(Screen(world));
    game->Step();
  }
  void Lift() {
    engine::Input::PointerUp(engine::Input::mousePosition());
    game->Step();
  }
  // Moves along the path a point a frame (the first point is where the finger already is).
  void Trace(const std::vector<engine::Vec2>& path) {
    for (size_t i = 1; i < path.size(); ++i) MoveTo(path[i]);
  }
  int LinePoints() const { return line()->lineRenderer->positionCount(); }
  int SoundsNamed(std::string_view name) const { return int(std::count(sounds.begin(), sounds.end(), name)); }
  // Every character's animation, by its state ("lose" for "cat_lose").
  std::vector<std::string> CharacterStates() const {
    std::vector<std::string> states;
    for (auto* c : engine::FindObjectsOfType<engine::SkeletonRenderer>()) {
      const std::string& name = c->player().animationName();
      states.push_back(name.substr(name.find('_') + 1));
    }
    return states;
  }
  bool AllCharacters(std::string_view state) const {
    auto states = CharacterStates();
    return !states.empty() && std::all_of(states.begin(), states.end(), [&](const std::string& s) { return s == state; });
  }
};

}  // namespace minigame_testing
