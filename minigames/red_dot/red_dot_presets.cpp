#include "minigames/red_dot/red_dot_presets.h"

namespace chatgame {

namespace {

using T = RedDotObjectType;

RedDotPresetObject backdrop(std::string sprite) {
  RedDotPresetObject object;
  object.type = T::Backdrop;
  object.sprite = std::move(sprite);
  return object;
}

RedDotPresetObject character(engine::Vec2 at, float scale, int order, bool guide = false) {
  return {.type = T::Character, .sprite = {}, .position = at, .scale = scale, .order = order, .guide = guide};
}

RedDotPresetObject front(std::string sprite, engine::Vec2 at, float scale, int order) {
  return {.type = T::Front, .sprite = std::move(sprite), .position = at, .scale = scale, .order = order, .guide = false};
}

}  // namespace

std::vector<RedDotPreset> RedDotPresets() {
  return {
      // The night bus to the sea: two rows of seats, the passengers dozing behind the seat
      // backs, the guide in the front row by the aisle.
      {"1",
       {backdrop("reddot_bg_1"),
        character({-2.45f, -0.2f}, 0.82f, 0), character({2.45f, -0.2f}, 0.82f, 0),
        front("reddot_seat_1", {-2.45f, -0.2f}, 0.82f, 1), front("reddot_seat_1", {2.45f, -0.2f}, 0.82f, 1),
        character({-2.55f, -5.6f}, 1.0f, 2, true), character({2.55f, -5.6f}, 1.0f, 2),
        front("reddot_seat_1", {-2.55f, -5.6f}, 1.0f, 3), front("reddot_seat_1", {2.55f, -5.6f}, 1.0f, 3)}},
      // The beach at sunset: friends on the sand, the farther ones smaller.
      {"2",
       {backdrop("reddot_bg_2"),
        character({-2.7f, -1.2f}, 0.78f, 0), character({2.5f, -0.6f}, 0.74f, 0),
        character({-1.6f, -6.4f}, 1.0f, 2, true), character({2.6f, -5.4f}, 0.94f, 1)}},
      // The park lawn: a picnic, two on the blanket and two by the trees.
      {"3",
       {backdrop("reddot_bg_3"),
        character({-3.0f, -0.4f}, 0.76f, 0), character({3.0f, -0.9f}, 0.8f, 0),
        character({-1.5f, -5.9f}, 0.98f, 2, true), character({1.9f, -6.3f}, 1.0f, 2)}},
  };
}

}  // namespace chatgame
