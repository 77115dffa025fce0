// Sprite sheets and pictures: good sheets load in order, bad input logs and never crashes.
#include "engine/core/log.h"
#include "engine/render/paint_texture.h"
#include "engine/render/sprite_sheet.h"
#include "engine/render/texture.h"
#include "tests/support/temp_dir.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

using namespace engine;

class SpriteSheetTest : public ::testing::Test {
 protected:
  // Each test gets a flat red, opaque atlas.png in its own folder, beside the sheets it writes,
  // because a sheet names its picture relative to itself. Only lines of level Error are collected,
  // so an empty list means no error and says nothing of milder messages.
  void SetUp() override {
    log::SetConsoleEnabled(false);
    m_Listener = log::AddListener([this](LogLevel level, std::string_view line) {
      if (level == LogLevel::Error) errors.emplace_back(line);
    });
    // A 64 x 32 PNG.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 32, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 0, 0, 255));
    IMG_SavePNG(s, (dir.path() / "atlas.png").string().c_str());
    SDL_FreeSurface(s);
  }
  // The listener holds this fixture's pointer and must not outlive it.
  void TearDown() override { log::RemoveListener(m_Listener); }

  // The stream is a temporary, closed at the end of its statement, so the file is complete before
  // the returned path is loaded.
  std::filesystem::path Write(const std::string& name, const std::string& text) {
    auto p = dir.path() / name;
    std::ofstream(p) << text;
    return p;
  }
  // Both texts must be in the same line, which ties a reason to the file it is about. Leaving out
  // b asks for a alone.
  bool Logged(const std::string& a, const std::string& b = {}) const {
    for (auto& e : errors)
      if (e.find(a) != std::string::npos && e.find(b) != std::string::npos) return true;
    return false;
  }

  testing_support::TempDir dir;
  std::vector<std::string> errors;
  int m_Listener = 0;
};

// "b" stands before "a" in the sheet, so a loader that sorted by name would fail here. "a" gives
// no border, which has to read as an empty one.
TEST_F(SpriteSheetTest, LoadsSpritesInSheetOrderWithTheirSettings) {
  auto file = Write("ui.json", R"({ "texture": "atlas.png", "sprites": [
      { "name": "b", "x": 32, "y": 0, "w": 32, "h": 16, "pivot": [0, 1], "border": [4, 5, 6, 7], "ppu": 50 },
      { "name": "a", "x": 0, "y": 0, "w": 32, "h": 32 } ] })");
  auto sprites = SpriteSheet::Load(file);
  ASSERT_EQ(sprites.size(), 2u);
  EXPECT_EQ(sprites[0]->name(), "b");
  EXPECT_EQ(sprites[0]->rect(), Rect(32, 0, 32, 16));
  EXPECT_EQ(sprites[0]->pivot(), Vec2(0, 1));
  EXPECT_EQ(sprites[0]->border(), (SpriteBorder{4, 5, 6, 7}));
  EXPECT_FLOAT_EQ(sprites[0]->pixelsPerUnit(), 50);
  EXPECT_TRUE(sprites[1]->border().empty());
  EXPECT_EQ(sprites[0]->texture(), sprites[1]->texture());  // one texture per sheet
  EXPECT_EQ(FindSprite(sprites, "a"), sprites[1]);
  EXPECT_EQ(FindSprite(sprites, "missing"), nullptr);
  EXPECT_TRUE(errors.empty());
}

// "inside" ends exactly on the picture's edges, 64 and 32, and is allowed. "too_wide" ends at 40 +
// 32 = 72, past 64, and costs only itself, not the sheet.
TEST_F(SpriteSheetTest, RefusesRectsOutsideItsPictureAndKeepsTheRest) {
  auto file = Write("bad_rect.json", R"({ "texture": "atlas.png", "sprites": [
      { "name": "inside", "x": 0, "y": 0, "w": 64, "h": 32 },
      { "name": "too_wide", "x": 40, "y": 0, "w": 32, "h": 32 } ] })");
  auto sprites = SpriteSheet::Load(file);
  ASSERT_EQ(sprites.size(), 1u);
  EXPECT_EQ(sprites[0]->name(), "inside");
  EXPECT_TRUE(Logged("bad_rect.json", "too_wide"));
}

