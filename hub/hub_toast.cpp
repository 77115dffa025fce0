/*
 * Passes the text on to the toast screen as an owned string.
 */
#include "hub/hub_toast.h"

#include "widgets/toast_view_controller.h"

#include <string>

namespace chatgame::hub_toast {

void Show(std::string_view text) { ToastViewController::ShowWithText(std::string(text)); }

}  // namespace chatgame::hub_toast
