// Frame time: scaled and unscaled deltas, game time, real time, frame count, fixed step.
// The clock behind it is injectable: headless runs and tests step exactly 1/60 s a frame.
#pragma once

#include <memory>

namespace engine {

// Source of real time in seconds.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual double Now() = 0;
  // Called once at the start of every frame.
  virtual void BeginFrame() {}
};

// Real time from the steady clock.
class SteadyClock final : public Clock {
 public:
  SteadyClock();
  double Now() override;

 private:
  double m_Origin;
};

// Deterministic: every frame is exactly `step` seconds long.
class FixedStepClock final : public Clock {
 public:
  explicit FixedStepClock(double step = 1.0 / 60.0) : m_Step(step) {}
  double Now() override { return m_Now; }
  void BeginFrame() override { m_Now = double(++m_Frames) * m_Step; }
  double step() const { return m_Step; }

 private:
  double m_Step;
  double m_Now = 0;
  long long m_Frames = 0;
};

class Time {
 public:
  static float deltaTime() { return float(s.delta); }
  static float unscaledDeltaTime() { return float(s.unscaledDelta); }
  static float time() { return float(s.time); }
  static double timeAsDouble() { return s.time; }
  static float unscaledTime() { return float(s.unscaledTime); }
  static float realtimeSinceStartup() { return float(s.realtime); }
  static double realtimeAsDouble() { return s.realtime; }
  static int frameCount() { return s.frameCount; }
  static float fixedDeltaTime() { return float(s.fixedDelta); }
  static void SetFixedDeltaTime(float seconds) { s.fixedDelta = seconds; }
  static float timeScale() { return float(s.timeScale); }
  static void SetTimeScale(float scale) { s.timeScale = scale < 0 ? 0 : scale; }
  static int targetFrameRate() { return s.targetFrameRate; }
  static void SetTargetFrameRate(int fps) { s.targetFrameRate = fps; }
  static bool inFixedTimeStep() { return s.inFixedStep; }

  // Engine side.
  static void Reset();
  static void BeginFrame(double realNow);
  static void SetInFixedStep(bool inFixed);

  // A frame's delta never exceeds this (a stalled window must not teleport the game).
  static constexpr double kMaxDelta = 1.0 / 3.0;

 private:
  struct State {
    double delta = 0, unscaledDelta = 0, time = 0, unscaledTime = 0, realtime = 0;
    double lastReal = 0;  // the clock's origin: the first frame is a whole step long
    double fixedDelta = 0.02;
    double timeScale = 1;
    double savedDelta = 0;
    int frameCount = 0;
    int targetFrameRate = -1;
    bool inFixedStep = false;
  };
  static State s;
};

}  // namespace engine
