// Before anything touches the player's data folder: the folder must be known, and this
// process must be its only user (two games on one folder would each overwrite the other's
// progress). Refusals are told the way the player can see them: a message box in a window,
// an error line on stderr in every case.
#pragma once

#include "engine/platform/instance_lock.h"

namespace chatgame {

struct DataFolderClaim {
  engine::platform::InstanceLock lock;  // held for the whole run
  int exitCode = 0;                     // non-zero: refused, exit with it
};

// Exit codes of a refusal.
inline constexpr int kExitNoDataFolder = 2;
inline constexpr int kExitAlreadyRunning = 3;

// `dataDir` is --data-dir (empty: the XDG default); `window` says whether to show a box.
DataFolderClaim ClaimDataFolder(const std::string& dataDir, bool window);

}  // namespace chatgame
