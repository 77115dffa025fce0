// Touch events and the handler interfaces a component implements to receive them. An
// event goes to the nearest object up the hierarchy (from the touched graphic) that has
// an enabled component with the interface.
#pragma once

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/ui_system.h"

namespace engine {

class GameObject;

struct PointerEventData {
  int pointerId = 0;
  Vec2 position;       // screen pixels, origin bottom-left
  Vec2 delta;          // since the last event
  Vec2 pressPosition;  // where the press began
  Vec2 scrollDelta;
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;
  Ref<GameObject> pointerEnter;    // the topmost object under the pointer
  Ref<GameObject> pointerPress;    // the object that took the press (its down handler)
  Ref<GameObject> rawPointerPress; // the object that was touched
  Ref<GameObject> pointerDrag;     // the object that takes drags
  bool eligibleForClick = false;
  bool dragging = false;
  bool useDragThreshold = true;
  int clickCount = 0;
  float clickTime = 0;
  bool used = false;
  void Use() { used = true; }
};

class PointerEnterHandler { public: virtual ~PointerEnterHandler() = default; virtual void OnPointerEnter(PointerEventData&) = 0; };
class PointerExitHandler { public: virtual ~PointerExitHandler() = default; virtual void OnPointerExit(PointerEventData&) = 0; };
class PointerDownHandler { public: virtual ~PointerDownHandler() = default; virtual void OnPointerDown(PointerEventData&) = 0; };
class PointerUpHandler { public: virtual ~PointerUpHandler() = default; virtual void OnPointerUp(PointerEventData&) = 0; };
class PointerClickHandler { public: virtual ~PointerClickHandler() = default; virtual void OnPointerClick(PointerEventData&) = 0; };
class InitializePotentialDragHandler { public: virtual ~InitializePotentialDragHandler() = default; virtual void OnInitializePotentialDrag(PointerEventData&) = 0; };
class BeginDragHandler { public: virtual ~BeginDragHandler() = default; virtual void OnBeginDrag(PointerEventData&) = 0; };
class DragHandler { public: virtual ~DragHandler() = default; virtual void OnDrag(PointerEventData&) = 0; };
class EndDragHandler { public: virtual ~EndDragHandler() = default; virtual void OnEndDrag(PointerEventData&) = 0; };
class ScrollHandler { public: virtual ~ScrollHandler() = default; virtual void OnScroll(PointerEventData&) = 0; };

}  // namespace engine
