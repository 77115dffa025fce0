// The ad simulator's full-screen stand-in video as the simulated SDK backend sees it. The
// screen itself is game UI on the UI kit's floor (widgets/simulated_ad_view.h), which sets
// the opener at boot; the bridge knows only this face of it.
#pragma once

#include "engine/core/component.h"

#include <functional>

namespace chatgame {

class SimulatedAdScreen : public engine::Behaviour {
 public:
  enum class Kind { RewardVideo, Interstitial };
  // Watched: played to its end (or, for an interstitial, closed at any time).
  // ClosedEarly: a reward video closed before its end. Gone: destroyed without closing
  // (the game shut down under it); nothing is reported for it.
  enum class Outcome { Watched, ClosedEarly, Gone };
  using Opener = std::function<SimulatedAdScreen*(Kind kind, float seconds, std::function<void(Outcome)> onClosed)>;

  // Builds and shows the screen; `onClosed` runs once, on the main thread. Null, with an
  // error line, while no opener is set.
  static SimulatedAdScreen* Open(Kind kind, float seconds, std::function<void(Outcome)> onClosed);
  static void SetOpener(Opener opener);

  Kind kind() const { return m_Kind; }
  // The owner drops its interest (it is going away first): no callback any more.
  void Detach() { m_OnClosed = nullptr; }

 protected:
  Kind m_Kind = Kind::RewardVideo;
  std::function<void(Outcome)> m_OnClosed;
};

}  // namespace chatgame
