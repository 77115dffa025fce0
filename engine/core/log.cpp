// Log lines go to spdlog's console sink and to every registered listener.
#include "engine/core/log.h"

#include "engine/platform/platform.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <mutex>
#include <vector>

namespace engine::log {
namespace {

struct Registry {
  std::mutex mutex;
  std::vector<std::pair<int, Listener>> listeners;
  int nextId = 1;
  bool console = true;
  std::shared_ptr<spdlog::logger> logger;
};

Registry& registry() {
  // Built on first use, so logging also works while other static objects are still being
  // constructed.
  static Registry r;
  return r;
}

// Call with r.mutex held, since the logger is created on first use.
spdlog::logger& consoleLogger(Registry& r) {
  if (!r.logger) {
    // Named after the application (spdlog keeps a registry of loggers by name).
    r.logger = spdlog::stderr_color_mt(platform::App().name);
    r.logger->set_pattern("%^[%L]%$ %v");
  }
  return *r.logger;
}

}  // namespace

std::string Cut(std::string_view value, size_t limit) {
  if (value.size() <= limit) return std::string(value);
  // Steps back over UTF-8 continuation bytes: "abcdé" is 6 bytes, so a limit of 5 falls inside the
  // é and backs up to 4, giving "abcd… (6 bytes)".
  size_t end = limit;
  while (end > 0 && (uint8_t(value[end]) & 0xC0) == 0x80) --end;  // not inside a character
  return fmt::format("{}… ({} bytes)", value.substr(0, end), value.size());
}

void Write(LogLevel level, std::string_view whole) {
  std::string cut;
  if (whole.size() > kLineLimit) cut = Cut(whole, kLineLimit);
  // A line within the limit is used directly, without a copy.
  std::string_view message = cut.empty() ? whole : std::string_view(cut);
  Registry& r = registry();
  std::vector<Listener> listeners;
  {
    std::lock_guard lock(r.mutex);
    if (r.console) {
      auto& logger = consoleLogger(r);
      switch (level) {
        // The message goes in as an argument, so braces in it are not read as format fields.
        case LogLevel::Info: logger.info("{}", message); break;
        case LogLevel::Warning: logger.warn("{}", message); break;
        case LogLevel::Error: logger.error("{}", message); break;
      }
    }
    listeners.reserve(r.listeners.size());
    // Works on copies, so a listener removed by another thread meanwhile may still receive this
    // line.
    for (auto& [id, l] : r.listeners) listeners.push_back(l);
  }
  // Called outside the lock so a listener may log or unregister itself.
  for (auto& l : listeners) l(level, message);
}

int AddListener(Listener listener) {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  int id = r.nextId++;
  r.listeners.emplace_back(id, std::move(listener));
  return id;
}

// An unknown id does nothing.
void RemoveListener(int id) {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  std::erase_if(r.listeners, [id](auto& p) { return p.first == id; });
}

// Listeners keep receiving lines while the console is off.
void SetConsoleEnabled(bool enabled) {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  r.console = enabled;
}

}  // namespace engine::log
