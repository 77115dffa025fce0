// The UI-kit table and the drawings behind it. Colours follow the game palette;
// plain shapes and icons stay white so screens can tint them.
#include "tools/content_gen/ui_kit.h"

#include "tools/content_gen/motif_kit.h"
#include "tools/content_gen/ui_icons.h"

namespace content_gen {
namespace {

using namespace style;

// Draws the UI sprites in code, one table row per sprite. A row ties a name, pixel size, slicing
// border and pivot to a function that paints a canvas of that size; UiKitTable hands the rows out,
// and the painting happens when a caller runs a row's function. Each drawing stacks fills from
// back to front, so a later fill covers an earlier one and the order of the lines matters.
// Drawings count pixels from the top-left with y growing downward, while border and pivot count
// from the bottom-left. The drawings share helpers but no changing state, so rows can be drawn in
// any order.
constexpr std::array<int, 4> kNoBorder{0, 0, 0, 0};
constexpr std::array<float, 2> kCentre{0.5f, 0.5f};

// Sizes as floats, so that halves such as w / 2 keep their fraction.
float W(const Canvas& c) { return static_cast<float>(c.Width()); }
float H(const Canvas& c) { return static_cast<float>(c.Height()); }

// Paints nothing when IconShape does not know the name, so a misspelt name gives an empty sprite
// and no error.
void Icon(Canvas& c, const char* name) {
  if (ShapeRef s = IconShape(name)) c.Fill(s, kWhite);
}

// A 96-unit icon glyph placed at `centre` and scaled.
ShapeRef Glyph(const char* name, Vec centre, float scale) {
  // Scaling about {48, 48} keeps the middle of the glyph still, so the move afterwards is simply
  // centre minus 48. For badge_hot, scale 0.42 turns 96 units into about 40 px, and centre {48,
  // 24} shifts the glyph up by 24.
  return Moved(Scaled(IconShape(name), scale, {48, 48}), centre - Vec{48, 48});
}

// The slicing borders in the table depend on these numbers. On the tail side 44 px covers the 16
// px tail and the 24 px corner; the top border of 64 px covers the tail, which ends near y 46.
// Change the tail or the radius and the borders must follow, or the stretched part will distort
// them.
void Bubble(Canvas& c, bool left) {
  // Body with corner radius 24, tail 16 px wide near the top on the speaker's side.
  const float w = W(c), h = H(c), tail = 16;
  ShapeRef body = RectFromTo(tail, 0, w, h, 24);
  // The base reaches 10 px into the body so the two shapes join without a gap. Growing by 1.5
  // brings the tip from x 2 to about 0.5, still on the canvas.
  ShapeRef tip = Grow(Polygon({{tail + 10, 20}, {2, 26}, {tail + 10, 44}}), 1.5f);
  ShapeRef shape = SmoothUnion(body, tip, 4);
  // The right bubble is the left one mirrored about the middle: at width 160 a tip at x 2 lands at
  // 158. That is why its left and right borders are swapped in the table.
  c.Fill(left ? shape : FlippedX(shape, w / 2), kWhite);
}

// Builds a map button from back to front: soft shadow, white rim, gradient disc, shine, glyph
// shadow, glyph. The rim is what the disc of radius 58 leaves of the white circle of radius 66, so
// 8 px.
void MapCircle(Canvas& c, const Rgba& light, const Rgba& dark, const char* glyph, float glyphScale) {
  // Sits 4 px above the middle of the 180 px sprite, which leaves room for the shadow: its circle
  // ends at y 160 and its soft edge goes on below that.
  const Vec centre{90, 86};
  c.Fill(Circle({90, 96}, 64), WithAlpha(dark, 0.35f), {10, 1});
  c.Fill(Circle(centre, 66), kWhite);
  c.Fill(Circle(centre, 58), Paint::Linear({50, 30}, light, {130, 140}, dark));
  c.Fill(Ellipse({76, 56}, 26, 14, -0.5f), WithAlpha(kWhite, 0.25f));
  c.Fill(Moved(Glyph(glyph, centre, glyphScale), {0, 3}), WithAlpha(Darken(dark, 0.4f), 0.25f), {2, 1});
  c.Fill(Glyph(glyph, centre, glyphScale), kWhite);
}

// The shared base of the mini-game badges, so it has to be drawn before their motifs. The plate
// spans y 8 to 168 and the shadow's shape reaches 172, so it shows beneath the plate while its
// soft edge still has room in the 180 px sprite.
void MiniBadge(Canvas& c, const Rgba& light, const Rgba& dark) {
  c.Fill(RoundRect({90, 96}, 76, 76, 40), WithAlpha(dark, 0.35f), {8, 1});
  c.Fill(RoundRect({90, 88}, 80, 80, 40), Paint::Linear({20, 10}, light, {160, 170}, dark));
  c.Fill(Ellipse({66, 40}, 40, 18, -0.4f), WithAlpha(kWhite, 0.22f));
}

void DrawNeedleGame(Canvas& c) {
  MiniBadge(c, Hex(0xFFB3C7), Hex(0xFF6F91));
  const Vec hub{90, 78};
  for (int i = 0; i < 5; ++i) {
    // Angles turn from the x axis with y downward, so a quarter turn points straight down. The
    // five pins fan out evenly around it, from 1.1 radians on one side to 1.1 on the other.
    float a = kPi * 0.5f + (i - 2) * 0.55f;
    Vec end = Polar(hub, 58, a);
    c.Fill(Polyline({Polar(hub, 30, a), end}, 3.5f), kWhite);
    c.Fill(Circle(end, 7), kWhite);
  }
  // Drawn after the pins: they start 30 px from the hub, just inside this radius of 32, so their
  // inner ends are hidden.
  c.Fill(Circle(hub, 32), kWhite);
  c.Fill(Circle(hub, 22), Hex(0xFF8FB1));
  c.Fill(Circle(hub, 10), kWhite);
}

void DrawScratchGame(Canvas& c) {
  MiniBadge(c, Hex(0xFFD98A), Hex(0xFFA65C));
  ShapeRef card = RoundRect({90, 86}, 50, 36, 10);
  c.Fill(card, kWhite);
  // The polygon overshoots the card on purpose; the intersection trims it to the rounded corners,
  // and only its slanted lower edge shows. At x 112 that edge lies near y 91, so the heart centred
  // at y 96 sits across it.
  c.Fill(Intersect(card, Polygon({{30, 50}, {150, 50}, {150, 70}, {40, 130}, {30, 130}})), Hex(0xD9D4E3));
  c.Fill(Heart({112, 96}, 34), kCharm);
  c.Fill(Circle({138, 128}, 16), Hex(0xFFE08A));
  c.Fill(Outline(Circle({138, 128}, 16), 3), Hex(0xF5BE45));
}

void DrawBallGame(Canvas& c) {
  MiniBadge(c, Hex(0xA9E8FF), Hex(0x6FA8FF));
  // The rectangle keeps only the part of the ellipse below y 104, which makes the bowl. The flat
  // rim ellipse drawn next has the same half-width of 48 and hides the straight cut.
  c.Fill(Intersect(Ellipse({90, 104}, 48, 40), RectFromTo(30, 104, 150, 150)), kWhite);
  c.Fill(Ellipse({90, 104}, 48, 9), Hex(0xE6E1EE));
  const Rgba balls[] = {Hex(0xFF8FB1), Hex(0xFFD66B), Hex(0x9FE3C5), Hex(0xC3B2FF)};
  const Vec at[] = {{70, 40}, {106, 30}, {94, 66}, {120, 74}};
  // Colours and places are paired by index, so a new ball needs an entry in both arrays and a
  // higher bound here.
  for (int i = 0; i < 4; ++i) {
    c.Fill(Circle(at[i], 13), kWhite);
    c.Fill(Circle(at[i], 10), balls[i]);
  }
}

void DrawLineGame(Canvas& c) {
  MiniBadge(c, Hex(0xB8F0D0), Hex(0x4CC38A));
  const std::vector<Vec> pts{{42, 120}, {72, 56}, {104, 110}, {136, 48}};
  c.Fill(Polyline(pts, 9), kWhite);
  // The joints go on after the line so that they cover its corners.
  for (Vec p : pts) {
    c.Fill(Circle(p, 13), kWhite);
    c.Fill(Circle(p, 6.5f), Hex(0x4CC38A));
  }
}

void DrawRedDotGame(Canvas& c) {
  MiniBadge(c, Hex(0xD9CCFF), Hex(0x9B87F5));
  c.Fill(Circle({90, 86}, 50), kWhite);
  c.Fill(Outline(Circle({90, 86}, 40), 4), WithAlpha(kCharm, 0.35f));
  c.Fill(Circle({90, 86}, 26), kCharm);
  c.Fill(Circle({82, 78}, 7), WithAlpha(kWhite, 0.5f));
  for (Vec p : {Vec{40, 40}, Vec{144, 48}, Vec{140, 138}}) c.Fill(Circle(p, 9), kWhite);
}

void DrawCoin(Canvas& c) {
  // The darker disc lies 2 px lower than the face and has the same radius, so only a thin crescent
  // shows at the bottom as the coin's edge.
  c.Fill(Circle({32, 33}, 30), Hex(0xF0568A));
  c.Fill(Circle({32, 31}, 30), Paint::Linear({10, 4}, Hex(0xFFB3C7), {54, 58}, Hex(0xFF6F91)));
  c.Fill(Outline(Circle({32, 31}, 24), 2.5f), WithAlpha(kWhite, 0.55f));
  c.Fill(Heart({32, 32}, 28), kWhite);
  c.Fill(Ellipse({21, 16}, 8, 4, -0.6f), WithAlpha(kWhite, 0.45f));
}

void DrawCloudCover(Canvas& c) {
  // One union filled once, so the overlapping parts show no seams and the gradient runs across the
  // whole cloud. The shapes span x 36 to 476 and y 12 to 238, which leaves room for the soft edge.
  ShapeRef cloud = Union({Circle({150, 150}, 82), Circle({268, 112}, 100), Circle({378, 152}, 78),
                          RoundRect({256, 190}, 220, 48, 48)});
  c.Fill(cloud, Paint::Linear({0, 20}, kWhite, {0, 250}, Hex(0xE9E4F5)), {6, 1});
}

void DrawWedge(Canvas& c) {
  // 60° slice with its tip at the bottom centre, curving outward at the top.
  const float w = W(c), h = H(c);
  // With y downward, minus a quarter turn points up, so the slice runs 30° to either side of it.
  // At height 200 the radius is 199 and the arc's ends are 199 px apart, just inside the width.
  // The table puts the pivot at the tip, so six copies turned by 60° about it close a full circle.
  c.Fill(Wedge({w / 2, h}, h - 1, -kPi / 2 - kPi / 6, -kPi / 2 + kPi / 6), kWhite);
}

void DrawPointer(Canvas& c) {
  const float w = W(c);
  // The parts overlap to make one silhouette: the shaft starts at y 50, above the head's base at
  // 64, and ends at 170, the centre of the knob.
  ShapeRef arrow = Union({Grow(Triangle({w / 2, 8}, {6, 64}, {w - 6, 64}), 4), RoundRect({w / 2, 110}, 10, 60, 8),
                          Circle({w / 2, 170}, 24)});
  c.Fill(arrow, kWhite);
}

// The lambdas capture nothing, which lets them convert to the plain function pointer in UiSprite.
// A sliced sprite's border must cover its rounded corners, as 28 does for radius 24. The pill's 40
// px borders use up its whole height of 80, so only its width has a middle to stretch.
const std::vector<UiSprite> kTable{
    // Tintable shapes
    {"ui_round_24", 96, 96, {28, 28, 28, 28}, kCentre, [](Canvas& c) { c.Fill(RectFromTo(0, 0, 96, 96, 24), kWhite); }},
    {"ui_round_48", 160, 160, {52, 52, 52, 52}, kCentre, [](Canvas& c) { c.Fill(RectFromTo(0, 0, 160, 160, 48), kWhite); }},
    {"ui_pill", 160, 80, {40, 40, 40, 40}, kCentre, [](Canvas& c) { c.Fill(RectFromTo(0, 0, 160, 80, 40), kWhite); }},
    {"ui_circle", 128, 128, kNoBorder, kCentre, [](Canvas& c) { c.Fill(Circle({64, 64}, 63), kWhite); }},  // a pixel of margin keeps the smoothed edge whole
    {"ui_bubble_left", 160, 128, {44, 28, 28, 64}, kCentre, [](Canvas& c) { Bubble(c, true); }},
    {"ui_bubble_right", 160, 128, {28, 28, 44, 64}, kCentre, [](Canvas& c) { Bubble(c, false); }},
    {"ui_shadow", 128, 128, {56, 56, 56, 56}, kCentre,
     [](Canvas& c) { c.Fill(RectFromTo(30, 30, 98, 98, 24), WithAlpha(kText, 0.28f), {14, 1}); }},
    // The soft shadow under round buttons (ui_shadow is for rounded rectangles).
    {"ui_shadow_round", 128, 128, kNoBorder, kCentre,
     [](Canvas& c) { c.Fill(Circle({64, 64}, 36), WithAlpha(kText, 0.28f), {14, 1}); }},
    {"ui_gradient_v", 8, 256, kNoBorder, kCentre,
     [](Canvas& c) { c.FillBackground(Paint::Linear({0, 0}, kWhite, {0, 256}, WithAlpha(kWhite, 0))); }},
    {"ui_dot", 16, 16, kNoBorder, kCentre, [](Canvas& c) { c.Fill(Circle({8, 8}, 8), kWhite); }},
    // A rounded frame with an empty middle (the slot machine's winning light).
    {"ui_frame_24", 96, 96, {34, 34, 34, 34}, kCentre,
     [](Canvas& c) {
       // A wider, softer band under the crisp one gives the glow. The corner arcs end 30 px in,
       // within the 34 px border.
       c.Fill(Outline(RectFromTo(8, 8, 88, 88, 22), 10), WithAlpha(kWhite, 0.35f), {6, 1});
       c.Fill(Outline(RectFromTo(8, 8, 88, 88, 22), 7), kWhite);
     }},
    // Icons
    {"icon_back", 96, 96, kNoBorder, kCentre, [](Canvas& c) { Icon(c, "icon_back"); }},
    {"icon_close", 96, 96, kNoBorder, kCentre, [](Canvas& c) { Icon(c, "icon_close"); }},
    {"icon_settings", 96, 96, kNoBorder, kCentre, [](Canvas& c) { Icon(c, "icon_settings"); }},
    {"icon_heart", 96, 96, kNoBorder, kCentre, [](Canvas& c) { Icon(c, "icon_heart"); }},
    {"icon_lock", 96, 96, kNoBorder, kCentre, [](Canvas& c) { Icon(c, "icon_lock"); }},
    {"icon_star", 96, 96, kNoBorder, kCentre, [](Canvas& c) { Icon(c, "icon_star"); }},
    {"icon_check", 96, 96, kNoBorder, kCentre, [](Canvas& c) { Icon(c, "icon_check"); }},
    {"icon_question", 96, 96, kNoBorder, kCentre, [](Canvas& c) { Icon(c, "icon_question"); }},
    {"icon_play", 96, 96, kNoBorder, kCentre, [](Canvas& c) { Icon(c, "icon_play"); }},
    {"icon_video", 96, 96, kNoBorder, kCentre, [](Canvas& c) { Icon(c, "icon_video"); }},
    {"icon_friends", 96, 96, kNoBorder, kCentre, [](Canvas& c) { Icon(c, "icon_friends"); }},
    {"icon_collection", 96, 96, kNoBorder, kCentre, [](Canvas& c) { Icon(c, "icon_collection"); }},
    {"icon_test", 96, 96, kNoBorder, kCentre, [](Canvas& c) { Icon(c, "icon_test"); }},
    {"icon_gift", 96, 96, kNoBorder, kCentre, [](Canvas& c) { Icon(c, "icon_gift"); }},
    {"icon_calendar", 96, 96, kNoBorder, kCentre, [](Canvas& c) { Icon(c, "icon_calendar"); }},
    {"icon_music", 96, 96, kNoBorder, kCentre, [](Canvas& c) { Icon(c, "icon_music"); }},
    {"icon_sound", 96, 96, kNoBorder, kCentre, [](Canvas& c) { Icon(c, "icon_sound"); }},
    {"icon_music_off", 96, 96, kNoBorder, kCentre, [](Canvas& c) { Icon(c, "icon_music_off"); }},
    {"icon_sound_off", 96, 96, kNoBorder, kCentre, [](Canvas& c) { Icon(c, "icon_sound_off"); }},
    {"icon_arrow_left", 96, 96, kNoBorder, kCentre, [](Canvas& c) { Icon(c, "icon_arrow_left"); }},
    {"icon_arrow_right", 96, 96, kNoBorder, kCentre, [](Canvas& c) { Icon(c, "icon_arrow_right"); }},
    {"icon_arrow_down", 96, 96, kNoBorder, kCentre, [](Canvas& c) { Icon(c, "icon_arrow_down"); }},
    {"icon_photo", 96, 96, kNoBorder, kCentre, [](Canvas& c) { Icon(c, "icon_photo"); }},
    {"icon_download", 96, 96, kNoBorder, kCentre, [](Canvas& c) { Icon(c, "icon_download"); }},
    {"icon_hot", 96, 96, kNoBorder, kCentre, [](Canvas& c) { Icon(c, "icon_hot"); }},
    {"icon_skip", 96, 96, kNoBorder, kCentre, [](Canvas& c) { Icon(c, "icon_skip"); }},
    {"icon_chat", 96, 96, kNoBorder, kCentre, [](Canvas& c) { Icon(c, "icon_chat"); }},
    // Map pieces
    {"map_icon_current", 180, 180, kNoBorder, kCentre,
     [](Canvas& c) {
       // Drawn before the button, whose rim ends at radius 66, so this ring at 78 stays visible as
       // a halo around it.
       c.Fill(Outline(Circle({90, 86}, 78), 6), WithAlpha(kPrimary, 0.35f), {3, 1});
       MapCircle(c, Hex(0xFFA3BC), kPrimary, "icon_star", 0.9f);
     }},
    {"map_icon_finished", 180, 180, kNoBorder, kCentre, [](Canvas& c) { MapCircle(c, Hex(0x8FE3B5), kSuccess, "icon_check", 0.95f); }},
    {"map_icon_locked", 180, 180, kNoBorder, kCentre, [](Canvas& c) { MapCircle(c, Hex(0xD2CDDE), kFailure, "icon_lock", 0.85f); }},
    {"map_icon_question", 180, 180, kNoBorder, kCentre, [](Canvas& c) { MapCircle(c, Hex(0xD5C8FF), kPurple, "icon_question", 0.9f); }},
    {"map_cover_cloud", 512, 256, kNoBorder, kCentre, DrawCloudCover},
    {"mini_6", 180, 180, kNoBorder, kCentre, DrawNeedleGame},
    {"mini_7", 180, 180, kNoBorder, kCentre, DrawScratchGame},
    {"mini_8", 180, 180, kNoBorder, kCentre, DrawBallGame},
    {"mini_9", 180, 180, kNoBorder, kCentre, DrawLineGame},
    {"mini_10", 180, 180, kNoBorder, kCentre, DrawRedDotGame},
    // Currency and effects
    {"coin", 64, 64, kNoBorder, kCentre, DrawCoin},
    {"red_dot", 40, 40, kNoBorder, kCentre,
     [](Canvas& c) {
       // The white disc leaves a 3.5 px ring around the red one.
       c.Fill(Circle({20, 20}, 19.5f), kWhite);
       c.Fill(Circle({20, 20}, 16), kCharm);
     }},
    {"badge_hot", 96, 48, kNoBorder, kCentre,
     [](Canvas& c) {
       c.Fill(RectFromTo(0, 0, 96, 48, 24), Paint::Linear({0, 0}, Hex(0xFFB347), {96, 48}, Hex(0xFF4D6D)));
       c.Fill(Glyph("icon_hot", {48, 24}, 0.42f), kWhite);
     }},
    {"charm_heart", 72, 72, kNoBorder, kCentre,
     [](Canvas& c) {
       c.Fill(Heart({36, 37}, 68), kCharm);
       c.Fill(Ellipse({22, 22}, 7, 4.5f, -0.7f), WithAlpha(kWhite, 0.5f));
     }},
    {"dial_segment", 200, 200, kNoBorder, {0.5f, 0.0f}, DrawWedge},
    {"pointer", 60, 200, kNoBorder, kCentre, DrawPointer},
    {"sparkle", 64, 64, kNoBorder, kCentre,
     [](Canvas& c) {
       // The soft glow goes first so that the sparkle stays crisp on top.
       c.Fill(Circle({32, 32}, 10), WithAlpha(kWhite, 0.6f), {10, 1});
       c.Fill(kit::Sparkle({32, 32}, 30), kWhite);
     }},
};

}  // namespace

// The table is filled during static initialisation, so it must not be read from another file's
// static initialiser, where the order is not fixed.
const std::vector<UiSprite>& UiKitTable() { return kTable; }

}  // namespace content_gen
