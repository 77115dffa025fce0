/*
 * Follows one press of button 0 from down to up and sends it to handlers on game objects. When the
 * button goes down, Step asks the UI first, then takes the collider ranked in front and climbs its
 * parents to an object with a handler. That target stays in g_Press, so drags and the release go
 * to it without another search.
 */
#include "engine/world/world_input.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/ui/event_system.h"
#include "engine/world/camera.h"
#include "engine/world/world_renderer.h"

#include <vector>

namespace engine {
namespace {

struct Press {
  bool takenByUi = false;
  Ref<GameObject> target;
  Ref<Collider2D> collider;
  Vec2 pressWorld, lastWorld;
};

Press g_Press;

// One enabled handler of any of the three kinds is enough. An object that handles only the release
// therefore takes the whole press, and a parent's down handler is not called.
bool HasHandler(const GameObject& go) {
  for (auto& c : go.components())
    if (c->isActiveAndEnabled() && (dynamic_cast<WorldPointerDownHandler*>(c.get()) ||
                                    dynamic_cast<WorldPointerDragHandler*>(c.get()) ||
                                    dynamic_cast<WorldPointerUpHandler*>(c.get())))
      return true;
  return false;
}

GameObject* HandlerFor(Collider2D* collider) {
  for (GameObject* go = collider->gameObject(); go; go = go->parentObject())
    if (HasHandler(*go)) return go;
  return nullptr;
}

// A copy of the list: a handler may add or remove components.
template <class H, class F>
void Send(GameObject* target, F&& call) {
  std::vector<Ref<Component>> handlers;
  for (auto& c : target->components())
    if (dynamic_cast<H*>(c.get())) handlers.emplace_back(c.get());
  for (auto& ref : handlers) {
    Component* c = ref.get();
    // Checked just before each call, because a handler earlier in the list may have destroyed or
    // disabled this one.
    if (c && c->isActiveAndEnabled()) call(*dynamic_cast<H*>(c));
  }
}

DrawRank RankOfCollider(const Collider2D& collider) {
  const GameObject* go = collider.gameObject();
  // The picture may sit on the collider's object, above it or below it; parents are tried before
  // children. With no renderer at all, the object's z takes part in the ranking, with zeros beside
  // it.
  const WorldRenderer* r = go->GetComponentInParent<WorldRenderer>();
  if (!r) r = go->GetComponentInChildren<WorldRenderer>();
  if (r) return RankOf(*r);
  return {0, collider.transform()->position().z, 0};
}

bool TakenByUi(Vec2 screen) {
  EventSystem* es = EventSystem::current();
  if (!es) return false;
  static std::vector<RaycastResult> hits;
  es->RaycastAll(screen, hits);
  return !hits.empty();
}

WorldPointerEvent EventAt(Vec2 screen, Vec2 world) {
  WorldPointerEvent e;
  e.position = world;
  e.delta = world - g_Press.lastWorld;
  e.pressPosition = g_Press.pressWorld;
  e.screenPosition = screen;
  e.collider = g_Press.collider;
  return e;
}

void Step() {
  bool down = Input::GetMouseButtonDown(0), up = Input::GetMouseButtonUp(0);
  if (!down && !up && !Input::GetMouseButton(0)) return;
  Vec2 screen = Input::mousePosition();
  Camera* camera = Camera::main();
  // Without a camera the last known point stands in, so a release still reaches its target, with a
  // delta of 0.
  Vec2 world = camera ? camera->ScreenToWorldPoint(screen) : g_Press.lastWorld;

  if (down) {
    // Clears what the press before left behind, takenByUi included, since a release does not reset
    // that flag.
    g_Press = {};
    g_Press.pressWorld = g_Press.lastWorld = world;
    if (TakenByUi(screen)) {
      g_Press.takenByUi = true;
      return;
    }
    if (!camera) return;
    Collider2D* hit = WorldInput::ColliderAt(world);
    GameObject* target = hit ? HandlerFor(hit) : nullptr;
    if (!target) return;
    g_Press.target = target;
    g_Press.collider = hit;
    WorldPointerEvent e = EventAt(screen, world);
    Send<WorldPointerDownHandler>(target, [&](WorldPointerDownHandler& h) { h.OnWorldPointerDown(e); });
    return;
  }

  GameObject* target = g_Press.target.get();
  if (up) {
    if (target) {
      WorldPointerEvent e = EventAt(screen, world);
      Send<WorldPointerUpHandler>(target, [&](WorldPointerUpHandler& h) { h.OnWorldPointerUp(e); });
    }
    g_Press.target = nullptr;
    g_Press.collider = nullptr;
    return;
  }
  // A finger held still sends no drag; only a frame in which touch 0 has moved does.
  if (target && Input::touchCount() > 0 && Input::GetTouch(0).phase == TouchPhase::Moved) {
    WorldPointerEvent e = EventAt(screen, world);
    // Must follow EventAt, which measures the delta from lastWorld; set earlier, it would make
    // each drag's delta 0. It comes before Send, so the point is up to date while handlers run.
    g_Press.lastWorld = world;
    Send<WorldPointerDragHandler>(target, [&](WorldPointerDragHandler& h) { h.OnWorldPointerDrag(e); });
  }
}

}  // namespace

Vec2 WorldInput::PointerPosition(const Camera* camera) {
  if (!camera) camera = Camera::main();
  Vec2 screen = Input::mousePosition();
  return camera ? camera->ScreenToWorldPoint(screen) : screen;
}

Collider2D* WorldInput::ColliderAt(Vec2 worldPoint) {
  static std::vector<Collider2D*> hits;
  Physics2D::OverlapPointAll(worldPoint, hits);
  Collider2D* best = nullptr;
  DrawRank bestRank;
  for (Collider2D* c : hits) {
    if (!c->isActiveAndEnabled() || c->gameObject()->isDestroyRequested()) continue;
    DrawRank rank = RankOfCollider(*c);
    // The null test lets the first usable hit in, as bestRank means nothing until then.
    if (!best || rank.InFrontOf(bestRank)) {
      best = c;
      bestRank = rank;
    }
  }
  return best;
}

// The flag outlasts the release, so the button must also be held for the answer to be true.
bool WorldInput::pressTakenByUi() { return Input::GetMouseButton(0) && g_Press.takenByUi; }

void WorldInput::EnsureSystem() {
  // Set once and not reset, so further cameras add no second step, which would send events twice.
  static bool added = false;
  if (added) return;
  added = true;
  Engine::Instance().AddSystem(FramePhase::Input, "world.touches", [] { Step(); });
}

}  // namespace engine
