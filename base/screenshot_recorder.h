// Behind --screenshots DIR: a PNG of the screen whenever a new screen opens (after every
// scene load and every screen the view stack shows), taken a few frames later once it has
// laid out and its pop-in has settled, and numbered in the order saved:
// "001_Loading.png", "002_MainViewController.png", ... Deterministic on the fixed clock.
// Screen code and the demo bot add moments of their own with Capture("first reply buttons").
// Everything is a no-op unless Start was called.
#pragma once

#include <filesystem>
#include <string>

namespace chatgame {

class ScreenshotRecorder {
 public:
  // Frames between a screen opening and its picture: 0.75 s on the fixed clock, past the
  // 0.225 s uncovering of a scene fade and the usual 0.3-0.5 s pop-ins.
  static constexpr int kSettleFrames = 45;

  // Starts recording into `folder` (created if needed); the scene already loaded is the
  // first picture. Stops by itself when the engine shuts down.
  static void Start(const std::filesystem::path& folder);
  static void Stop();
  static bool active();

  // A picture of this moment, `settleFrames` frames from now, named after `label`
  // (characters that do not belong in a file name become "_"). Pictures asked for in a
  // scene that is gone by then are dropped.
  static void Capture(const std::string& label, int settleFrames = kSettleFrames);

  // Pictures saved since Start.
  static int savedCount();
};

}  // namespace chatgame
