/*
 * Settles which data folder the run uses, tries to lock it, and returns the lock together with an
 * exit code. Code 0 lets the run go on, and the caller must then keep the claim alive, because the
 * lock lives in it.
 */
#include "app/data_folder_claim.h"

#include "engine/core/log.h"
#include "engine/platform/message_box.h"
#include "engine/platform/platform.h"

#include <iostream>

namespace chatgame {

namespace {

constexpr const char* kAlreadyRunning = "游戏已经在运行了。\n同一份存档一次只能由一个游戏打开，请先关闭另一个窗口。";

}  // namespace

DataFolderClaim ClaimDataFolder(const std::string& dataDir, bool window) {
  DataFolderClaim claim;
  // Must precede the path lookup below, which would otherwise miss the override.
  if (!dataDir.empty()) engine::platform::SetPersistentDataPath(dataDir);
  std::filesystem::path folder = engine::platform::PersistentDataPath();
  if (folder.empty()) {
    std::cerr << "chatgame: no data folder: neither XDG_DATA_HOME nor HOME is set; start it with --data-dir DIR\n";
    claim.exitCode = kExitNoDataFolder;
    return claim;
  }
  claim.lock = engine::platform::InstanceLock::Acquire(folder);
  switch (claim.lock.state()) {
    case engine::platform::InstanceLock::State::Held: break;
    case engine::platform::InstanceLock::State::HeldElsewhere:
      std::cerr << "chatgame: another chatgame is already running on the data folder " << folder.string()
                << "; close it first\n";
      if (window) engine::platform::ShowErrorMessageBox(engine::platform::App().windowTitle, kAlreadyRunning);
      claim.exitCode = kExitAlreadyRunning;
      break;
    // The exit code stays 0 here: unlike a folder held elsewhere, a missing lock only logs a
    // warning.
    case engine::platform::InstanceLock::State::Unavailable:
      // A folder nobody can write to: the store keeps this run in memory and says so, so
      // two instances cannot overwrite each other there either.
      engine::log::Warning("Data folder {}: no instance lock ({})", folder.string(), claim.lock.error());
      break;
  }
  return claim;
}

}  // namespace chatgame
