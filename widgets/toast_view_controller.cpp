/*
 * Shows a message by reusing the scene's toast object: ShowWithText activates it, places it and
 * calls Init, which restarts the fade-in and schedules Hide. Both fades drive the alpha of one
 * CanvasGroup, so Init kills running tweens before starting its own. The m_HideEpoch counter ties
 * scheduled hides to taps.
 */
#include "widgets/toast_view_controller.h"

#include "base/back_key.h"
#include "base/screenshot_recorder.h"
#include "base/utils.h"
#include "base/view_manager.h"
#include "engine/anim/tweens.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/ui.h"
#include "widgets/toast_host.h"

namespace chatgame {

namespace {
constexpr float kFadeSeconds = 0.1f;

engine::Tween fadeTo(engine::CanvasGroup* group, float to) {
  return engine::tweens::Float([group] { return group->alpha; }, [group](float a) { group->alpha = a; }, to,
                               kFadeSeconds)
      .SetEase(engine::Ease::Linear)
      .SetTarget(group);
}
}  // namespace

engine::TweenId ToastViewController::HideTweenId() const {
  return engine::TweenId("ToastHide#" + std::to_string(gameObject()->GetInstanceID()));
}

void ToastViewController::ShowWithText(const std::string& str, float span) {
  ToastViewController* toast = ViewManager::GetViewController<ToastViewController>();
  if (!toast) {
    engine::log::Error("No toast screen in this scene, toast not shown: {}", str);
    return;
  }
  toast->gameObject()->SetActive(true);
  toast->transform()->SetAsLastSibling();
  toast->PlaceFor(toast->ScreenOnTop());
  toast->m_Span = span;
  toast->Init(str, span);
  ScreenshotRecorder::Capture("ToastViewController", 12);  // once faded in
}

ViewController* ToastViewController::ScreenOnTop() const {
  // The toast is already active when this runs, so it has to be skipped in case it is in the list
  // itself.
  for (ViewController* view : back_key::ShownScreens())
    if (view != this && !dynamic_cast<const ToastViewController*>(view)) return view;
  return nullptr;
}

void ToastViewController::PlaceFor(const ViewController* screen) {
  const auto* host = dynamic_cast<const ToastHost*>(screen);
  float anchorY = host ? host->ToastAnchorY() : kDefaultAnchorY;
  auto* pill = text ? dynamic_cast<engine::RectTransform*>(text->transform()->parent()) : nullptr;
  if (!pill) return;
  // Equal anchors make a single point: on a canvas 1920 high, 0.3 puts the pill's centre 576 above
  // the bottom.
  pill->SetAnchors({0.5f, anchorY}, {0.5f, anchorY});
}

void ToastViewController::Init(const std::string& str, float span) {
  m_Span = span;
  if (text) text->SetText(str);
  if (engine::CanvasGroup* group = m_CanvasGroup.get()) {
    // A fade-out still running would hide the new text the moment it appears.
    engine::tweens::Kill(HideTweenId());
    engine::tweens::Kill(group);
    group->alpha = 0;
    fadeTo(group, 1);
  }
  engine::Ref<ToastViewController> self(this);
  int epoch = m_HideEpoch;
  // The wait includes the fade-in, so a span of 1.5 leaves about 1.4 s at full alpha.
  Utils::DelayToExecute(m_Span, [self, epoch] {
    if (self && self->m_HideEpoch == epoch) Hide(self.get());
  });
  Utils::UpdateLayout(gameObject());
}

void ToastViewController::Hide(ToastViewController* toast) {
  if (!toast || !toast->gameObject()->activeInHierarchy()) return;
  engine::Ref<engine::GameObject> object(toast->gameObject());
  engine::CanvasGroup* group = toast->m_CanvasGroup.get();
  if (!group) {
    object->SetActive(false);
    return;
  }
  // The id lets Init kill this fade and OnClick notice it.
  fadeTo(group, 0).SetId(toast->HideTweenId()).OnComplete([object] {
    if (object) object->SetActive(false);
  });
}

void ToastViewController::OnClick() {
  if (engine::tweens::IsTweening(HideTweenId())) return;
  // Raised before hiding: a hide scheduled at epoch 0 finds 1 and does nothing.
  ++m_HideEpoch;
  Hide(this);
}

}  // namespace chatgame
