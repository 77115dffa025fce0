// Slot machine parts: a rose cabinet with a gold-trimmed crown, a cream window panel and
// a lilac foot, in the game's palette. Sections: geometry · cabinet · small parts.
#include "tools/content_gen/slot_machine_painter.h"

#include "tools/content_gen/art_style.h"
#include "tools/content_gen/motif_kit.h"

#include <cmath>

namespace content_gen {
namespace {

using namespace style;
using namespace kit;

// ---- geometry ----

const Rgba kCabinetTop = Hex(0xFF86A6), kCabinetBottom = Hex(0xE84A78);
const Rgba kTrim = Hex(0xFFCB5C), kTrimLight = Hex(0xFFE9A8), kTrimDeep = Hex(0xD9A23E);
const Rgba kPanel = Hex(0xFFF6E6), kFoot = Hex(0x9B87F5), kFootLight = Hex(0xC3B2FF);

constexpr float W = kMachineWidth, H = kMachineHeight, kMid = W / 2;

// Reel 0, 1 and 2 give 216, 420 and 624: the middle one sits on the cabinet's centre line and the
// step is 186 + 18 = 204.
float ReelCentreX(int reel) { return kMid + (reel - 1) * (kReelWindowWidth + kReelWindowGap); }

// The cabinet's cutouts, their rims and the glass all take their outline from here, so a change
// keeps them aligned. Window 0 covers x 123 to 309 and y 430 to 690.
ShapeRef Window(int reel) {
  return RoundRect({ReelCentreX(reel), kReelWindowCentreY}, kReelWindowWidth / 2, kReelWindowHeight / 2, 22);
}

ShapeRef Windows() { return Union({Window(0), Window(1), Window(2)}); }

// The ellipse is widest at y 250, where it spans 60 to 780 just like the rectangle, so the dome
// runs into the straight sides without a step.
ShapeRef Crown() { return Union({Ellipse({kMid, 250}, 360, 170), RectFromTo(60, 250, W - 60, 372, 30)}); }

// ---- cabinet ----

Canvas Cabinet() {
  // Painted back to front in cabinet pixels, so the order of the fills matters. The mask comes
  // last because a fill after it could cover the windows again; its outer rectangle reaches 10
  // pixels past the canvas to keep the softened edge off the border pixels.
  Canvas c(kMachineWidth, kMachineHeight);
  c.Fill(Ellipse({kMid, H - 18}, 390, 16), WithAlpha(kInk, 0.16f), {10, 1});
  // Foot.
  ShapeRef foot = RectFromTo(30, 948, W - 30, H - 14, 28);
  // The grown, darker copy is covered by the foot itself except for a 4-pixel edge. The same
  // pattern makes the borders further down.
  c.Fill(Grow(foot, 4), Darken(kFoot, 0.2f));
  c.Fill(foot, VGrad(kFootLight, kFoot, 948, H - 14));
  // Cabinet with a light left edge and a shaded right one, so it reads as a box.
  ShapeRef cabinet = RectFromTo(50, 300, W - 50, 970, 56);
  // The body starts at y 300, well under the crown, whose rim hides the rounded top corners. It
  // ends at 970, overlapping the foot that begins at 948, so no gap opens.
  c.Fill(Grow(cabinet, 5), Darken(kCabinetBottom, 0.22f));
  c.Fill(cabinet, VGrad(kCabinetTop, kCabinetBottom, 300, 970));
  c.Fill(cabinet, Paint::Linear3({50, 0}, WithAlpha(kWhite, 0.22f), WithAlpha(kWhite, 0), {W - 50, 0}, WithAlpha(kInk, 0.14f)));
  // Crown: gold rim, deeper rose, a cream sign that holds the emblem.
  ShapeRef crown = Crown();
  // Growing by 12 and then by 4 leaves an 8-pixel gold band with a 4-pixel deeper line inside it.
  c.Fill(Grow(crown, 12), kTrim);
  c.Fill(Grow(crown, 4), kTrimDeep);
  c.Fill(crown, VGrad(Hex(0xFF9DB6), Hex(0xF2607F), 80, 372));
  // The ellipse would reach down to y 390, so it is cut flat at 350. The gold bar from 344 to 378
  // is drawn later and hides that cut, including the 6-pixel halo.
  ShapeRef sign = Intersect(Ellipse({kMid, 262}, 292, 128), RectFromTo(0, 0, W, 350));
  c.Fill(Grow(sign, 6), WithAlpha(kWhite, 0.55f));
  c.Fill(sign, Paint::Radial({kMid, 230}, 300, kWhite, Hex(0xFFE1EA)));
  c.Fill(RectFromTo(40, 344, W - 40, 378, 17), VGrad(kTrimLight, kTrimDeep, 344, 378));
  // The nine studs run from x 90 to 750, symmetric about 420, along the middle of the bar.
  for (int i = 0; i < 9; ++i) c.Fill(Circle({90.0f + i * 82.5f, 361}, 5), WithAlpha(kWhite, 0.7f));
  // Window panel with the reel windows, their rims and a soft drop into each.
  ShapeRef panel = RectFromTo(100, 406, W - 100, 714, 44);
  c.Fill(Grow(panel, 10), kTrim);
  c.Fill(Grow(panel, 3), kTrimDeep);
  c.Fill(panel, VGrad(kPanel, Hex(0xFFE9D2), 406, 714));
  for (int r = 0; r < 3; ++r) {
    c.Fill(Grow(Window(r), 12), WithAlpha(kInk, 0.08f), {6, 1});
    // This fills the whole grown window, but the final mask removes the inside and leaves a
    // 9-pixel rim. Dark at the top and light at the bottom makes the opening look sunken.
    c.Fill(Grow(Window(r), 9), VGrad(kTrimDeep, kTrimLight, kReelWindowCentreY - 140, kReelWindowCentreY + 140));
  }
  // A pay line across the windows.
  for (float x : {ReelCentreX(0) - 112, ReelCentreX(2) + 112})
    c.Fill(Triangle({x, kReelWindowCentreY - 14}, {x, kReelWindowCentreY + 14}, {x + (x < kMid ? 16 : -16), kReelWindowCentreY}),
           kCharm);
  // Lower panel: decorations, a coin slot and the payout tray.
  ShapeRef lower = RectFromTo(110, 752, W - 110, 930, 36);
  c.Fill(Grow(lower, 5), Darken(kCabinetBottom, 0.18f));
  c.Fill(lower, VGrad(Hex(0xF6F0FF), Hex(0xE3DAFB), 752, 930));
  ShapeRef tray = RectFromTo(270, 832, W - 270, 908, 26);
  c.Fill(Grow(tray, 6), kTrim);
  c.Fill(tray, VGrad(Hex(0x4A3F66), Hex(0x6B5E8F), 832, 908));
  c.Fill(RectFromTo(286, 886, W - 286, 900, 7), WithAlpha(kWhite, 0.18f));
  c.Fill(RectFromTo(626, 790, 690, 812, 8), kTrimDeep);
  c.Fill(RectFromTo(636, 797, 680, 805, 4), kInk);
  c.Fill(Heart({186, 812}, 48), kCharm);
  c.Fill(Ellipse({176, 802}, 7, 5, -0.6f), WithAlpha(kWhite, 0.7f));
  c.Fill(Sparkle({216, 868}, 14), kTrim);
  c.Fill(Sparkle({160, 882}, 9), kTrimLight);
  // The reels show through the windows.
  c.Mask(Subtract(RectFromTo(-10, -10, W + 10, H + 10), Windows()));
  return c;
}

// ---- small parts ----

Canvas Glass() {
  // 3 * 186 + 2 * 18 gives a picture 594 wide and 260 high, just enough for the three windows and
  // their gaps.
  const float w = 3 * kReelWindowWidth + 2 * kReelWindowGap, h = kReelWindowHeight;
  Canvas c(static_cast<int>(w), static_cast<int>(h));
  // Shifts by -123 and -430 so that the first window's corner lands at the picture's origin and
  // the loop can keep using cabinet coordinates.
  TransformScope at(c, Transform{{-(ReelCentreX(0) - kReelWindowWidth / 2), -(kReelWindowCentreY - h / 2)}, 1, 0});
  for (int r = 0; r < 3; ++r) {
    ShapeRef win = Window(r);
    float top = kReelWindowCentreY - h / 2, x0 = ReelCentreX(r) - kReelWindowWidth / 2;
    // Shade falls from the top edge over 56 pixels, and a weaker one rises over the last 40.
    // Intersecting with the window keeps both inside its rounded corners.
    c.Fill(Intersect(win, RectFromTo(x0, top, x0 + kReelWindowWidth, top + 56)), VGrad(WithAlpha(kInk, 0.38f), WithAlpha(kInk, 0), top, top + 56));
    c.Fill(Intersect(win, RectFromTo(x0, top + h - 40, x0 + kReelWindowWidth, top + h)),
           VGrad(WithAlpha(kInk, 0), WithAlpha(kInk, 0.3f), top + h - 40, top + h));
    // A slanted glare 46 pixels wide that drifts 60 to the left on its way down. Unclipped, its
    // foot would cross the 18-pixel gap into the window before it.
    c.Fill(Intersect(win, Polygon({{x0 + 24, top}, {x0 + 70, top}, {x0 + 10, top + h}, {x0 - 36, top + h}})), WithAlpha(kWhite, 0.16f));
  }
  return c;
}

Canvas Emblem() {
  Canvas c(260, 230);
  Glow(c, {130, 118}, 120, WithAlpha(kCharm, 0.35f));
  // The gold heart is 26 wider than the red one drawn over it, which leaves a rim of about 13
  // pixels at either side.
  c.Fill(Heart({130, 112}, 176), kTrim);
  c.Fill(Heart({130, 114}, 150), Paint::Linear({80, 50}, Hex(0xFF7A93), {180, 190}, kCharm));
  c.Fill(Ellipse({96, 78}, 20, 12, -0.6f), WithAlpha(kWhite, 0.7f));
  for (Vec p : {Vec{36, 60}, Vec{224, 52}, Vec{222, 176}}) c.Fill(Sparkle(p, 16), kTrimLight);
  return c;
}

// Both states share the canvas size and the centre {26, 26}, so swapping one picture for the other
// does not shift the bulb.
Canvas Bulb(bool on) {
  Canvas c(52, 52);
  if (on) {
    c.Fill(Circle({26, 26}, 20), WithAlpha(Hex(0xFFF1A8), 0.85f), {9, 1});
    c.Fill(Circle({26, 26}, 15), Paint::Radial({23, 22}, 17, kWhite, Hex(0xFFD84D)));
    c.Fill(Circle({21, 21}, 4.5f), kWhite);
  } else {
    c.Fill(Circle({26, 27}, 14), WithAlpha(kInk, 0.14f), {2, 1});
    c.Fill(Circle({26, 26}, 14), Hex(0xC9577A));
    c.Fill(Circle({26, 26}, 11), VGrad(Hex(0xF9DCE4), Hex(0xEDB9C8), 15, 37));
    c.Fill(Circle({22, 22}, 3), WithAlpha(kWhite, 0.7f));
  }
  return c;
}

Canvas HandleBase() {
  Canvas c(84, 150);
  ShapeRef base = RectFromTo(8, 8, 76, 142, 22);
  c.Fill(Grow(base, 3), kTrimDeep);
  c.Fill(base, Paint::Linear({8, 0}, kTrimLight, {76, 0}, kTrimDeep));
  c.Fill(RectFromTo(34, 30, 50, 120, 8), Hex(0x6B5E8F));
  return c;
}

// The collar spans y 276 to 296, and its middle, 286, is the pivot listed for the lever, so the
// rod turns about the collar.
Canvas Rod() {
  Canvas c(28, 300);
  c.Fill(Capsule({14, 12}, {14, 290}, 9), Paint::Linear({4, 0}, Hex(0xFFFFFF), {24, 0}, Hex(0xB8B3C8)));
  c.Fill(RectFromTo(3, 276, 25, 296, 6), kTrimDeep);
  return c;
}

Canvas Knob() {
  Canvas c(100, 100);
  c.Fill(Circle({50, 54}, 40), WithAlpha(kInk, 0.18f), {6, 1});
  c.Fill(Circle({50, 50}, 40), Darken(kCharm, 0.2f));
  c.Fill(Circle({50, 50}, 37), Paint::Radial({38, 36}, 52, Hex(0xFF9AAE), kCharm));
  c.Fill(Ellipse({36, 34}, 12, 8, -0.7f), WithAlpha(kWhite, 0.85f));
  return c;
}

}  // namespace

std::vector<Vec> SlotMachineBulbs() {
  std::vector<Vec> at;
  for (int k = 0; k <= 10; ++k) {
    // With y down, angles from pi to 2 pi pass over the top: k = 0 gives {92, 258}, k = 5 gives
    // {420, 108} and k = 10 gives {748, 258}. That arc runs between the cream sign and the crown's
    // edge.
    float a = kPi + kPi * k / 10;  // left, over the top, right
    at.push_back({kMid + 328 * std::cos(a), 258 + 150 * std::sin(a)});
  }
  // x 76 lies between the cabinet's side at 50 and the window panel's gold rim at 90. The result
  // holds 17 points: 11 on the crown, then three down the left and three down the right.
  for (float y : {450.0f, 560.0f, 670.0f}) at.push_back({76, y});
  for (float y : {450.0f, 560.0f, 670.0f}) at.push_back({W - 76, y});
  return at;
}

// The pivots repeat numbers used inside the painters, so moving a drawing means changing its pivot
// here too. The body's is the bottom centre, {420, 1040}, which is the machine's origin.
std::vector<MachinePart> PaintSlotMachineParts() {
  std::vector<MachinePart> parts;
  parts.push_back({"body", Cabinet(), {kMid, H}});
  Canvas glass = Glass();
  // Measured before the canvas is moved into the list. The result, {297, 130}, is the cabinet
  // point {420, 560}, the centre of the middle window.
  Vec glassPivot{float(glass.Width()) / 2, float(glass.Height()) / 2};
  parts.push_back({"glass", std::move(glass), glassPivot});
  parts.push_back({"emblem", Emblem(), {130, 118}});
  parts.push_back({"bulb_off", Bulb(false), {26, 26}});
  parts.push_back({"bulb_on", Bulb(true), {26, 26}});
  parts.push_back({"handle_base", HandleBase(), {42, 75}});
  parts.push_back({"lever", Rod(), {14, 286}});
  parts.push_back({"knob", Knob(), {50, 50}});
  return parts;
}

}  // namespace content_gen
