// Touch and key input for one frame. A window feeds the mouse as touch 0; tests inject
// touches the same way. Positions are screen pixels with the origin at the bottom left.
#pragma once

#include "engine/core/math.h"

#include <vector>

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vec2 position;
  Vec2 deltaPosition;
  TouchPhase phase = TouchPhase::Began;
};

enum class Key { Escape, Space, Return, Left, Right, Up, Down, F12 };

class Input {
 public:
  static int touchCount();
  static Touch GetTouch(int index);
  static bool GetMouseButton(int button);      // touch 0 is held
  static bool GetMouseButtonDown(int button);  // touch 0 began this frame
  static bool GetMouseButtonUp(int button);    // touch 0 ended this frame
  static Vec2 mousePosition();
  static bool GetKey(Key key);
  static bool GetKeyDown(Key key);
  static bool GetKeyUp(Key key);

  // ---- feed (window, tests) ----
  // Events are queued; each frame takes at most one press change, so a press and its
  // release that arrive together are still seen as two frames.
  static void PointerDown(Vec2 position);
  static void PointerMove(Vec2 position);
  static void PointerUp(Vec2 position);
  static void KeyDown(Key key);
  static void KeyUp(Key key);

  // ---- engine side ----
  static void BeginFrame();
  static void Reset();
};

}  // namespace engine
