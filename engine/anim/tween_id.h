// The key a tween is tagged with, to find it again: a string or an integer (an object's
// instance id, a list index). An empty id matches nothing.
#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class TweenId {
 public:
  TweenId() = default;
  template <std::integral I>
  TweenId(I key) : m_Key(static_cast<long long>(key)) {}  // NOLINT: implicit on purpose
  TweenId(std::string key) : m_Key(std::move(key)) {}     // NOLINT
  TweenId(std::string_view key) : m_Key(std::string(key)) {}  // NOLINT
  TweenId(const char* key) : m_Key(std::string(key ? key : "")) {}  // NOLINT

  bool empty() const { return std::holds_alternative<std::monostate>(m_Key); }
  bool operator==(const TweenId&) const = default;
  // For log lines: the number, the string in quotes, or "(none)".
  std::string ToString() const;

 private:
  std::variant<std::monostate, long long, std::string> m_Key;
};

}  // namespace engine