TEST_F(SpriteSheetTest, BadFilesLogTheirNameAndGiveNothing) {
  EXPECT_TRUE(SpriteSheet::Load(Write("broken.json", "{ not json")).empty());
  EXPECT_TRUE(Logged("broken.json", "not valid JSON"));
  // This sheet lists no sprites, so the empty result says little by itself; the logged name shows
  // that the picture was looked for.
  EXPECT_TRUE(SpriteSheet::Load(Write("nopic.json", R"({ "texture": "gone.png", "sprites": [] })")).empty());
  EXPECT_TRUE(Logged("gone.png"));
  // The path climbs out of the sheet's folder. The log must show it as the sheet wrote it, so that
  // its author can find it.
  EXPECT_TRUE(SpriteSheet::Load(Write("escape.json", R"({ "texture": "../atlas.png", "sprites": [] })")).empty());
  EXPECT_TRUE(Logged("../atlas.png"));

  EXPECT_EQ(Texture::FromFile(dir.path() / "missing.png"), nullptr);
  EXPECT_TRUE(Logged("missing.png"));
  // The name ends in .png, but the file is judged by its first bytes.
  EXPECT_EQ(Texture::FromFile(Write("corrupt.png", "this is no picture")), nullptr);
  EXPECT_TRUE(Logged("corrupt.png", "not a PNG, JPEG, GIF or BMP picture"));
}

// A sheet's picture is read for its size only; its pixels come from the file when a
// feature needs them (a brush, a paint layer), and it is decoded when first drawn.
TEST_F(SpriteSheetTest, ASheetDecodesWhenFirstNeededAndGivesItsPixelsFromTheFile) {
  auto sprites = SpriteSheet::Load(Write("ui.json", R"({ "texture": "atlas.png", "sprites": [
      { "name": "a", "x": 0, "y": 0, "w": 32, "h": 32 } ] })"));
  ASSERT_EQ(sprites.size(), 1u);
  const auto& texture = sprites[0]->texture();
  EXPECT_FALSE(texture->decoded());
  EXPECT_FALSE(texture->hasPixels());
  std::vector<uint8_t> pixels = texture->ReadPixels();
  // The pixels are those of the whole 64 x 32 atlas, 8192 bytes, not of the 32 x 32 sprite that
  // led to it.
  ASSERT_EQ(pixels.size(), 64u * 32u * 4u);
  EXPECT_EQ(pixels[0], 255);  // red
  EXPECT_EQ(pixels[3], 255);
  // The texture keeps no pixels, so brush and layer both depend on reading the file again. The
  // atlas is opaque, so a brush scaled from 32 down to 8 still covers fully at its first pixel.
  Brush brush = Brush::FromSprite(*sprites[0], 8);
  EXPECT_EQ(brush.size, 8);
  EXPECT_EQ(brush.coverage[0], 255);
  auto layer = PaintTexture::FromSprite(*sprites[0], 16, 16, "cover");
  ASSERT_TRUE(layer);
  EXPECT_EQ(layer->pixels()[0], 255);
  EXPECT_TRUE(errors.empty());
}

// Eight bytes are two RGBA pixels. The second one's alpha of 128 reads back as about 0.502, since
// colours are given as 0 to 1.
TEST_F(SpriteSheetTest, TexturesKeepPixelsOnlyWhenAsked) {
  std::vector<uint8_t> px = {10, 20, 30, 255, 40, 50, 60, 128};
  auto kept = Texture::FromPixels(2, 1, px, "kept", KeepPixels::Yes);
  ASSERT_NE(kept, nullptr);
  EXPECT_EQ(kept->GetPixels(), px);
  EXPECT_NEAR(kept->GetPixel(1, 0).a, 128 / 255.0f, 1e-4f);
  // 2 x 2 pixels need 16 bytes and px has 8.
  EXPECT_EQ(Texture::FromPixels(2, 2, px, "short"), nullptr);  // too few bytes: refused
  // Without a rectangle of its own a sprite covers the whole texture and takes its name.
  auto whole = Sprite::Create(kept);
  EXPECT_EQ(whole->rect(), Rect(0, 0, 2, 1));
  EXPECT_EQ(whole->name(), "kept");
}

}  // namespace
