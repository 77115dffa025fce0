// Facts about the device and the install: version, ids, folders, build flavour.
#pragma once

#include <filesystem>
#include <string>

namespace engine::platform {

std::string AppVersion();         // e.g. "1.0.0"
std::string PackageId();          // the application's package identifier
std::string PlatformName();       // "Linux", "Android", ...
bool IsAndroid();
bool IsWindows();
bool IsDevelopmentBuild();

// A stable identifier of this install, created once and kept in the data folder.
std::string DeviceId();

// Where the settings store, logs and recordings live. Set once at boot (--data-dir);
// defaults to $XDG_DATA_HOME/chatgame or ~/.local/share/chatgame. Created on demand.
std::filesystem::path PersistentDataPath();
void SetPersistentDataPath(const std::filesystem::path& path);

// The user's home folder: the "HOME" variable (the user profile on Windows).
std::filesystem::path HomeFolder();

}  // namespace engine::platform
