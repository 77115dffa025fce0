// Easing curves for tweens: one table of float -> float functions over 0..1.
// Every curve maps 0 to exactly 0 and 1 to exactly 1; Back and Elastic overshoot between.
#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace engine {

enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};

// The ease a tween gets when none is set.
constexpr Ease kDefaultEase = Ease::OutQuad;

using EaseFunction = float (*)(float);

struct EaseEntry {
  Ease ease;
  const char* name;  // the enumerator's name, e.g. "OutBack"
  EaseFunction function;
};

// Every ease, in enumeration order.
std::span<const EaseEntry> EaseTable();

// The eased value of t; t is clamped to 0..1 first.
float EaseValue(Ease ease, float t);
const char* EaseName(Ease ease);
// For content that names an ease ("OutBack"): nothing for an unknown name.
std::optional<Ease> EaseFromName(std::string_view name);

}  // namespace engine
