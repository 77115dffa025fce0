// Pointer events as a list of entries bound from code or a layout, for behaviours that
// need a press or a release without being a button themselves (press animations, holds).
//
//   auto* trigger = obj->AddComponent<EventTrigger>();
//   trigger->Add(EventTriggerType::PointerDown, [](engine::PointerEventData&) { ... });
#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/ui/event_handlers.h"

#include <functional>
#include <vector>

namespace chatgame {

enum class EventTriggerType { PointerEnter, PointerExit, PointerDown, PointerUp, PointerClick };

// Drags are deliberately not taken: a trigger inside a scroll list must not steal its drag.
class EventTrigger : public engine::Behaviour,
                     public engine::PointerEnterHandler,
                     public engine::PointerExitHandler,
                     public engine::PointerDownHandler,
                     public engine::PointerUpHandler,
                     public engine::PointerClickHandler {
 public:
  struct Entry {
    EventTriggerType eventID;
    engine::Event<engine::PointerEventData&> callback;
  };
  std::vector<Entry> triggers;

  // Appends a callback to the entry of that type (made when missing).
  void Add(EventTriggerType type, std::function<void(engine::PointerEventData&)> callback);

  void OnPointerEnter(engine::PointerEventData& e) override { Fire(EventTriggerType::PointerEnter, e); }
  void OnPointerExit(engine::PointerEventData& e) override { Fire(EventTriggerType::PointerExit, e); }
  void OnPointerDown(engine::PointerEventData& e) override { Fire(EventTriggerType::PointerDown, e); }
  void OnPointerUp(engine::PointerEventData& e) override { Fire(EventTriggerType::PointerUp, e); }
  void OnPointerClick(engine::PointerEventData& e) override { Fire(EventTriggerType::PointerClick, e); }

 private:
  void Fire(EventTriggerType type, engine::PointerEventData& e);
};

}  // namespace chatgame
