// Character parts. Every picture is drawn in its own pixels (y down) around the pivot
// the rig hangs it by: bodies and heads from the bottom (they squash and nod from there),
// limbs from the joint, faces from their centre. Sections: colours · parts · faces · shared.
#include "tools/content_gen/character_painter.h"

#include <cmath>

#include "tools/content_gen/art_style.h"
#include "tools/content_gen/motif_kit.h"

namespace content_gen {
namespace {

using namespace style;
using namespace kit;

// ---- colours ----

struct Fur {
  // The picture's palette, worked out once by FurFor: shade goes to stripes, feet, tail feathers
  // and the chick's wing, light to bellies, muzzles and paws, inner to ear linings, and line to
  // the outline that Lined puts behind a shape.
  Rgba fur, shade, light, inner, line;
};

// The cat has no case of its own: its orange is the fall-through, so a look not named here gets it
// too. Used only when the catalog entry carries no colour.
Rgba LookColour(const std::string& look) {
  if (look == "rabbit") return Hex(0xFFF0F5);
  if (look == "bear") return Hex(0xC8946B);
  if (look == "chick") return Hex(0xFFD66B);
  return Hex(0xFFB36B);
}

// The fur colour must be settled first, because the other tones are mixed from it; a catalog
// colour therefore recolours the shading and the outline as well.
Fur FurFor(const CharacterEntry& c) {
  Fur f;
  f.fur = c.color.value_or(LookColour(c.look));
  f.shade = Darken(f.fur, 0.1f);
  f.light = Mix(f.fur, kCream, 0.65f);
  // Only the bear's ear lining follows its fur. The other looks keep a fixed pink, whatever colour
  // the entry gives.
  f.inner = c.look == "bear" ? Mix(f.fur, kRose, 0.35f) : Hex(0xFFB3C7);
  // Pale fur needs a line with some colour in it to stand off a light backdrop.
  f.line = Luminance(f.fur) > 0.85f ? Hex(0xD8B4CC) : Darken(Saturate(f.fur, 1.15f), 0.32f);
  if (c.look == "rabbit") f.light = kWhite;
  return f;
}

// A shape with a 3-pixel line round it and a fill lit from the top-left.
void Lined(Canvas& c, const ShapeRef& shape, const Fur& f, const Rgba& fill, float width = 3) {
  // The grown copy goes down first and the shape itself covers its middle, so only a rim of the
  // given width stays visible. The canvas needs that much spare room round the shape, or the rim
  // is cut off.
  c.Fill(Grow(shape, width), f.line);
  Box b = shape->Bounds();
  // The gradient runs from the box's top-left corner to a point 60% across its bottom edge: for a
  // box from x 20 to 120 it ends at 72 + 8 = 80. The slant is what makes the light seem to come
  // from the left.
  c.Fill(shape, Lit(fill, {b.minX, b.minY}, {b.maxX * 0.6f + b.minX * 0.4f, b.maxY}, 0.22f));
}

// ---- parts ----

CharacterPart Body(const CharacterEntry& ch, const Fur& f) {
  Canvas c(170, 150);
  ShapeRef body = ch.look == "chick" ? Ellipse({85, 84}, 68, 58)
                                     : SmoothUnion(Ellipse({85, 82}, 66, 56), RoundRect({85, 118}, 60, 22, 22), 12);
  // Painted before the body, so only what sticks out below the belly shows. It is part of the body
  // picture and moves with it, unlike the separate "shadow" sprite.
  c.Fill(Ellipse({85, 140}, 52, 7), WithAlpha(kInk, 0.08f), {4, 1});
  Lined(c, body, f, f.fur);
  c.Fill(Ellipse({85, 98}, 40, 34), WithAlpha(f.light, 0.9f));
  if (ch.look == "cat") {  // a collar with a bell
    // The arc's centre lies far above the picture, so only a shallow sagging piece shows: its
    // lowest point is at y = -30 + 112 = 82, just where the bell at y 84 hangs.
    c.Fill(Arc({85, -30}, 112, kPi * 0.36f, kPi * 0.64f, 8), kRose);
    c.Fill(Circle({85, 84}, 7), kGold);
    c.Fill(Circle({83, 82}, 2), WithAlpha(kWhite, 0.8f));
  } else if (ch.look == "bear") {  // a little scarf knot
    c.Fill(Arc({85, -30}, 112, kPi * 0.36f, kPi * 0.64f, 9), kSky);
  }
  // The pivot sits at the foot of the outline, so when the rig squashes the body the base stays
  // put and only the top moves.
  return {"body", std::move(c), {85, 144}};
}

// Features that never change with the mood, such as stripes and muzzle, are painted here; eyes,
// nose and mouth come from Face, which the rig lays over the middle C.
CharacterPart Head(const CharacterEntry& ch, const Fur& f) {
  Canvas c(230, 200);
  const Vec C{115, 105};
  ShapeRef head;
  if (ch.look == "cat") head = SmoothUnion(Ellipse(C, 100, 80), Union({Ellipse({40, 128}, 38, 28), Ellipse({190, 128}, 38, 28)}), 14);
  else if (ch.look == "rabbit") head = Ellipse(C, 92, 84);
  else if (ch.look == "bear") head = Ellipse(C, 98, 86);
  else head = Circle(C, 90);
  Lined(c, head, f, f.fur);
  if (ch.look == "cat") {
    // The lower ends are pulled in to 0.8 of the offset, so the stripes lean together: the left
    // one runs from x 99 down to x 102.2.
    for (float x : {-16.0f, 0.0f, 16.0f}) c.Fill(Capsule({115 + x, 30}, {115 + x * 0.8f, 48}, 4), f.shade);
    c.Fill(Ellipse({115, 136}, 44, 26), WithAlpha(f.light, 0.95f));
  } else if (ch.look == "rabbit") {
    c.Fill(Ellipse({115, 128}, 62, 44), WithAlpha(kWhite, 0.8f));
  } else if (ch.look == "bear") {
    c.Fill(Ellipse({115, 136}, 40, 30), f.light);
  } else {
    c.Fill(Ellipse({82, 62}, 26, 16, -0.5f), WithAlpha(kWhite, 0.35f));  // a soft shine on the round head
  }
  return {"head", std::move(c), {115, 185}};
}

// One ear serves both sides, since the rig mirrors it. The pivot is near the lower end, where the
// ear meets the head, so turning it swings the tip.
CharacterPart Ear(const CharacterEntry& ch, const Fur& f) {
  if (ch.look == "rabbit") {
    Canvas c(60, 152);
    Lined(c, Ellipse({30, 80}, 23, 68), f, f.fur);
    c.Fill(Ellipse({30, 86}, 11, 52), f.inner);
    return {"ear", std::move(c), {30, 144}};
  }
  if (ch.look == "bear") {
    Canvas c(76, 72);
    Lined(c, Circle({38, 36}, 29), f, f.fur);
    c.Fill(Circle({38, 38}, 15), f.inner);
    return {"ear", std::move(c), {38, 54}};
  }
  if (ch.look == "chick") {
    Canvas c(64, 62);
    for (float a : {-0.45f, 0.0f, 0.45f}) {
      // Angle 0 points straight up, with y growing downwards: the middle feather ends at (32, 8),
      // and the outer ones at about x 19 and x 45, slightly lower.
      Vec tip = {32 + std::sin(a) * 30, 54 - std::cos(a) * 46};
      Lined(c, TaperedCapsule({32, 54}, tip, 5, 9), f, f.fur, 2.5f);
    }
    return {"ear", std::move(c), {32, 56}};
  }
  Canvas c(80, 90);
  // Growing the triangle rounds its sharp corners as well as enlarging it; Lined then adds its rim
  // outside that.
  Lined(c, Grow(Triangle({14, 84}, {40, 14}, {66, 84}), 6), f, f.fur);
  c.Fill(Grow(Triangle({26, 80}, {40, 36}, {54, 80}), 3), f.inner);
  return {"ear", std::move(c), {40, 84}};
}

// The pivot lies inside the rounded top of the limb, so a raised arm turns about its shoulder
// without coming away from the body. The chick's wing is filled with the shade tone, to stand off
// a body of the same fur.
CharacterPart Arm(const CharacterEntry& ch, const Fur& f) {
  if (ch.look == "chick") {
    Canvas c(60, 88);
    ShapeRef wing = SmoothUnion(Ellipse({30, 40}, 21, 30), Triangle({14, 56}, {46, 56}, {34, 84}), 10);
    Lined(c, wing, f, f.shade);
    c.Fill(Ellipse({26, 34}, 10, 16), WithAlpha(f.light, 0.6f));
    return {"arm", std::move(c), {30, 12}};
  }
  Canvas c(50, 92);
  Lined(c, Capsule({25, 22}, {25, 64}, 18), f, f.fur);
  c.Fill(Ellipse({25, 70}, 14, 11), f.light);
  return {"arm", std::move(c), {25, 12}};
}

CharacterPart Foot(const CharacterEntry& ch, const Fur& f) {
  Canvas c(68, 42);
  if (ch.look == "chick") {
    const Rgba orange = Hex(0xFFA65C);
    // Here angle 0 points down: the middle toe ends at (34, 34) and the outer two at about y 30.5.
    // The chick's feet stay orange and unlined, whatever its fur colour.
    for (float a : {-0.6f, 0.0f, 0.6f}) c.Fill(Capsule({34, 14}, {34 + std::sin(a) * 22, 14 + std::cos(a) * 20}, 6), orange);
    c.Fill(Circle({34, 14}, 9), orange);
    return {"foot", std::move(c), {34, 18}};
  }
  Lined(c, Ellipse({34, 21}, 28, 15), f, f.shade);
  for (float x : {-12.0f, 0.0f, 12.0f}) c.Fill(Circle({34 + x, 15}, 4), WithAlpha(f.light, 0.85f));
  return {"foot", std::move(c), {34, 21}};
}

CharacterPart Tail(const CharacterEntry& ch, const Fur& f) {
  if (ch.look == "rabbit") {
    Canvas c(58, 58);
    // The circles are joined before lining, so one outline runs round the whole puff instead of
    // crossing it between the tufts.
    Lined(c, Union({Circle({29, 29}, 20), Circle({18, 24}, 12), Circle({40, 25}, 12), Circle({29, 40}, 12)}), f, kWhite);
    return {"tail", std::move(c), {29, 29}};
  }
  if (ch.look == "bear") {
    Canvas c(46, 46);
    Lined(c, Circle({23, 23}, 17), f, f.shade);
    return {"tail", std::move(c), {23, 23}};
  }
  if (ch.look == "chick") {
    Canvas c(66, 58);
    // The feathers fan to the right of the base at (12, 44), from steep to nearly level: the first
    // tip is near (35, 12), the last near (59, 38).
    for (float a : {0.5f, 0.95f, 1.4f}) {
      Vec tip = {12 + std::sin(a) * 48, 44 - std::cos(a) * 36};
      Lined(c, TaperedCapsule({12, 44}, tip, 6, 10), f, f.shade, 2.5f);
    }
    return {"tail", std::move(c), {12, 44}};
  }
  Canvas c(104, 144);
  ShapeRef tail = CubicCurve({16, 132}, {74, 124}, {18, 48}, {76, 20}, 22);
  c.Fill(Grow(tail, 3), f.line);
  c.Fill(tail, f.fur);
  c.Fill(Circle({76, 20}, 10), f.light);
  for (Vec p : {Vec{46, 112}, Vec{42, 72}}) c.Fill(Capsule({p.x - 9, p.y - 5}, {p.x + 9, p.y + 5}, 4), f.shade);
  return {"tail", std::move(c), {16, 132}};
}

// ---- faces (160 × 110, centred on the head's middle) ----

const Vec kEyeL{46, 50}, kEyeR{114, 50}, kMouth{80, 76};

// Moods without a case of their own, "face" and "face_blink", get the resting mouth. The chick
// returns early because its beak replaces both nose and mouth; happy and wow share the open beak,
// and sad keeps the closed one.
void Mouth(Canvas& c, const CharacterEntry& ch, const std::string& mood) {
  if (ch.look == "chick") {
    const Rgba beak = Hex(0xFFA65C);
    if (mood == "face_happy" || mood == "face_wow") {
      c.Fill(Grow(Triangle({68, 66}, {92, 66}, {80, 78}), 3), beak);
      c.Fill(Grow(Triangle({70, 82}, {90, 82}, {80, 92}), 3), Darken(beak, 0.12f));
      c.Fill(Ellipse({80, 80}, 7, 3), kRose);
    } else {
      c.Fill(Grow(Triangle({68, 68}, {92, 68}, {80, 84}), 4), beak);
    }
    return;
  }
  if (ch.look == "bear") c.Fill(Ellipse({80, 66}, 10, 7), kInk);
  else c.Fill(Grow(Triangle({75, 62}, {85, 62}, {80, 68}), 2), Hex(0xFF8FA3));
  if (mood == "face_happy") {
    // The circle is cut at its own centre line, leaving a half disc from y 72 to 87. The tongue is
    // clipped to the same shape, so its lower part can't spill over the chin.
    ShapeRef open = Intersect(Circle({80, 72}, 15), RectFromTo(60, 72, 100, 100));
    c.Fill(open, Hex(0x8E3B5A));
    c.Fill(Intersect(Circle({80, 86}, 9), open), kRose);
  } else if (mood == "face_sad") {
    // With y down, these angles cover the top of the circle, so the arc bows upwards to y 79 and
    // reads as a frown.
    c.Fill(Arc({80, 90}, 11, kPi * 1.2f, kPi * 1.8f, 3), kInk);
  } else if (mood == "face_wow") {
    c.Fill(Outline(Ellipse({80, 82}, 7, 9), 3), kInk);
  } else if (ch.look == "bear") {
    c.Fill(Polyline({{80, 72}, {80, 78}}, 3), kInk);
    Smile(c, {80, 70}, 10, 3);
  } else {
    CatMouth(c, {80, 70}, 6, 3);
  }
}

// The moods share one canvas size and pivot, so the rig can swap them on the face slot without the
// features jumping. A mood string that matches no case draws the resting face under that name.
CharacterPart Face(const CharacterEntry& ch, const std::string& mood) {
  Canvas c(160, 110);
  if (mood == "face_blink") {
    for (Vec e : {kEyeL, kEyeR}) c.Fill(Arc({e.x, e.y - 4}, 9, kPi * 0.15f, kPi * 0.85f, 3.5f), kInk);
  } else if (mood == "face_happy") {
    HappyEyes(c, kEyeL, kEyeR, 10, 4);
  } else if (mood == "face_wow") {
    Eyes(c, kEyeL, kEyeR, 11);
  } else if (mood == "face_sad") {
    Eyes(c, {kEyeL.x, kEyeL.y + 3}, {kEyeR.x, kEyeR.y + 3}, 8);
    // The brows rise towards the nose: the outer end is at y 32, the inner one at y 26. Swapping
    // the heights would turn sad into angry.
    c.Fill(Capsule({kEyeL.x - 12, kEyeL.y - 18}, {kEyeL.x + 8, kEyeL.y - 24}, 2.5f), kInk);
    c.Fill(Capsule({kEyeR.x + 12, kEyeR.y - 18}, {kEyeR.x - 8, kEyeR.y - 24}, 2.5f), kInk);
    c.Fill(Teardrop({kEyeR.x + 6, kEyeR.y + 20}, 5, 12), Hex(0x9CCBFF));
  } else {
    Eyes(c, kEyeL, kEyeR, 9);
  }
  Blush(c, {22, 72}, {138, 72}, mood == "face_happy" ? 13 : 11, 7);
  Mouth(c, ch, mood);
  return {mood, std::move(c), {80, 55}};
}

}  // namespace

// The strings do double duty: Face and Mouth compare against them to choose a drawing, and the rig
// builds its attachment names from them. A new mood needs a case in the painter too, or it looks
// like "face".
const std::vector<std::string>& CharacterFaceNames() {
  static const std::vector<std::string> names{"face", "face_blink", "face_happy", "face_sad", "face_wow"};
  return names;
}

// The order here is not the drawing order, which the rig's slots decide. Ear, arm and foot are
// painted once, for the left side.
std::vector<CharacterPart> PaintCharacterParts(const CharacterEntry& ch) {
  Fur f = FurFor(ch);
  std::vector<CharacterPart> parts;
  parts.push_back(Body(ch, f));
  parts.push_back(Head(ch, f));
  parts.push_back(Ear(ch, f));
  parts.push_back(Arm(ch, f));
  parts.push_back(Foot(ch, f));
  parts.push_back(Tail(ch, f));
  for (const std::string& mood : CharacterFaceNames()) parts.push_back(Face(ch, mood));
  return parts;
}

// Offsets are added to the left-side bones. The chick's ear.x of 58 cancels the ear bone's x of
// -58, which puts its single tuft in the middle of the head.
CharacterPlacement PlacementFor(const std::string& look) {
  if (look == "rabbit") return {{24, -6}, 8, true, {-8, 2}};
  if (look == "bear") return {{-10, -16}, 0, true, {-6, 0}};
  if (look == "chick") return {{58, 14}, 0, false, {-4, 8}};
  return {{0, -2}, 14, true, {0, 0}};
}

// ---- shared ----

std::vector<CharacterPart> PaintSharedCharacterParts() {
  std::vector<CharacterPart> parts;
  {
    Canvas c(76, 76);
    c.Fill(Circle({38, 41}, 29), WithAlpha(kInk, 0.18f), {5, 1});
    c.Fill(Circle({38, 38}, 30), kWhite);
    c.Fill(Circle({38, 38}, 24), Paint::Linear({24, 20}, Hex(0xFF7A93), {50, 60}, kCharm));
    c.Fill(Ellipse({30, 28}, 8, 5, -0.6f), WithAlpha(kWhite, 0.75f));
    parts.push_back({"dot", std::move(c), {38, 38}});
  }
  {
    Canvas c(180, 180);
    c.Fill(Outline(Circle({90, 90}, 58), 5), WithAlpha(kCharm, 0.55f));
    for (int i = 0; i < 8; ++i) {
      float a = kPi * 2 * i / 8 + 0.2f;
      Vec p = Polar({90, 90}, 72, a);
      c.Fill(Sparkle(p, i % 2 ? 11 : 15), i % 2 ? kGold : Hex(0xFF7A93));
      // The small dots sit inside the ring of radius 58 and the sparkles outside it. Turning them
      // by 0.4, about half of the 45-degree step, places each dot between two sparkles.
      c.Fill(Circle(Polar({90, 90}, 44, a + 0.4f), 5), WithAlpha(kCharm, 0.7f));
    }
    parts.push_back({"burst", std::move(c), {90, 90}});
  }
  {
    Canvas c(210, 46);
    c.Fill(Ellipse({105, 23}, 88, 14), WithAlpha(kInk, 0.13f), {7, 1});
    parts.push_back({"shadow", std::move(c), {105, 23}});
  }
  return parts;
}

}  // namespace content_gen
