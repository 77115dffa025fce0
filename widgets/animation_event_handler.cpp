/*
 * Keeps numbered actions in a mutex-guarded list, in order of subscription, and runs them when an
 * animation reports its end.
 */
#include "widgets/animation_event_handler.h"

namespace chatgame {

int AnimationEventHandler::CompleteEvent::Subscribe(engine::Action action) {
  std::lock_guard lock(m_Mutex);
  int id = m_NextId++;
  m_Actions.emplace_back(id, std::move(action));
  return id;
}

void AnimationEventHandler::CompleteEvent::Unsubscribe(int id) {
  std::lock_guard lock(m_Mutex);
  std::erase_if(m_Actions, [id](const auto& a) { return a.first == id; });
}

bool AnimationEventHandler::CompleteEvent::empty() const {
  std::lock_guard lock(m_Mutex);
  return m_Actions.empty();
}

void AnimationEventHandler::CompleteEvent::Invoke() const {
  std::vector<std::pair<int, engine::Action>> actions;
  {
    std::lock_guard lock(m_Mutex);
    // std::mutex is not recursive, so an action that subscribes or unsubscribes would deadlock if
    // the lock were still held; one removed after this copy still runs this time.
    actions = m_Actions;
  }
  for (auto& [id, action] : actions)
    if (action) action();
}

void AnimationEventHandler::HandleOnAnimationComplete() { OnAnimationComplete.Invoke(); }

}  // namespace chatgame
