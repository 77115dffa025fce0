#include "chat/result_screens.h"

#include "app/view_manager.h"
#include "engine/core/log.h"

// The result screens live in results/; a build without them still plays a level to its end.
#if __has_include("results/win_view_controller.h")
#include "results/win_view_controller.h"
#define CHATGAME_HAS_WIN_SCREEN 1
#endif
#if __has_include("results/lose_view_controller.h")
#include "results/lose_view_controller.h"
#define CHATGAME_HAS_LOSE_SCREEN 1
#endif

namespace chatgame {

bool OpenWinScreen() {
#ifdef CHATGAME_HAS_WIN_SCREEN
  return ViewManager::Open<WinViewController>() != nullptr;
#else
  engine::log::Warning("There is no win screen in this build; back to the map");
  return false;
#endif
}

bool OpenLoseScreen() {
#ifdef CHATGAME_HAS_LOSE_SCREEN
  return ViewManager::Open<LoseViewController>() != nullptr;
#else
  engine::log::Warning("There is no lose screen in this build; back to the map");
  return false;
#endif
}

}  // namespace chatgame
