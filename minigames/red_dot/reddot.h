// The red-dot tapping game: animated characters stand in the scene; now and then a red dot
// comes up on one of them, and a tap on the character while its dot shows pops it. Thirty
// pops win; there is no failure. On level 1 a guide shows the first dot and no dot comes
// on its own until the player has popped that one.
//
// A character's state is its animation: prefix + "_stand" (no dot), "_hongdian_1" (the dot
// comes up), "_hongdian_2" (it shows and can be popped; loops), "_hongdian_3" (it pops).
// The chain runs on the skeleton's end events, which fire when the clip that replaced an
// entry has played through once (engine/skeleton/animation_state.h): setting "_hongdian_1"
// over "_stand" ends "_stand" once the dot is up, which brings "_hongdian_2"; a pop sets
// "_hongdian_3", whose end of "_hongdian_2" brings the character back to "_stand" and,
// one time in two, a dot on someone else.
//
// Timed dots run on real time, so a slowed or paused game clock never holds them back.
//
// Sections: the scene start · each frame · dots · for tests and the bot
#pragma once

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "minigames/mini_game_base.h"

#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace engine {
class Camera;
class GameObject;
class SkeletonRenderer;
struct AnimationEvent;
}  // namespace engine

namespace chatgame {

class ShootNeedleViewController;

class Reddot : public MiniGameBase {
 public:
  static constexpr int kDots = 30;
  static constexpr float kMinSpawnSeconds = 1.2f, kMaxSpawnSeconds = 2.0f;
  static constexpr float kExtraDotChance = 0.5f;  // when a dot ends, another comes up elsewhere
  static constexpr const char* kPopSound = "Jelly_destroy";
  static constexpr float kNoTimedDots = std::numeric_limits<float>::max();
  // The four states every prefix needs.
  static constexpr const char* kStand = "_stand";
  static constexpr const char* kDotAppears = "_hongdian_1";
  static constexpr const char* kDotShows = "_hongdian_2";
  static constexpr const char* kDotPops = "_hongdian_3";

  engine::Ref<engine::Camera> camera;                   // taps → world
  engine::Ref<engine::SkeletonRenderer> guideObject;    // the character with the guide's dot
  engine::Ref<engine::GameObject> guideCanvas;          // the guide's overlay (level 1)
  engine::Ref<ShootNeedleViewController> viewController;  // the counter
  // What the scene could not be built with (no preset for the level number): the game
  // stops with it at the start.
  std::string sceneProblem;

  void Awake() override;
  void Start() override;  // the scene-start step
  void Update() override;

  // A dot on a character standing without one, picked at random; nothing when all have one.
  void PlayRedDot();

  // ---- for tests and the bot ----
  int amount() const { return m_Amount; }
  float lastSpawnTime() const { return m_LastSpawnTime; }
  // The characters the game plays with (set up or not), in the order of the last shuffle.
  std::vector<engine::SkeletonRenderer*> characters() const;
  // The prefixes the setup handed out, in the order they were given.
  const std::vector<std::string>& prefixes() const { return m_Prefixes; }
  static bool ShowsDot(engine::SkeletonRenderer& character);  // tappable now
  // What a tap at this world point does: pops every character under it whose dot shows.
  void TapAt(engine::Vec2 worldPoint);
  void SetSeed(uint32_t seed) { m_Random.seed(seed); }

 private:
  bool SetUpCharacters();
  void ShowGuide();
  void Pop(engine::SkeletonRenderer& character);
  void OnAnimationEnd(engine::SkeletonRenderer& character, const engine::AnimationEvent& e);
  void UpdateCounter();
  static void Play(engine::SkeletonRenderer& character, const char* state, bool loop);

  int m_Amount = kDots;
  float m_LastSpawnTime = 0;
  std::vector<engine::Ref<engine::SkeletonRenderer>> m_Animations;
  std::vector<std::string> m_Prefixes;
  std::mt19937 m_Random;
};

}  // namespace chatgame
