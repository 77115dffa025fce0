// The slot machine the map shows before a mini-game level: the player pulls the handle
// (or it pulls itself after a few idle seconds), three reels spin, and each stops on the
// picture of the game that comes next. The result is the caller's; the machine only
// presents it, then calls the finish action. The look is in
// slot_machine_view_controller_layout.cpp.
//
// Reel space: the icons and the four edge points are positioned in one frame (the
// "Reels" node: its columns sit at its y = 0), and only their y counts, in canvas units.
#pragma once

#include "base/key_object_pair.h"
#include "base/view_controller.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/render/sprite.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class RectTransform;
class SkeletonGraphic;
class TrackEntry;
}  // namespace engine

namespace chatgame {

class SlotIcon;

class SlotMachineViewController : public ViewController {
 public:
  float speed = 1211;    // base reel speed, canvas units per second
  std::string targetId;  // the picture every reel stops on (the map: the game's scene number)
  engine::Ref<engine::RectTransform> upperEdge, bottomEdge, centerPoint, stopPoint;
  // Every reel picture; the reel of icon i is i % 3.
  std::vector<engine::Ref<SlotIcon>> icons;
  // The pictures: key = picture id, first object = its sprite.
  std::vector<KeyObjectPair<std::shared_ptr<engine::Sprite>>> sprites;
  engine::Ref<engine::SkeletonGraphic> skeletonGraphic;  // the handle and the lights
  engine::Ref<engine::GameObject> closeBtn;
  std::function<void()> onFinish;
  engine::Ref<engine::GameObject> dragArea;  // the handle: a pull must start on it
  engine::Ref<engine::GameObject> guide;     // the invitation to pull
  engine::Ref<engine::GameObject> highlight;  // the winning light

  static constexpr int kReels = 3;
  static constexpr float kReelSpeedFactors[kReels] = {1.1f, 1.0f, 0.9f};
  static constexpr float kAutoPullSeconds = 3;
  static constexpr float kPullDelay = 0.5f;
  static constexpr float kDragUnitsPerSecond = 180;  // of the pull animation
  static constexpr float kPullThreshold = 0.8f;      // the handle is down: the reels go
  static constexpr float kQuickPullTimeScale = 2;
  static constexpr float kStopAfterSeconds = 1.5f;
  static constexpr float kStopGapSeconds = 0.2f;  // real time between two reel stops
  static constexpr float kSettleSeconds = 0.2f;
  static constexpr float kFinalPause = 0.2f;
  static constexpr float kIconGap = 6;
  static constexpr int kWrapSpacings = 5;
  static constexpr const char* kPullAnimation = "yaodong";
  static constexpr const char* kLightsAnimation = "shandeng";
  static constexpr const char* kIdleAnimation = "idle";

  // Shows the machine over the map for `target` and calls `finish` once it has finished.
  // A target with no reel picture could never stop a reel: that is logged and `finish`
  // runs at once without the machine.
  void Play(std::string target, std::function<void()> finish);
  void StartRolling();
  void OnClickCloseSlotMachine();

  float ReelSpeed(int reel) const { return speed * kReelSpeedFactors[reel]; }
  bool isStarted() const { return m_IsStarted; }
  bool isRolling() const { return m_IsRolling; }
  bool isFinished() const { return m_IsFinished; }
  bool isDragging() const { return m_OkToRollTheHandle; }
  float idleTime() const { return m_IdleTime; }
  // Whether every icon of `reel` has stopped.
  bool IsReelStopped(int reel) const;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void HandleInput();
  void QuickPull();
  engine::TrackEntry* SetPullAnimation(float timeScale);
  engine::Routine ReelRoutine();
  void StopReel(int reel, SlotIcon* target);
  void WrapIfBelow(SlotIcon* icon);
  void ShowRandomPicture(SlotIcon* icon);
  void Finish();
  engine::Vec2 TouchPoint() const;  // the touch in the panel's canvas units
  float PointY(const engine::Ref<engine::RectTransform>& point) const;

  engine::Vec2 m_StartPoint;
  bool m_OkToRollTheHandle = false;
  bool m_IsStarted = false;
  float m_IdleTime = 0;
  bool m_IsRolling = false;
  bool m_IsFinished = false;
};

// Builds the machine's panel under `canvas` (hidden until the map plays it).
SlotMachineViewController* BuildSlotMachineViewController(engine::RectTransform* canvas);

}  // namespace chatgame
