/*
 * Reads a level's ID from the cell's table object and recolours or marks the cell on request.
 * Widgets that aren't set are skipped.
 */
#include "hub/cal_cell_component.h"

#include "engine/core/game_object.h"
#include "engine/ui/ui.h"

#include <string>

namespace chatgame {

namespace {
constexpr engine::Color kHighlight(0.4509804f, 0.5882353f, 0.9137255f, 1);
}

int CalCellComponent::Id() const {
  if (!data.is_object() || !data.contains("id")) return 0;
  const auto& id = data["id"];
  if (id.is_number_integer()) return id.get<int>();
  if (id.is_string()) {
    try {
      // Reads leading digits only, so "12ab" gives 12. Text without a number, or one too large for
      // int, throws and ends as 0.
      return std::stoi(id.get<std::string>());
    } catch (const std::exception&) {
      return 0;
    }
  }
  return 0;
}

void CalCellComponent::Highlight() {
  if (day) day->SetColor(engine::Color::White());
  if (sceneImage) sceneImage->SetColor(engine::Color::White());
  if (sceneText) sceneText->SetColor(kHighlight);
  if (bgImage) bgImage->SetColor(kHighlight);
}

void CalCellComponent::Pass() {
  if (passImage) passImage->gameObject()->SetActive(true);
}

}  // namespace chatgame
