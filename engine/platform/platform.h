// Facts about the device and the install: version, ids, folders, build flavour. Who the
// application is comes in once at boot, before anything asks (the engine names no product):
//
//   engine::platform::AppDescription app;
//   app.name = "mygame";  app.packageId = "org.example.mygame";  app.version = "1.2.0";
//   app.assetsEnvironmentVariable = "MYGAME_ASSETS";
//   engine::platform::SetAppDescription(app);
#pragma once

#include <filesystem>
#include <string>

namespace engine::platform {

struct AppDescription {
  std::string name = "app";               // short, file-name safe; names the log
  std::string packageId = "org.example.app";
  std::string version = "0.0.0";
  std::string dataFolderName;             // under the user's data folder; empty: `name`
  std::string galleryFolderName;          // saved pictures, under the user's pictures folder; empty: `name`
  std::string assetsEnvironmentVariable;  // a variable that overrides the assets root; empty: none
  std::string windowTitle;                // empty: `name`
  bool development = false;               // a development build (extra actions for developers)
};

// Until set, the defaults above.
void SetAppDescription(AppDescription description);
const AppDescription& App();

std::string AppVersion();         // e.g. "1.0.0"
std::string PackageId();          // the application's package identifier
std::string PlatformName();       // "Linux", "Android", ...
bool IsAndroid();
bool IsWindows();
bool IsDevelopmentBuild();

// A stable identifier of this install, created once and kept in the data folder.
std::string DeviceId();

// Where the settings store, logs and recordings live. Set once at boot (--data-dir);
// defaults to DefaultPersistentDataPath(). Created on demand. Empty (logged) when there is
// none: the application refuses to start then rather than write into the current folder.
std::filesystem::path PersistentDataPath();
// $XDG_DATA_HOME/<data folder name> (an absolute XDG_DATA_HOME), else
// $HOME/.local/share/<data folder name>; empty when neither variable is set.
std::filesystem::path DefaultPersistentDataPath();
void SetPersistentDataPath(const std::filesystem::path& path);

// The user's home folder: the "HOME" variable (the user profile on Windows).
std::filesystem::path HomeFolder();

}  // namespace engine::platform
