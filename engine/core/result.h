// The outcome of an engine call that can fail (a file read, a database statement, a
// transfer): the value, or the text of what went wrong, for the caller's log line.
//
//   engine::Result<std::string> text = engine::assets::ReadText(file);
//   if (!text) return Fallback(text.error());
//   Use(*text);
//
//   engine::Result<void> Save();                 // nothing to hand back but success
//   return engine::Fail("disk full");            // either kind fails the same way
#pragma once

#include <cassert>
#include <optional>
#include <string>
#include <utility>

namespace engine {

// What a failed call hands back; converts to a Result of any type.
struct Failure {
  std::string error;
};
inline Failure Fail(std::string error) { return Failure{std::move(error)}; }

template <class T>
class Result {
 public:
  Result(T value) : m_Value(std::move(value)) {}                // NOLINT: a value is a success
  Result(Failure failure) : m_Error(std::move(failure.error)) {  // NOLINT
    if (m_Error.empty()) m_Error = "failed";
  }

  bool ok() const { return m_Value.has_value(); }
  explicit operator bool() const { return ok(); }
  // What went wrong; empty on success.
  const std::string& error() const { return m_Error; }

  T& value() & { return checked(); }
  const T& value() const& { return checked(); }
  T&& value() && { return std::move(checked()); }
  T& operator*() & { return checked(); }
  const T& operator*() const& { return checked(); }
  T&& operator*() && { return std::move(checked()); }
  T* operator->() { return &checked(); }
  const T* operator->() const { return &checked(); }
  template <class U>
  T value_or(U&& fallback) const& {
    return m_Value ? *m_Value : T(std::forward<U>(fallback));
  }

 private:
  T& checked() {
    assert(m_Value && "Result read as a value after it failed");
    return *m_Value;
  }
  const T& checked() const {
    assert(m_Value && "Result read as a value after it failed");
    return *m_Value;
  }
  std::optional<T> m_Value;
  std::string m_Error;
};

template <>
class Result<void> {
 public:
  Result() = default;
  Result(Failure failure) : m_Error(std::move(failure.error)), m_Failed(true) {  // NOLINT
    if (m_Error.empty()) m_Error = "failed";
  }

  bool ok() const { return !m_Failed; }
  explicit operator bool() const { return ok(); }
  const std::string& error() const { return m_Error; }

 private:
  std::string m_Error;
  bool m_Failed = false;
};

}  // namespace engine
