/*
 * Keeps the list of enabled canvases and sizes each root canvas so that its rect, multiplied by
 * its scale, covers the screen. Enabling a canvas registers it with its RectTransform and the
 * list, then fits it; disabling undoes the registration and forgets the last fit. Whether a canvas
 * is a root is worked out on demand by climbing the parents, past disabled canvases, so nothing is
 * cached that a change of parent could make stale.
 */
#include "engine/ui/canvas.h"

#include "engine/core/game_object.h"
#include "engine/core/screen.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

#include <algorithm>
#include <cassert>

namespace engine {
namespace {
std::vector<Canvas*>& registry() {
  static std::vector<Canvas*> r;
  return r;
}
}  // namespace

const std::vector<Canvas*>& Canvas::enabledCanvases() { return registry(); }

void Canvas::SetReferenceResolution(Vec2 r) {
  if (r.x <= 0 || r.y <= 0) return;
  m_ReferenceResolution = r;
  FitToScreen(Fit::Always);
}

float Canvas::scaleFactor() const {
  const Canvas* root = rootCanvas();
  // Only the height counts: 2400 pixels over the default 1920 give 1.25. The floor keeps divisions
  // by the scale finite when the screen height is 0.
  return std::max(1e-4f, float(Screen::height()) / root->m_ReferenceResolution.y);
}

Vec2 Canvas::size() const {
  if (isRootCanvas()) {
    float s = scaleFactor();
    return {float(Screen::width()) / s, float(Screen::height()) / s};
  }
  return rectTransform() ? rectTransform()->rect().size() : Vec2();
}

bool Canvas::isRootCanvas() const {
  for (GameObject* go = gameObject() ? gameObject()->parentObject() : nullptr; go; go = go->parentObject())
    if (auto* c = go->GetComponent<Canvas>(); c && c->enabled()) return false;
  return true;
}

Canvas* Canvas::rootCanvas() const {
  const Canvas* root = this;
  for (GameObject* go = gameObject() ? gameObject()->parentObject() : nullptr; go; go = go->parentObject())
    if (auto* c = go->GetComponent<Canvas>(); c && c->enabled()) root = c;
  return const_cast<Canvas*>(root);
}

void Canvas::FitToScreen(Fit when) {
  if (!isRootCanvas()) return;
  RectTransform* rt = rectTransform();
  if (!rt) return;
  Vec2 screen{float(Screen::width()), float(Screen::height())};
  float s = scaleFactor();
  if (when == Fit::IfScreenChanged && screen == m_FittedScreen && s == m_FittedScale) return;
  m_FittedScreen = screen;
  m_FittedScale = s;
  // On a 1080 × 2400 screen the scale is 1.25, so the rect becomes 864 × 1920 units, which scales
  // back to the full screen around its centre at (540, 1200).
  rt->SetAnchors({0, 0}, {0, 0});
  rt->SetPivot({0.5f, 0.5f});
  rt->SetSizeDelta({screen.x / s, screen.y / s});
  rt->SetLocalScale({s, s, 1});
  rt->SetLocalRotation(0);
  rt->SetPosition({screen.x / 2, screen.y / 2, 0});
}

void Canvas::ForceUpdateCanvases() { ui::detail::RunLayoutPass(); }

void Canvas::Awake() {
  assert(rectTransform() && "a Canvas needs an object made with a RectTransform (ui::CreateCanvas)");
  ui::detail::EnsureSystems();
}

void Canvas::OnEnable() {
  if (auto* rt = rectTransform()) rt->RegisterCanvas(this);
  auto& r = registry();
  if (std::find(r.begin(), r.end(), this) == r.end()) r.push_back(this);
  FitToScreen(Fit::Always);
}

void Canvas::OnDisable() {
  // Another canvas may have registered on this rect since, and its registration must stay.
  if (auto* rt = rectTransform())
    if (rt->canvas() == this) rt->RegisterCanvas(nullptr);
  std::erase(registry(), this);
  m_FittedScreen = {-1, -1};
}

void Canvas::OnTransformParentChanged() { FitToScreen(Fit::Always); }

}  // namespace engine
