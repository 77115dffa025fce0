// The hub's short refusals and notes to the player (1.5 s toasts).
#pragma once

#include <string_view>

namespace chatgame::hub_toast {

void Show(std::string_view text);

}  // namespace chatgame::hub_toast
