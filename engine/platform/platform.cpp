/*
 * Keeps the application's description and the data folder in function-local statics and answers
 * questions about the install from them. The data folder is worked out on first use, from the
 * environment unless one was set, and then kept. DeviceId builds on it: the id is read from a file
 * in that folder, or made and written there when the file holds no valid one.
 */
#include "engine/platform/platform.h"

#include "engine/core/log.h"

#include <cstdlib>
#include <fstream>
#include <random>
#include <system_error>

namespace engine::platform {
namespace {

std::filesystem::path& dataPathSlot() {
  static std::filesystem::path path;
  return path;
}

AppDescription& appSlot() {
  static AppDescription app;
  return app;
}

std::string newDeviceId() {
  std::random_device rd;
  std::mt19937_64 gen(rd());
  const char* hex = "0123456789abcdef";
  std::string id;
  // 32 digits of 4 bits each; 2^64 divides evenly by 16, so the modulo favours no digit.
  for (int i = 0; i < 32; ++i) id += hex[gen() % 16];
  return id;
}

}  // namespace

void SetAppDescription(AppDescription description) { appSlot() = std::move(description); }
const AppDescription& App() { return appSlot(); }

std::string AppVersion() { return App().version; }

std::string PackageId() { return App().packageId; }

std::string PlatformName() {
#if defined(__ANDROID__)
  return "Android";
#elif defined(_WIN32)
  return "Windows";
#else
  return "Linux";
#endif
}

bool IsAndroid() { return PlatformName() == "Android"; }
bool IsWindows() { return PlatformName() == "Windows"; }

bool IsDevelopmentBuild() { return App().development; }

std::filesystem::path DefaultPersistentDataPath() {
  const AppDescription& app = App();
  std::string folder = app.dataFolderName.empty() ? app.name : app.dataFolderName;
  // The XDG base directory rules: a relative XDG_DATA_HOME is to be ignored.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg && std::filesystem::path(xdg).is_absolute())
    return std::filesystem::path(xdg) / folder;
  std::filesystem::path home = HomeFolder();
  if (home.empty()) return {};
  return home / ".local" / "share" / folder;
}

std::filesystem::path PersistentDataPath() {
  auto& slot = dataPathSlot();
  // Kept once found, so a later change of the environment has no effect until the slot is emptied.
  if (slot.empty()) slot = DefaultPersistentDataPath();
  if (slot.empty()) {
    // Never the current folder: that would scatter a player's progress wherever it started.
    static bool told = false;
    if (!told) log::Error("No data folder: neither XDG_DATA_HOME nor HOME is set");
    told = true;
    return {};
  }
  // The error code keeps a failure from throwing; the path comes back even when the folder could
  // not be made.
  std::error_code ec;
  std::filesystem::create_directories(slot, ec);
  return slot;
}

// An empty path brings the default back at the next PersistentDataPath call.
void SetPersistentDataPath(const std::filesystem::path& path) { dataPathSlot() = path; }

std::filesystem::path HomeFolder() {
#ifdef _WIN32
  if (const char* p = std::getenv("USERPROFILE")) return p;
#endif
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  return {};
}

std::string DeviceId() {
  // Cached per data folder: tests switch folders within one process.
  static std::filesystem::path cachedFor;
  static std::string cached;
  auto folder = PersistentDataPath();
  // The folder is compared too, so a switch to another folder reads or makes that folder's own id.
  if (!cached.empty() && cachedFor == folder) return cached;
  auto file = folder / "device_id";
  std::string id;
  if (std::ifstream in(file); in) std::getline(in, id);
  // The same form newDeviceId writes: 32 characters, lower-case hex. A shortened line or an
  // upper-case digit is replaced.
  bool valid = id.size() == 32 && id.find_first_not_of("0123456789abcdef") == std::string::npos;
  if (!valid) {
    // A missing or empty file is an ordinary first run and gives no warning.
    if (!id.empty()) log::Warning("Device id file {} is damaged; a new id is made", file.string());
    id = newDeviceId();
    std::ofstream out(file, std::ios::trunc);
    if (out) out << id << '\n';
    else log::Warning("Cannot write device id file {}: the id lasts this run only", file.string());
  }
  cachedFor = folder;
  cached = id;
  return id;
}

}  // namespace engine::platform
