/*
 * Shows one toast at most until Reset clears the flag; a call that finds nothing wrong leaves the
 * flag unset, so later calls check again.
 */
#include "hub/storage_notice.h"

#include "engine/core/log.h"
#include "engine/storage/settings_store.h"
#include "widgets/toast_view_controller.h"

namespace chatgame::storage_notice {

namespace {
bool g_Shown = false;
}  // namespace

void ShowOnceIfNotSaving() {
  if (g_Shown) return;
  engine::SettingsStore& store = engine::Settings();
  // Changes still waiting to be written count as not saving.
  if (store.isPersistent() && !store.hasUnsavedChanges()) return;
  g_Shown = true;
  engine::log::Warning("Main map: the player is told that progress is not being saved");
  ToastViewController::ShowWithText(kNotice, kSeconds);
}

void Reset() { g_Shown = false; }

}  // namespace chatgame::storage_notice
