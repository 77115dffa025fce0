// The display: its size in pixels and its safe area (y measured from the bottom edge).
#pragma once

#include "engine/core/math.h"

namespace engine {

class Screen {
 public:
  static int width() { return s_Width; }
  static int height() { return s_Height; }
  static Rect safeArea() { return s_SafeArea.width > 0 ? s_SafeArea : Rect(0, 0, float(s_Width), float(s_Height)); }
  static float dpi() { return s_Dpi; }

  // Set by the window (or the headless surface) and by tests.
  static void SetSize(int width, int height) { s_Width = width; s_Height = height; }
  static void SetSafeArea(Rect area) { s_SafeArea = area; }
  static void SetDpi(float dpi) { s_Dpi = dpi; }

 private:
  static inline int s_Width = 1080;
  static inline int s_Height = 1920;
  static inline Rect s_SafeArea{};
  static inline float s_Dpi = 160;
};

}  // namespace engine
