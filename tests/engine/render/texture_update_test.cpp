/*
 * Changes textures after they are made and checks what reaches the screen. The fixture opens a
 * small headless display and adds a draw layer that draws whichever texture a test puts in
 * "shown"; the test then alters pixels and reads them back from a screenshot, and taking it draws
 * the frame that uploads pending changes. The paint layer tests at the end open no display and
 * look at the pixels in memory, their alpha and the copy kept in a snapshot.
 */
#include "engine/core/screen.h"
#include "engine/render/display.h"
#include "engine/render/draw_context.h"
#include "engine/render/paint_texture.h"
#include "engine/render/texture.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/ui_driver.h"

#include <algorithm>
#include <memory>
#include <vector>

using namespace engine;

namespace {

// Rows are packed without padding, four bytes a pixel in the order RGBA. UpdatePixels expects the
// same layout for the rectangle it is given.
std::vector<uint8_t> Solid(int w, int h, uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
  std::vector<uint8_t> px(size_t(w) * h * 4);
  for (size_t i = 0; i < px.size(); i += 4) px[i] = r, px[i + 1] = g, px[i + 2] = b, px[i + 3] = a;
  return px;
}

// A 32 x 32 texture drawn pixel for pixel into the bottom-left of a 64 x 64 headless display.
class TextureUpdateTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    render::DisplayDesc desc;
    desc.headlessWidth = desc.headlessHeight = 64;
    ASSERT_TRUE(render::Display::Open(desc));
    layer = render::AddDrawLayer(render::kWorldLayer, "test", [this](render::DrawContext& dc) {
      // The layer is drawn from the moment it is added, before a test has set a texture.
      if (!shown) return;
      // Positions go up from the bottom while texture rows go down from the top, so the corner at
      // y 0 takes v 1. This keeps the picture upright.
      render::Vertex v[4] = {{{0, 0}, {0, 1}, Color::White()}, {{0, 32}, {0, 0}, Color::White()},
                             {{32, 32}, {1, 0}, Color::White()}, {{32, 0}, {1, 1}, Color::White()}};
      const int idx[6] = {0, 1, 2, 0, 2, 3};
      dc.DrawTriangles(shown.get(), v, idx);
    });
  }
  // The layer's callback uses this fixture, so it goes first. The texture is let go while the
  // display is still open, and the screen size is put back because it is shared by the whole
  // process.
  void TearDown() override {
    render::RemoveDrawLayer(layer);
    shown.reset();
    EngineFixture::TearDown();
    render::Display::Close();
    Screen::SetSize(1080, 1920);
  }
  // The pixel drawn for texture pixel (x, y), both from the top-left.
  Color Drawn(int x, int y) {
    auto path = testing_support::UiDriver::ArtifactDir() / "texture_update.png";
    EXPECT_TRUE(render::Display::SaveScreenshot(path));
    auto shot = Texture::FromFile(path, KeepPixels::Yes);
    // The texture fills the lower half of the 64 rows, so its row 6 is row 38 of the screenshot.
    // If the file cannot be read, a clear colour makes the comparison fail instead of crashing.
    return shot ? shot->GetPixel(x, 32 + y) : Color::Clear();
  }

  std::shared_ptr<Texture> shown;
  int layer = 0;
};

TEST_F(TextureUpdateTest, OnlyTheDirtyRectangleIsUploadedOnTheNextDraw) {
  shown = Texture::FromPixels(32, 32, Solid(32, 32, 0, 255, 0), "layer", KeepPixels::Yes);
  // Drawing once here gets the whole texture uploaded, so that the change below is a partial
  // update.
  EXPECT_EQ(Drawn(0, 0), Color(0, 1, 0, 1));
  EXPECT_TRUE(shown->UpdatePixels({8, 4, 8, 8}, Solid(8, 8, 255, 0, 0)));
  EXPECT_EQ(shown->dirtyRect(), (PixelRect{8, 4, 8, 8}));
  shown->mutablePixels()[0] = 0;  // a change nobody marked: stays on the CPU
  shown->mutablePixels()[2] = 255;
  EXPECT_EQ(Drawn(10, 6), Color(1, 0, 0, 1));
  EXPECT_EQ(Drawn(0, 0), Color(0, 1, 0, 1));
  // 8 * 8 pixels: neither the first full upload nor the unmarked change is counted.
  EXPECT_EQ(shown->updatedPixelsUploaded(), 64);
  EXPECT_TRUE(shown->dirtyRect().empty());
  // Marking sends what the CPU copy holds now, so the blue written earlier appears: green and blue
  // give cyan.
  shown->MarkDirty({0, 0, 1, 1});
  EXPECT_EQ(Drawn(0, 0), Color(0, 1, 1, 1));
  EXPECT_EQ(Drawn(10, 6), Color(1, 0, 0, 1));
}

