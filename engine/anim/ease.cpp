// The easing formulas (the usual Penner set), computed in double so the ends stay exact.
#include "engine/anim/ease.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {

constexpr double kPi = 3.14159265358979323846;
// With this constant InBack dips to about -0.1 before it rises, a tenth of the range.
constexpr double kBack = 1.70158;
// The in-out halves are drawn at half height, so they need a larger constant for the same
// overshoot of about 0.1.
constexpr double kBackInOut = kBack * 1.525;

// Four parabolas of equal steepness, each shifted to its own centre and floor. For t = 0.5 the
// second applies: t becomes about -0.045, its square times n is 0.015625, and the result is
// 0.765625.
double OutBounceD(double t) {
  // n is d squared, so the first arc reaches 1 exactly where t = 1 / d.
  constexpr double n = 7.5625, d = 2.75;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) { t -= 1.5 / d; return n * t * t + 0.75; }
  if (t < 2.5 / d) { t -= 2.25 / d; return n * t * t + 0.9375; }
  t -= 2.625 / d;
  return n * t * t + 0.984375;
}

// Formulas whose rounding misses an end by an ulp are pinned there: tweens promise to
// land on their end values exactly.
float Pinned(float t, double value) {
  // The caller has already evaluated the formula by now; at the ends its result is simply dropped.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  return float(value);
}

float Linear(float t) { return t; }

float InSine(float t) { return Pinned(t, 1 - std::cos(t * kPi / 2)); }
float OutSine(float t) { return Pinned(t, std::sin(t * kPi / 2)); }
float InOutSine(float t) { return Pinned(t, -(std::cos(kPi * t) - 1) / 2); }

// Products of exact 0 and 1 stay exact in float, so the quadratics and InCubic need no pinning.
float InQuad(float t) { return t * t; }
float OutQuad(float t) { return 1 - (1 - t) * (1 - t); }
float InOutQuad(float t) { return t < 0.5f ? 2 * t * t : 1 - (-2 * t + 2) * (-2 * t + 2) / 2; }

float InCubic(float t) { return t * t * t; }
// Writing 1.0 rather than 1 lifts the subtraction to double before the power is taken.
float OutCubic(float t) { return Pinned(t, 1 - std::pow(1.0 - t, 3)); }
float InOutCubic(float t) { return Pinned(t, t < 0.5 ? 4.0 * t * t * t : 1 - std::pow(-2.0 * t + 2, 3) / 2); }

float InQuart(float t) { return Pinned(t, std::pow(double(t), 4)); }
float OutQuart(float t) { return Pinned(t, 1 - std::pow(1.0 - t, 4)); }
float InOutQuart(float t) { return Pinned(t, t < 0.5 ? 8 * std::pow(double(t), 4) : 1 - std::pow(-2.0 * t + 2, 4) / 2); }

float InQuint(float t) { return Pinned(t, std::pow(double(t), 5)); }
float OutQuint(float t) { return Pinned(t, 1 - std::pow(1.0 - t, 5)); }
float InOutQuint(float t) { return Pinned(t, t < 0.5 ? 16 * std::pow(double(t), 5) : 1 - std::pow(-2.0 * t + 2, 5) / 2); }

// The formula alone gives 2^-10, about 0.00098, at t = 0; pinning makes that a true 0.
float InExpo(float t) { return Pinned(t, std::pow(2.0, 10.0 * t - 10)); }
float OutExpo(float t) { return Pinned(t, 1 - std::pow(2.0, -10.0 * t)); }
float InOutExpo(float t) {
  // Both halves give 0.5 at t = 0.5, so the curve has no jump there.
  return Pinned(t, t < 0.5 ? std::pow(2.0, 20.0 * t - 10) / 2 : (2 - std::pow(2.0, -20.0 * t + 10)) / 2);
}

// A quarter circle: t = 0.6 gives 1 - sqrt(0.64) = 0.2.
float InCirc(float t) { return Pinned(t, 1 - std::sqrt(1 - double(t) * t)); }
float OutCirc(float t) { return Pinned(t, std::sqrt(1 - (t - 1.0) * (t - 1.0))); }
float InOutCirc(float t) {
  return Pinned(t, t < 0.5 ? (1 - std::sqrt(1 - std::pow(2.0 * t, 2))) / 2
                           : (std::sqrt(1 - std::pow(-2.0 * t + 2, 2)) + 1) / 2);
}

float InBack(float t) { return Pinned(t, (kBack + 1) * t * t * t - kBack * t * t); }
float OutBack(float t) {
  // u runs from -1 to 0, which makes this curve 1 - InBack(1 - t).
  double u = t - 1.0;
  return Pinned(t, 1 + (kBack + 1) * u * u * u + kBack * u * u);
}
float InOutBack(float t) {
  // x runs from 0 to 2; the second half uses x - 2, and both halves give 0.5 at x = 1.
  double x = 2.0 * t;
  return Pinned(t, t < 0.5 ? (x * x * ((kBackInOut + 1) * x - kBackInOut)) / 2
                           : ((x - 2) * (x - 2) * ((kBackInOut + 1) * (x - 2) + kBackInOut) + 2) / 2);
}

