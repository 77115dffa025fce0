// Dirty layout roots and the two-axis layout pass.
#include "engine/ui/layout_rebuilder.h"

#include "engine/core/game_object.h"
#include "engine/ui/layout_interfaces.h"
#include "engine/ui/rect_transform.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace engine {
namespace {

// Roots waiting for RebuildDirty. An entry may resolve to null by the time the list is drained, so
// each one is checked before use.
std::vector<Ref<RectTransform>> g_Dirty;
// A counter rather than a flag, so a forced rebuild started inside another keeps it above zero
// until the outermost one ends. While it is above zero, new marks are dropped.
int g_Rebuilding = 0;
long long g_RebuildCount = 0;

template <class T>
void ActiveComponents(GameObject* go, std::vector<std::pair<Component*, T*>>& out) {
  out.clear();
  for (auto& c : go->components())
    if (auto* t = dynamic_cast<T*>(c.get()))
      if (c->isActiveAndEnabled()) out.emplace_back(c.get(), t);
}

bool HasActiveGroup(GameObject* go) {
  for (auto& c : go->components())
    if (auto* lc = dynamic_cast<LayoutController*>(c.get()))
      if (lc->isLayoutGroup() && c->isActiveAndEnabled()) return true;
  return false;
}

// Accepts self controllers as well as groups, unlike HasActiveGroup, which looks for a reason to
// move the root up to the parent.
bool HasActiveController(GameObject* go) {
  for (auto& c : go->components())
    if (dynamic_cast<LayoutController*>(c.get()) && c->isActiveAndEnabled()) return true;
  return false;
}

int Depth(const Transform* t) {
  int d = 0;
  for (; t; t = t->parent()) ++d;
  return d;
}

// Children first: a parent's sizes come from its children's.
void Calculate(RectTransform* rect, bool horizontal) {
  if (!rect) return;
  GameObject* go = rect->gameObject();
  if (!go->activeInHierarchy()) return;
  std::vector<std::pair<Component*, LayoutSource*>> sources;
  ActiveComponents(go, sources);
  // The walk stops at an object with neither a source nor a group, so a group nested below such an
  // object is not reached from here. It has to be marked as its own root.
  if (sources.empty() && !HasActiveGroup(go)) return;
  for (auto& child : go->children()) Calculate(dynamic_cast<RectTransform*>(child->transform()), horizontal);
  ActiveComponents(go, sources);  // a child step may have changed the list
  for (auto& [c, s] : sources) horizontal ? s->CalculateLayoutInputHorizontal() : s->CalculateLayoutInputVertical();
}

// Parents first: children are placed inside the parent's final size.
void Control(RectTransform* rect, bool horizontal) {
  if (!rect) return;
  GameObject* go = rect->gameObject();
  if (!go->activeInHierarchy()) return;
  std::vector<std::pair<Component*, LayoutController*>> controllers;
  ActiveComponents(go, controllers);
  if (controllers.empty()) return;
  // Self controllers go first because they may resize this rect, and a group must divide the final
  // size among its children.
  for (auto& [c, lc] : controllers)
    if (lc->controlsSelf()) horizontal ? lc->SetLayoutHorizontal() : lc->SetLayoutVertical();
  for (auto& [c, lc] : controllers)
    if (!lc->controlsSelf()) horizontal ? lc->SetLayoutHorizontal() : lc->SetLayoutVertical();
  for (auto& child : go->children()) Control(dynamic_cast<RectTransform*>(child->transform()), horizontal);
}

// Merges one value over all active sources. Negative values are skipped, and equal priorities take
// the larger value: 120 at priority 0, then 80 and 90 at priority 1, gives 90.
template <class Get>
float Property(RectTransform* rect, Get get, float fallback) {
  if (!rect) return fallback;
  float value = fallback;
  int best = -1 << 30;
  for (auto& c : rect->gameObject()->components()) {
    auto* s = dynamic_cast<LayoutSource*>(c.get());
    if (!s || !c->isActiveAndEnabled()) continue;
    float v = get(*s);
    if (v < 0) continue;
    int p = s->layoutPriority();
    if (p > best) {
      best = p;
      value = v;
    } else if (p == best && v > value) {
      value = v;
    }
  }
  return value;
}

}  // namespace

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rect) {
  if (!rect || g_Rebuilding || !rect->gameObject() || !rect->gameObject()->activeInHierarchy()) return;
  RectTransform* root = rect;
  // Climbs only while each direct parent has an active group. The first parent without one ends
  // the chain, even if a group sits higher up.
  for (RectTransform* p = rect->parentRect(); p && HasActiveGroup(p->gameObject()); p = p->parentRect()) root = p;
  // With no group above and no controller on the rect itself, a pass would set no sizes, so
  // nothing is queued.
  if (root == rect && !HasActiveController(rect->gameObject())) return;
  for (auto& d : g_Dirty)
    if (d.get() == root) return;
  g_Dirty.emplace_back(root);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* rect) {
  if (!rect) return;
  ++g_Rebuilding;
  ++g_RebuildCount;
  Calculate(rect, true);
  Control(rect, true);
  Calculate(rect, false);
  Control(rect, false);
  --g_Rebuilding;
}

