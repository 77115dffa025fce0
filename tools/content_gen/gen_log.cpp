// Console and listener sinks of the generator's log; one mutex keeps lines whole.
#include "tools/content_gen/gen_log.h"

#include <cstdio>
#include <map>
#include <mutex>

namespace content_gen::genlog {
namespace {

// Sends each message to the console, when enabled, and then to the listeners in order of id. Every
// function here reaches the same state through GetSinks and holds its mutex to the end, so lines
// from different threads do not interleave and the listener map cannot change during a Write.
struct Sinks {
  std::mutex mutex;
  std::map<int, Listener> listeners;
  int nextId = 1;
  bool console = true;
};

Sinks& GetSinks() {
  static Sinks sinks;
  return sinks;
}

}  // namespace

void Write(GenLogLevel level, std::string_view message) {
  Sinks& sinks = GetSinks();
  std::lock_guard<std::mutex> lock(sinks.mutex);
  if (sinks.console) {
    const char* tag = level == GenLogLevel::Info ? "" : level == GenLogLevel::Warning ? "warning: " : "error: ";
    std::FILE* out = level == GenLogLevel::Info ? stdout : stderr;
    std::fprintf(out, "content-gen: %s%.*s\n", tag, static_cast<int>(message.size()), message.data());
  }
  // Listeners run with the mutex still held, so a listener must not call back into this log.
  for (auto& [id, listener] : sinks.listeners) listener(level, message);
}

int AddListener(Listener listener) {
  Sinks& sinks = GetSinks();
  std::lock_guard<std::mutex> lock(sinks.mutex);
  int id = sinks.nextId++;
  sinks.listeners[id] = std::move(listener);
  return id;
}

void RemoveListener(int id) {
  Sinks& sinks = GetSinks();
  std::lock_guard<std::mutex> lock(sinks.mutex);
  sinks.listeners.erase(id);
}

void SetConsoleEnabled(bool enabled) {
  Sinks& sinks = GetSinks();
  std::lock_guard<std::mutex> lock(sinks.mutex);
  sinks.console = enabled;
}

}  // namespace content_gen::genlog
