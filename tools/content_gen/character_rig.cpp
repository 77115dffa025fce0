// Bones, slots and the six animations of every character. Bone keys are offsets from
// the setup pose; each animation starts by showing its character's parts on every slot.
#include "tools/content_gen/character_rig.h"

#include "tools/content_gen/character_painter.h"

namespace content_gen {
namespace {

using E = Ease;

// Slots back to front; each hangs on the bone of its name (the face on the head).
const char* kSlots[] = {"shadow", "tail", "foot_l", "foot_r", "body", "arm_l", "arm_r",
                        "ear_l", "ear_r", "head", "face", "dot", "burst"};

// The prefix keeps characters apart within one skeleton, where they share bones and slots. The
// dot, burst and shadow pictures go without it because they belong to no single character.
std::string Name(const CharacterEntry& c, const std::string& part) { return c.prefix + "_" + part; }

// Positions are relative to the parent, so the head sits 24 + 118 = 142 above the root. Feet and
// shadow hang on the root, not the body: a hop or squash of the body leaves them on the ground
// unless an animation moves them too.
void Bones(SkeletonRig& rig) {
  rig.Bone("root", "", 0, 0);
  rig.Bone("shadow", "root", 0, 6);
  rig.Bone("foot_l", "root", -38, 16);
  rig.Bone("foot_r", "root", 38, 16);
  rig.Bone("body", "root", 0, 24);
  rig.Bone("tail", "body", 64, 34);
  rig.Bone("arm_l", "body", -62, 96, -22);
  rig.Bone("arm_r", "body", 62, 96, 22);
  rig.Bone("head", "body", 0, 118);
  rig.Bone("ear_l", "head", -58, 150);
  rig.Bone("ear_r", "head", 58, 150);
  rig.Bone("dot", "head", 84, 176);
  rig.Bone("burst", "head", 84, 176);
}

void Attachments(SkeletonRig& rig, const CharacterEntry& c) {
  CharacterPlacement at = PlacementFor(c.look);
  // The sprites are registered under the character's own names first; the attachments below refer
  // to them by those names. The images are moved out, as the painted list is thrown away after the
  // loop.
  for (CharacterPart& p : PaintCharacterParts(c)) rig.Sprite(Name(c, p.part), std::move(p.image), p.pivot);
  rig.Attachment("tail", Name(c, "tail"), Name(c, "tail"), at.tail.x, at.tail.y);
  rig.Attachment("foot_l", Name(c, "foot_l"), Name(c, "foot"));
  // The final -1 flips the left foot's picture for the right side, so both feet share one sprite
  // under two attachment names. The arm does the same.
  rig.Attachment("foot_r", Name(c, "foot_r"), Name(c, "foot"), 0, 0, 0, -1);
  rig.Attachment("body", Name(c, "body"), Name(c, "body"));
  rig.Attachment("arm_l", Name(c, "arm_l"), Name(c, "arm"));
  rig.Attachment("arm_r", Name(c, "arm_r"), Name(c, "arm"), 0, 0, 0, -1);
  rig.Attachment("ear_l", Name(c, "ear_l"), Name(c, "ear"), at.ear.x, at.ear.y, at.earRotation);
  // A true mirror needs the x offset and the rotation negated as well as the picture flipped. A
  // look without a right ear gets no attachment, and PartShown must then leave that slot empty.
  if (at.rightEar) rig.Attachment("ear_r", Name(c, "ear_r"), Name(c, "ear"), -at.ear.x, at.ear.y, -at.earRotation, -1);
  rig.Attachment("head", Name(c, "head"), Name(c, "head"));
  // The faces all hang on one slot, 80 above the head's pivot. That pivot is at y 185 in the head
  // picture, so the face's centre lands at y 105, the middle of the head.
  for (const std::string& face : CharacterFaceNames()) rig.Attachment("face", Name(c, face), Name(c, face), 0, 80);
}

// What a slot shows of a character, with the given face; the dot and burst start hidden.
std::string PartShown(const CharacterEntry& c, const std::string& slot, const std::string& face) {
  if (slot == "shadow") return "shadow";
  if (slot == "dot" || slot == "burst") return "";
  if (slot == "face") return Name(c, face);
  if (slot == "ear_r" && !PlacementFor(c.look).rightEar) return "";
  return Name(c, slot);
}

// Keys every slot at time 0, even the empty ones, so switching from another character or from a
// dot animation leaves no old part on screen. It comes first in each animation; later Show calls
// on face, dot or burst start at time 0 again with their own keys.
void ShowParts(RigAnimation& a, const CharacterEntry& c, const std::string& face) {
  for (const char* slot : kSlots) a.Show(slot, {{0, PartShown(c, slot, face)}});
}

// The eyes stay shut for 0.12 seconds: with at = 1.5 they open again at 1.62. That moment has to
// fall before the animation ends, and the face passed in should be the one given to ShowParts.
void Blink(RigAnimation& a, const CharacterEntry& c, float at, const std::string& face = "face") {
  a.Show("face", {{0, Name(c, face)}, {at, Name(c, "face_blink")}, {at + 0.12f, Name(c, face)}});
}

// First and last keys match on every moving bone, so the two-second breath can repeat without a
// jump.
void Stand(RigAnimation& a, const CharacterEntry& c) {
  ShowParts(a, c, "face");
  Blink(a, c, 1.5f);
  a.Scale("body", {{0, 1, 1}, {1, 1.02f, 0.975f}, {2, 1, 1}});
  a.Rotate("head", {{0, 0}, {1, 3}, {2, 0}});
  a.Translate("head", {{0, 0, 0}, {1, 0, -3}, {2, 0, 0}});
  // The repeated 0 at 0.9 holds the ear still until the flick; without it the ear would drift
  // towards 12 degrees from the start. The 0 after the angle only fills the second value, so that
  // the ease can be given.
  a.Rotate("ear_l", {{0, 0}, {0.9f, 0}, {1.0f, 12, 0, E::Out}, {1.2f, 0}, {2, 0}});
  a.Rotate("arm_l", {{0, 0}, {1, -4}, {2, 0}});
  a.Rotate("arm_r", {{0, 0}, {1, 4}, {2, 0}});
  a.Rotate("tail", {{0, -6}, {1, 8}, {2, -6}});
  a.Duration(2);
}

void DotAppears(RigAnimation& a, const CharacterEntry& c) {
  ShowParts(a, c, "face_wow");
  a.Show("dot", {{0, "dot"}});
  a.Scale("dot", {{0, 0, 0, E::OutBack}, {0.3f, 1, 1}, {0.45f, 1, 1}});
  a.Alpha("dot", {{0, 0, 0, E::Out}, {0.12f, 1}});
  // The hop rises with Out and falls with In, slowing at the top as a real jump does. It lands at
  // 0.32, exactly when the body scale below begins its squash.
  a.Translate("body", {{0, 0, 0, E::Out}, {0.16f, 0, 16, E::In}, {0.32f, 0, 0}, {0.45f, 0, 0}});
  a.Scale("body", {{0, 1, 1}, {0.32f, 1, 1, E::Out}, {0.38f, 1.05f, 0.94f}, {0.45f, 1, 1}});
  // Ends at -4, not 0, because DotShows starts its head there; playing one after the other then
  // shows no snap.
  a.Rotate("head", {{0, 0}, {0.2f, -6}, {0.45f, -4}});
  a.Rotate("ear_l", {{0, 0}, {0.16f, -8}, {0.45f, 0}});
  a.Rotate("ear_r", {{0, 0}, {0.16f, 8}, {0.45f, 0}});
}

void DotShows(RigAnimation& a, const CharacterEntry& c) {
  ShowParts(a, c, "face");
  Blink(a, c, 0.7f);
  a.Show("dot", {{0, "dot"}});
  a.Scale("dot", {{0, 1, 1}, {0.5f, 1.14f, 1.14f}, {1, 1, 1}});
  a.Rotate("head", {{0, -4}, {0.5f, -7}, {1, -4}});
  // These turns add to the arm bone's setup angle of 22, so the arm swings between 118 and 144
  // degrees from hanging straight down.
  a.Rotate("arm_r", {{0, 96}, {0.25f, 122}, {0.5f, 96}, {0.75f, 122}, {1, 96}});  // waving beside the head
  a.Scale("body", {{0, 1, 1}, {0.5f, 1.015f, 0.985f}, {1, 1, 1}});
  a.Rotate("tail", {{0, -4}, {0.5f, 10}, {1, -4}});
}

void DotPops(RigAnimation& a, const CharacterEntry& c) {
  ShowParts(a, c, "face_happy");
  // The dot is taken off the slot at 0.2, the moment its fade reaches zero; the burst likewise
  // goes at 0.4.
  a.Show("dot", {{0, "dot"}, {0.2f, ""}});
  a.Scale("dot", {{0, 1, 1, E::Out}, {0.2f, 1.6f, 1.6f}});
  a.Alpha("dot", {{0, 1, 0, E::In}, {0.2f, 0}});
  a.Show("burst", {{0, "burst"}, {0.4f, ""}});
  a.Scale("burst", {{0, 0.4f, 0.4f, E::Out}, {0.4f, 1.3f, 1.3f}});
  a.Alpha("burst", {{0, 1}, {0.15f, 1, 0, E::In}, {0.4f, 0}});
  a.Scale("body", {{0, 0.94f, 1.06f, E::Out}, {0.2f, 1.03f, 0.97f}, {0.4f, 1, 1}});
  // Starts inside the range of the wave in DotShows (96 to 122), so the arm comes down from about
  // where it was, and ends at the setup pose.
  a.Rotate("arm_r", {{0, 110, 0, E::Out}, {0.3f, 0}});
  a.Rotate("head", {{0, -6, 0, E::Out}, {0.4f, 0}});
}

// Unlike the loops, this one ends away from the setup pose, leaving the character slumped. Most
// tracks settle by 0.3 while the head shake dies out until 0.6, which the explicit duration
// covers.
void Lose(RigAnimation& a, const CharacterEntry& c) {
  ShowParts(a, c, "face_sad");
  a.Rotate("head", {{0, 0, 0, E::Out}, {0.1f, 8}, {0.22f, -8}, {0.34f, 5}, {0.6f, 3}});
  a.Translate("head", {{0, 0, 0}, {0.3f, 0, -10}});
  a.Rotate("ear_l", {{0, 0}, {0.3f, 28}});
  a.Rotate("ear_r", {{0, 0}, {0.3f, -28}});
  a.Rotate("arm_l", {{0, 0}, {0.3f, 14}});
  a.Rotate("arm_r", {{0, 0}, {0.3f, -14}});
  a.Scale("body", {{0, 1, 1}, {0.3f, 1.03f, 0.94f}});
  a.Rotate("tail", {{0, 0}, {0.3f, -28}});
  a.Duration(0.6f);
}

void Win(RigAnimation& a, const CharacterEntry& c) {
  ShowParts(a, c, "face_happy");
  a.Translate("body", {{0, 0, 0, E::Out}, {0.3f, 0, 46, E::In}, {0.6f, 0, 0}, {0.8f, 0, 0}});
  // The feet must be lifted separately, being children of the root. They rise 42 against the
  // body's 46, so the legs seem to stretch a little at the top.
  a.Translate("foot_l", {{0, 0, 0, E::Out}, {0.3f, 0, 42, E::In}, {0.6f, 0, 0}, {0.8f, 0, 0}});
  a.Translate("foot_r", {{0, 0, 0, E::Out}, {0.3f, 0, 42, E::In}, {0.6f, 0, 0}, {0.8f, 0, 0}});
  // Starts and ends in the same squash, held from 0.6 to 0.8, so a repeat pushes off from the
  // crouch it landed in.
  a.Scale("body", {{0, 1.06f, 0.92f, E::Out}, {0.14f, 0.96f, 1.05f}, {0.5f, 1, 1}, {0.6f, 1.06f, 0.92f}, {0.8f, 1.06f, 0.92f}});
  a.Scale("shadow", {{0, 1, 1}, {0.3f, 0.7f, 0.7f}, {0.6f, 1, 1}, {0.8f, 1, 1}});
  a.Rotate("arm_l", {{0, -92}, {0.3f, -118}, {0.6f, -92}, {0.8f, -92}});  // cheering, clear of the head
  a.Rotate("arm_r", {{0, 92}, {0.3f, 118}, {0.6f, 92}, {0.8f, 92}});
  a.Rotate("head", {{0, 0}, {0.3f, 4}, {0.6f, 0}, {0.8f, 0}});
  a.Rotate("ear_l", {{0, 0}, {0.3f, -10}, {0.6f, 0}, {0.8f, 0}});
  a.Rotate("ear_r", {{0, 0}, {0.3f, 10}, {0.6f, 0}, {0.8f, 0}});
  a.Rotate("tail", {{0, 0}, {0.3f, 16}, {0.6f, 0}, {0.8f, 0}});
}

}  // namespace

// These are the suffixes that BuildCharacterRig puts after each prefix. The two lists are written
// out separately, so a renamed or added state has to be changed in both.
const std::vector<std::string>& CharacterAnimationStates() {
  static const std::vector<std::string> states{"stand", "hongdian_1", "hongdian_2", "hongdian_3", "lose", "win1"};
  return states;
}

// The entry needs at least one character: front() on an empty list is undefined behaviour.
SkeletonRig BuildCharacterRig(const SkeletonEntry& entry) {
  SkeletonRig rig(entry.name);
  Bones(rig);
  const CharacterEntry& first = entry.characters.front();
  // Slots are created in back-to-front order, which sets what covers what: the ears tuck behind
  // the head and the face lies over it. The first character fills the setup pose; others appear
  // through their own animations. The std::string is needed to compare text rather than pointers.
  for (const char* slot : kSlots) rig.Slot(slot, std::string(slot) == "face" ? "head" : slot, PartShown(first, slot, "face"));
  for (CharacterPart& p : PaintSharedCharacterParts()) rig.Sprite(p.part, std::move(p.image), p.pivot);
  rig.Attachment("shadow", "shadow", "shadow");
  rig.Attachment("dot", "dot", "dot");
  rig.Attachment("burst", "burst", "burst");
  for (const CharacterEntry& c : entry.characters) Attachments(rig, c);
  for (const CharacterEntry& c : entry.characters) {
    Stand(rig.Animation(c.prefix + "_stand"), c);
    DotAppears(rig.Animation(c.prefix + "_hongdian_1"), c);
    DotShows(rig.Animation(c.prefix + "_hongdian_2"), c);
    DotPops(rig.Animation(c.prefix + "_hongdian_3"), c);
    Lose(rig.Animation(c.prefix + "_lose"), c);
    Win(rig.Animation(c.prefix + "_win1"), c);
  }
  rig.Mix(0.12f);
  return rig;
}

}  // namespace content_gen