void LayoutRebuilder::RebuildDirty() {
  if (g_Rebuilding) return;
  for (int guard = 0; guard < 4 && !g_Dirty.empty(); ++guard) {
    // Drains into a local list, so the loop never walks the vector that marking appends to. A
    // moved-from vector has no guaranteed content, hence the explicit clear.
    auto dirty = std::move(g_Dirty);
    g_Dirty.clear();
    std::vector<std::pair<int, RectTransform*>> roots;
    // Inactive roots are dropped, not kept for later; RectTransform::OnEnable marks them again
    // when they return.
    for (auto& d : dirty)
      if (RectTransform* r = d.get())
        if (!r->gameObject()->isDestroyRequested() && r->gameObject()->activeInHierarchy()) roots.emplace_back(Depth(r), r);
    // Shallow roots run first, since an outer layout can resize a rect that is itself a deeper
    // root. The stable sort keeps marking order at equal depth.
    std::stable_sort(roots.begin(), roots.end(), [](auto& a, auto& b) { return a.first < b.first; });
    for (auto& [depth, r] : roots) ForceRebuildLayoutImmediate(r);
  }
}

bool LayoutRebuilder::hasDirty() { return !g_Dirty.empty(); }
bool LayoutRebuilder::isRebuilding() { return g_Rebuilding > 0; }
long long LayoutRebuilder::rebuildCount() { return g_RebuildCount; }

namespace layout {

float GetMinSize(RectTransform* rect, Axis axis) {
  return axis == Axis::Horizontal ? Property(rect, [](const LayoutSource& s) { return s.minWidth(); }, 0)
                                  : Property(rect, [](const LayoutSource& s) { return s.minHeight(); }, 0);
}

// Each source's preferred size is raised to its own minimum before sources are compared, so one
// with minimum 50 and no preferred size (-1) reports 50.
float GetPreferredSize(RectTransform* rect, Axis axis) {
  return axis == Axis::Horizontal
             ? Property(rect, [](const LayoutSource& s) { return std::max(s.minWidth(), s.preferredWidth()); }, 0)
             : Property(rect, [](const LayoutSource& s) { return std::max(s.minHeight(), s.preferredHeight()); }, 0);
}

float GetFlexibleSize(RectTransform* rect, Axis axis) {
  return axis == Axis::Horizontal ? Property(rect, [](const LayoutSource& s) { return s.flexibleWidth(); }, 0)
                                  : Property(rect, [](const LayoutSource& s) { return s.flexibleHeight(); }, 0);
}

}  // namespace layout
}  // namespace engine
