/*
 * Builds the slot machine's skeleton step by step: bones, then slots, then the painted sprites
 * with the attachments that point to them, and last the three animations and their mix times. One
 * helper fills in each animation and is given the bulb count, so the bulb timelines cover the same
 * range as the bulb bones and slots. BulbSlot supplies the one name that ties a bulb's bone, slot,
 * attachments and keys together, and cabinet pixel positions go through Place before they become
 * bone offsets.
 */
#include "tools/content_gen/slot_machine_rig.h"

#include "tools/content_gen/slot_machine_painter.h"

namespace content_gen {
namespace {

using E = Ease;

// Cabinet pixels (y down) → skeleton units (y up, origin at the bottom centre).
Vec Place(Vec px) { return {px.x - kMachineWidth / 2.0f, kMachineHeight - px.y}; }

constexpr float kRodLength = 284;       // pivot to knob
constexpr float kPulledScale = -0.8f;   // the rod swung down past its pivot, toward the player

std::string BulbSlot(size_t i) { return "bulb_" + std::to_string(i); }

// Every animation puts the handle where it wants it, so cross-fades bring it back.
void HandleAtRest(RigAnimation& a) {
  a.Scale("lever", {{0, 1, 1}});
  a.Translate("knob", {{0, 0, 0}});
  a.Scale("knob", {{0, 1, 1}});
}

void Idle(RigAnimation& a, size_t bulbs) {
  HandleAtRest(a);
  for (size_t i = 0; i < bulbs; ++i) {
    // Bulb i lights at 0.12 * i and stays on for 0.36 s, so about three neighbours glow together.
    // With seventeen bulbs the last one runs from 1.92 s to 2.28 s, inside the 2.4 s loop; more
    // than eighteen would run past its end.
    float on = 0.12f * float(i);
    a.Show(BulbSlot(i), {{0, "bulb_off"}, {on, "bulb_on"}, {on + 0.36f, "bulb_off"}});
  }
  a.Scale("emblem", {{0, 1, 1}, {1.2f, 1.04f, 1.04f}, {2.4f, 1, 1}});
  a.Duration(2.4f);
}

void Pull(RigAnimation& a, size_t bulbs) {
  // The knob is not a child of the lever, so its travel has to be worked out: 284 * (-0.8 - 1) =
  // -511.2 units, from 284 above the pivot to 227.2 below it.
  const float down = kRodLength * (kPulledScale - 1);
  // The lever and knob tracks must keep the same key times and easing, or the knob drifts off the
  // end of the rod.
  a.Scale("lever", {{0, 1, 1}, {0.8f, 1, kPulledScale, E::Out}, {1, 1, 1}});
  a.Translate("knob", {{0, 0, 0}, {0.8f, 0, down, E::Out}, {1, 0, 0}});
  a.Scale("knob", {{0, 1, 1}, {0.4f, 1.22f, 1.22f}, {0.8f, 1.05f, 1.05f}, {0.9f, 1.2f, 1.2f}, {1, 1, 1}});
  for (size_t i = 0; i < bulbs; ++i) a.Show(BulbSlot(i), {{0, "bulb_off"}, {0.8f, "bulb_on"}});
  a.Scale("emblem", {{0, 1, 1}, {0.8f, 1, 1, E::OutBack}, {1, 1.08f, 1.08f}});
}

void Lights(RigAnimation& a, size_t bulbs) {
  HandleAtRest(a);
  for (size_t i = 0; i < bulbs; ++i) {
    bool even = i % 2 == 0;
    a.Show(BulbSlot(i), {{0, even ? "bulb_on" : "bulb_off"}, {0.25f, even ? "bulb_off" : "bulb_on"}});
  }
  a.Scale("emblem", {{0, 1, 1}, {0.25f, 1.07f, 1.07f}, {0.5f, 1, 1}});
  a.Duration(0.5f);
}

}  // namespace

SkeletonRig BuildSlotMachineRig(const std::string& name) {
  SkeletonRig rig(name);
  std::vector<Vec> bulbs = SlotMachineBulbs();
  rig.Bone("root", "", 0, 0);
  rig.Bone("body", "root", 0, 0);
  Vec reels = Place({kMachineWidth / 2.0f, kReelWindowCentreY});
  rig.Bone("reels", "body", reels.x, reels.y);
  Vec emblem = Place({kMachineWidth / 2.0f, 232});
  rig.Bone("emblem", "body", emblem.x, emblem.y);
  for (size_t i = 0; i < bulbs.size(); ++i) {
    Vec at = Place(bulbs[i]);
    rig.Bone(BulbSlot(i), "body", at.x, at.y);
  }
  Vec handle = Place({kMachineWidth - 22.0f, 540});
  rig.Bone("handle", "body", handle.x, handle.y);
  rig.Bone("lever", "handle", 0, 10);
  // Parented to the handle, not the lever, so that the lever's stretching and flipping does not
  // distort the knob.
  rig.Bone("knob", "handle", 0, 10 + kRodLength);

  rig.Slot("body", "body", "body");
  rig.Slot("glass", "reels", "glass");
  rig.Slot("emblem", "emblem", "emblem");
  for (size_t i = 0; i < bulbs.size(); ++i) rig.Slot(BulbSlot(i), BulbSlot(i), "bulb_off");
  rig.Slot("handle_base", "handle", "handle_base");
  rig.Slot("lever", "lever", "lever");
  rig.Slot("knob", "knob", "knob");

  for (MachinePart& p : PaintSlotMachineParts()) rig.Sprite(p.name, std::move(p.image), p.pivot);
  for (const char* part : {"body", "glass", "emblem", "handle_base", "lever", "knob"}) rig.Attachment(part, part, part);
  for (size_t i = 0; i < bulbs.size(); ++i) {
    rig.Attachment(BulbSlot(i), "bulb_off", "bulb_off");
    rig.Attachment(BulbSlot(i), "bulb_on", "bulb_on");
  }

  Idle(rig.Animation("idle"), bulbs.size());
  Pull(rig.Animation("yaodong"), bulbs.size());
  Lights(rig.Animation("shandeng"), bulbs.size());
  rig.Mix(0.15f, {{"yaodong", "shandeng", 0.2f}, {"idle", "yaodong", 0.1f}});
  return rig;
}

}  // namespace content_gen