TEST_F(TextureUpdateTest, ATextureWithoutKeptPixelsIsUpdatedOnTheRendererAndBadRectsAreRefused) {
  shown = Texture::FromPixels(32, 32, Solid(32, 32, 0, 0, 255), "plain", KeepPixels::No);
  EXPECT_EQ(shown->mutablePixels(), nullptr);
  EXPECT_TRUE(shown->UpdatePixels({0, 0, 4, 4}, Solid(4, 4, 255, 255, 255)));
  EXPECT_EQ(Drawn(1, 1), Color(1, 1, 1, 1));
  EXPECT_EQ(Drawn(5, 5), Color(0, 0, 1, 1));
  // 30 + 4 is 34, past the edge at 32. The rectangle is refused whole, not clipped.
  EXPECT_FALSE(shown->UpdatePixels({30, 30, 4, 4}, Solid(4, 4, 0, 0, 0)));  // outside
  EXPECT_FALSE(shown->UpdatePixels({0, 0, 4, 4}, Solid(2, 2, 0, 0, 0)));    // too few bytes
}

TEST(PaintTextureTest, ErasingStampsClearTheLayerAndTheSnapshotFollows) {
  auto layer = PaintTexture::Create(64, 48, Color::Hex(0xB8B4C6), "cover");
  ASSERT_TRUE(layer);
  EXPECT_EQ(CountPixelsWithAlpha(layer->pixels()), 64u * 48u);
  std::vector<uint8_t> snapshot;
  // Taken before the stamps, so the next call has an older copy to bring up to date.
  layer->UpdateSnapshot(snapshot);
  Brush brush = Brush::Circle(8);
  layer->Stamp(brush, {20, 20});
  layer->Stamp(brush, {24, 20});
  auto alpha = [&](int x, int y) { return layer->pixels()[(size_t(y) * 64 + x) * 4 + 3]; };
  EXPECT_EQ(alpha(22, 20), 0);     // the middle of both stamps
  EXPECT_EQ(alpha(60, 40), 255);   // far away
  EXPECT_EQ(layer->texture()->dirtyRect().Intersect({22, 20, 1, 1}), (PixelRect{22, 20, 1, 1}));
  size_t left = CountPixelsWithAlpha(layer->pixels());
  // One circle of radius 8 covers about 201 pixels and the second stamp adds more. Half-erased
  // edge pixels still count as left.
  EXPECT_LT(left, 64u * 48u - 200u);
  // The snapshot is a separate copy and stays as it was until it is updated again.
  EXPECT_NE(CountPixelsWithAlpha(snapshot), left);
  layer->UpdateSnapshot(snapshot);  // only what changed is copied, and all of it
  EXPECT_TRUE(std::equal(snapshot.begin(), snapshot.end(), layer->pixels().begin()));
  EXPECT_GT(alpha(11, 20), 0);  // the soft edge: partly erased
  EXPECT_LT(alpha(11, 20), 255);

  // A picture's alpha can be the brush; a sprite whose texture keeps no pixels cannot.
  auto plain = Sprite::Create(Texture::FromPixels(4, 4, Solid(4, 4, 0, 0, 0), "plain", KeepPixels::No));
  EXPECT_EQ(PaintTexture::FromSprite(*plain, 16, 16, "x"), nullptr);
  EXPECT_EQ(PaintTexture::Create(0, 10, Color::White(), "empty"), nullptr);
}

TEST(PaintTextureTest, CountingSeesAnyAlphaAboveZero) {
  std::vector<uint8_t> px = Solid(10, 10, 255, 255, 255, 0);
  EXPECT_EQ(CountPixelsWithAlpha(px), 0u);
  px[3] = 1;
  // The last of the 100 pixels, so a count that stops short of the end is noticed.
  px[99 * 4 + 3] = 255;
  px[50 * 4] = 255;  // colour alone does not count
  EXPECT_EQ(CountPixelsWithAlpha(px), 2u);
}

}  // namespace
