#include "hub/hub_toast.h"

#include "engine/core/log.h"

namespace chatgame::hub_toast {

// The toast screen is not in the build yet: the line says what the player would read.
void Show(std::string_view text) { engine::log::Info("Toast: {}", text); }

}  // namespace chatgame::hub_toast
