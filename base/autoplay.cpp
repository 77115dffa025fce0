/*
 * Runs the demo bot: once a frame it moves any synthetic touch forward, then lets the registered
 * drivers decide what to do next. Drivers, chooser and the current run's context share one state
 * object. Start replaces the context and installs the end-of-frame system the first time, while
 * Stop merely clears a flag that the system checks. A driver acts through the context, whose taps
 * and drags queue pointer events and make it busy, and no driver is asked again until that has
 * passed.
 */
#include "base/autoplay.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui.h"

#include <vector>

namespace chatgame {

namespace {

struct State {
  std::vector<std::pair<std::string, Autoplay::Driver>> drivers;
  Autoplay::Context context;
  Autoplay::Chooser chooser;
  int system = 0;
  bool active = false;
};

// Built on first use, so drivers can be registered during static initialisation, whatever order
// the source files are initialised in.
State& state() {
  static State s;
  return s;
}

void step() {
  State& s = state();
  Autoplay::Context& bot = s.context;
  // Finish a tap or a drag in flight before deciding anything new.
  if (!bot.busy()) {
    for (auto& [name, driver] : s.drivers) {
      // The first driver that taps or drags ends the round, so drivers registered earlier take
      // precedence.
      if (bot.busy()) break;
      driver(bot);
    }
  }
}

}  // namespace

// A chooser overrules the seed, and an answer outside the range falls back to 0. A count of zero
// or less also returns 0, so the caller must know there is an option before using it as an index.
int Autoplay::Context::Pick(int count) {
  if (auto& chooser = state().chooser; chooser && count > 0) {
    int choice = chooser(count);
    return choice >= 0 && choice < count ? choice : 0;
  }
  if (count <= 1 || !randomPicks()) return 0;
  return std::uniform_int_distribution<int>(0, count - 1)(m_Rng);
}

// The chooser is not consulted here, and seed 0 always declines. The probability must lie within 0
// to 1, as the standard distribution requires.
bool Autoplay::Context::Chance(double probability) {
  if (!randomPicks()) return false;
  return std::bernoulli_distribution(probability)(m_Rng);
}

bool Autoplay::Context::Done(const std::string& step) const {
  for (auto& done : m_Done)
    if (done == step) return true;
  return false;
}

void Autoplay::Context::MarkDone(const std::string& step) {
  // Repeats stop here, so a step is stored and logged once per run.
  if (Done(step)) return;
  m_Done.push_back(step);
  engine::log::Info("Autoplay: {} done", step);
}

bool Autoplay::Context::busy() const {
  return m_Dragging || m_PressFramesLeft > 0 || engine::Time::timeAsDouble() < m_ThinkUntil;
}

bool Autoplay::Context::Tap(engine::RectTransform* target) {
  if (!target || busy() || !target->gameObject()->activeInHierarchy()) return false;
  engine::Vec2 at = engine::ui::ScreenCenter(target);
  engine::log::Info("Autoplay: tap {}", engine::HierarchyPath(target->gameObject()));
  engine::Input::PointerDown(at);
  engine::Input::PointerUp(at);  // the input queue turns this into two frames
  // The frame system takes one off per frame before asking the drivers, so a tap made in frame 10
  // reaches 0 in frame 12; the bot then stays busy until the think time is over too.
  m_PressFramesLeft = 2;
  m_PressAt = at;
  m_ThinkUntil = engine::Time::timeAsDouble() + kThinkSeconds;
  return true;
}

bool Autoplay::Context::TapAt(engine::Vec2 at) {
  if (busy()) return false;
  engine::log::Info("Autoplay: tap at ({:.0f}, {:.0f})", at.x, at.y);
  engine::Input::PointerDown(at);
  engine::Input::PointerUp(at);
  m_PressFramesLeft = 2;
  m_PressAt = at;
  m_ThinkUntil = engine::Time::timeAsDouble() + kThinkSeconds;
  return true;
}

bool Autoplay::Context::Tap(engine::GameObject* target) {
  // An object whose transform is not a RectTransform casts to null, which the other overload
  // refuses.
  return target ? Tap(dynamic_cast<engine::RectTransform*>(target->transform())) : false;
}

bool Autoplay::Context::Drag(engine::Vec2 from, engine::Vec2 to, int frames) {
  if (busy()) return false;
  engine::log::Info("Autoplay: drag from ({:.0f}, {:.0f}) to ({:.0f}, {:.0f})", from.x, from.y, to.x, to.y);
  engine::Input::PointerDown(from);
  // The input takes every queued move at once, so the finger moves a step a frame from here.
  frames = frames < 1 ? 1 : frames;
  m_DragPath.clear();
  // Starting at 1 leaves out the point already pressed and ends exactly on the target: from x = 0
  // to 80 in 8 frames the moves are 10, 20, up to 80.
  for (int i = 1; i <= frames; ++i) m_DragPath.push_back(engine::Vec2::Lerp(from, to, float(i) / float(frames)));
  m_DragStep = 0;
  m_Dragging = true;
  m_PressAt = from;
  return true;
}

bool Autoplay::Context::DragAlong(std::vector<engine::Vec2> path) {
  if (busy() || path.empty()) return false;
  engine::log::Info("Autoplay: drag along {} points from ({:.0f}, {:.0f}) to ({:.0f}, {:.0f})", path.size(), path.front().x,
                    path.front().y, path.back().x, path.back().y);
  engine::Input::PointerDown(path.front());
  m_PressAt = path.front();
  // A lone point is doubled so that one move remains after the pressed point is erased; FeedDrag
  // reads the path's last point and needs it non-empty.
  if (path.size() == 1) path.push_back(path.front());
  path.erase(path.begin());
  m_DragPath = std::move(path);
  m_DragStep = 0;
  m_Dragging = true;
  return true;
}

// Called once a frame while dragging. Eight points take eight calls, and the ninth releases at the
// last point.
void Autoplay::Context::FeedDrag() {
  if (m_DragStep < m_DragPath.size()) {
    engine::Input::PointerMove(m_DragPath[m_DragStep++]);
    return;
  }
  engine::Input::PointerUp(m_DragPath.back());
  m_Dragging = false;
  m_PressFramesLeft = 2;
  // The wait after a drag counts from the release, whereas a tap's counts from the press.
  m_ThinkUntil = engine::Time::timeAsDouble() + kThinkSeconds;
}

void Autoplay::Register(std::string name, Driver driver) {
  for (auto& [n, d] : state().drivers)
    if (n == name) {
      // Registering a name again swaps the driver in place, so it keeps its turn in the order.
      d = std::move(driver);
      return;
    }
  state().drivers.emplace_back(std::move(name), std::move(driver));
}

void Autoplay::Start(unsigned seed, bool adsSimulated, bool readingTour) {
  State& s = state();
  static int runs = 0;
  // A fresh context forgets the finished steps and try counts of the last run; the static counter
  // lives outside it, so run numbers keep rising.
  s.context = Context{};
  s.context.m_Run = ++runs;
  s.context.m_Seed = seed;
  s.context.m_AdsSimulated = adsSimulated;
  s.context.m_ReadingTour = readingTour;
  s.context.m_Rng.seed(seed);
  s.active = true;
  // The system stays installed after Stop, so a later Start must not add a second one, or the
  // drivers would be asked twice a frame.
  if (!s.system) {
    s.system = engine::Engine::Instance().AddSystem(engine::FramePhase::EndOfFrame, "autoplay", [] {
      State& st = state();
      if (!st.active) return;
      // Pending input moves on before the drivers are asked, so a drag begun by a driver makes its
      // first move in the next frame.
      if (st.context.m_Dragging) st.context.FeedDrag();
      else if (st.context.m_PressFramesLeft > 0) --st.context.m_PressFramesLeft;
      step();
    });
  }
  engine::log::Info("Autoplay on (seed {}{})", seed, readingTour ? ", reading tour" : "");
}

// An empty chooser hands the choices back to the seeded policy.
void Autoplay::SetChooser(Chooser chooser) { state().chooser = std::move(chooser); }
bool Autoplay::choosing() { return bool(state().chooser); }

void Autoplay::Stop() { state().active = false; }
bool Autoplay::active() { return state().active; }

}  // namespace chatgame
