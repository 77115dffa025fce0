// The ad simulator's full-screen "video": a dark overlay on its own canvas above every
// screen (the scene fade included), with a progress bar, a countdown and a close button.
// It plays on the frame clock (unscaled), survives scene loads, and tells its owner once
// how it ended.
#pragma once

#include "engine/core/object.h"
#include "sdk/simulated_ad_screen.h"

#include <functional>
#include <string>

namespace engine {
class Image;
class Text;
class Button;
}  // namespace engine

namespace chatgame {

class SimulatedAdView : public SimulatedAdScreen {
 public:
  static constexpr int kSortingOrder = 1500;  // above the scene fade (1000)

  // Builds and shows the screen; `onClosed` runs once, on the main thread.
  static SimulatedAdView* Open(Kind kind, float seconds, std::function<void(Outcome)> onClosed);
  // At boot: the simulator opens this screen.
  static void Register();

  float remaining() const;
  // Closes now: a reward video before its end ends ClosedEarly.
  void OnClickCloseBtn();

  // Fields set by the layout.
  engine::Ref<engine::Image> progressFill;
  engine::Ref<engine::Text> countdownText;
  engine::Ref<engine::Text> captionText;
  engine::Ref<engine::Image> playIcon;

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  // The back key while the ad covers everything: an interstitial closes, a reward video
  // plays on (its close button is the way out early), and nothing under it hears the key.
  bool OnBackKey();
  int m_BackOverlay = 0;

  friend void BuildSimulatedAdViewLayout(SimulatedAdView& view);
  void Refresh();
  void Close(Outcome outcome);

  float m_Duration = 3;
  float m_Elapsed = 0;
  bool m_Closed = false;
};

// The look of the screen (simulated_ad_view_layout.cpp): builds the objects under the
// view's object and wires its fields and the close button.
void BuildSimulatedAdViewLayout(SimulatedAdView& view);

}  // namespace chatgame
