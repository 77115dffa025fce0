// The root of a UI: a canvas with a reference resolution of 1080 × 1920, scaled to the
// screen (scale = screen height / 1920, so the 9:16 game area is exactly 1080 wide).
// World space under a canvas is screen pixels, origin bottom-left. Canvases draw and
// receive touches in ascending sortingOrder; a nested canvas with overrideSorting draws
// on its own order (a full-screen fade on 1000 covers everything).
//
//   RectTransform* root = ui::CreateCanvas("UICanvas", /*sortingOrder=*/0);
//   Vec2 size = root->GetComponent<Canvas>()->size();   // canvas units, e.g. 1080 × 1920
#pragma once

#include "engine/core/math.h"
#include "engine/ui/ui_behaviour.h"

#include <vector>

namespace engine {

class Canvas : public UIBehaviour {
 public:
  int sortingOrder() const { return m_SortingOrder; }
  void SetSortingOrder(int order) { m_SortingOrder = order; }
  // For nested canvases: draw on their own sortingOrder instead of inline with the parent.
  bool overrideSorting() const { return m_OverrideSorting; }
  void SetOverrideSorting(bool value) { m_OverrideSorting = value; }
  Vec2 referenceResolution() const { return m_ReferenceResolution; }
  void SetReferenceResolution(Vec2 r);

  // Screen pixels per canvas unit (of the root canvas).
  float scaleFactor() const;
  // The canvas size in canvas units (the screen divided by the scale).
  Vec2 size() const;
  bool isRootCanvas() const;
  Canvas* rootCanvas() const;
  // A canvas drawn as its own pass: a root, or nested with overrideSorting.
  bool drawsOnItsOwn() const { return isRootCanvas() || m_OverrideSorting; }

  // Applies pending layout now (and refits root canvases to the screen).
  static void ForceUpdateCanvases();
  // Enabled canvases in the order they were enabled.
  static const std::vector<Canvas*>& enabledCanvases();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnTransformParentChanged() override;

  enum class Fit {
    IfScreenChanged,  // only when the screen size or scale changed since the last fit
    Always,
  };
  // Root canvases: fit the rect to the screen.
  void FitToScreen(Fit when = Fit::IfScreenChanged);

 private:
  int m_SortingOrder = 0;
  bool m_OverrideSorting = false;
  Vec2 m_ReferenceResolution{1080, 1920};
  Vec2 m_FittedScreen{-1, -1};
  float m_FittedScale = 0;
};

}  // namespace engine
