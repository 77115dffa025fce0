// Icon silhouettes: rounded strokes 8–10 px wide, filled glyphs where a stroke
// would look thin. All white; the screens tint them.
#include "tools/content_gen/ui_icons.h"

#include <map>

#include "tools/content_gen/motif_kit.h"

namespace content_gen {
namespace {

constexpr float kStroke = 8.5f;

ShapeRef Person(Vec head, float scale) {
  ShapeRef h = Circle(head, 11 * scale);
  // The ellipse starts 16 units below the head's centre and the rectangle cuts it off at 36,
  // leaving rounded shoulders with a flat base.
  ShapeRef body = Intersect(Ellipse({head.x, head.y + 40 * scale}, 22 * scale, 24 * scale), RectFromTo(head.x - 30 * scale, head.y + 16 * scale, head.x + 30 * scale, head.y + 36 * scale));
  return Union({h, Grow(body, 0.5f)});
}

ShapeRef Gear() {
  std::vector<ShapeRef> parts{Circle({48, 48}, 25)};
  // Each tooth is turned by the same angle it is placed at, so it points outwards. The teeth
  // overlap the disc, which leaves no gaps at their roots.
  for (int i = 0; i < 8; ++i) parts.push_back(RoundRect(Polar({48, 48}, 28, i * kPi / 4), 7, 7, 2.5f, i * kPi / 4));
  return Subtract(Union(parts), Circle({48, 48}, 10.5f));
}

ShapeRef Lock() {
  // Arc takes a full stroke width but Capsule takes a radius, hence the halved stroke for the
  // legs. With y pointing down, the sweep from pi to 2 pi is the upper half of the circle.
  ShapeRef shackle = Union({Arc({48, 38}, 14, kPi, 2 * kPi, kStroke), Capsule({34, 38}, {34, 48}, kStroke / 2),
                            Capsule({62, 38}, {62, 48}, kStroke / 2)});
  ShapeRef body = Subtract(RoundRect({48, 62}, 26, 20, 7), Union({Circle({48, 58}, 5), Capsule({48, 58}, {48, 70}, 2.6f)}));
  return Union({shackle, body});
}

ShapeRef QuestionMark(Vec c, float s) {
  // The hook runs from the left over the top and ends at 0.45 pi, about (2.3, 2.8) from c at scale
  // 1, which is where the short stem starts. Change the sweep and the stem's first point together.
  return Union({Arc({c.x, c.y - 12 * s}, 15 * s, kPi, kPi * 2.45f, kStroke * s),
                Polyline({{c.x + 3 * s, c.y + 2 * s}, {c.x, c.y + 5 * s}, {c.x, c.y + 11 * s}}, kStroke * s),
                Circle({c.x, c.y + 27 * s}, 5.5f * s)});
}

ShapeRef Check(Vec c, float s) {
  return Polyline({{c.x - 24 * s, c.y + 2 * s}, {c.x - 7 * s, c.y + 19 * s}, {c.x + 25 * s, c.y - 17 * s}}, 10 * s);
}

ShapeRef Music() {
  return Union({Ellipse({36, 70}, 12, 9.5f, -0.35f), RectFromTo(42, 20, 50, 70, 2), Polygon({{42, 18}, {70, 28}, {70, 42}, {50, 34}})});
}

ShapeRef Speaker() {
  // Growing the polygon rounds its corners to match the strokes. Both sound waves share one centre
  // and open to the right, symmetric about angle zero.
  return Union({Grow(Polygon({{20, 38}, {34, 38}, {52, 22}, {52, 74}, {34, 58}, {20, 58}}), 3),
                Arc({54, 48}, 12, -0.9f, 0.9f, 7), Arc({54, 48}, 26, -0.85f, 0.85f, 7)});
}

// Switched off: the icon struck through, with a clear gap either side of the stroke so it
// reads at a glance on the greyed switch.
ShapeRef StruckThrough(ShapeRef icon) {
  // The cut must come before the stroke is added. Its radius of 11 against the stroke's 5 leaves 6
  // px clear on each side.
  return Union({Subtract(icon, Capsule({16, 16}, {80, 80}, 11)), Capsule({18, 18}, {78, 78}, 5)});
}

ShapeRef Flame() {
  ShapeRef outer = kit::Flame({48, 82}, 24, 72);
  // The small circle is added after the hollow is cut, otherwise the cut would remove it.
  return Union({Subtract(outer, kit::Flame({50, 80}, 10, 34)), Circle({50, 70}, 6)});
}

}  // namespace

// The table is built once, on the first call, and holds functions instead of shapes, so only the
// requested icon is constructed, anew on each call. An unknown name gives a null shape, which the
// caller has to check for.
ShapeRef IconShape(const std::string& name) {
  static const std::map<std::string, ShapeRef (*)()> icons{
      {"icon_back", [] { return Polyline({{58, 22}, {34, 48}, {58, 74}}, 10); }},
      {"icon_close", [] { return Union({Capsule({28, 28}, {68, 68}, 5), Capsule({68, 28}, {28, 68}, 5)}); }},
      {"icon_settings", [] { return Gear(); }},
      {"icon_heart", [] { return Heart({48, 49}, 74); }},
      {"icon_lock", [] { return Lock(); }},
      {"icon_star", [] { return Grow(Star({48, 52}, 36, 16, 5), 4); }},
      {"icon_check", [] { return Check({48, 50}, 1); }},
      {"icon_question", [] { return QuestionMark({48, 44}, 1); }},
      {"icon_play", [] { return Grow(Triangle({36, 26}, {36, 70}, {72, 48}), 5); }},
      {"icon_video", [] {
         return Union({RoundRect({40, 48}, 26, 20, 7), Grow(Triangle({64, 48}, {80, 36}, {80, 60}), 3)});
       }},
      {"icon_friends", [] { return Union({Subtract(Person({60, 30}, 0.85f), Grow(Person({38, 36}, 1), 4)), Person({38, 36}, 1)}); }},
      {"icon_collection", [] {
         // Three plain tiles, and a fourth with a heart cut out of it.
         return Union({RoundRect({32, 32}, 13, 13, 5), RoundRect({64, 32}, 13, 13, 5), RoundRect({32, 64}, 13, 13, 5),
                       Subtract(RoundRect({64, 64}, 13, 13, 5), Heart({64, 65}, 14))});
       }},
      {"icon_test", [] {
         return Union({Outline(RoundRect({48, 52}, 24, 30, 7), 7), RoundRect({48, 22}, 12, 6, 3),
                       Capsule({38, 46}, {58, 46}, 3.2f), Capsule({38, 60}, {52, 60}, 3.2f)});
       }},
      {"icon_gift", [] {
         ShapeRef box = Union({RoundRect({48, 64}, 26, 18, 4), RoundRect({48, 40}, 31, 7, 3)});
         // The upright cut is the ribbon, 6 px wide; the level one separates the lid from the box,
         // which would otherwise merge. The bow is added after the cuts so the ribbon slot does
         // not slice through it.
         ShapeRef cut = Union({RectFromTo(45, 30, 51, 84), RectFromTo(14, 47, 82, 51)});
         return Union({Subtract(box, cut), Outline(Ellipse({38, 26}, 9, 6, 0.5f), 5.5f), Outline(Ellipse({58, 26}, 9, 6, -0.5f), 5.5f)});
       }},
      {"icon_calendar", [] {
         ShapeRef frame = Union({Outline(RoundRect({48, 54}, 31, 27, 8), 7), RectFromTo(17, 30, 79, 42, 0)});
         // The header bar has square corners, so the frame is clipped to its own outer edge: 34.5
         // is 31 plus half of the 7 px outline, and 30.5 is 27 plus the same. The two rings are
         // added outside the clip because they stick out above it.
         std::vector<ShapeRef> parts{Intersect(frame, RoundRect({48, 54}, 34.5f, 30.5f, 10)), Capsule({34, 18}, {34, 30}, 4),
                                     Capsule({62, 18}, {62, 30}, 4)};
         // Two rows of three day cells, centred at x 34, 48 and 62 and y 56 and 69.
         for (int r = 0; r < 2; ++r)
           for (int k = 0; k < 3; ++k) parts.push_back(RoundRect({34 + k * 14.0f, 56 + r * 13.0f}, 4, 4, 1.5f));
         return Union(parts);
       }},
      {"icon_music", [] { return Music(); }},
      {"icon_music_off", [] { return StruckThrough(Music()); }},
      {"icon_sound", [] { return Speaker(); }},
      {"icon_sound_off", [] { return StruckThrough(Speaker()); }},
      {"icon_arrow_left", [] { return Union({Capsule({24, 48}, {74, 48}, 5), Polyline({{46, 24}, {22, 48}, {46, 72}}, 10)}); }},
      {"icon_arrow_right", [] { return Union({Capsule({22, 48}, {72, 48}, 5), Polyline({{50, 24}, {74, 48}, {50, 72}}, 10)}); }},
      {"icon_arrow_down", [] { return Union({Capsule({48, 22}, {48, 72}, 5), Polyline({{24, 50}, {48, 74}, {72, 50}}, 10)}); }},
      {"icon_photo", [] {
         ShapeRef frame = Outline(RoundRect({48, 48}, 32, 27, 8), 7);
         // The two hills overlap and are clipped to a rounded rectangle inside the frame, so their
         // corners cannot poke through its outline.
         ShapeRef inside = Intersect(Union({Grow(Triangle({22, 70}, {42, 44}, {58, 70}), 1), Grow(Triangle({44, 70}, {60, 52}, {76, 70}), 1)}),
                                     RoundRect({48, 48}, 28, 24, 5));
         return Union({frame, inside, Circle({62, 36}, 6)});
       }},
      {"icon_download", [] {
         return Union({Capsule({48, 16}, {48, 58}, 5), Polyline({{30, 42}, {48, 60}, {66, 42}}, 10),
                       Polyline({{18, 64}, {18, 78}, {78, 78}, {78, 64}}, 9)});
       }},
      {"icon_hot", [] { return Flame(); }},
      {"icon_skip", [] {
         return Union({Grow(Triangle({20, 28}, {20, 68}, {46, 48}), 4), Grow(Triangle({46, 28}, {46, 68}, {72, 48}), 4),
                       RoundRect({78, 48}, 4.5f, 22, 3)});
       }},
      {"icon_chat", [] {
         ShapeRef bubble = Union({RoundRect({48, 44}, 34, 26, 14), Grow(Triangle({28, 62}, {40, 66}, {24, 82}), 2)});
         // The dots are holes, so they show the background whatever tint the icon gets.
         return Subtract(bubble, Union({Circle({34, 44}, 5), Circle({48, 44}, 5), Circle({62, 44}, 5)}));
       }},
  };
  auto it = icons.find(name);
  return it == icons.end() ? nullptr : it->second();
}

}  // namespace content_gen
