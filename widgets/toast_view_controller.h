// A line of feedback that fades in, stays a moment and fades out; a tap hides it early.
// Every scene carries one (AddCommonScreens), reached statically through ShowWithText.
#pragma once

#include "base/view_controller.h"
#include "engine/ui/event_handlers.h"

#include <string>

namespace engine {
class CanvasGroup;
class RectTransform;
class Text;
class TweenId;
}  // namespace engine

namespace chatgame {

class ToastViewController : public ViewController, public engine::PointerClickHandler {
 public:
  engine::Ref<engine::Text> text;
  engine::Ref<engine::CanvasGroup> m_CanvasGroup;
  float m_Span = 1.5f;  // seconds fully shown
  // In the lower third, unless the screen on top is a ToastHost that says otherwise.
  static constexpr float kDefaultAnchorY = 0.3f;

  // Shows the scene's toast in front of its siblings with `str` for `span` seconds.
  // A scene without a toast screen logs an error and shows nothing.
  static void ShowWithText(const std::string& str, float span = 1.5f);
  // Sets the text, fades in over 0.1 s and schedules the hide step after m_Span.
  void Init(const std::string& str, float span);
  // Fades the toast out over 0.1 s (a tween tagged with the toast), then hides it.
  static void Hide(ToastViewController* toast);
  // A tap: hides at once, unless the toast is already fading out.
  void OnClick();
  void OnPointerClick(engine::PointerEventData&) override { OnClick(); }
  // A toast goes by itself: back is for the screen under it.
  bool OnBack() override { return false; }

  // The tag of this toast's fade-out tween.
  engine::TweenId HideTweenId() const;

  // Puts the pill where `screen` (the screen on top, or null) wants its toasts.
  void PlaceFor(const ViewController* screen);

  // Builds the toast screen (hidden) under `canvas`.
  static ToastViewController* Build(engine::RectTransform* canvas);

 private:
  ViewController* ScreenOnTop() const;
  // Raised by a tap: hides scheduled before it no longer run. A second ShowWithText
  // leaves it alone, so the earlier scheduled hide still runs.
  int m_HideEpoch = 0;
};

}  // namespace chatgame
