// The phone's back key (Esc on the desktop). One press goes to the topmost thing on screen
// first: an overlay that asked for it (an ad, the scene fade), then the screens that are
// shown, topmost first, each asked through ViewController::OnBack until one takes it.
//
//   // a screen that needs more than the default (close when over another screen):
//   bool MyViewController::OnBack() { OnClickCloseBtn(); return true; }
//
//   // something that is not a screen and covers everything while it lasts:
//   int id = back_key::AddOverlay([this] { return isShowing(); });   // true: taken
//   back_key::RemoveOverlay(id);
#pragma once

#include <functional>
#include <vector>

namespace chatgame {

class ViewController;

namespace back_key {

// Asked before any screen, the newest first; returns true when it took the press (a
// cover that swallows it counts). Returns an id for RemoveOverlay.
int AddOverlay(std::function<bool()> onBack);
void RemoveOverlay(int id);

// One press of the back key, now. Returns whether anything took it.
bool Press();

// The screens shown now, topmost first (draw order: canvas passes by sorting order, then
// later in the hierarchy is on top).
std::vector<ViewController*> ShownScreens();
// Whether some other shown screen lies under `view` (a screen over another one closes on
// back; the scene's base screen has nowhere to go back to).
bool HasScreenBelow(const ViewController* view);

// Once per process: every frame, a press of Esc (or the phone's back key) calls Press.
void Install();

}  // namespace back_key
}  // namespace chatgame
