/*
 * Opens the result screens through ViewManager, turning a null view into false for the caller's
 * fallback.
 */
#include "chat/result_screens.h"

#include "app/view_manager.h"
#include "results/lose_view_controller.h"
#include "results/win_view_controller.h"

namespace chatgame {

bool OpenWinScreen() { return ViewManager::Open<WinViewController>() != nullptr; }

bool OpenLoseScreen() { return ViewManager::Open<LoseViewController>() != nullptr; }

}  // namespace chatgame
