#include "base/back_key.h"

#include "base/view_controller.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

namespace chatgame::back_key {

namespace {

struct Overlay {
  int id;
  std::function<bool()> onBack;
};

struct State {
  std::vector<Overlay> overlays;
  int nextId = 1;
  bool installed = false;
};

State& state() {
  static State s;
  return s;
}

// Shown screens of one canvas pass in draw order; nested canvases drawn as passes of
// their own are walked as theirs.
void collect(engine::GameObject* go, bool unitRoot, std::vector<ViewController*>& out) {
  if (!go->activeSelf() || go->isDestroyRequested()) return;
  if (!unitRoot) {
    if (auto* canvas = go->GetComponent<engine::Canvas>(); canvas && canvas->overrideSorting()) return;
  }
  for (ViewController* view : go->GetComponents<ViewController>())
    if (view->isActiveAndEnabled()) out.push_back(view);
  for (auto& child : go->children()) collect(child.get(), false, out);
}

// The scene switched its input off (a screen on its way out): back waits like a touch does.
bool inputSwitchedOff() {
  if (engine::EventSystem::current()) return false;
  return !engine::FindObjectsOfType<engine::EventSystem>(true).empty();
}

}  // namespace

int AddOverlay(std::function<bool()> onBack) {
  State& s = state();
  int id = s.nextId++;
  s.overlays.push_back({id, std::move(onBack)});
  return id;
}

void RemoveOverlay(int id) {
  std::erase_if(state().overlays, [id](const Overlay& o) { return o.id == id; });
}

std::vector<ViewController*> ShownScreens() {
  std::vector<ViewController*> bottomUp;
  std::unordered_set<const ViewController*> seen;
  // Screens outside any canvas lie under every canvas.
  for (ViewController* view : engine::FindObjectsOfType<ViewController>())
    if (!view->gameObject()->GetComponentInParent<engine::Canvas>() && view->isActiveAndEnabled()) {
      bottomUp.push_back(view);
      seen.insert(view);
    }
  for (engine::Canvas* unit : engine::ui::detail::DrawUnits()) {
    std::vector<ViewController*> pass;
    collect(unit->gameObject(), true, pass);
    for (ViewController* view : pass)
      if (seen.insert(view).second) bottomUp.push_back(view);
  }
  std::reverse(bottomUp.begin(), bottomUp.end());
  return bottomUp;
}

bool HasScreenBelow(const ViewController* view) {
  std::vector<ViewController*> shown = ShownScreens();
  auto at = std::find(shown.begin(), shown.end(), view);
  return at != shown.end() && at + 1 != shown.end();
}

bool Press() {
  // Newest overlay first; a copy, since a handler may add or remove overlays.
  std::vector<Overlay> overlays = state().overlays;
  for (auto it = overlays.rbegin(); it != overlays.rend(); ++it)
    if (it->onBack && it->onBack()) return true;
  if (inputSwitchedOff()) return true;
  // Asked one by one: a screen that passes may have changed what is shown, so the next
  // one asked must still be shown.
  std::vector<ViewController*> shown = ShownScreens();
  std::vector<engine::Ref<ViewController>> order(shown.begin(), shown.end());
  for (auto& view : order) {
    if (!view || !view->isActiveAndEnabled()) continue;
    if (view->OnBack()) return true;
  }
  engine::log::Info("Back: nothing on screen goes back from here");
  return false;
}

void Install() {
  State& s = state();
  if (s.installed) return;
  s.installed = true;
  // After the UI's events, so a tap and a back in the same frame meet the screens in the
  // order the player made them.
  engine::Engine::Instance().AddSystem(engine::FramePhase::Input, "back-key", [] {
    if (engine::Input::GetKeyDown(engine::Key::Escape)) Press();
  });
}

}  // namespace chatgame::back_key
