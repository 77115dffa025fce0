#include "widgets/event_trigger.h"

namespace chatgame {

void EventTrigger::Add(EventTriggerType type, std::function<void(engine::PointerEventData&)> callback) {
  for (auto& entry : triggers)
    if (entry.eventID == type) {
      entry.callback.Subscribe(std::move(callback));
      return;
    }
  triggers.push_back(Entry{type, {}});
  triggers.back().callback.Subscribe(std::move(callback));
}

void EventTrigger::Fire(EventTriggerType type, engine::PointerEventData& e) {
  // Copied: a callback may add entries (which may move the list).
  for (size_t i = 0; i < triggers.size(); ++i)
    if (triggers[i].eventID == type) {
      auto callback = triggers[i].callback;
      callback.Invoke(e);
    }
}

}  // namespace chatgame
