// A list of handlers called in subscription order; unsubscribing by the returned id.
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace engine {

using Action = std::function<void()>;

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  int Subscribe(Handler handler) {
    int id = m_NextId++;
    m_Handlers.emplace_back(id, std::move(handler));
    return id;
  }
  void Unsubscribe(int id) {
    std::erase_if(m_Handlers, [id](const auto& h) { return h.first == id; });
  }
  void Clear() { m_Handlers.clear(); }
  bool empty() const { return m_Handlers.empty(); }
  size_t size() const { return m_Handlers.size(); }

  // A copy is walked so a handler may subscribe or unsubscribe while it runs.
  void Invoke(Args... args) const {
    auto handlers = m_Handlers;
    for (auto& [id, h] : handlers)
      if (h) h(args...);
  }

 private:
  std::vector<std::pair<int, Handler>> m_Handlers;
  int m_NextId = 1;
};

}  // namespace engine
