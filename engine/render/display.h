// The display the game draws to: a resizable portrait window with the 9:16 game area
// letterboxed inside it, or a headless software surface for tests and scripted runs.
// It keeps engine::Screen equal to the game area in pixels (the canvas draws at the
// window's own pixel size), feeds the mouse as touch 0 (origin bottom-left) and Esc as
// Key::Escape to engine::Input, and turns a window close into Engine::RequestQuit.
//
// Each drawn frame is recorded first (draw_list.h) and compared with the last picture:
// only the rectangles where it changed are drawn again, into a picture that persists (the
// headless surface, or a render target in a window). A window presents only when
// something changed, and tells frame pacing so an unchanged screen lets the loop wait.
// Headless frames are drawn only when needed (screenshots) or every frame when asked.
//
//   engine::render::DisplayDesc desc;
//   desc.mode = engine::render::DisplayMode::Headless;     // 1080 x 1920 surface
//   engine::render::Display::Open(desc);
//   ... engine frames ...
//   engine::render::Display::SaveScreenshot("shot.png");
//   engine::render::Display::Close();
#pragma once

#include "engine/core/math.h"

#include <filesystem>
#include <string>

namespace engine::render {

enum class DisplayMode { Window, Headless };

// Whether drawn frames redraw only what changed (the default) or the whole picture
// (benchmarks measuring what a full redraw costs; the pixels are the same).
enum class Redraw { ChangedParts, Everything };
#define CHATGAME_DISPLAY_DRAWS_CHANGES 1

struct DisplayDesc {
  DisplayMode mode = DisplayMode::Headless;
  int windowWidth = 450;  // window mode: the initial window size
  int windowHeight = 800;
  int headlessWidth = 1080;  // headless mode: the surface size
  int headlessHeight = 1920;
  std::string title;  // empty: the application's window title
  // Headless: draw every frame (benchmarks) instead of only for screenshots.
  bool drawEveryFrame = false;
  Color clearColor = Color::Black();
};

class Display {
 public:
  // Opens (or reopens with a new description). False, with an error line, when SDL gives
  // no renderer; the engine then runs without drawing.
  static bool Open(const DisplayDesc& desc);
  static void Close();
  static bool isOpen();
  static DisplayMode mode();

  // Draws the current frame now and writes it as PNG. False with an error line on failure.
  static bool SaveScreenshot(const std::filesystem::path& path);
  // Headless: draw every frame from now on (or not).
  static void SetDrawEveryFrame(bool every);
  // Headless: also draw at the end of this frame.
  static void RequestDraw();
  static long long framesDrawn();
  // Draw calls of the last recorded frame: what drawing it whole takes.
  static long long lastDrawCalls();
  // What the last drawn frame really drew: renderer calls and pixels, inside the
  // rectangles that changed (0 when nothing had).
  static long long lastRedrawnCalls();
  static long long lastRedrawnPixels();
  static void SetRedraw(Redraw redraw);
  // Whether the renderer draws in software (SDL's software renderer).
  static bool isSoftware();

  // Window mode: the game area inside the window, in window pixels (top-left origin).
  static Rect gameArea();
  // Mouse wheel steps since the last frame (positive = away from the user).
  static Vec2 scrollDelta();

  // Draws a frame into the back buffer right now (tests, screenshots).
  static void DrawNow();
};

}  // namespace engine::render
