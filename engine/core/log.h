// Diagnostic log: three levels, one place. Milestone lines start with "#W#".
// Listeners let tests and the per-run log file see every line.
#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

namespace log {

void Write(LogLevel level, std::string_view message);

inline void Info(std::string_view message) { Write(LogLevel::Info, message); }
inline void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
inline void Error(std::string_view message) { Write(LogLevel::Error, message); }

template <class... Args>
void Info(fmt::format_string<Args...> f, Args&&... args) {
  Write(LogLevel::Info, fmt::format(f, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> f, Args&&... args) {
  Write(LogLevel::Warning, fmt::format(f, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> f, Args&&... args) {
  Write(LogLevel::Error, fmt::format(f, std::forward<Args>(args)...));
}

// A value for a log line: kept whole up to `limit` bytes, else its start (cut on a UTF-8
// character boundary) followed by "… (N bytes)", so one huge stored or downloaded value
// cannot flood the log.
inline constexpr size_t kValueLimit = 300;
std::string Cut(std::string_view value, size_t limit = kValueLimit);
// Every line is cut to this many bytes the same way, whatever it holds.
inline constexpr size_t kLineLimit = 4096;

using Listener = std::function<void(LogLevel, std::string_view)>;
// Returns an id for RemoveListener. Listeners run on the thread that logs.
int AddListener(Listener listener);
void RemoveListener(int id);

// Console output can be silenced (tests keep only listeners).
void SetConsoleEnabled(bool enabled);

}  // namespace log
}  // namespace engine
