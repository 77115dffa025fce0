// Base of everything that lives in a scene, and the weak handle that outlives it.
#pragma once

#include <cassert>
#include <cstddef>
#include <memory>
#include <type_traits>

namespace engine {

// Shared between an object and its handles; cleared when the object is destroyed.
struct LifeToken {
  bool alive = true;
};

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  int GetInstanceID() const { return m_InstanceId; }
  const std::shared_ptr<LifeToken>& lifeToken() const { return m_Life; }

 private:
  std::shared_ptr<LifeToken> m_Life;
  int m_InstanceId;
};

// A reference that may outlive its target: once the target is destroyed it reads as null.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT
  Ref(T* target) : m_Target(target), m_Life(target ? target->lifeToken() : nullptr) {}  // NOLINT
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}  // NOLINT

  T* get() const { return (m_Life && m_Life->alive) ? m_Target : nullptr; }
  T* operator->() const {
    T* t = get();
    assert(t && "Ref used after its target was destroyed");
    return t;
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }
  bool operator==(const T* other) const { return get() == other; }
  template <class U>
  bool operator==(const Ref<U>& other) const { return get() == other.get(); }
  void reset() { *this = Ref(); }

 private:
  T* m_Target = nullptr;
  std::shared_ptr<LifeToken> m_Life;
};

}  // namespace engine
