// The needle-shooting game: a disc turns with three needles already in it; each tap fires
// a needle straight up from the spawn point, and a needle that reaches the disc sticks in
// its rim and turns with it. A needle touching another starts the attempt again at once
// (eight new needles, three new given ones, a shake); the needle that lands when none is
// left to fire wins. The disc turns faster by 0.1 per level number.
//
// Sections: presets · attempts · each frame · flights · for tests and the bot
#pragma once

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/prefab.h"
#include "engine/core/routine.h"
#include "engine/render/sprite.h"
#include "minigames/mini_game_base.h"
#include "minigames/needle/shoot_needle_skins.h"

#include <array>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

namespace engine {
class CircleCollider2D;
class GameObject;
}  // namespace engine

namespace chatgame {

class OrthographicCameraController;
class ShootNeedleViewController;

class ShootNeedles : public MiniGameBase {
 public:
  static constexpr int kNeedlesPerAttempt = 8;
  static constexpr int kPrePlacedNeedles = 3;
  static constexpr int kSlots = 10;                 // places for the given needles, 36 degrees apart
  static constexpr float kSlotRadians = 0.62831855f;
  static constexpr float kLevelSpeedStep = 0.1f;
  static constexpr const char* kStickSound = "见缝插针-插入音效";
  static constexpr const char* kFailSound = "见缝插针和充电游戏-失败音效";
  static constexpr const char* kFailHint = "撞针啦，再来一次！";

  engine::Ref<OrthographicCameraController> cameraController;
  float rotateSpeed = 2.4f;    // the disc turns rotateSpeed × 0.5 degrees per frame
  float movementSpeed = 0.4f;  // a flying needle's step per frame, in world units
  engine::Ref<engine::GameObject> container;  // the disc and every stuck needle
  engine::Ref<engine::CircleCollider2D> circleCollider;  // only its radius is used
  engine::Ref<engine::GameObject> spawnPoint;            // shows the next needle
  std::vector<ShootNeedleSkin> skins;
  engine::Ref<ShootNeedleViewController> viewController;

  // Where needles sit: this far from the disc's centre.
  float m_Radius() const;

  // A given needle's place in slot `slot` (0 to 9) of a disc at rest at the origin: the
  // position and the rotation that points its up axis at the centre.
  struct Placement {
    engine::Vec2 position;
    float degrees = 0;
  };
  static Placement SlotPlacement(int slot, float radius);

  void Awake() override;
  void Start() override;  // the scene-start step
  void StartGame() override;
  void GameOver() override;
  void Update() override;

  // ---- for tests and the bot ----
  int needleLeft() const { return m_NeedleLeft; }
  int attempt() const { return m_Attempt; }  // 1 for the first attempt
  const std::array<int, kPrePlacedNeedles>& prePlacedSlots() const { return m_Slots; }
  // The fired needle's head (centre in its own units, radius).
  engine::Vec2 needleHeadCentre() const { return m_HeadCentre; }
  float needleHeadRadius() const { return m_HeadRadius; }
  // Needles on their way to the disc, oldest first.
  std::vector<engine::GameObject*> flyingNeedles() const;
  void SetSeed(uint32_t seed) { m_Random.seed(seed); }
  // Fires as a tap would (none left: nothing).
  void Fire();
  // A new attempt: every needle gone, eight to fire, three given ones at new places.
  void Reset();

 private:
  bool AssignPreset();
  void UpdateCounter();
  void PlacePrePlacedNeedle(int slot);
  engine::Routine Flight(engine::Ref<engine::GameObject> needle);
  void Land(engine::GameObject* needle);

  int m_NeedleLeft = 0;
  int m_Attempt = 0;
  engine::Prefab m_NeedleTemplate;
  engine::Prefab m_PrePlacedNeedleTemplate;
  std::shared_ptr<engine::Sprite> m_NeedleSprite;
  engine::Vec2 m_HeadCentre;
  float m_HeadRadius = 0;
  std::vector<engine::Ref<engine::GameObject>> m_Flying;
  std::vector<engine::RoutineHandle> m_Flights;
  std::array<int, kPrePlacedNeedles> m_Slots{};
  std::mt19937 m_Random;
};

}  // namespace chatgame