float InElastic(float t) {
  // The sine repeats every 0.3 of t, while the power of two grows the swing towards the end.
  constexpr double c = 2 * kPi / 3;
  return Pinned(t, -std::pow(2.0, 10.0 * t - 10) * std::sin((t * 10.0 - 10.75) * c));
}
float OutElastic(float t) {
  constexpr double c = 2 * kPi / 3;
  // At t = 0 the sine is -1 and cancels the added 1. At t = 0.15 it is 1, so the value overshoots
  // to about 1.35.
  return Pinned(t, std::pow(2.0, -10.0 * t) * std::sin((t * 10.0 - 0.75) * c) + 1);
}
float InOutElastic(float t) {
  // The phase 11.125 puts the sine at -1 when t = 0.5, where both halves then give 0.5.
  constexpr double c = 2 * kPi / 4.5;
  return Pinned(t, t < 0.5 ? -(std::pow(2.0, 20.0 * t - 10) * std::sin((20.0 * t - 11.125) * c)) / 2
                           : (std::pow(2.0, -20.0 * t + 10) * std::sin((20.0 * t - 11.125) * c)) / 2 + 1);
}

float InBounce(float t) { return Pinned(t, 1 - OutBounceD(1.0 - t)); }
float OutBounce(float t) { return Pinned(t, OutBounceD(t)); }
float InOutBounce(float t) {
  // Each half is a bounce at half size: t = 0.25 gives (1 - 0.765625) / 2 = 0.1171875, and t =
  // 0.75 gives 0.8828125.
  return Pinned(t, t < 0.5 ? (1 - OutBounceD(1 - 2.0 * t)) / 2 : (1 + OutBounceD(2.0 * t - 1)) / 2);
}

// One token supplies the enumerator, its text and the function, so a curve function must be
// spelled exactly like its enumerator.
#define EASE_ENTRY(name) EaseEntry{Ease::name, #name, &name}
// Must stay constexpr, because the static_asserts below read it at compile time.
constexpr std::array kTable = {
    EASE_ENTRY(Linear),
    EASE_ENTRY(InSine),    EASE_ENTRY(OutSine),    EASE_ENTRY(InOutSine),
    EASE_ENTRY(InQuad),    EASE_ENTRY(OutQuad),    EASE_ENTRY(InOutQuad),
    EASE_ENTRY(InCubic),   EASE_ENTRY(OutCubic),   EASE_ENTRY(InOutCubic),
    EASE_ENTRY(InQuart),   EASE_ENTRY(OutQuart),   EASE_ENTRY(InOutQuart),
    EASE_ENTRY(InQuint),   EASE_ENTRY(OutQuint),   EASE_ENTRY(InOutQuint),
    EASE_ENTRY(InExpo),    EASE_ENTRY(OutExpo),    EASE_ENTRY(InOutExpo),
    EASE_ENTRY(InCirc),    EASE_ENTRY(OutCirc),    EASE_ENTRY(InOutCirc),
    EASE_ENTRY(InBack),    EASE_ENTRY(OutBack),    EASE_ENTRY(InOutBack),
    EASE_ENTRY(InElastic), EASE_ENTRY(OutElastic), EASE_ENTRY(InOutElastic),
    EASE_ENTRY(InBounce),  EASE_ENTRY(OutBounce),  EASE_ENTRY(InOutBounce),
};
#undef EASE_ENTRY

// The table is indexed by the enumerator: keep the two in the same order.
constexpr bool TableInOrder() {
  for (size_t i = 0; i < kTable.size(); ++i)
    if (size_t(kTable[i].ease) != i) return false;
  return true;
}
static_assert(TableInOrder(), "ease table out of enumeration order");
// The order check alone would pass with entries missing at the end. This one relies on InOutBounce
// being the last enumerator.
static_assert(size_t(Ease::InOutBounce) + 1 == kTable.size(), "an ease is missing from the table");

}  // namespace

// The span views static storage, so it stays valid for the whole run.
std::span<const EaseEntry> EaseTable() { return kTable; }

float EaseValue(Ease ease, float t) {
  size_t i = size_t(ease);
  // A value cast from outside the enumeration falls back to the default curve instead of indexing
  // past the table; a negative one wraps to a huge index and lands here too.
  if (i >= kTable.size()) i = size_t(kDefaultEase);
  // Comparisons with NaN are false, so the negated test catches it where t <= 0 would not.
  if (!(t > 0)) t = 0;  // also NaN
  if (t > 1) t = 1;
  return kTable[i].function(t);
}

const char* EaseName(Ease ease) {
  size_t i = size_t(ease);
  return i < kTable.size() ? kTable[i].name : "?";
}

std::optional<Ease> EaseFromName(std::string_view name) {
  // Exact, case-sensitive match: "OutBack" is found, "outback" is not.
  for (const auto& entry : kTable)
    if (name == entry.name) return entry.ease;
  return std::nullopt;
}

}  // namespace engine
