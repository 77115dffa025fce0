// Base of buttons and toggles: interactable (also gated by canvas groups above), and a
// colour tint of its target graphic for normal / highlighted / pressed / disabled.
// Pointer handlers are virtual so game buttons can add to them.
#pragma once

#include "engine/core/object.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/ui_behaviour.h"

namespace engine {

class Graphic;

struct ColorBlock {
  Color normalColor{1, 1, 1, 1};
  Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  float fadeDuration = 0.1f;  // unscaled seconds
};

enum class Transition { None, ColorTint };

class Selectable : public UIBehaviour,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler {
 public:
  enum class State { Normal, Highlighted, Pressed, Disabled };

  bool interactable() const { return m_Interactable; }
  void SetInteractable(bool on);
  // Own flag, enabled and active, and no canvas group above forbids it.
  bool IsInteractable() const;

  // The graphic tinted by transitions (default: the graphic on the same object).
  Graphic* targetGraphic() const { return m_Target.get(); }
  void SetTargetGraphic(Graphic* g);

  ColorBlock colors;
  Transition transition = Transition::ColorTint;

  bool isPointerDown() const { return m_PointerDown; }
  bool isPointerInside() const { return m_PointerInside; }
  State currentState() const;

  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  void OnPointerEnter(PointerEventData& e) override;
  void OnPointerExit(PointerEventData& e) override;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 protected:
  enum class TintChange { Fade, Instant };
  void Refresh(TintChange how);

 private:
  bool m_Interactable = true;
  Ref<Graphic> m_Target;
  bool m_PointerDown = false;
  bool m_PointerInside = false;
  Color m_From, m_To{1, 1, 1, 1};
  float m_FadeTime = 0;
  bool m_Fading = false;
  State m_Shown = State::Normal;
};

}  // namespace engine
