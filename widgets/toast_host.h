// A screen that wants its toasts elsewhere than the lower third, where its own card and
// buttons are (the result cards): while it is the screen on top, toasts show at its height.
//
//   class WinViewController : public ViewController, public ToastHost {
//     float ToastAnchorY() const override { return 0.07f; }   // below the card
//   };
#pragma once

namespace chatgame {

class ToastHost {
 public:
  virtual ~ToastHost() = default;
  // Where a toast's centre goes, as a fraction of the screen's height from the bottom.
  virtual float ToastAnchorY() const = 0;
};

}  // namespace chatgame
