/*
 * Answers which graphics lie under a point: it gathers the draw passes one raycaster owns, tests
 * each, then appends the sorted hits.
 */
#include "engine/ui/graphic_raycaster.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"

namespace engine {

void GraphicRaycaster::AppendUnits(std::vector<std::pair<Canvas*, int>>& out) const {
  Canvas* own = GetComponent<Canvas>();
  if (!own || !own->isActiveAndEnabled()) return;
  auto units = ui::detail::DrawUnits();
  for (int i = 0; i < int(units.size()); ++i) {
    Canvas* u = units[size_t(i)];
    if (u == own) {
      out.emplace_back(u, i);
      continue;
    }
    if (!u->transform()->IsChildOf(own->transform())) continue;
    // A nested pass belongs to the nearest raycaster above it (or on it).
    const GraphicRaycaster* nearest = nullptr;
    // A disabled raycaster is passed over, so its canvas falls to the next enabled one further up.
    for (GameObject* go = u->gameObject(); go && !nearest; go = go->parentObject())
      if (auto* r = go->GetComponent<GraphicRaycaster>(); r && r->isActiveAndEnabled()) nearest = r;
    if (nearest == this) out.emplace_back(u, i);
  }
}

void GraphicRaycaster::Raycast(Vec2 p, std::vector<RaycastResult>& out) const {
  std::vector<std::pair<Canvas*, int>> units;
  AppendUnits(units);
  std::vector<RaycastResult> hits;
  for (auto& [u, index] : units) ui::detail::RaycastUnit(u, index, p, hits);
  // Sorted in a list of its own, so entries already in `out` keep their places.
  ui::detail::SortHits(hits);
  out.insert(out.end(), hits.begin(), hits.end());
}

}  // namespace engine
