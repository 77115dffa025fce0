/*
 * Creates UI objects with a RectTransform as their transform, adds the components a canvas needs
 * on top of that, and runs layout at once for callers that need sizes in the same frame.
 */
#include "engine/ui/ui.h"

#include "engine/core/game_object.h"

namespace engine::ui {

RectTransform* CreateUIObject(std::string name, Transform* parent) {
  auto* go = GameObject::CreateWithTransform(std::move(name), std::make_unique<RectTransform>(), parent);
  return static_cast<RectTransform*>(go->transform());
}

RectTransform* CreateCanvas(std::string name, int sortingOrder, Transform* parent) {
  RectTransform* rt = CreateUIObject(std::move(name), parent);
  auto* canvas = rt->gameObject()->AddComponent<Canvas>();
  canvas->SetSortingOrder(sortingOrder);
  // A nested canvas has to override sorting to be drawn as its own pass; otherwise it is drawn
  // within its parent's.
  if (parent) canvas->SetOverrideSorting(true);
  rt->gameObject()->AddComponent<GraphicRaycaster>();
  canvas->FitToScreen(Canvas::Fit::Always);
  return rt;
}

EventSystem* CreateEventSystem() { return GameObject::Create("EventSystem")->AddComponent<EventSystem>(); }

void UpdateLayout(GameObject* object) {
  if (!object) return;
  auto groups = object->GetComponentsInChildren<HorizontalOrVerticalLayoutGroup>(false);
  for (auto* g : groups) {
    if (!g->isActiveAndEnabled()) continue;
    g->CalculateLayoutInputHorizontal();
    g->CalculateLayoutInputVertical();
    g->SetLayoutHorizontal();
    g->SetLayoutVertical();
    LayoutRebuilder::ForceRebuildLayoutImmediate(g->rectTransform());
  }
  Canvas::ForceUpdateCanvases();
}

Vec2 ScreenCenter(const RectTransform* rect) {
  if (!rect) return {};
  // The centre need not be the local origin, so it goes through the full matrix.
  return rect->localToWorldMatrix().Apply(rect->rect().center());
}

}  // namespace engine::ui
