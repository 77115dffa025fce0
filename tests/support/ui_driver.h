// Drives UI headless through the real event system and input: taps and drags are touches
// injected at an object's screen centre, then frames are stepped, so an overlay that
// blocks really blocks. Also reads texts and visibility, and saves screenshots.
//
//   testing_support::UiDriver ui;                 // opens a headless display if none is open
//   ui.Tap("Canvas/Dialog/OkButton");
//   EXPECT_EQ(ui.TextOf("Canvas/Title"), "聊天");
//   ui.Screenshot("chat_screen");                 // <build>/artifacts/chat_screen.png
#pragma once

#include "engine/core/math.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {
class GameObject;
}

namespace testing_support {

class UiDriver {
 public:
  UiDriver();
  ~UiDriver();

  // A touch down and up at the object's centre, one frame each (plus a frame after).
  // False when the object is missing or not visible.
  bool Tap(std::string_view nameOrPath);
  void TapAt(engine::Vec2 screenPoint);
  // Presses at the object's centre, moves by `delta` screen pixels over `frames` frames,
  // releases. False when the object is missing.
  bool Drag(std::string_view nameOrPath, engine::Vec2 delta, int frames = 10);
  void DragAt(engine::Vec2 from, engine::Vec2 delta, int frames = 10);

  // The text of a Text on the object or below it ("" when there is none).
  std::string TextOf(std::string_view nameOrPath) const;
  // Active in the hierarchy, overlapping the screen and not fully transparent (its own
  // graphic's colour and every canvas group above).
  bool IsVisible(std::string_view nameOrPath) const;
  engine::Vec2 CenterOf(std::string_view nameOrPath) const;

  // Saves the current frame as <build>/artifacts/<name>.png; returns the path (empty on failure).
  std::filesystem::path Screenshot(std::string_view name) const;
  static std::filesystem::path ArtifactDir();

  void Step(int frames = 1) const;

 private:
  bool m_OpenedDisplay = false;
};

engine::GameObject* FindUi(std::string_view nameOrPath);

}  // namespace testing_support
