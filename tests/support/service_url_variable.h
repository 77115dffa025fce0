// Keeps CHATGAME_SERVICE_URL as a test wants it (unset for null) and puts it back
// afterwards, so a developer's own setting never leaks into a test.
#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace testing_support {

class ServiceUrlVariable {
 public:
  explicit ServiceUrlVariable(const char* value) {
    if (const char* old = std::getenv(kName)) m_Old = old;
    if (value) setenv(kName, value, 1);
    else unsetenv(kName);
  }
  ~ServiceUrlVariable() {
    if (m_Old) setenv(kName, m_Old->c_str(), 1);
    else unsetenv(kName);
  }
  ServiceUrlVariable(const ServiceUrlVariable&) = delete;
  ServiceUrlVariable& operator=(const ServiceUrlVariable&) = delete;

 private:
  static constexpr const char* kName = "CHATGAME_SERVICE_URL";
  std::optional<std::string> m_Old;
};

}  // namespace testing_support
