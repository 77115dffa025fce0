// Sizes its own rect to its content: the minimum or preferred size reported by the
// layout sources on the same object (a text, a layout group). Derive and override
// AdjustFittedSize to cap the result (a bubble that grows with its text up to a width).
#pragma once

#include "engine/ui/layout_interfaces.h"
#include "engine/ui/ui_behaviour.h"

namespace engine {

class ContentSizeFitter : public UIBehaviour, public LayoutController {
 public:
  enum class FitMode { Unconstrained, MinSize, PreferredSize };

  FitMode horizontalFit() const { return m_HorizontalFit; }
  FitMode verticalFit() const { return m_VerticalFit; }
  void SetHorizontalFit(FitMode m);
  void SetVerticalFit(FitMode m);

  void SetLayoutHorizontal() override { HandleSelfFittingAlongAxis(Axis::Horizontal); }
  void SetLayoutVertical() override { HandleSelfFittingAlongAxis(Axis::Vertical); }
  bool controlsSelf() const override { return true; }

  void OnEnable() override { SetDirty(); }
  void OnDisable() override { SetDirty(); }
  void OnRectTransformDimensionsChange() override;

 protected:
  // The size about to be applied on `axis` for `mode`; the standard fitter keeps it.
  virtual float AdjustFittedSize(Axis axis, FitMode mode, float size) { return size; }
  void HandleSelfFittingAlongAxis(Axis axis);
  void SetDirty();

 private:
  FitMode m_HorizontalFit = FitMode::Unconstrained;
  FitMode m_VerticalFit = FitMode::Unconstrained;
};

}  // namespace engine
