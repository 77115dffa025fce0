// Application-wide events the platform reports: going to the background and back.
#pragma once

#include "engine/core/event.h"

namespace engine {

class Application {
 public:
  // Raised with true when the app goes to the background (window minimised or focus
  // lost on a phone), with false when it comes back.
  static Event<bool>& pauseChanged() {
    static Event<bool> event;
    return event;
  }
  static void ReportPause(bool paused) { pauseChanged().Invoke(paused); }
};

}  // namespace engine
