// The slot machine's rules: the idle wait and the handle drag, the pull, the reel routine
// that lands every reel on the target picture, the end lights and sounds.
#include "hub/slot_machine_view_controller.h"

#include "base/my_extensions.h"
#include "base/utils.h"
#include "base/view_manager.h"
#include "engine/anim/tweens.h"
#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/ui/rect_transform.h"
#include "hub/slot_icon.h"
#include "widgets/sounds.h"

#include <algorithm>
#include <random>

namespace chatgame {

namespace {

constexpr const char* kLeverSound = "老虎机拉杆";
constexpr const char* kSpinSound = "SlotMachineLoop";
constexpr const char* kEndSound = "结束三连响";

std::string PictureIds(const std::vector<KeyObjectPair<std::shared_ptr<engine::Sprite>>>& sprites) {
  std::string ids;
  for (const auto& entry : sprites) ids += (ids.empty() ? "" : ", ") + entry.key;
  return ids.empty() ? "none" : ids;
}

}  // namespace

void SlotMachineViewController::Play(std::string target, std::function<void()> finish) {
  targetId = std::move(target);
  onFinish = nullptr;
  if (m_IsStarted) {
    // One machine rolls once; the map builds a new one with every scene.
    engine::log::Warning("Slot machine: asked to play \"{}\" after it has rolled; finishing at once", targetId);
    if (finish) finish();
    return;
  }
  if (!FindKeyObjectPair(sprites, targetId)) {
    engine::log::Error("Slot machine: no reel picture for \"{}\" (pictures: {}); the level starts without the machine",
                       targetId, PictureIds(sprites));
    if (finish) finish();
    return;
  }
  if (gameObject()->activeSelf()) OnEnable();  // shown again without having been hidden
  else ViewManager::Push<SlotMachineViewController>();
  onFinish = std::move(finish);
}

void SlotMachineViewController::OnEnable() {
  if (m_IsStarted) return;
  m_IdleTime = 0;
  m_OkToRollTheHandle = false;
  for (auto& icon : icons)
    if (icon) ShowRandomPicture(icon.get());
  if (highlight) highlight->SetActive(false);
  if (guide) guide->SetActive(true);
  if (closeBtn) closeBtn->SetActive(true);
  if (skeletonGraphic && skeletonGraphic->player().data().FindAnimation(kIdleAnimation))
    skeletonGraphic->state().SetAnimation(0, kIdleAnimation, engine::LoopMode::Loop);
}

void SlotMachineViewController::OnDisable() {
  if (m_IsStarted && !m_IsFinished) {
    sounds::StopPlayAudio();  // the spin's loop must not outlive the reels
    // Hidden by something else mid-pull (the routine stops with it): the level must still come.
    if (!gameObject()->isDestroyRequested()) {
      engine::log::Warning("Slot machine: hidden before its reels stopped; finishing at once");
      m_IsFinished = true;
      if (auto finish = onFinish) finish();
    }
  }
  ViewController::OnDisable();
}

void SlotMachineViewController::Update() {
  if (m_IsStarted) return;
  if (engine::Input::GetKeyDown(engine::Key::Escape)) {  // the phone's back key, like the close button
    OnClickCloseSlotMachine();
    return;
  }
  m_IdleTime += engine::Time::deltaTime();
  if (m_IdleTime > kAutoPullSeconds && !m_OkToRollTheHandle) {
    if (guide) guide->SetActive(false);
    QuickPull();
    return;
  }
  HandleInput();
}

void SlotMachineViewController::HandleInput() {
  if (engine::Input::GetMouseButtonDown(0) && dragArea && Utils::IsPointerClickOnObject(dragArea.get())) {
    if (guide) guide->SetActive(false);
    SetPullAnimation(1);
    m_StartPoint = TouchPoint();
    m_OkToRollTheHandle = true;
  }
  const bool released = engine::Input::GetMouseButtonUp(0);
  // The release frame counts too: a finger's last move arrives with its lift.
  if (m_OkToRollTheHandle && (engine::Input::GetMouseButton(0) || released)) {
    const float t = (TouchPoint() - m_StartPoint).Length() / kDragUnitsPerSecond;
    if (skeletonGraphic)
      if (engine::TrackEntry* pull = skeletonGraphic->state().current(0); pull && pull->animationName() == kPullAnimation)
        pull->SetTrackTime(t);  // the handle follows the finger
    if (t > kPullThreshold) {
      m_OkToRollTheHandle = false;
      StartRolling();
      return;
    }
  }
  if (released && m_OkToRollTheHandle && !m_IsStarted) QuickPull();
}

engine::TrackEntry* SlotMachineViewController::SetPullAnimation(float timeScale) {
  if (!skeletonGraphic) return nullptr;
  engine::AnimationState& state = skeletonGraphic->state();
  engine::TrackEntry* pull = state.current(0);
  // A drag let go carries on from where the finger left the handle, not from the top.
  if (!pull || pull->animationName() != kPullAnimation || timeScale == 1)
    pull = state.SetAnimation(0, kPullAnimation, engine::LoopMode::Once);
  if (pull) pull->SetTimeScale(timeScale);
  return pull;
}

void SlotMachineViewController::QuickPull() {
  m_IsStarted = true;
  m_OkToRollTheHandle = false;
  if (closeBtn) closeBtn->SetActive(false);  // it could no longer close anything
  SetPullAnimation(kQuickPullTimeScale);
  engine::Ref<SlotMachineViewController> self(this);
  Utils::DelayToExecute(kPullDelay, [self] {
    if (self) self->StartRolling();
  });
}

void SlotMachineViewController::StartRolling() {
  if (m_IsRolling || m_IsFinished || !gameObject()->activeInHierarchy()) return;
  m_IsRolling = true;
  if (closeBtn) closeBtn->SetActive(false);
  m_IsStarted = true;
  if (skeletonGraphic) skeletonGraphic->state().SetAnimation(0, kLightsAnimation, engine::LoopMode::Loop);
  StartRoutine(ReelRoutine());
  sounds::PlayOneShot(kLeverSound);
  sounds::PlayLooped(kSpinSound);
}

void SlotMachineViewController::OnClickCloseSlotMachine() {
  if (m_IsStarted) return;
  m_OkToRollTheHandle = false;
  ViewManager::Pop();
}

bool SlotMachineViewController::IsReelStopped(int reel) const {
  bool any = false;
  for (size_t i = 0; i < icons.size(); ++i) {
    if (int(i % kReels) != reel || !icons[i]) continue;
    if (!icons[i]->isStopped) return false;
    any = true;
  }
  return any;
}

// One routine for every reel, stepped with the physics clock so the reels move the same
// on every machine whatever its frame rate.
engine::Routine SlotMachineViewController::ReelRoutine() {
  int stopping = -1;  // the reel whose turn to stop it is
  float span = 0;
  double lastStop = 0;
  const float stopY = PointY(stopPoint);
  while (true) {
    const float step = engine::Time::fixedDeltaTime();
    span += step;
    if (span >= kStopAfterSeconds && stopping == -1) stopping = 0;
    for (size_t i = 0; i < icons.size(); ++i) {
      SlotIcon* icon = icons[i].get();
      if (!icon || icon->isStopped) continue;
      const int reel = int(i % kReels);
      const float move = step * ReelSpeed(reel);
      icon->SetY(icon->y() - move);
      const double now = engine::Time::realtimeAsDouble();
      if (stopping >= 0 && reel == stopping && icon->pictureId() == targetId && icon->y() > stopY &&
          icon->y() - move <= stopY && now - lastStop > kStopGapSeconds) {
        lastStop = now;
        StopReel(stopping, icon);
        if (++stopping == kReels) {
          engine::WaitForSeconds pause(kFinalPause);
          co_await pause;
          Finish();
          co_return;
        }
        continue;
      }
      WrapIfBelow(icon);
    }
    engine::WaitForFixedUpdate nextStep;
    co_await nextStep;
  }
}

void SlotMachineViewController::StopReel(int reel, SlotIcon* target) {
  std::vector<SlotIcon*> column;
  for (size_t i = 0; i < icons.size(); ++i) {
    SlotIcon* icon = icons[i].get();
    if (!icon || int(i % kReels) != reel) continue;
    icon->isStopped = true;
    WrapIfBelow(icon);
    column.push_back(icon);
  }
  std::stable_sort(column.begin(), column.end(), [](SlotIcon* a, SlotIcon* b) { return a->y() < b->y(); });
  const float upper = PointY(upperEdge);
  for (size_t k = 0; k < column.size(); ++k)
    column[k]->SetY(upper + (kIconGap + column[k]->pictureHeight()) * float(k));
  // The target drops onto the stop point and glides to the centre line with its reel.
  const float differ = target->y() - PointY(stopPoint);
  const float centerDiffer = target->y() - PointY(centerPoint);
  for (SlotIcon* icon : column) {
    const float laidOut = icon->y();
    icon->SetY(laidOut - differ);
    engine::tweens::Kill(icon->transform());
    engine::Vec3 end = icon->transform()->localPosition();
    end.y = laidOut - centerDiffer;
    engine::tweens::LocalPosition(icon->transform(), end, kSettleSeconds).SetEase(engine::Ease::Linear);
  }
}

void SlotMachineViewController::WrapIfBelow(SlotIcon* icon) {
  if (icon->y() >= PointY(bottomEdge)) return;
  icon->SetY(icon->y() + (kIconGap + icon->pictureHeight()) * float(kWrapSpacings));
  ShowRandomPicture(icon);
}

void SlotMachineViewController::ShowRandomPicture(SlotIcon* icon) {
  if (sprites.empty()) return;
  const int index = std::uniform_int_distribution<int>(0, int(sprites.size()) - 1)(MyExtensions::rng);
  const auto& entry = sprites[size_t(index)];
  icon->Show(entry.key, entry.objects.empty() ? nullptr : entry.objects.front());
}

void SlotMachineViewController::Finish() {
  m_IsFinished = true;
  if (highlight) highlight->SetActive(true);
  sounds::StopPlayAudio();
  sounds::PlayOneShot(kEndSound);
  engine::log::Info("Slot machine: every reel on \"{}\"", targetId);
  if (onFinish) {
    auto finish = onFinish;  // the action may replace the machine's own copy
    finish();
  }
}

engine::Vec2 SlotMachineViewController::TouchPoint() const {
  engine::Vec2 screen = engine::Input::GetTouch(0).position;
  return transform()->InverseTransformPoint(screen);
}

float SlotMachineViewController::PointY(const engine::Ref<engine::RectTransform>& point) const {
  return point ? point->anchoredPosition().y : 0;
}

}  // namespace chatgame
