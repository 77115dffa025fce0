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

namespace {

int RankOf(FramePhase phase, std::string_view name) {
  int rank = 0;
  for (const auto& [listedPhase, listedName] : kSystemOrder) {
    if (listedPhase == phase && listedName == name) return rank;
    ++rank;
  }
  return rank;  // after every listed system
}

}  // namespace

void Engine::RunPhase(FramePhase phase) {
  // Phases do not nest in a frame; should a step run one anyway (a shutdown from inside a
  // system), the outer walk resumes where it was and removals wait for it.
  bool outer = !m_RunningPhase;
  size_t resumeAt = m_Cursor;
  m_RunningPhase = true;
  for (m_Cursor = 0; m_Cursor < m_Systems.size(); ++m_Cursor) {
    const System& system = m_Systems[m_Cursor];
    if (system.phase != phase || system.removed) continue;
    auto step = system.step;  // a copy: the system may remove itself or add others
    step();
  }
  m_Cursor = resumeAt;
  if (!outer) return;
  m_RunningPhase = false;
  std::erase_if(m_Systems, [](const System& s) { return s.removed; });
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
  int rank = RankOf(phase, name);
  auto at = std::find_if(m_Systems.begin(), m_Systems.end(), [phase, rank](const System& s) {
    return s.phase > phase || (s.phase == phase && s.rank > rank);
  });
  size_t index = size_t(at - m_Systems.begin());
  m_Systems.insert(at, System{id, phase, rank, std::move(name), std::move(step)});
  // Inserted at or before the one running: the walk moves on from where it was.
  if (m_RunningPhase && index <= m_Cursor) ++m_Cursor;
  return id;
}

void Engine::RemoveSystem(int id) {
  if (m_RunningPhase) {
    for (System& s : m_Systems)
      if (s.id == id) s.removed = true;
    return;
  }
  std::erase_if(m_Systems, [id](const System& s) { return s.id == id; });
}

std::vector<std::string> Engine::SystemNames(FramePhase phase) const {
  std::vector<std::string> names;
  for (const System& s : m_Systems)
    if (s.phase == phase && !s.removed) names.push_back(s.name);
  return names;
}

}  // namespace engine
