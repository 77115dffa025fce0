/*
 * Keeps cameras and world renderers in registration order and, whenever the world layer draws,
 * paints what each live camera sees, back to front. The first registration of either kind also
 * adds the draw layer, whose callback runs Draw. Everything shares one state of plain, non-owning
 * pointers, so an object must unregister before it is destroyed.
 */
#include "engine/world/world_layer.h"

#include "engine/core/game_object.h"
#include "engine/render/draw_context.h"
#include "engine/world/camera.h"
#include "engine/world/world_draw_context.h"
#include "engine/world/world_renderer.h"

#include <algorithm>

namespace engine {
namespace {

struct State {
  std::vector<Camera*> cameras;
  std::vector<WorldRenderer*> renderers;
  long long drawnLastFrame = 0;
  bool layerAdded = false;
};

// Built on first use, so it is ready whichever static object registers first.
State& state() {
  static State s;
  return s;
}

void EnsureLayer() {
  State& s = state();
  if (s.layerAdded) return;
  s.layerAdded = true;
  render::AddDrawLayer(render::kWorldLayer, "world", [](render::DrawContext& dc) { WorldLayer::Draw(dc); });
}

bool Live(const Component* c) { return c->isActiveAndEnabled() && !c->gameObject()->isDestroyRequested(); }

}  // namespace

long long WorldLayer::renderersDrawnLastFrame() { return state().drawnLastFrame; }

void WorldLayer::Register(Camera* camera) {
  EnsureLayer();
  state().cameras.push_back(camera);
}

void WorldLayer::Unregister(Camera* camera) { std::erase(state().cameras, camera); }

void WorldLayer::Register(WorldRenderer* renderer) {
  EnsureLayer();
  state().renderers.push_back(renderer);
}

void WorldLayer::Unregister(WorldRenderer* renderer) { std::erase(state().renderers, renderer); }

const std::vector<Camera*>& WorldLayer::cameras() { return state().cameras; }
const std::vector<WorldRenderer*>& WorldLayer::renderers() { return state().renderers; }

void WorldLayer::Draw(render::DrawContext& dc) {
  State& s = state();
  std::vector<Camera*> cameras;
  for (Camera* c : s.cameras)
    if (Live(c)) cameras.push_back(c);
  // Stable, so cameras of equal depth keep registration order and the later one paints over the
  // earlier.
  std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->depth() < b->depth(); });

  long long drawn = 0;
  struct Item {
    WorldRenderer* renderer;
    DrawRank rank;
  };
  std::vector<Item> items;
  for (Camera* camera : cameras) {
    if (camera->clear() == CameraClear::SolidColor) dc.FillRect(dc.screenRect(), camera->backgroundColor());
    WorldDrawContext context(dc, *camera);
    Rect view = context.viewRect();
    items.clear();
    for (WorldRenderer* r : s.renderers) {
      if (!Live(r) || !camera->Draws(*r->gameObject())) continue;
      Rect b = r->bounds();
      // Touching counts: a line of no width along the view's edge still shows its caps.
      if (b.xMax() < view.xMin() || b.xMin() > view.xMax() || b.yMax() < view.yMin() || b.yMin() > view.yMax()) continue;
      items.push_back({r, RankOf(*r)});
    }
    // The arguments are swapped on purpose: a goes first when b is in front of it, so sorting
    // order 0 is drawn before 5. Sequence numbers differ, which settles ties without a stable
    // sort.
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return b.rank.InFrontOf(a.rank); });
    for (Item& item : items) {
      item.renderer->Draw(context);
      ++drawn;
    }
  }
  dc.ClearClip();
  // A renderer seen by two cameras counts twice.
  s.drawnLastFrame = drawn;
}

}  // namespace engine
