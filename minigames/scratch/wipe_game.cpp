/*
 * Turns rubbing with the finger into marks on the layer. Start checks the scene's references,
 * fills them from the level's preset and then starts play; from there Update turns a held press
 * into world points, Hold filters them, and Stroke passes evenly spaced stamps to the layer
 * camera. That camera counts what is left and calls back into Win, which hands over to
 * MiniGameBase. m_LastTouchPoint joins one stroke to the next.
 */
#include "minigames/scratch/wipe_game.h"

#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/world/camera.h"
#include "engine/world/sprite_renderer.h"
#include "engine/world/world_input.h"
#include "minigames/mini_game_presets.h"
#include "minigames/scratch/wipe_game_camera.h"
#include "minigames/scratch/wipe_game_view_controller.h"
#include "widgets/sounds.h"

#include <cmath>

namespace chatgame {

namespace {
bool finite(engine::Vec2 p) { return std::isfinite(p.x) && std::isfinite(p.y); }
float Dot(engine::Vec2 v) { return v.x * v.x + v.y * v.y; }
}  // namespace

std::vector<engine::Vec2> WipeGame::StrokeStamps(engine::Vec2 a, engine::Vec2 b) {
  std::vector<engine::Vec2> stamps;
  engine::Vec2 d = b - a;
  float length = d.Length();
  // Equal points would divide by zero below, and an infinite one, such as m_LastTouchPoint before
  // a first press, would give no usable count.
  if (!finite(a) || !finite(b) || length <= 0) return stamps;
  engine::Vec2 dir = d * (1.0f / length);
  // b itself is not stamped: for a length of 1.2, ceil(2.4) gives 3 stamps, at 0, 0.5 and 1.0 from
  // a. The next stroke starts at b and stamps it.
  int n = int(std::ceil(2 * length));
  for (int i = 0; i < n; ++i) stamps.push_back(a + dir * (kStrokeStep * float(i)));
  return stamps;
}

void WipeGame::Awake() {
  m_WipeGameViewController = viewController ? viewController.get() : engine::FindObjectOfType<WipeGameViewController>();
  if (m_WipeGameViewController) m_WipeGameViewController->ShowGuideWord(false);
  if (fingerSr) fingerSr->SetEnabled(false);
}

// ---- presets ----

void WipeGame::Start() {
  MiniGameBase::Start();
  if (!bgImage || !fgSr || !fingerSr || !layerCamera || !camera) {
    StopBrokenMiniGame("the scratch scene lacks its picture, layer, finger, camera or layer camera");
    return;
  }
  if (!AssignPreset()) return;
  if (m_WipeGameViewController) m_WipeGameViewController->ShowGuideWord(LevelNumber() == 1);
  StartGame();
}

bool WipeGame::AssignPreset() {
  const WipeGamePreset* preset = FindPreset(persets, LevelNumber());
  std::string key = std::to_string(LevelNumber());
  if (!preset) {
    StopBrokenMiniGame("there is no scratch preset \"" + key + "\"");
    return false;
  }
  const char* what[3] = {"picture", "layer picture", "finger"};
  // Checks all three pictures before one is set, since the code below indexes objects without a
  // further test.
  for (size_t i = 0; i < 3; ++i) {
    if (preset->objects.size() <= i || !preset->objects[i].sprite) {
      std::string name = preset->objects.size() > i ? preset->objects[i].name : std::string("(none)");
      StopBrokenMiniGame("scratch preset \"" + key + "\" has no " + what[i] + ": \"" + name + "\" is not in " +
                         kWipeGameSheet);
      return false;
    }
  }
  bgImage->SetSprite(preset->objects[kWipePictureIndex].sprite);
  fgSr->SetSprite(preset->objects[kWipeLayerIndex].sprite);
  fingerSr->SetSprite(preset->objects[kWipeFingerIndex].sprite);
  // Read after SetSprite, because the bounds depend on the sprite.
  m_LayerRect = fgSr->bounds();
  // A 6 by 4 layer with margin 0.4 gives a touch area of 6.8 by 4.8; a touchArea that already has
  // a size is kept.
  if (touchArea.width <= 0 || touchArea.height <= 0)
    touchArea = {m_LayerRect.x - touchMargin, m_LayerRect.y - touchMargin, m_LayerRect.width + 2 * touchMargin,
                 m_LayerRect.height + 2 * touchMargin};
  if (!layerCamera->MakeLayer(*preset->objects[kWipeLayerIndex].sprite, m_LayerRect)) {
    StopBrokenMiniGame("scratch preset \"" + key + "\": its layer \"" + preset->objects[kWipeLayerIndex].name +
                       "\" is not a picture the layer can be made of");
    return false;
  }
  // The layer camera draws the layer from here on.
  fgSr->SetEnabled(false);
  return true;
}

// ---- each frame ----

void WipeGame::Update() {
  if (!m_IsPlaying) return;
  // A press on a button over the card (skip, back) is not rubbing.
  bool onUi = engine::WorldInput::pressTakenByUi();
  // The press sets the start point, and the Hold of this same frame then measures a distance of 0
  // and draws nothing, so a tap without movement leaves no mark.
  if (engine::Input::GetMouseButtonDown(0) && !onUi) {
    m_LastTouchPoint = camera->ScreenToWorldPoint(engine::Input::mousePosition());
    if (LevelNumber() == 1 && m_WipeGameViewController) m_WipeGameViewController->ShowGuideWord(false);
  }
  if (engine::Input::GetMouseButton(0) && !onUi) {
    // The timer at 0 starts the clip; passing kSoundPace sets it back to 0, so the next held frame
    // starts it again.
    if (m_HoldingTimer <= 0) sounds::PlayOneShot(kRubSound);
    m_HoldingTimer += engine::Time::deltaTime();
    if (m_HoldingTimer > kSoundPace) m_HoldingTimer = 0;
    Hold(camera->ScreenToWorldPoint(engine::Input::mousePosition()));
    if (engine::Camera* main = engine::Camera::main()) {
      engine::Vec2 at = main->ScreenToWorldPoint(engine::Input::mousePosition()) + kFingerOffset;
      fingerSr->transform()->SetPosition({at.x, at.y, 0});
      fingerSr->SetEnabled(true);
    }
  }
  if (engine::Input::GetMouseButtonUp(0)) sounds::StopPlayAudio();
}

void WipeGame::Hold(engine::Vec2 p) {
  // A press already held when play began has no start yet: it starts here, no stroke.
  if (!finite(m_LastTouchPoint)) {
    m_LastTouchPoint = p;
    return;
  }
  if (!touchArea.Contains(p)) return;  // the next stroke inside starts from the last point
  // The limit of 0.1 is a squared distance, about 0.32 units. A shorter move keeps the old start
  // point, so slow rubbing adds up until it makes a stroke.
  if (Dot(p - m_LastTouchPoint) < kMinStrokeSqr) return;
  Stroke(m_LastTouchPoint, p);
  m_LastTouchPoint = p;
}

// ---- strokes ----

void WipeGame::Stroke(engine::Vec2 a, engine::Vec2 b) {
  for (engine::Vec2 at : StrokeStamps(a, b)) {
    if (layerCamera) layerCamera->Stamp(at, brushRadius);
    ++m_Stamps;
  }
}

// ---- the win ----

void WipeGame::Win() {
  if (m_IsGameOver || !m_IsPlaying) return;  // won once; a broken level never
  sounds::StopPlayAudio();
  if (fingerSr) fingerSr->SetEnabled(false);
  m_IsGameOver = true;
  ++m_WinsDeclared;
  if (layerCamera) layerCamera->FadeOut();
  MiniGameBase::Win();
}

}  // namespace chatgame
