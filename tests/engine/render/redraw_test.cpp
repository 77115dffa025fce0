// Drawing only what changed: after each kind of change the picture drawn in parts is the
// picture drawn whole, an unchanged frame draws nothing, and a small change redraws a
// small part of the screen.
#include "engine/core/screen.h"
#include "engine/render/display.h"
#include "engine/ui/rect_mask_2d.h"
#include "tests/support/ui_fixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace engine;

constexpr int kWidth = 270, kHeight = 480;  // a quarter of the reference canvas

class RedrawTest : public testing_support::UiFixture {
 protected:
  void SetUp() override {
    render::DisplayDesc desc;
    desc.headlessWidth = kWidth;
    desc.headlessHeight = kHeight;
    desc.clearColor = Color::Hex(0x202020);
    ASSERT_TRUE(render::Display::Open(desc));
    UiFixture::SetUp();
    auto round = testing_support::RoundedSprite(96, 24, 28);
    Box("Back", canvas, {0, 0, 1080, 1920}, Color::Hex(0xF4F1F8));
    card = Box("Card", canvas, {100, 1200, 600, 400}, Color::Hex(0xFF8FB1), round);
    label = Label("Label", canvas, {120, 1000, 800, 120}, "今天天气真好", 60);
    auto* window = Box("Window", canvas, {80, 300, 900, 500}, Color::Hex(0xFFFFFF), round);
    window->gameObject()->AddComponent<RectMask2D>();
    inside = Box("Inside", window, {-150, 200, 500, 200}, Color::Hex(0x4CC38A), round);
    turned = Box("Turned", canvas, {650, 1450, 300, 200}, Color::Hex(0xE84A78), round);
    turned->SetPivot({0.5f, 0.5f});
    turned->SetLocalRotation(20);
    stretched = Box("Stretched", canvas, {300, 850, 500, 180}, Color::White(), round);
    stretched->GetComponent<Image>()->SetType(ImageType::Simple);  // one picture scaled up
    Step();
  }
  void TearDown() override {
    UiFixture::TearDown();
    render::Display::Close();
    Screen::SetSize(1080, 1920);
  }

  std::vector<uint8_t> Picture(const std::string& name) {
    auto path = testing_support::UiDriver::ArtifactDir() / (name + ".png");
    EXPECT_TRUE(render::Display::SaveScreenshot(path));
    auto shot = Texture::FromFile(path, KeepPixels::Yes);
    return shot ? shot->GetPixels() : std::vector<uint8_t>();
  }
  // Draws the frame in parts, then again whole, and compares the two pictures.
  void ExpectSameAsWhole(const std::string& what) {
    SCOPED_TRACE(what);
    std::vector<uint8_t> parts = Picture("redraw_parts");
    render::Display::SetRedraw(render::Redraw::Everything);
    std::vector<uint8_t> whole = Picture("redraw_whole");
    render::Display::SetRedraw(render::Redraw::ChangedParts);
    ASSERT_EQ(parts.size(), whole.size());
    int worst = 0;
    for (size_t i = 0; i < parts.size(); ++i) worst = std::max(worst, std::abs(int(parts[i]) - int(whole[i])));
    // A copy drawn straight and one made ready once may round a blend differently by one.
    EXPECT_LE(worst, 2);
  }

  RectTransform *card = nullptr, *inside = nullptr, *turned = nullptr, *stretched = nullptr;
  Text* label = nullptr;
};

TEST_F(RedrawTest, AFrameDrawnInPartsEqualsTheFrameDrawnWhole) {
  render::Display::DrawNow();
  struct Change {
    const char* what;
    std::function<void()> make;
  } changes[] = {
      {"colour", [&] { card->GetComponent<Image>()->SetColor(Color::Hex(0x8E8AA0)); }},
      {"move", [&] { card->SetAnchoredPosition(card->anchoredPosition() + Vec2(37, 21)); }},
      {"text", [&] { label->SetText("明天也会是晴天吗？"); }},
      {"inside a mask, half cut", [&] { inside->SetAnchoredPosition(inside->anchoredPosition() + Vec2(13, -170)); }},
      {"turn", [&] { turned->SetLocalRotation(47); }},
      {"scale", [&] { stretched->SetLocalScale({1.17f, 0.9f, 1}); }},
      {"hidden", [&] { card->gameObject()->SetActive(false); }},
      {"shown again over others", [&] {
         card->gameObject()->SetActive(true);
         card->SetAnchoredPosition({320, 900});
       }},
      {"order", [&] { card->SetAsFirstSibling(); }},
  };
  for (auto& change : changes) {
    change.make();
    Step();
    ExpectSameAsWhole(change.what);
  }
}

TEST_F(RedrawTest, AnUnchangedFrameDrawsNothingAndASmallChangeLittle) {
  render::Display::DrawNow();
  render::Display::DrawNow();
  EXPECT_EQ(render::Display::lastRedrawnPixels(), 0);
  EXPECT_EQ(render::Display::lastRedrawnCalls(), 0);
  EXPECT_GT(render::Display::lastDrawCalls(), 6);  // the whole frame is still recorded

  label->SetColor(Color::Hex(0xD93A6A));
  Step();
  render::Display::DrawNow();
  EXPECT_GT(render::Display::lastRedrawnPixels(), 0);
  EXPECT_LT(render::Display::lastRedrawnPixels(), kWidth * kHeight / 8);
  EXPECT_LT(render::Display::lastRedrawnCalls(), render::Display::lastDrawCalls());

  render::Display::SetRedraw(render::Redraw::Everything);
  render::Display::DrawNow();
  EXPECT_EQ(render::Display::lastRedrawnPixels(), kWidth * kHeight);
  render::Display::SetRedraw(render::Redraw::ChangedParts);
}

}  // namespace

// A 9-slice whose borders fill its sprite, drawn taller than them at a fractional scale:
// its middle, stretched from one texel row, is as solid as its borders, with no gap.
class ThinMiddleTest : public testing_support::UiFixture {
 protected:
  void SetUp() override {
    render::DisplayDesc desc;
    desc.headlessWidth = 450;
    desc.headlessHeight = 800;
    ASSERT_TRUE(render::Display::Open(desc));
    UiFixture::SetUp();
  }
  void TearDown() override {
    UiFixture::TearDown();
    render::Display::Close();
    Screen::SetSize(1080, 1920);
  }
};

TEST_F(ThinMiddleTest, TheMiddleOfAFullBorderSliceIsSolid) {
  Box("Back", canvas, {0, 0, 1080, 1920}, Color::Black());
  // 112 units tall over borders of 48 + 48: a middle 16 units (6.7 pixels) tall.
  Box("Pill", canvas, {260, 1000, 560, 112}, Color::White(), testing_support::RoundedSprite(96, 48, 48));
  Step();
  for (int frame = 0; frame < 3; ++frame) {  // drawn straight, then from copies made ready
    auto path = testing_support::UiDriver::ArtifactDir() / "thin_middle.png";
    ASSERT_TRUE(render::Display::SaveScreenshot(path));
    auto shot = Texture::FromFile(path, KeepPixels::Yes);
    ASSERT_TRUE(shot);
    // The pill spans screen rows (1920 - 1112 .. 1920 - 1000) * 800 / 1920, about 337 to 383.
    for (int y = 340; y <= 380; ++y) EXPECT_GT(shot->GetPixel(225, y).r, 0.95f) << "row " << y << ", frame " << frame;
  }
}
