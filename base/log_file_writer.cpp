/*
 * Filters the engine's log messages into a text file. StartIfEnabled fixes the path and registers
 * append as a listener; from then on each accepted message opens, extends and closes the file by
 * itself, until Stop unregisters the listener. g_Listener doubles as the on/off flag, so a
 * repeated start or stop changes nothing.
 */
#include "base/log_file_writer.h"

#include "engine/core/log.h"
#include "engine/platform/platform.h"
#include "engine/storage/settings_store.h"

#include <ctime>
#include <fstream>
#include <mutex>

namespace chatgame {

namespace {

std::filesystem::path g_Path;
int g_Listener = 0;
std::mutex g_Mutex;
bool g_FailureLogged = false;

std::string localNow() {
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &tm);
  return buf;
}

void append(engine::LogLevel level, std::string_view message) {
  // An error passes whatever its text; any other level needs the marker somewhere in the message,
  // so a plain warning is left out.
  if (level != engine::LogLevel::Error && message.find("#W#") == std::string_view::npos) return;
  std::lock_guard lock(g_Mutex);
  std::ofstream out(g_Path, std::ios::app);
  if (!out) {
    g_FailureLogged = true;  // never log from inside the log: that would recurse
    return;
  }
  // No stack traces in this build: the line after the message stays empty.
  out << "[" << localNow() << "] " << message << "\n\n";
}

}  // namespace

std::string LogFileWriter::FileNameFor(std::time_t localStart) {
  std::tm tm{};
  localtime_r(&localStart, &tm);
  char buf[64];
  // A start at 15:04:05 gives "03-04-05-PM" as the time part.
  std::strftime(buf, sizeof buf, "%Y-%m-%d_%I-%M-%S-%p.log", &tm);
  return buf;
}

bool LogFileWriter::StartIfEnabled() {
  if (g_Listener) return true;
  if (engine::Settings().GetInt(kSettingKey, 0) != 1) return false;
  // Set before the listener is registered, because append opens whatever g_Path holds.
  g_Path = engine::platform::PersistentDataPath() / FileNameFor(std::time(nullptr));
  g_FailureLogged = false;
  g_Listener = engine::log::AddListener(append);
  engine::log::Info("Writing errors and milestones to {}", g_Path.string());
  return true;
}

void LogFileWriter::Stop() {
  if (!g_Listener) return;
  engine::log::RemoveListener(g_Listener);
  g_Listener = 0;
  if (g_FailureLogged) engine::log::Warning("The log file {} could not be written", g_Path.string());
}

const std::filesystem::path& LogFileWriter::path() { return g_Path; }

}  // namespace chatgame
