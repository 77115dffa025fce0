// Touch 0 → UI events: press, drag past the threshold, release and click; hover for mice.
#include "engine/ui/event_system.h"

#include "engine/core/input.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/render/display.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/ui_system.h"

#include <algorithm>

namespace engine {
namespace {
// Enabled systems in the order they were enabled. The last one is current, so disabling it hands
// over to the one before.
std::vector<EventSystem*>& systems() {
  static std::vector<EventSystem*> s;
  return s;
}
}  // namespace

EventSystem* EventSystem::current() {
  auto& s = systems();
  return s.empty() ? nullptr : s.back();
}

float EventSystem::dragThreshold() const {
  // With the default reference of 10, a height of 2400 gives 12.5 pixels. Below a height of 576
  // the floor of 3 takes over, so slight jitter on a small screen does not start a drag.
  return std::max(3.0f, dragThresholdReference * float(Screen::height()) / 1920.0f);
}

void EventSystem::Awake() { ui::detail::EnsureSystems(); }

void EventSystem::OnEnable() {
  auto& s = systems();
  // Erasing first keeps each system in the list once and moves a newly enabled one to the end.
  std::erase(s, this);
  s.push_back(this);
}

void EventSystem::OnDisable() {
  // Closes a press in progress, so its handlers get their up and end-drag events instead of
  // staying pressed.
  Cancel();
  std::erase(systems(), this);
}

void EventSystem::RaycastAll(Vec2 p, std::vector<RaycastResult>& out) const {
  out.clear();
  for (Canvas* c : Canvas::enabledCanvases())
    if (auto* r = c->GetComponent<GraphicRaycaster>(); r && r->isActiveAndEnabled()) r->Raycast(p, out);
  // The hits were gathered in the order the canvases were enabled, so they need sorting before the
  // front one can count as the topmost.
  ui::detail::SortHits(out);
}

RaycastResult EventSystem::TopHit(Vec2 p) const {
  std::vector<RaycastResult> hits;
  RaycastAll(p, hits);
  return hits.empty() ? RaycastResult{} : hits.front();
}

bool EventSystem::IsPointerOverGameObject() const { return m_Pointer.pointerEnter.get() != nullptr; }

void EventSystem::Process() {
  if (!isActiveAndEnabled()) return;
  if (Input::touchCount() > 0) {
    Touch t = Input::GetTouch(0);
    switch (t.phase) {
      case TouchPhase::Began: Press(t.position); break;
      case TouchPhase::Moved:
      case TouchPhase::Stationary:
        // A touch whose start was not seen here, for example because the system was disabled then,
        // is ignored until a new one begins.
        if (m_Pressed) Move(t.position);
        break;
      case TouchPhase::Ended:
        if (m_Pressed) Release(t.position);
        break;
      case TouchPhase::Canceled: Cancel(); break;
    }
  } else if (m_Pressed) {
    // The touch vanished without an Ended phase. Cancelling releases the pressed object without a
    // click.
    Cancel();
  }
  Vec2 mouse = Input::mousePosition();
  // Hover runs only between presses, since Press and Move update the entered object themselves,
  // and only after the mouse has moved, which saves a raycast on idle frames.
  if (!m_Pressed && render::Display::isOpen() && render::Display::mode() == render::DisplayMode::Window &&
      !(mouse == m_LastMouse)) {
    m_LastMouse = mouse;
    UpdateEnter(TopHit(mouse).gameObject);
  }
  Vec2 wheel = render::Display::isOpen() ? render::Display::scrollDelta() : Vec2();
  if (!(wheel == Vec2(0, 0))) {
    // Works on a copy, because Move derives its delta from the position kept in m_Pointer.
    PointerEventData d = m_Pointer;
    d.position = mouse;
    d.scrollDelta = wheel;
    ui::ExecuteHierarchy<ScrollHandler>(TopHit(mouse).gameObject, [&](ScrollHandler& h) { h.OnScroll(d); });
  }
}

void EventSystem::UpdateEnter(GameObject* target) {
  PointerEventData& d = m_Pointer;
  GameObject* old = d.pointerEnter.get();
  if (old == target) return;
  // Finds the nearest object, from the target upwards, that the old one lies under; from there up
  // nothing changes. Moving between two siblings sends an exit to one and an enter to the other,
  // but nothing to their parent.
  GameObject* common = nullptr;
  if (old)
    for (GameObject* t = target; t && !common; t = t->parentObject())
      if (old->transform()->IsChildOf(t->transform())) common = t;
  for (GameObject* go = old; go && go != common; go = go->parentObject())
    ui::Execute<PointerExitHandler>(go, [&](PointerExitHandler& h) { h.OnPointerExit(d); });
  // Set between the two loops, so exit handlers still see the old object and enter handlers the
  // new one.
  d.pointerEnter = target;
  for (GameObject* go = target; go && go != common; go = go->parentObject())
    ui::Execute<PointerEnterHandler>(go, [&](PointerEnterHandler& h) { h.OnPointerEnter(d); });
}

void EventSystem::Press(Vec2 p) {
  PointerEventData& d = m_Pointer;
  m_Pressed = true;
  d.position = d.pressPosition = p;
  d.delta = {};
  d.eligibleForClick = true;
  d.dragging = false;
  d.useDragThreshold = true;
  d.used = false;
  RaycastResult hit = TopHit(p);
  d.pointerCurrentRaycast = d.pointerPressRaycast = hit;
  GameObject* go = hit.gameObject;
  UpdateEnter(go);
  GameObject* pressed = ui::ExecuteHierarchy<PointerDownHandler>(go, [&](PointerDownHandler& h) { h.OnPointerDown(d); });
  // With no down handler above the touch, the nearest click handler counts as pressed, so a
  // component that implements only clicks still gets them on release.
  if (!pressed) pressed = ui::GetEventHandler<PointerClickHandler>(go);
  d.pointerPress = pressed;
  d.rawPointerPress = go;
  d.clickTime = Time::unscaledTime();
  d.pointerDrag = ui::GetEventHandler<DragHandler>(go);
  // Runs before any movement, so the handler can clear useDragThreshold and have the drag begin on
  // the first move.
  if (GameObject* drag = d.pointerDrag.get())
    ui::Execute<InitializePotentialDragHandler>(drag, [&](InitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(d); });
}

void EventSystem::Move(Vec2 p) {
  PointerEventData& d = m_Pointer;
  d.delta = p - d.position;
  // A finger at rest ends here, without a raycast or a drag event.
  if (d.delta == Vec2(0, 0)) return;
  d.position = p;
  d.pointerCurrentRaycast = TopHit(p);
  UpdateEnter(d.pointerCurrentRaycast.gameObject);
  GameObject* drag = d.pointerDrag.get();
  if (drag && !d.dragging && (!d.useDragThreshold || (p - d.pressPosition).Length() >= dragThreshold())) {
    ui::Execute<BeginDragHandler>(drag, [&](BeginDragHandler& h) { h.OnBeginDrag(d); });
    d.dragging = true;
    // An object that takes both the press and the drag keeps its press, so releasing over it can
    // still click after dragging.
    if (GameObject* press = d.pointerPress.get(); press != drag) {
      // The drag takes over: whatever was pressed is released without a click.
      if (press) ui::Execute<PointerUpHandler>(press, [&](PointerUpHandler& h) { h.OnPointerUp(d); });
      d.eligibleForClick = false;
      d.pointerPress = nullptr;
      d.rawPointerPress = nullptr;
    }
  }
  // Read again, because the handlers just called can change pointerDrag.
  drag = d.pointerDrag.get();
  if (drag && d.dragging) ui::Execute<DragHandler>(drag, [&](DragHandler& h) { h.OnDrag(d); });
}

void EventSystem::Release(Vec2 p) {
  PointerEventData& d = m_Pointer;
  // Delivers the last stretch of movement first. It may cross the threshold and start a drag,
  // which then drops the click on another object before the click test below.
  if (!(p == d.position)) Move(p);
  d.position = p;
  d.pointerCurrentRaycast = TopHit(p);
  GameObject* press = d.pointerPress.get();
  if (press) ui::Execute<PointerUpHandler>(press, [&](PointerUpHandler& h) { h.OnPointerUp(d); });
  // Looks up the click handler under the release point. Pressing one button and lifting over
  // another gives two different handlers, so neither is clicked.
  GameObject* clickHandler = ui::GetEventHandler<PointerClickHandler>(d.pointerCurrentRaycast.gameObject);
  // The up handler ran in between and may have cleared pointerPress.
  press = d.pointerPress.get();
  if (press && d.eligibleForClick && press == clickHandler) {
    ++d.clickCount;
    ui::Execute<PointerClickHandler>(press, [&](PointerClickHandler& h) { h.OnPointerClick(d); });
  }
  // The drag ends after up and click, so those handlers still see dragging as true.
  if (GameObject* drag = d.pointerDrag.get(); drag && d.dragging)
    ui::Execute<EndDragHandler>(drag, [&](EndDragHandler& h) { h.OnEndDrag(d); });
  d.dragging = false;
  d.eligibleForClick = false;
  d.pointerPress = nullptr;
  d.rawPointerPress = nullptr;
  d.pointerDrag = nullptr;
  m_Pressed = false;
  UpdateEnter(nullptr);  // a finger that lifts leaves everything
}

void EventSystem::Cancel() {
  // With no press there is nothing to close, so OnDisable can call this at any time. Otherwise it
  // ends the press as Release does, but without a final move or a click.
  if (!m_Pressed) return;
  PointerEventData& d = m_Pointer;
  if (GameObject* press = d.pointerPress.get())
    ui::Execute<PointerUpHandler>(press, [&](PointerUpHandler& h) { h.OnPointerUp(d); });
  if (GameObject* drag = d.pointerDrag.get(); drag && d.dragging)
    ui::Execute<EndDragHandler>(drag, [&](EndDragHandler& h) { h.OnEndDrag(d); });
  d.dragging = false;
  d.eligibleForClick = false;
  d.pointerPress = d.rawPointerPress = d.pointerDrag = nullptr;
  m_Pressed = false;
  UpdateEnter(nullptr);
}

}  // namespace engine
