/*
 * Turns queued pointer and key events into one steady picture of input per frame. The feed
 * functions only append to queues; BeginFrame drains them into the shared state, and the getters
 * read that state, so their answers hold until the next BeginFrame or Reset. Pointer draining
 * stops at a press change, while key events are all taken at once.
 */
#include "engine/core/input.h"

#include <deque>
#include <set>

namespace engine {
namespace {

struct PointerEvent {
  enum class Kind { Down, Move, Up } kind;
  Vec2 position;
};

struct State {
  std::deque<PointerEvent> pointerQueue;
  std::deque<std::pair<Key, bool>> keyQueue;
  bool held = false;
  bool hadTouch = false;
  Touch touch;
  Vec2 mouse;
  std::set<Key> keysHeld, keysDown, keysUp;
};

State s;

}  // namespace

// hadTouch outlasts held by one frame, so a touch that just ended is still reported.
int Input::touchCount() { return s.hadTouch ? 1 : 0; }
// The index is ignored, as only one touch is tracked.
Touch Input::GetTouch(int) { return s.touch; }
bool Input::GetMouseButton(int button) { return button == 0 && s.held; }
bool Input::GetMouseButtonDown(int button) { return button == 0 && s.hadTouch && s.touch.phase == TouchPhase::Began; }
bool Input::GetMouseButtonUp(int button) { return button == 0 && s.hadTouch && s.touch.phase == TouchPhase::Ended; }
Vec2 Input::mousePosition() { return s.mouse; }
bool Input::GetKey(Key key) { return s.keysHeld.count(key) > 0; }
bool Input::GetKeyDown(Key key) { return s.keysDown.count(key) > 0; }
bool Input::GetKeyUp(Key key) { return s.keysUp.count(key) > 0; }

void Input::PointerDown(Vec2 p) { s.pointerQueue.push_back({PointerEvent::Kind::Down, p}); }
void Input::PointerMove(Vec2 p) { s.pointerQueue.push_back({PointerEvent::Kind::Move, p}); }
void Input::PointerUp(Vec2 p) { s.pointerQueue.push_back({PointerEvent::Kind::Up, p}); }
void Input::KeyDown(Key key) { s.keyQueue.emplace_back(key, true); }
void Input::KeyUp(Key key) { s.keyQueue.emplace_back(key, false); }

void Input::BeginFrame() {
  // Last frame's ended touch is gone now.
  if (s.hadTouch && (s.touch.phase == TouchPhase::Ended || s.touch.phase == TouchPhase::Canceled)) s.hadTouch = false;
  Vec2 previous = s.touch.position;
  bool changedPress = false;
  // Down, Up, Down queued together take three frames: Began, Ended, Began. Events left over stay
  // queued.
  while (!s.pointerQueue.empty() && !changedPress) {
    PointerEvent e = s.pointerQueue.front();
    switch (e.kind) {
      case PointerEvent::Kind::Move:
        s.mouse = e.position;
        // Without a press, a move shifts only the mouse position.
        if (s.held) s.touch.position = e.position;
        s.pointerQueue.pop_front();
        break;
      case PointerEvent::Kind::Down:
        if (s.held) {  // a second down without an up: ignore it
          s.pointerQueue.pop_front();
          break;
        }
        s.held = true;
        s.hadTouch = true;
        s.mouse = e.position;
        s.touch = Touch{0, e.position, {0, 0}, TouchPhase::Began};
        // Gives the new touch a zero delta instead of a jump from where the last one ended.
        previous = e.position;
        s.pointerQueue.pop_front();
        changedPress = true;
        break;
      case PointerEvent::Kind::Up:
        if (!s.held) {
          s.pointerQueue.pop_front();
          break;
        }
        s.held = false;
        s.mouse = e.position;
        s.touch.position = e.position;
        s.touch.phase = TouchPhase::Ended;
        s.pointerQueue.pop_front();
        changedPress = true;
        break;
    }
  }
  // Skipped after a press change, so Began and Ended survive. Moves within a frame add up: from
  // (10, 10) via (12, 10) to (15, 10) is one Moved with delta (5, 0).
  if (s.held && !changedPress) {
    s.touch.phase = (s.touch.position == previous) ? TouchPhase::Stationary : TouchPhase::Moved;
  }
  if (s.hadTouch) s.touch.deltaPosition = s.touch.position - previous;

  s.keysDown.clear();
  s.keysUp.clear();
  while (!s.keyQueue.empty()) {
    auto [key, down] = s.keyQueue.front();
    s.keyQueue.pop_front();
    if (down) {
      // Only a key not yet held counts as newly down, so repeats are dropped. A press and release
      // in one frame set both keysDown and keysUp, with the key no longer held.
      if (s.keysHeld.insert(key).second) s.keysDown.insert(key);
    } else if (s.keysHeld.erase(key)) {
      s.keysUp.insert(key);
    }
  }
}

// Also discards events still queued.
void Input::Reset() { s = State{}; }

}  // namespace engine
