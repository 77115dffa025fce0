// The UI's place in the frame. Drawing and hit testing walk each canvas pass the same way:
// matrices, clip rects and group alpha are carried down, graphics outside the screen or
// the clip are skipped.
#include "engine/ui/ui_system.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/draw_context.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"

#include <algorithm>

namespace engine::ui::detail {
namespace {

// Built on first use, so registering does not depend on the order in which static objects are
// initialised.
std::vector<ScrollRect*>& scrollRects() {
  static std::vector<ScrollRect*> s;
  return s;
}
long long g_DrawnLastFrame = 0;

// What a node inherits from above. Walk copies it for each node, so changes reach descendants but
// not siblings. The matrix maps local to screen space, and clip is a screen rect that counts only
// when clipped is true.
struct WalkState {
  Affine2D matrix;
  Rect clip;
  bool clipped = false;
  float alpha = 1;
  bool blocks = true;
};

// The upright box around the four transformed corners. A 100 x 100 square turned by 45 degrees
// gives a box about 141 wide, so a rotated mask clips to that box and not to its tilted outline.
Rect Bounds(const Rect& r, const Affine2D& m) {
  Vec2 c[4] = {m.Apply(r.min()), m.Apply({r.xMin(), r.yMax()}), m.Apply(r.max()), m.Apply({r.xMax(), r.yMin()})};
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  for (auto& p : c) {
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  return Rect(x0, y0, x1 - x0, y1 - y0);
}

Rect Intersect(const Rect& a, const Rect& b) {
  float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
  float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
  // Rects that do not meet give a zero width or height, never a negative one, and Walk stops on
  // that.
  return Rect(x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0));
}

bool Inside(const Rect& inner, const Rect& outer) {
  return inner.xMin() >= outer.xMin() && inner.yMin() >= outer.yMin() && inner.xMax() <= outer.xMax() &&
         inner.yMax() <= outer.yMax();
}

void ApplyNode(RectTransform* rt, const Affine2D& matrix, WalkState& st) {
  if (CanvasGroup* g = rt->canvasGroup()) {
    // Group alphas multiply, so 0.5 inside 0.5 shows at 0.25. A group that ignores its parents
    // starts again from its own values, so it can be more opaque than what surrounds it.
    if (g->ignoreParentGroups) {
      st.alpha = g->alpha;
      st.blocks = g->blocksRaycasts;
    } else {
      st.alpha *= g->alpha;
      st.blocks = st.blocks && g->blocksRaycasts;
    }
  }
  (void)matrix;
}

void ApplyMask(RectTransform* rt, WalkState& st) {
  if (!rt->mask()) return;
  Rect b = Bounds(rt->rect(), st.matrix);
  st.clip = st.clipped ? Intersect(st.clip, b) : b;
  st.clipped = true;
}

// The state a pass starts with: what its ancestors contribute.
WalkState StartState(GameObject* unitRoot) {
  std::vector<GameObject*> chain;
  for (GameObject* go = unitRoot->parentObject(); go; go = go->parentObject()) chain.push_back(go);
  WalkState acc;
  // Runs from the outermost ancestor inwards, because a group that ignores its parents must
  // discard only what lies above it. A nested canvas drawn as its own pass thus still gets its
  // ancestors' fades and masks.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    auto* rt = dynamic_cast<RectTransform*>((*it)->transform());
    if (!rt) continue;
    acc.matrix = rt->localToWorldMatrix();
    ApplyNode(rt, acc.matrix, acc);
    ApplyMask(rt, acc);
  }
  // The loop skips objects without a RectTransform, so the matrix is taken again from the direct
  // parent. Walk multiplies in the unit's own local matrix.
  acc.matrix = unitRoot->parentObject() ? unitRoot->parentObject()->transform()->localToWorldMatrix() : Affine2D();
  return acc;
}

template <class Visit>
void Walk(GameObject* go, const WalkState& parent, bool unitRoot, Visit& visit) {
  if (!go->activeSelf() || go->isDestroyRequested()) return;
  WalkState st = parent;
  st.matrix = parent.matrix * go->transform()->localMatrix();
  auto* rt = dynamic_cast<RectTransform*>(go->transform());
  if (rt) {
    // The unit's root is exempt, or an overriding canvas would skip itself.
    if (!unitRoot && rt->canvas() && rt->canvas()->overrideSorting()) return;  // drawn as its own pass
    ApplyNode(rt, st.matrix, st);
    if (Graphic* g = rt->graphic()) visit(g, rt, st);
    // Applied after the visit, so a mask clips its descendants but not the graphic on its own
    // object.
    ApplyMask(rt, st);
    if (st.clipped && (st.clip.width <= 0 || st.clip.height <= 0)) return;  // nothing below can show
  }
  for (auto& child : go->children()) Walk(child.get(), st, false, visit);
}

void DrawUi(render::DrawContext& dc) {
  // Runs again here so that changes made after the layout phase are laid out before they are
  // drawn.
  RunLayoutPass();
  Rect screen = dc.screenRect();
  long long drawn = 0;
  for (Canvas* unit : DrawUnits()) {
    int depth = 0;
    auto visit = [&](Graphic* g, RectTransform* rt, const WalkState& st) {
      // Numbered before any culling, so depths agree with those RaycastUnit counts on the same
      // walk.
      g->SetDepth(depth++);
      if (st.alpha <= 0) return;
      Rect b = Bounds(g->localBounds(), st.matrix);
      if (!b.Overlaps(screen)) return;
      if (st.clipped) {
        if (!b.Overlaps(st.clip)) return;
        if (Inside(b, st.clip)) dc.ClearClip();
        else dc.SetClip(st.clip);
      } else {
        dc.ClearClip();
      }
      g->Draw(dc, st.matrix, Color(1, 1, 1, st.alpha));
      ++drawn;
    };
    GameObject* root = unit->gameObject();
    Walk(root, StartState(root), true, visit);
  }
  // Keeps the last graphic's clip from carrying over to whatever is drawn next.
  dc.ClearClip();
  g_DrawnLastFrame = drawn;
}

void ProcessEvents() {
  if (EventSystem* es = EventSystem::current()) es->Process();
}

}  // namespace

