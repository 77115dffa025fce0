/*
 * Fades a plain cover in and out around a piece of work, using one CanvasGroup for both its alpha
 * and its input blocking. Play chains two tweens through their completion callbacks, and the back
 * key is held off by an overlay that reads the same blocking flag.
 */
#include "widgets/transition_canvas.h"

#include "base/back_key.h"
#include "engine/anim/tweens.h"
#include "engine/ui/ui.h"
#include "widgets/style.h"

namespace chatgame {

namespace {
// Above every screen of every scene, toasts and alerts included.
constexpr int kSortingOrder = 1000;
}  // namespace

engine::GameObject* TransitionCanvas::BuildTemplate(engine::Transform* parent) {
  engine::RectTransform* canvas = engine::ui::CreateCanvas("TransitionCanvas", kSortingOrder, parent);
  auto* group = canvas->gameObject()->AddComponent<engine::CanvasGroup>();
  group->alpha = 0;
  auto* cover = engine::ui::CreateUIObject("Cover", canvas);
  cover->Stretch();
  cover->gameObject()->AddComponent<engine::Image>()->SetColor(style::kBackground);
  auto* fade = canvas->gameObject()->AddComponent<TransitionCanvas>();
  fade->m_CanvasGroup = group;
  return canvas->gameObject();
}

void TransitionCanvas::Awake() {
  // A duplicate instance stops here, before it registers a back overlay of its own.
  if (!AwakeSingleton()) return;
  // The cover fills the screen even at alpha 0, so when idle it has to let touches through.
  if (m_CanvasGroup) m_CanvasGroup->blocksRaycasts = false;
  // While the fade covers a scene change, back waits like a touch does.
  engine::Ref<TransitionCanvas> self(this);
  m_BackOverlay = back_key::AddOverlay([self] { return self && self->isBlockingInput(); });
}

void TransitionCanvas::OnDestroy() { back_key::RemoveOverlay(m_BackOverlay); }

bool TransitionCanvas::isBlockingInput() const { return m_CanvasGroup && m_CanvasGroup->blocksRaycasts; }
float TransitionCanvas::alpha() const { return m_CanvasGroup ? m_CanvasGroup->alpha : 0.0f; }

void TransitionCanvas::Play(std::function<void()> onClose, std::function<void()> onComplete, float duration) {
  engine::CanvasGroup* group = m_CanvasGroup.get();
  if (!group) {  // a template without its cover: still do what the caller needs
    if (onClose) onClose();
    if (onComplete) onComplete();
    return;
  }
  // Length of each fade: the default 0.3 gives 0.225 s to cover and 0.225 s to uncover.
  float half = duration * 0.75f;
  group->blocksRaycasts = true;
  auto getAlpha = [group] { return group->alpha; };
  auto setAlpha = [group](float a) { group->alpha = a; };
  engine::tweens::Float(getAlpha, setAlpha, 1, half)
      .SetEase(engine::Ease::Linear)
      .SetTarget(group)
      .OnComplete([group, half, getAlpha, setAlpha, onClose = std::move(onClose), onComplete = std::move(onComplete)] {
        // Alpha has reached 1 here, so what onClose changes is hidden; the uncovering starts only
        // after it returns.
        if (onClose) onClose();
        engine::tweens::Float(getAlpha, setAlpha, 0, half)
            .SetEase(engine::Ease::Linear)
            .SetTarget(group)
            .OnComplete([group, onComplete] {
              // Runs while input is still blocked; touches and back are released just after it.
              if (onComplete) onComplete();
              group->blocksRaycasts = false;
            });
      });
}

}  // namespace chatgame
