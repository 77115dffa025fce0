// Plant and season motifs the story leans on: the school's cherry tree (sakura), autumn
// leaves (maple), a tree in autumn colours (autumn_tree), a bunch of sunflowers and a
// potted rose. Each must read at a glance for the guess it belongs to: pink blossom is
// spring, red and gold leaves are autumn.
#include "tools/content_gen/motif_kit.h"
#include "tools/content_gen/motif_painter.h"

namespace content_gen {
namespace {

using namespace style;
using namespace kit;

// A cherry petal: an oval with the little notch at its tip.
ShapeRef CherryPetal(Vec at, float r, float angle) {
  // The point passed in is the middle of the oval, not its base. The notch circle sits at 1.08r
  // with radius 0.3r, so it bites in to 0.78r: for r = 3, the tip is cut back to 2.34.
  return Subtract(Ellipse(at, r, r * 0.64f, angle), Circle(Polar(at, r * 1.08f, angle), r * 0.3f));
}

// Petal offset and half-length are both 0.55r, so petals meet at the flower's centre and reach
// 1.1r. A flower of r = 6.5 therefore extends about 7.15 from its centre.
void CherryBlossom(Canvas& c, Vec at, float r, const Rgba& petal) {
  for (int i = 0; i < 5; ++i) {
    float a = -kPi / 2 + i * 2 * kPi / 5;
    c.Fill(CherryPetal(Polar(at, r * 0.55f, a), r * 0.55f, a), petal);
  }
  c.Fill(Circle(at, r * 0.24f), Hex(0xFF7FA0));
  // These dots start at angle 0 while the petals start at -90 degrees. Both step by 72, which
  // leaves every dot 18 degrees off a petal's axis. At 0.3r they straddle the edge of the 0.24r
  // core.
  for (int i = 0; i < 5; ++i) c.Fill(Circle(Polar(at, r * 0.3f, i * 2 * kPi / 5), r * 0.08f), Hex(0xFFD66B));
}

void DrawSakura(Canvas& c) {
  const Rgba bark = Hex(0x7A5246);
  c.Fill(Ellipse({0, 45}, 40, 5), Hex(0xFFD3E0));
  c.Fill(Grow(Polygon({{-6, 45}, {6, 45}, {4, 6}, {-3, 6}}), 1.5f), Lit(bark, {-6, 0}, {6, 0}, 0.12f));
  c.Fill(TaperedCapsule({0, 14}, {-24, -6}, 3, 1.4f), bark);
  c.Fill(TaperedCapsule({2, 10}, {22, -10}, 3, 1.4f), bark);
  c.Fill(TaperedCapsule({1, 8}, {-2, -22}, 2.6f, 1.2f), bark);
  ShapeRef canopy = Union({Circle({0, -18}, 24), Circle({-22, -6}, 17), Circle({22, -8}, 17), Circle({-10, 2}, 14),
                           Circle({12, 2}, 14), Circle({-13, -32}, 13), Circle({14, -32}, 13), Circle({0, -38}, 11)});
  // The canopy is filled after the branches because it has to cover all three of their upper ends.
  c.Fill(canopy, Paint::Radial({-10, -30}, 54, Hex(0xFFE4EC), Hex(0xFF9EBB)));
  // Darker pink clusters give the crown its depth.
  for (auto [p, r] : {std::pair<Vec, float>{{-18, 2}, 8}, {{16, 0}, 9}, {{2, -8}, 7}, {{-26, -14}, 6}, {{26, -16}, 6}})
    c.Fill(Circle(p, r), WithAlpha(Hex(0xFF86A8), 0.45f), {3, 1});
  const Vec flowers[] = {{-20, -20}, {6, -30}, {20, -18}, {-6, -12}, {-28, -2}, {14, -2}, {-12, -36}, {26, -4}, {0, 0}};
  // Flowers 0, 3 and 6 get the larger radius, which breaks up the pattern. The bound follows the
  // array, so positions can be added freely.
  for (size_t i = 0; i < std::size(flowers); ++i) CherryBlossom(c, flowers[i], i % 3 == 0 ? 6.5f : 5, kWhite);
  // Petals drifting down and lying on the ground.
  const std::pair<Vec, float> falling[] = {{{-38, 14}, 0.6f}, {{34, 18}, 2.2f}, {{-30, 30}, 1.4f}, {{40, -2}, 0.2f},
                                           {{26, 34}, 2.8f}, {{-42, -20}, 1.0f}, {{12, 42}, 0.4f}, {{-16, 44}, 2.0f}};
  for (auto [p, a] : falling) c.Fill(CherryPetal(p, 3, a), Hex(0xFFB6CB));
}

// A maple leaf in a 40-unit box centred on `at`: seven points, a short stem.
ShapeRef MapleLeaf() {
  // This is the right half only, from the top tip to the stem notch. The first and last points
  // must stay at x 0, since the mirrored half joins there.
  const std::vector<Vec> right{{0, -20}, {4, -11}, {9, -15}, {9, -7}, {17, -10}, {14, -2}, {20, 1}, {11, 5}, {12, 11}, {4, 7}, {0, 10}};
  std::vector<Vec> outline = right;
  // Walks back up the list with x negated, skipping both end points so that neither is doubled: 11
  // points plus 9 mirrored ones make 20. Stopping at 1 also keeps the unsigned index from wrapping
  // below zero.
  for (size_t i = right.size() - 2; i >= 1; --i) outline.push_back({-right[i].x, right[i].y});
  return Grow(Polygon(outline), 1.2f);
}

// The blade is drawn about 40 units wide and scaled by size / 40, so size 64 gives 1.6 and size 8
// gives 0.2. The stem goes first, letting the blade cover its top, and the veins fan out from {0,
// 8}, where the stem begins.
void Leaf(Canvas& c, Vec at, float size, float angle, const Rgba& light, const Rgba& dark) {
  TransformScope scope(c, Transform{at, size / 40.0f, angle});
  c.Fill(Capsule({0, 8}, {0, 20}, 1.4f), dark);
  c.Fill(MapleLeaf(), Paint::Linear({-10, -20}, light, {10, 12}, dark));
  for (Vec tip : {Vec{0, -15}, Vec{14, -7}, Vec{-14, -7}, Vec{9, 8}, Vec{-9, 8}})
    c.Fill(Polyline({{0, 8}, tip}, 1.1f), WithAlpha(kWhite, 0.45f));
}

void DrawMaple(Canvas& c) {
  c.Fill(Ellipse({0, 44}, 40, 5), Hex(0xF3C27A, 0.8f));
  Leaf(c, {-30, 40}, 16, -0.9f, Hex(0xFFC95C), Hex(0xE8963A));
  Leaf(c, {28, 42}, 14, 1.1f, Hex(0xFF9A6B), Hex(0xD9583A));
  // The large leaf comes after the two on the ground and before the two upper ones, which
  // therefore lie over its edges.
  Leaf(c, {-2, 0}, 64, -0.18f, Hex(0xFF8A5C), Hex(0xD8432F));
  Leaf(c, {30, -26}, 26, 0.6f, Hex(0xFFD66B), Hex(0xF0A03C));
  Leaf(c, {-32, -22}, 22, -0.5f, Hex(0xFFB35C), Hex(0xE0703A));
}

void DrawAutumnTree(Canvas& c) {
  c.Fill(Ellipse({0, 45}, 38, 5), Hex(0xF3C27A));
  c.Fill(Grow(Polygon({{-5, 44}, {5, 44}, {4, 8}, {-4, 8}}), 1.5f), Lit(kBrown, {-5, 0}, {5, 0}, 0.1f));
  c.Fill(Capsule({1, 24}, {11, 14}, 2), kBrown);
  // Same circles as the canopy in DrawTree, in motifs_nature.cpp. The trunk and branch match too.
  ShapeRef canopy = Union({Circle({0, -16}, 25), Circle({-20, -2}, 18), Circle({20, -2}, 18), Circle({0, 4}, 18),
                           Circle({-12, -30}, 13), Circle({13, -30}, 13)});
  c.Fill(canopy, Paint::Radial({-10, -26}, 52, Hex(0xFFD36B), Hex(0xF07A3C)));
  for (auto [p, r] : {std::pair<Vec, float>{{-14, -2}, 9}, {{14, -14}, 8}, {{2, 4}, 7}}) c.Fill(Circle(p, r), WithAlpha(Hex(0xE0502F), 0.35f), {3, 1});
  Leaf(c, {-34, 20}, 9, 0.7f, Hex(0xFFC95C), Hex(0xE8963A));
  Leaf(c, {32, 28}, 10, -0.8f, Hex(0xFF9A6B), Hex(0xD9583A));
  Leaf(c, {24, 42}, 8, 1.6f, Hex(0xFFB35C), Hex(0xE0703A));
  Leaf(c, {-22, 43}, 8, -1.3f, Hex(0xFF8A5C), Hex(0xD8432F));
}

// Petals span 0.30r to 1.14r and the 0.46r disc hides their inner ends. For r = 15 that is 4.5 to
// 17.1 under a disc of 6.9.
void Sunflower(Canvas& c, Vec at, float r) {
  for (int i = 0; i < 14; ++i) {
    float a = i * 2 * kPi / 14;
    c.Fill(Ellipse(Polar(at, r * 0.72f, a), r * 0.42f, r * 0.18f, a), Lit(Hex(0xFFC93C), at, Polar(at, r, a), 0.3f));
  }
  c.Fill(Circle(at, r * 0.46f), Paint::Radial(at + Vec{-r * 0.1f, -r * 0.1f}, r * 0.5f, Hex(0xA0673F), Hex(0x6E4129)));
  // Seven steps of 0.9 radians make 6.3, almost exactly a full turn, so the dots look evenly
  // spaced. A different count needs a different step.
  for (int i = 0; i < 7; ++i) c.Fill(Circle(Polar(at, r * 0.24f, i * 0.9f), r * 0.05f), Hex(0xD9A066));
}

void DrawSunflower(Canvas& c) {
  // Each stem must end beneath its flower's disc. The second ends at {16, -16}, only 1.4 from the
  // head at {17, -15}, so moving a head means moving its stem.
  for (auto [from, to] : {std::pair<Vec, Vec>{{-2, 40}, {-18, -10}}, {{0, 40}, {16, -16}}, {{1, 40}, {0, -26}}})
    c.Fill(Capsule(from, to, 1.8f), kLeaf);
  c.Fill(Ellipse({-14, 6}, 8, 3.6f, -0.6f), kGreen);
  c.Fill(Ellipse({14, 4}, 8, 3.6f, 0.6f), kGreen);
  Sunflower(c, {-18, -10}, 15);
  Sunflower(c, {17, -15}, 14);
  // The middle head is painted last because its petals overlap those of both neighbours.
  Sunflower(c, {0, -28}, 16);
  // Kraft-paper wrapping and a ribbon.
  c.Fill(Grow(Polygon({{-22, 10}, {22, 10}, {8, 46}, {-8, 46}}), 1.5f), Paint::Linear({-20, 0}, Hex(0xF1D3A6), {20, 0}, Hex(0xD9B07C)));
  c.Fill(Grow(Polygon({{-22, 10}, {-6, 10}, {-4, 24}}), 1), Hex(0xE6C08E));
  c.Fill(RoundRect({0, 30}, 11, 3, 2), kRose);
  c.Fill(MirroredX(Ellipse({-6, 30}, 6, 3.4f, 0.5f), 0), kRose);
}

void Rose(Canvas& c, Vec at, float r) {
  c.Fill(Circle(at, r), Paint::Radial(at + Vec{-r * 0.3f, -r * 0.3f}, r * 1.3f, Hex(0xFF6F7F), Hex(0xD6334A)));
  // Both arcs sweep 1.2 pi, but the openings face different ways: the outer one is centred on 0.5
  // pi, the inner on 1.7 pi. That offset makes two plain arcs read as curled petals.
  c.Fill(Arc(at + Vec{r * 0.05f, r * 0.1f}, r * 0.62f, kPi * 0.9f, kPi * 2.1f, r * 0.12f), Hex(0xB8223A));
  c.Fill(Arc(at + Vec{-r * 0.05f, 0}, r * 0.34f, kPi * 0.1f, kPi * 1.3f, r * 0.11f), Hex(0xB8223A));
  c.Fill(Ellipse(at + Vec{-r * 0.35f, -r * 0.4f}, r * 0.22f, r * 0.12f, -0.6f), WithAlpha(kWhite, 0.45f));
}

void DrawRose(Canvas& c) {
  c.Fill(Capsule({-4, 30}, {-12, -6}, 1.8f), kLeaf);
  c.Fill(Capsule({2, 30}, {12, -12}, 1.8f), kLeaf);
  for (Vec p : {Vec{-9, 10}, Vec{9, 6}}) c.Fill(Polyline({p, p + Vec{2, -2}}, 1.4f), Hex(0x3E8F55));  // thorns
  c.Fill(Ellipse({-16, 12}, 8, 4, -0.5f), kGreen);
  c.Fill(Ellipse({15, 4}, 8, 4, 0.5f), kGreen);
  Rose(c, {-12, -10}, 13);
  Rose(c, {13, -16}, 11);
  // The pot and rim repeat the numbers in DrawFlower. As there, they are painted after the stems
  // to hide the ends at y 30.
  ShapeRef pot = Grow(Polygon({{-19, 30}, {19, 30}, {14, 46}, {-14, 46}}), 1.5f);
  c.Fill(pot, Paint::Linear({-20, 0}, Hex(0xF3A27B), {20, 0}, Hex(0xE0835E)));
  c.Fill(RoundRect({0, 30}, 22, 4, 2.5f), Hex(0xF7B08C));
}

}  // namespace

// Appends to the caller's list without looking for a name that is already present, so new names
// have to be kept distinct by hand.
void AddPlantMotifs(std::vector<MotifEntry>& t) {
  t.push_back({"sakura", DrawSakura});
  t.push_back({"maple", DrawMaple});
  t.push_back({"autumn_tree", DrawAutumnTree});
  t.push_back({"sunflower", DrawSunflower});
  t.push_back({"rose", DrawRose});
}

}  // namespace content_gen
