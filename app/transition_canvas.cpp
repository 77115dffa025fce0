/*
 * Play raises the blocking flag and starts Fade, which brings alpha to 1, calls onClose, brings
 * alpha back to 0, calls onComplete and then lifts the block.
 */
#include "app/transition_canvas.h"

#include "engine/core/time.h"

namespace chatgame {

void TransitionCanvas::Awake() {
  if (!AwakeSingleton()) return;
  m_Blocking = false;
}

void TransitionCanvas::Play(std::function<void()> onClose, std::function<void()> onComplete, float duration) {
  // Applies to each direction: the default 0.3 gives 0.225 s.
  float half = duration * 0.75f;
  m_Blocking = true;
  StartRoutine(Fade(std::move(onClose), std::move(onComplete), half));
}

engine::Routine TransitionCanvas::Fade(std::function<void()> onClose, std::function<void()> onComplete, float half) {
  float start = engine::Time::time();
  // The small margin absorbs rounding that would cost an extra frame.
  while (engine::Time::time() - start + 1e-5f < half) {
    m_Alpha = (engine::Time::time() - start) / half;
    co_await engine::NextFrame();
  }
  m_Alpha = 1;
  if (onClose) onClose();
  start = engine::Time::time();
  co_await engine::NextFrame();
  while (engine::Time::time() - start + 1e-5f < half) {
    m_Alpha = 1 - (engine::Time::time() - start) / half;
    co_await engine::NextFrame();
  }
  m_Alpha = 0;
  if (onComplete) onComplete();
  m_Blocking = false;
}

}  // namespace chatgame
