#include "engine/core/engine.h"

#include "engine/core/frame_pacing.h"
#include "engine/core/input.h"
#include "engine/core/lifecycle.h"
#include "engine/core/log.h"
#include "engine/core/main_thread.h"
#include "engine/core/routine.h"
#include "engine/core/scene.h"

#include <algorithm>
#include <chrono>
#include <thread>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace engine {

Engine& Engine::Instance() {
  static Engine engine;
  return engine;
}

void Engine::Boot(const EngineConfig& config, int firstScene, const std::function<void()>& beforeFirstScene) {
  if (m_Booted) Shutdown();
  m_Config = config;
  if (config.fixedClock) m_Clock = std::make_unique<FixedStepClock>(config.fixedFrameSeconds);
  else m_Clock = std::make_unique<SteadyClock>();
  Time::Reset();
  Input::Reset();
  main_thread::MarkMainThread();
  m_FixedAccumulator = 0;
  m_QuitRequested = false;
  m_ExitCode = 0;
  m_Booted = true;
  static const bool routinesPaced = (pacing::AddSource(routines::SecondsUntilDue), true);
  (void)routinesPaced;
#ifdef __GLIBC__
  // Pictures of megabytes come and go (decoded, converted, uploaded, dropped): keep every
  // block that large out of the heap, so its memory goes back to the system when freed
  // instead of leaving holes the heap cannot return.
  static const bool mapped = mallopt(M_MMAP_THRESHOLD, 256 * 1024) == 1;
  (void)mapped;
#endif
  SceneManager::LoadNow(firstScene, beforeFirstScene);
}

void Engine::Shutdown() {
  RunPhase(FramePhase::Shutdown);
  SceneManager::Shutdown();
  Lifecycle::FlushDestroyed();
  routines::Clear();
  main_thread::Drain();
  Lifecycle::Compact();
  m_Booted = false;
}

void Engine::RunPhase(FramePhase phase) {
  // Index loop: a system may add another while running.
  for (size_t i = 0; i < m_Systems.size(); ++i)
    if (m_Systems[i].phase == phase) {
      auto step = m_Systems[i].step;  // a copy: the system may remove itself
      step();
    }
}

void Engine::Step() {
  m_Clock->BeginFrame();
  Time::BeginFrame(m_Clock->Now());

  RunPhase(FramePhase::PlatformEvents);
  Input::BeginFrame();
  RunPhase(FramePhase::Input);

  m_FixedAccumulator += Time::deltaTime();
  double fixed = Time::fixedDeltaTime();
  for (int steps = 0; fixed > 0 && m_FixedAccumulator + 1e-9 >= fixed && steps < 8; ++steps) {
    m_FixedAccumulator -= fixed;
    Time::SetInFixedStep(true);
    Lifecycle::RunFixedUpdate();
    RunPhase(FramePhase::FixedStep);
    Time::SetInFixedStep(false);
    routines::ResumeFixedWaiters();
  }
  if (m_FixedAccumulator > fixed * 8) m_FixedAccumulator = 0;  // never spiral after a stall

  Lifecycle::RunStarts();
  Lifecycle::RunUpdate();
  routines::ResumeDue();
  RunPhase(FramePhase::Tweens);
  Lifecycle::RunLateUpdate();
  RunPhase(FramePhase::Layout);
  RunPhase(FramePhase::Draw);

  Lifecycle::FlushDestroyed();
  SceneManager::ProcessEndOfFrame();
  main_thread::Drain();
  RunPhase(FramePhase::EndOfFrame);
  Lifecycle::Compact();
}

void Engine::Run(long long maxFrames) {
  using clock = std::chrono::steady_clock;
  for (long long frame = 0; !m_QuitRequested && (maxFrames <= 0 || frame < maxFrames); ++frame) {
    auto begin = clock::now();
    Step();
    if (m_Config.fixedClock || m_QuitRequested) continue;  // the fixed clock never waits
    int fps = Time::targetFrameRate();
    double budget = fps > 0 ? 1.0 / fps : 0;
    double spent = std::chrono::duration<double>(clock::now() - begin).count();
    // Nothing moves and nothing is due: wait for input (or the next timer) instead of
    // drawing the same frame again. Otherwise keep to the target rate.
    double idle = pacing::SecondsUntilNeeded(kMaxIdleWaitSeconds);
    if (idle > 0) {
      pacing::Wait(std::max(idle, budget) - spent);
      spent = std::chrono::duration<double>(clock::now() - begin).count();  // input may end the wait early
    }
    if (spent < budget) std::this_thread::sleep_for(std::chrono::duration<double>(budget - spent));
  }
}

void Engine::RequestQuit(int exitCode) {
  m_QuitRequested = true;
  m_ExitCode = exitCode;
}

int Engine::AddSystem(FramePhase phase, std::string name, std::function<void()> step) {
  int id = m_NextSystemId++;
  m_Systems.push_back({id, phase, std::move(name), std::move(step)});
  return id;
}

void Engine::RemoveSystem(int id) {
  std::erase_if(m_Systems, [id](const System& s) { return s.id == id; });
}

}  // namespace engine
