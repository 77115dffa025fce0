// The frame loop. One frame, in this order (everything a test observes follows from it):
//   1. time advances (the injected clock)
//   2. platform events are pumped (the window feeds touches and keys), Input takes this
//      frame's touch, input systems run (UI events)
//   3. fixed steps as due: FixedUpdate, fixed systems (physics step, then contacts),
//      routines waiting for the fixed update
//   4. Start of components switched on since the last frame, then Update
//      (objects pending destruction are skipped from here on)
//   5. routines
//   6. tween systems
//   7. LateUpdate
//   8. layout systems (dirty canvases)
//   9. draw systems
//  10. end of frame: destroyed objects go, a requested scene load runs, work handed
//      over by other threads runs (main-thread queue), end-of-frame systems
//
// Inside a phase, systems run in the order of kSystemOrder below:
//   platform events  display.input
//   input            audio sources, microphone, web requests, ui.events (devices and
//                    transfers first, so UI handlers see this frame's state)
//   fixed step       physics
//   tweens           tweens
//   layout           ui.layout
//   draw             display.draw
//   shutdown         tweens
// A system whose name is not listed (the application's own, a new module's) runs after the
// listed ones of its phase, in the order it was added. A system removed while its phase
// runs is skipped from then on and taken out after the phase, so no other system of the
// phase misses its turn; one added while its phase runs takes its place in the order and
// runs this frame if that place is still ahead.
#pragma once

#include "engine/core/time.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// Shutdown is not a frame phase: its systems run once in Engine::Shutdown, so modules
// that keep per-run state (the tween list) drop it before the next run boots.
enum class FramePhase { PlatformEvents, Input, FixedStep, Tweens, Layout, Draw, EndOfFrame, Shutdown };

// The order of the engine's own systems inside each phase (see the frame order above).
inline constexpr std::pair<FramePhase, std::string_view> kSystemOrder[] = {
    {FramePhase::PlatformEvents, "display.input"},
    {FramePhase::Input, "audio sources"},
    {FramePhase::Input, "microphone"},
    {FramePhase::Input, "web requests"},
    {FramePhase::Input, "ui.events"},
    {FramePhase::FixedStep, "physics"},
    {FramePhase::Tweens, "tweens"},
    {FramePhase::Layout, "ui.layout"},
    {FramePhase::Draw, "display.draw"},
    {FramePhase::Shutdown, "tweens"},
};

struct EngineConfig {
  // Headless runs and tests use a fixed clock of `fixedFrameSeconds` per frame and run
  // as fast as the machine allows; a window uses real time paced to the target rate.
  bool fixedClock = false;
  double fixedFrameSeconds = 1.0 / 60.0;
};

class Engine {
 public:
  static Engine& Instance();

  // Starts a run: resets time, input and the scene state. `firstScene` is loaded at once;
  // `beforeFirstScene` runs with that scene active before its objects are built.
  void Boot(const EngineConfig& config, int firstScene, const std::function<void()>& beforeFirstScene = {});
  // Ends the run: every scene object is destroyed, routines and systems stay registered
  // only if they belong to the engine's own modules.
  void Shutdown();
  bool booted() const { return m_Booted; }

  void Step();
  // Steps until a quit is requested or `maxFrames` frames ran (0 = no limit). On the real
  // clock frames keep to the target rate while something moves, and the loop waits for
  // input or the next due timer otherwise (frame_pacing.h), at most this long:
  static constexpr double kMaxIdleWaitSeconds = 0.1;
  void Run(long long maxFrames = 0);

  void RequestQuit(int exitCode = 0);
  bool quitRequested() const { return m_QuitRequested; }
  int exitCode() const { return m_ExitCode; }

  // Modules hook into the frame here, in the order kSystemOrder gives. Returns an id for
  // RemoveSystem.
  int AddSystem(FramePhase phase, std::string name, std::function<void()> step);
  // Safe from inside any system, the removed one included.
  void RemoveSystem(int id);
  // The names of a phase's systems in the order they run (tests, diagnostics).
  std::vector<std::string> SystemNames(FramePhase phase) const;

  Clock& clock() { return *m_Clock; }
  void SetClock(std::unique_ptr<Clock> clock) { m_Clock = std::move(clock); }
  const EngineConfig& config() const { return m_Config; }

 private:
  void RunPhase(FramePhase phase);

  struct System {
    int id;
    FramePhase phase;
    int rank;  // place in kSystemOrder; unlisted names after every listed one
    std::string name;
    std::function<void()> step;
    bool removed = false;
  };
  // Sorted by (phase, rank), then by the order added.
  std::vector<System> m_Systems;
  // While a phase runs: the index of the system running, so additions and removals during
  // it keep the walk on course.
  bool m_RunningPhase = false;
  size_t m_Cursor = 0;
  int m_NextSystemId = 1;
  std::unique_ptr<Clock> m_Clock = std::make_unique<SteadyClock>();
  EngineConfig m_Config;
  double m_FixedAccumulator = 0;
  bool m_Booted = false;
  bool m_QuitRequested = false;
  int m_ExitCode = 0;
};

}  // namespace engine
