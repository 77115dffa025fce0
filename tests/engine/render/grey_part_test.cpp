// Greyed drawing: a copy of just the part drawn, made from what the renderer holds.
#include "engine/core/screen.h"
#include "engine/render/display.h"
#include "engine/render/draw_context.h"
#include "engine/render/texture.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/ui_driver.h"

#include <SDL.h>
#include <SDL_image.h>

#include <vector>

using namespace engine;

namespace {

// A 64 x 32 "sheet": red on the left half, green on the right, kept only on the renderer.
std::vector<uint8_t> Halves() {
  std::vector<uint8_t> px(64 * 32 * 4);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 64; ++x) {
      uint8_t* p = &px[size_t(y * 64 + x) * 4];
      p[0] = x < 32 ? 255 : 0, p[1] = x < 32 ? 0 : 255, p[2] = 0, p[3] = 255;
    }
  return px;
}

class GreyPartTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    render::DisplayDesc desc;
    desc.headlessWidth = desc.headlessHeight = 64;
    ASSERT_TRUE(render::Display::Open(desc));
    sheet = Texture::FromPixels(64, 32, Halves(), "sheet", KeepPixels::No);
    layer = render::AddDrawLayer(render::kWorldLayer, "test", [this](render::DrawContext& dc) {
      // The sheet's left half, greyed, over `size` x `size` pixels at the bottom-left.
      float s = size;
      render::Vertex v[4] = {{{0, 0}, {0, 1}, Color::White()}, {{0, s}, {0, 0}, Color::White()},
                             {{s, s}, {0.5f, 0}, Color::White()}, {{s, 0}, {0.5f, 1}, Color::White()}};
      const int idx[6] = {0, 1, 2, 0, 2, 3};
      dc.DrawTriangles(sheet.get(), v, idx, look);
    });
  }
  void TearDown() override {
    render::RemoveDrawLayer(layer);
    sheet.reset();
    EngineFixture::TearDown();
    render::Display::Close();
    Screen::SetSize(1080, 1920);
  }
  Color Drawn(int x, int y) {
    auto path = testing_support::UiDriver::ArtifactDir() / "grey_part.png";
    EXPECT_TRUE(render::Display::SaveScreenshot(path));
    auto shot = Texture::FromFile(path, KeepPixels::Yes);
    return shot ? shot->GetPixel(x, y) : Color::Clear();
  }

  std::shared_ptr<Texture> sheet;
  float size = 32;
  render::TextureLook look = render::TextureLook::Grey;
  int layer = 0;
};

TEST_F(GreyPartTest, OnlyThePartDrawnIsGreyedAndItFollowsNewPixels) {
  Color red = Drawn(16, 48);
  EXPECT_NEAR(red.r, 76 / 255.0f, 1.5f / 255);  // red's luminance, the green half not bleeding in
  EXPECT_EQ(red.r, red.g);
  EXPECT_EQ(red.g, red.b);
  ASSERT_EQ(sheet->greyPartCount(), 1u);
  Texture::GreyPart part = sheet->greyPart({0, 0, 33, 32}, 0);  // what the draw asked for: the half and a pixel
  EXPECT_EQ(part.rect, (PixelRect{0, 0, 33, 32}));
  EXPECT_EQ(sheet->greyPartCount(), 1u);

  std::vector<uint8_t> blue(16 * 32 * 4);
  for (size_t i = 0; i < blue.size(); i += 4) blue[i + 2] = 255, blue[i + 3] = 255;
  ASSERT_TRUE(sheet->UpdatePixels({0, 0, 16, 32}, blue));
  Color after = Drawn(4, 48);
  EXPECT_NEAR(after.r, 27 / 255.0f, 1.5f / 255);
  EXPECT_NEAR(Drawn(28, 48).r, 76 / 255.0f, 1.5f / 255);
}

TEST_F(GreyPartTest, APartDrawnMuchSmallerIsKeptSmaller) {
  size = 8;  // 32 texture pixels over 8 drawn
  Color c = Drawn(4, 60);
  EXPECT_NEAR(c.r, 76 / 255.0f, 2.0f / 255);
  Texture::GreyPart part = sheet->greyPart({0, 0, 33, 32}, 2);
  ASSERT_NE(part.handle, nullptr);
  EXPECT_EQ(sheet->greyPartCount(), 1u);  // the one the draw made
  int w = 0, h = 0;
  SDL_QueryTexture(part.handle, nullptr, nullptr, &w, &h);
  EXPECT_EQ(w, 9);
  EXPECT_EQ(h, 8);
}

TEST_F(GreyPartTest, ABigPictureShownGreyedIsStillRightInColourAfterwards) {
  // 1 MiB decoded, from a file: its colour copy goes once its greyed part is made.
  SDL_Surface* big = SDL_CreateRGBSurfaceWithFormat(0, 1024, 256, 32, SDL_PIXELFORMAT_RGBA32);
  ASSERT_NE(big, nullptr);
  SDL_FillRect(big, nullptr, SDL_MapRGBA(big->format, 255, 0, 0, 255));
  auto file = testing_support::UiDriver::ArtifactDir() / "grey_part_big.png";
  ASSERT_EQ(IMG_SavePNG(big, file.string().c_str()), 0);
  SDL_FreeSurface(big);
  sheet = Texture::FromFileDeferred(file);
  ASSERT_NE(sheet, nullptr);
  EXPECT_NEAR(Drawn(16, 48).r, 76 / 255.0f, 1.5f / 255);
  EXPECT_NEAR(Drawn(16, 48).r, 76 / 255.0f, 1.5f / 255);  // the kept part, drawn again
  look = render::TextureLook::Normal;
  EXPECT_EQ(Drawn(16, 48), Color(1, 0, 0, 1));
}

}  // namespace
