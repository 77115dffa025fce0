/*
 * Turns test actions into pointer input and engine frames, and reads UI state back from the scene.
 * Objects are looked up afresh by name or path on each call, so no pointer is kept across frames.
 * Taps and drags step between press and release, which gives the event system a frame to handle
 * each.
 */
#include "tests/support/ui_driver.h"

#include "engine/core/engine.h"
#include "engine/core/input.h"
#include "engine/core/scene.h"
#include "engine/core/screen.h"
#include "engine/render/display.h"
#include "engine/ui/ui.h"

namespace testing_support {

using namespace engine;

GameObject* FindUi(std::string_view nameOrPath) { return FindGameObject(nameOrPath); }

UiDriver::UiDriver() {
  if (!render::Display::isOpen()) {
    render::DisplayDesc desc;
    desc.mode = render::DisplayMode::Headless;
    m_OpenedDisplay = render::Display::Open(desc);
  }
}

UiDriver::~UiDriver() {
  // Closes only a display this driver opened, so one opened elsewhere outlives it.
  if (m_OpenedDisplay) render::Display::Close();
}

void UiDriver::Step(int frames) const {
  for (int i = 0; i < frames; ++i) Engine::Instance().Step();
}

Vec2 UiDriver::CenterOf(std::string_view nameOrPath) const {
  GameObject* go = FindUi(nameOrPath);
  auto* rt = go ? dynamic_cast<RectTransform*>(go->transform()) : nullptr;
  return rt ? ui::ScreenCenter(rt) : Vec2(-1, -1);
}

void UiDriver::TapAt(Vec2 p) {
  Input::PointerDown(p);
  Step();
  Input::PointerUp(p);
  Step();
  Step();
}

bool UiDriver::Tap(std::string_view nameOrPath) {
  if (!IsVisible(nameOrPath)) return false;
  TapAt(CenterOf(nameOrPath));
  // True says the touch was sent, not that this object got it: an overlay on top may take it.
  return true;
}

void UiDriver::DragAt(Vec2 from, Vec2 delta, int frames) {
  frames = std::max(1, frames);
  Input::PointerDown(from);
  Step();
  for (int i = 1; i <= frames; ++i) {
    // With a delta of 100 and 10 frames the moves land at 10, 20 and so on to 100, so the last one
    // matches the release point.
    Input::PointerMove(from + delta * (float(i) / float(frames)));
    Step();
  }
  Input::PointerUp(from + delta);
  Step();
}

bool UiDriver::Drag(std::string_view nameOrPath, Vec2 delta, int frames) {
  if (!FindUi(nameOrPath)) return false;
  DragAt(CenterOf(nameOrPath), delta, frames);
  return true;
}

std::string UiDriver::TextOf(std::string_view nameOrPath) const {
  GameObject* go = FindUi(nameOrPath);
  if (!go) return {};
  Text* t = go->GetComponent<Text>();
  if (!t) t = go->GetComponentInChildren<Text>(true);
  return t ? t->text() : std::string();
}

bool UiDriver::IsVisible(std::string_view nameOrPath) const {
  GameObject* go = FindUi(nameOrPath);
  if (!go || !go->activeInHierarchy()) return false;
  auto* rt = dynamic_cast<RectTransform*>(go->transform());
  if (!rt) return true;
  Rect b = rt->worldBounds();
  if (!b.Overlaps(Rect(0, 0, float(Screen::width()), float(Screen::height())))) return false;
  if (Graphic* g = go->GetComponent<Graphic>(); g && g->color().a * g->tint().a <= 0) return false;
  // Starts at the object itself, as its own group fades it too. A single zero alpha hides it; a
  // disabled group is skipped, and ignoreParentGroups ends the climb once that group's own alpha
  // is checked.
  for (GameObject* p = go; p; p = p->parentObject()) {
    auto* group = p->GetComponent<CanvasGroup>();
    if (group && group->isActiveAndEnabled()) {
      if (group->alpha <= 0) return false;
      if (group->ignoreParentGroups) break;
    }
  }
  return true;
}

std::filesystem::path UiDriver::ArtifactDir() { return std::filesystem::path(CHATGAME_BINARY_DIR) / "artifacts"; }

std::filesystem::path UiDriver::Screenshot(std::string_view name) const {
  auto path = ArtifactDir() / (std::string(name) + ".png");
  return render::Display::SaveScreenshot(path) ? path : std::filesystem::path();
}

}  // namespace testing_support
