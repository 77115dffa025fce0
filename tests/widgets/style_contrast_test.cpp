// Every text colour of the look against what it is drawn on: WCAG AA, 4.5:1, or 3:1 for
// large bold text.
#include "widgets/style.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace chatgame {
namespace {

engine::Color Over(engine::Color top, engine::Color below) {
  float a = top.a;
  return {top.r * a + below.r * (1 - a), top.g * a + below.g * (1 - a), top.b * a + below.b * (1 - a), 1};
}

// WCAG 2 relative luminance of an opaque sRGB colour.
double Luminance(engine::Color c) {
  auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
  return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
}

double Contrast(engine::Color a, engine::Color b) {
  double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST(StyleContrast, TheMeasureIsWcags) {
  EXPECT_NEAR(Contrast(engine::Color::Black(), engine::Color::White()), 21, 1e-6);
  EXPECT_NEAR(Contrast(engine::Color::White(), engine::Color::White()), 1, 1e-6);
  // The pairs players complained about, before the palette changed.
  EXPECT_LT(Contrast(engine::Color::White(), engine::Color::Hex(0xFF8FB1)), 2.2);
  EXPECT_LT(Contrast(engine::Color::White(), engine::Color::Hex(0xFF6F91)), 3);
}

TEST(StyleContrast, EveryTextPairMeetsWcagAA) {
  for (const style::TextOnBackground& pair : style::kTextOnBackgrounds) {
    engine::Color background = Over(pair.background, pair.base);
    engine::Color text = Over(pair.text, background);
    double needed = pair.largeBold ? 3.0 : 4.5;
    EXPECT_GE(Contrast(text, background), needed) << pair.where;
  }
}

TEST(StyleContrast, ButtonsAndBubblesUseThePairsThatPass) {
  // The pairs a player reads most, named so that a change of either colour is seen here.
  EXPECT_GE(Contrast(style::kOnPrimaryText, style::kPrimary), 3.0);  // labels are bold, 43 px and up
  EXPECT_GE(Contrast(style::kPlayerBubbleText, style::kPlayerBubble), 4.5);
  EXPECT_GE(Contrast(style::kSecondaryText, style::kBackground), 4.5);
  EXPECT_GE(style::kButtonMinSize, 24);  // so button labels count as large
}

}  // namespace
}  // namespace chatgame
