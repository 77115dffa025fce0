/*
 * Runs the needle game from preset to win. Start resolves the level's sprites into a disc and two
 * needle templates, then Reset lays out an attempt. Update turns the container and passes taps to
 * Fire, which starts one Flight routine per needle; Flight ends in Land, where the needle becomes
 * a child of the container and turns with it. GameOver goes back through Reset, so the remaining
 * count, the flight lists and the needles in the scene must all be renewed there together.
 */
#include "minigames/needle/shoot_needles.h"

#include "base/my_extensions.h"
#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/physics/collider2d.h"
#include "engine/world/sprite_renderer.h"
#include "engine/world/world_input.h"
#include "minigames/mini_game_sprites.h"
#include "minigames/mini_game_view_controller.h"
#include "minigames/needle/needle.h"
#include "minigames/needle/shoot_needle_templates.h"
#include "minigames/orthographic_camera_controller.h"
#include "minigames/shoot_needle_view_controller.h"
#include "widgets/sounds.h"

#include <algorithm>
#include <cmath>

namespace chatgame {

namespace {
constexpr float kRadToDeg = 57.29578f;

// With duplicates the first entry of a kind wins. The result points into the skin, so it lasts
// only as long as that skin's object list.
const ShootNeedlePresetObject* firstOf(const ShootNeedleSkin& skin, ShootNeedleObjectType type) {
  for (const auto& object : skin.objects)
    if (object.type == type) return &object;
  return nullptr;
}

const char* kindName(ShootNeedleObjectType type) {
  switch (type) {
    case ShootNeedleObjectType::Circle: return "disc";
    case ShootNeedleObjectType::Needle: return "needle to fire";
    case ShootNeedleObjectType::PrePlacedNeedle: return "given needle";
  }
  return "object";
}
}  // namespace

// The scene's disc radius of 1.9 gives 1.4; with no collider the result is 0.
float ShootNeedles::m_Radius() const { return (circleCollider ? circleCollider->radius() : 0.5f) - 0.5f; }

// Slot 0 is at the top and numbers run clockwise. Slot 0 sits at (0, radius) with -180 degrees,
// its up axis pointing down; slot 5 sits at (0, -radius) with about 0 degrees, like a fired
// needle.
ShootNeedles::Placement ShootNeedles::SlotPlacement(int slot, float radius) {
  float theta = float(slot) * kSlotRadians;
  engine::Vec2 at{radius * std::sin(theta), radius * std::cos(theta)};
  engine::Vec2 toCentre = engine::Vec2{0, 0} - at;
  return {at, std::atan2(toCentre.y, toCentre.x) * kRadToDeg - 90};
}

void ShootNeedles::Awake() {
  // A fixed seed has to be set after this, or it is overwritten.
  m_Random.seed(MyExtensions::rng());
  // The disc itself never collides: only needles touch needles.
  if (circleCollider) circleCollider->gameObject()->SetActive(false);
}

// ---- presets ----

void ShootNeedles::Start() {
  MiniGameBase::Start();
  // Added once here and not in Reset, so retries keep the same speed. Level 3 gives 2.4 + 0.2 =
  // 2.6, or 1.3 degrees per frame.
  rotateSpeed += float(LevelNumber() - 1) * kLevelSpeedStep;
  if (!container || !spawnPoint || !circleCollider) {
    StopBrokenMiniGame("the needle scene lacks its disc container, spawn point or circle");
    return;
  }
  // Must come before Reset, which instantiates the given needles from the template made here.
  if (!AssignPreset()) return;
  Reset();
  if (auto* renderer = spawnPoint->GetComponent<engine::SpriteRenderer>()) renderer->SetSprite(m_NeedleSprite);
  StartGame();
}

// Resolves all three sprites before creating anything, so a broken preset leaves no half-built
// disc. Each successful call adds a disc to the container, so it runs once per scene and not per
// attempt.
bool ShootNeedles::AssignPreset() {
  std::string key = std::to_string(LevelNumber());
  const ShootNeedleSkin* skin = FindKeyObjectPair(skins, key);
  if (!skin) {
    StopBrokenMiniGame("there is no needle preset \"" + key + "\"");
    return false;
  }
  std::shared_ptr<engine::Sprite> sprites[3];
  const ShootNeedleObjectType kinds[3] = {ShootNeedleObjectType::Circle, ShootNeedleObjectType::Needle,
                                          ShootNeedleObjectType::PrePlacedNeedle};
  for (int i = 0; i < 3; ++i) {
    const ShootNeedlePresetObject* object = firstOf(*skin, kinds[i]);
    if (!object) {
      StopBrokenMiniGame("needle preset \"" + key + "\" has no " + kindName(kinds[i]));
      return false;
    }
    sprites[i] = MiniGameSprites::Get(kShootNeedleSheet, object->sprite);
    if (!sprites[i]) {
      StopBrokenMiniGame("needle preset \"" + key + "\" names the sprite \"" + object->sprite + "\", which " +
                         kShootNeedleSheet + " does not have");
      return false;
    }
  }
  MakeShootNeedleDisc(sprites[0], container->transform());
  m_NeedleSprite = sprites[1];
  NeedleHead head = NeedleHeadOf(*sprites[1]);
  m_HeadCentre = head.centre;
  m_HeadRadius = head.radius;
  m_NeedleTemplate = ShootNeedleTemplate(ShootNeedleObjectType::Needle, sprites[1]);
  m_PrePlacedNeedleTemplate = ShootNeedleTemplate(ShootNeedleObjectType::PrePlacedNeedle, sprites[2]);
  return true;
}

// ---- attempts ----

void ShootNeedles::StartGame() { MiniGameBase::StartGame(); }

void ShootNeedles::Reset() {
  m_NeedleLeft = kNeedlesPerAttempt;
  // Flights stop before their needles are destroyed, so none can land in the new attempt.
  for (engine::RoutineHandle flight : m_Flights) StopRoutine(flight);
  m_Flights.clear();
  m_Flying.clear();
  UpdateCounter();
  for (Needle* needle : engine::FindObjectsOfType<Needle>(true)) {
    engine::GameObject* object = needle->gameObject();
    if (object->isDestroyRequested()) continue;
    // Destruction is only requested below, so the collider goes off first; otherwise an old needle
    // could still touch a new one and end the fresh attempt.
    if (auto* collider = object->GetComponent<engine::Collider2D>()) collider->SetEnabled(false);
    engine::Destroy(object);
  }
  std::array<bool, kSlots> used{};
  std::uniform_int_distribution<int> slot(0, kSlots - 1);
  for (int i = 0; i < kPrePlacedNeedles; ++i) {
    // Redraws until the slot is free, so the given needles never share one. This ends only because
    // kPrePlacedNeedles is smaller than kSlots.
    int b = slot(m_Random);
    while (used[size_t(b)]) b = slot(m_Random);
    used[size_t(b)] = true;
    m_Slots[size_t(i)] = b;
    PlacePrePlacedNeedle(b);
  }
  ++m_Attempt;
}

void ShootNeedles::PlacePrePlacedNeedle(int slot) {
  engine::GameObject* needle = m_PrePlacedNeedleTemplate.Instantiate(container->transform());
  if (!needle) return;
  // Placed in the world, whatever angle the disc has turned to: the disc is at the origin.
  Placement place = SlotPlacement(slot, m_Radius());
  needle->transform()->SetPosition({place.position.x, place.position.y, 0});
  needle->transform()->SetRotation(place.degrees);
}

void ShootNeedles::GameOver() {
  if (!m_IsPlaying) return;  // a touch after the win changes nothing
  // The container's angle is not reset, so the disc turns on from where it was.
  Reset();
  StartGame();
  sounds::PlayOneShot(kFailSound);
  if (cameraController) cameraController->Shake(0.1f, 0.25f);
  if (MiniGameViewController* view = miniGameView()) view->ShowHint(kFailHint);
}

void ShootNeedles::UpdateCounter() {
  if (viewController) viewController->UpdateNeedleLeftAmountText(m_NeedleLeft);
  // The spawn point shows the next needle: none once all are fired.
  if (auto* renderer = spawnPoint ? spawnPoint->GetComponent<engine::SpriteRenderer>() : nullptr)
    renderer->SetEnabled(m_NeedleLeft > 0);
}

// ---- each frame ----

void ShootNeedles::Update() {
  if (!m_IsPlaying || !container) return;
  engine::Transform* disc = container->transform();
  disc->SetLocalRotation(std::fmod(disc->localRotation() + rotateSpeed * 0.5f, 360.0f));  // per frame, not per second
  // Anywhere on the screen, but not on a button over it.
  if (engine::Input::GetMouseButtonDown(0) && !engine::WorldInput::pressTakenByUi()) Fire();
}

void ShootNeedles::Fire() {
  if (m_NeedleLeft <= 0 || !m_NeedleTemplate || !spawnPoint) return;
  // Counted before the flight starts, because Land compares this number with zero to decide the
  // win.
  --m_NeedleLeft;
  // Finished handles are dropped here and not in Land, which runs inside the very routine its
  // handle names.
  std::erase_if(m_Flights, [](engine::RoutineHandle h) { return !engine::routines::IsRunning(h); });
  engine::GameObject* needle = m_NeedleTemplate.Instantiate(nullptr);
  needle->SetActive(true);
  needle->transform()->SetPosition(spawnPoint->transform()->position());
  m_Flying.emplace_back(needle);
  m_Flights.push_back(StartRoutine(Flight(engine::Ref<engine::GameObject>(needle))));  // its first step is now
  UpdateCounter();
}

// ---- flights ----

engine::Routine ShootNeedles::Flight(engine::Ref<engine::GameObject> needle) {
  // The reference turns empty if the needle is destroyed in mid-flight, which ends the routine.
  // From -7.6 in steps of 0.4 towards a limit of -1.4, fifteen steps move the needle and the
  // sixteenth, reaching -1.2, lands it.
  while (needle && container) {
    engine::Vec3 p = needle->transform()->position() + engine::Vec3(0, movementSpeed, 0);
    if (p.y > container->transform()->position().y - m_Radius()) {
      Land(needle.get());
      co_return;
    }
    needle->transform()->SetPosition(p);
    co_await engine::NextFrame();
  }
}

void ShootNeedles::Land(engine::GameObject* needle) {
  std::erase_if(m_Flying, [needle](const engine::Ref<engine::GameObject>& f) { return !f || f.get() == needle; });
  // It keeps its world placement: upright, its tip towards the centre (the engine's
  // SetParent keeps only the position).
  float upright = needle->transform()->rotation();
  needle->transform()->SetParent(container->transform(), true);
  needle->transform()->SetRotation(upright);
  // Straight below the centre, whatever x it flew at.
  engine::Vec3 centre = container->transform()->position();
  // The step that crossed the limit was never applied, so this sets the exact depth; otherwise
  // needles would stick at heights that depend on the step size.
  needle->transform()->SetPosition({centre.x, centre.y - m_Radius(), centre.z});
  sounds::PlayOneShot(kStickSound);
  // Needles still in the air are not counted: if the eighth is fired while the seventh flies, the
  // seventh's landing wins.
  if (m_NeedleLeft == 0) Win();
}

std::vector<engine::GameObject*> ShootNeedles::flyingNeedles() const {
  std::vector<engine::GameObject*> out;
  // Firing appends and removal keeps the order, so the oldest comes first; entries whose needle is
  // gone are skipped.
  for (const auto& f : m_Flying)
    if (f) out.push_back(f.get());
  return out;
}

}  // namespace chatgame