void EnsureSystems() {
  // A second registration would run events and layout twice per frame.
  static bool done = false;
  if (done) return;
  done = true;
  Engine::Instance().AddSystem(FramePhase::Input, "ui.events", [] { ProcessEvents(); });
  Engine::Instance().AddSystem(FramePhase::Layout, "ui.layout", [] { RunLayoutPass(); });
  render::AddDrawLayer(render::kUiLayer, "ui", [](render::DrawContext& dc) { DrawUi(dc); });
}

void RunLayoutPass() {
  // Canvas sizes come first because layout depends on them, and scroll rects last because they
  // follow the content size that layout produces.
  for (Canvas* c : Canvas::enabledCanvases()) c->FitToScreen();
  LayoutRebuilder::RebuildDirty();
  auto list = scrollRects();
  for (ScrollRect* s : list) s->OnLayoutDone();
}

void RegisterScrollRect(ScrollRect* s) {
  auto& l = scrollRects();
  if (std::find(l.begin(), l.end(), s) == l.end()) l.push_back(s);
}

void UnregisterScrollRect(ScrollRect* s) { std::erase(scrollRects(), s); }

std::vector<Canvas*> DrawUnits() {
  std::vector<Canvas*> units;
  for (Canvas* c : Canvas::enabledCanvases())
    if (c->drawsOnItsOwn() && c->gameObject()->activeInHierarchy() && !c->gameObject()->isDestroyRequested())
      units.push_back(c);
  // Canvases with equal sortingOrder keep their order in the enabled list, and the later one is
  // drawn on top.
  std::stable_sort(units.begin(), units.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder() < b->sortingOrder(); });
  return units;
}

void RaycastUnit(Canvas* unit, int unitIndex, Vec2 p, std::vector<RaycastResult>& out) {
  int depth = 0;
  auto visit = [&](Graphic* g, RectTransform* rt, const WalkState& st) {
    int d = depth++;
    // Alpha is not tested, so a group faded to 0 can still take touches unless its blocksRaycasts
    // is off.
    if (!g->raycastTarget || !st.blocks) return;
    if (st.clipped && !st.clip.Contains(p)) return;
    // The point is brought into local space, so a rotated graphic is tested against its true rect
    // and not its screen box.
    Vec2 local = st.matrix.Inverse().Apply(p);
    if (!rt->rect().Contains(local) || !g->Raycast(local)) return;
    out.push_back({g->gameObject(), g, unit, unit->sortingOrder(), unitIndex, d, p});
  };
  GameObject* root = unit->gameObject();
  Walk(root, StartState(root), true, visit);
}

// Puts the topmost hit first by reversing the draw order: the higher sortingOrder wins, then the
// later unit, then the greater depth. In one canvas, depth 7 comes before depth 3.
void SortHits(std::vector<RaycastResult>& hits) {
  std::stable_sort(hits.begin(), hits.end(), [](const RaycastResult& a, const RaycastResult& b) {
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
    if (a.unitIndex != b.unitIndex) return a.unitIndex > b.unitIndex;
    return a.depth > b.depth;
  });
}

long long graphicsDrawnLastFrame() { return g_DrawnLastFrame; }

}  // namespace engine::ui::detail
