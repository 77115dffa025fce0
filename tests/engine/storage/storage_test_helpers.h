// Helpers for the settings-store tests: captured log lines and raw file access.
#pragma once

#include "engine/core/log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <string>
#include <vector>

namespace storage_test {

// Every log line while alive. The checkpoint thread may log too, hence the lock.
class LogCapture {
 public:
  // Registration comes last, in the body, so the mutex and the list already exist when the first
  // line arrives. The listener holds `this`, so it has to go before they do.
  LogCapture() {
    m_Id = engine::log::AddListener([this](engine::LogLevel level, std::string_view line) {
      std::lock_guard lock(m_Mutex);
      // The view is copied into an owned string, since its characters need not outlive the
      // callback.
      m_Lines.emplace_back(level, std::string(line));
    });
  }
  ~LogCapture() { engine::log::RemoveListener(m_Id); }

  // Hands back a copy made under the lock, so a test can walk it while other threads go on
  // logging.
  std::vector<std::string> Lines(engine::LogLevel level) const {
    std::lock_guard lock(m_Mutex);
    std::vector<std::string> lines;
    for (const auto& [l, text] : m_Lines) {
      if (l == level) lines.push_back(text);
    }
    return lines;
  }
  std::vector<std::string> Errors() const { return Lines(engine::LogLevel::Error); }
  std::vector<std::string> Warnings() const { return Lines(engine::LogLevel::Warning); }

 private:
  int m_Id = 0;
  mutable std::mutex m_Mutex;
  std::vector<std::pair<engine::LogLevel, std::string>> m_Lines;
};

inline std::string ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  // Reads raw bytes, so whitespace and zero bytes are kept. A file that cannot be opened gives an
  // empty string.
  return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// Files in `folder` whose name starts with `prefix`, sorted.
inline std::vector<std::filesystem::path> FilesStartingWith(const std::filesystem::path& folder,
                                                            const std::string& prefix) {
  std::vector<std::filesystem::path> found;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    // With start position 0, rfind can match nowhere but at the front, which makes this a
    // starts-with test.
    if (entry.path().filename().string().rfind(prefix, 0) == 0) found.push_back(entry.path());
  }
  // Directory iteration has no set order, so tests that index the result need the sort.
  std::sort(found.begin(), found.end());
  return found;
}

}  // namespace storage_test
