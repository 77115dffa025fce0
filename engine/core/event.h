// A list of handlers called in subscription order; unsubscribing by the returned id.
// A handler subscribed with an owner goes when the owner is destroyed, so a screen that
// listens to a longer-lived object never hears it after it is gone:
//
//   Application::pauseChanged().Subscribe(this, [this](bool paused) { OnApplicationPause(paused); });
#pragma once

#include "engine/core/object.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

using Action = std::function<void()>;

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  int Subscribe(Handler handler) { return Add(std::move(handler), nullptr); }
  // Dropped (never called again) once `owner` is destroyed.
  int Subscribe(const Object* owner, Handler handler) {
    return Add(std::move(handler), owner ? owner->lifeToken() : nullptr);
  }
  void Unsubscribe(int id) {
    std::erase_if(m_Handlers, [id](const Entry& h) { return h.id == id; });
  }
  void Clear() { m_Handlers.clear(); }
  // Handlers whose owner is gone do not count.
  bool empty() const { return size() == 0; }
  size_t size() const {
    size_t live = 0;
    for (const Entry& h : m_Handlers) live += h.live();
    return live;
  }

  // A copy is walked so a handler may subscribe or unsubscribe while it runs; handlers
  // whose owner is gone are dropped first.
  void Invoke(Args... args) const {
    std::erase_if(m_Handlers, [](const Entry& h) { return !h.live(); });
    auto handlers = m_Handlers;
    for (auto& h : handlers)
      if (h.handler && h.live()) h.handler(args...);
  }

 private:
  struct Entry {
    int id;
    Handler handler;
    bool owned;
    std::weak_ptr<LifeToken> owner;
    bool live() const {
      if (!owned) return true;
      auto token = owner.lock();
      return token && token->alive;
    }
  };
  int Add(Handler handler, std::shared_ptr<LifeToken> owner) {
    int id = m_NextId++;
    bool owned = owner != nullptr;
    m_Handlers.push_back(Entry{id, std::move(handler), owned, owner});
    return id;
  }

  // Mutable: Invoke prunes handlers whose owner died.
  mutable std::vector<Entry> m_Handlers;
  int m_NextId = 1;
};

}  // namespace engine
