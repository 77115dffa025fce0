// A message the player must see before the game can run (a second start on the same data
// folder): a modal box in a window. Works before any window or SDL subsystem is up.
#pragma once

#include <string>

namespace engine::platform {

// Shows a modal error box; false when no box could be shown (no display).
bool ShowErrorMessageBox(const std::string& title, const std::string& message);

}  // namespace engine::platform
