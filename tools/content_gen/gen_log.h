// The content generator's own log: three levels to the console, plus listeners so
// tests can see every line. (The tool does not link the engine, so it has its own.)
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace content_gen {

enum class GenLogLevel { Info, Warning, Error };

namespace genlog {

void Write(GenLogLevel level, std::string_view message);
inline void Info(std::string_view message) { Write(GenLogLevel::Info, message); }
inline void Warning(std::string_view message) { Write(GenLogLevel::Warning, message); }
inline void Error(std::string_view message) { Write(GenLogLevel::Error, message); }

using Listener = std::function<void(GenLogLevel, std::string_view)>;
int AddListener(Listener listener);
void RemoveListener(int id);
void SetConsoleEnabled(bool enabled);

}  // namespace genlog
}  // namespace content_gen
