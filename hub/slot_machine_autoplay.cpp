#include "hub/slot_machine_autoplay.h"

#include "base/autoplay.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/rect_transform.h"
#include "hub/slot_machine_view_controller.h"

namespace chatgame {

namespace {

constexpr float kLookSeconds = 0.8f;     // a player takes the machine in before reaching for it
constexpr double kLeaveItChance = 0.25;  // and sometimes just waits for it to pull itself
constexpr float kKnobAboveCentre = 112;  // the knob at rest, in the handle area's units
constexpr float kPullLength = 300;       // well past the point where the reels go
constexpr int kPullFrames = 12;

struct Plan {
  engine::Ref<SlotMachineViewController> machine;
  float lastIdle = 0;
  bool leaveIt = false;
};

}  // namespace

void RegisterSlotMachineAutoplay() {
  Autoplay::Register("slot_machine", [plan = Plan{}](Autoplay::Context& bot) mutable {
    auto* machine = engine::FindObjectOfTypeCached<SlotMachineViewController>();
    if (!machine || machine->isStarted() || !machine->dragArea) return;
    // A new showing (another machine, or the idle time started over): decide afresh.
    if (plan.machine.get() != machine || machine->idleTime() < plan.lastIdle) {
      plan.machine = machine;
      plan.leaveIt = bot.Chance(kLeaveItChance);
    }
    plan.lastIdle = machine->idleTime();
    if (plan.leaveIt || machine->idleTime() < kLookSeconds) return;
    engine::Transform* handle = machine->dragArea->transform();
    engine::Vec2 knob = handle->TransformPoint({0, kKnobAboveCentre});
    engine::Vec2 pulled = handle->TransformPoint({0, kKnobAboveCentre - kPullLength});
    bot.Drag(knob, pulled, kPullFrames);
  });
}

}  // namespace chatgame
