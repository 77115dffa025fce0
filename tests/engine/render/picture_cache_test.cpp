// Pictures by file: decoded once and shared, decoded only when first drawn, kept within a
// byte budget without ever dropping one still held, and one too large to keep still given.
#include "engine/core/log.h"
#include "engine/render/display.h"
#include "engine/render/picture_cache.h"
#include "engine/render/sprite.h"
#include "tests/support/temp_dir.h"
#include "tests/support/ui_fixture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

using namespace engine;

// One flat, opaque colour: green and blue are fixed and red is the caller's, so a test can tell
// from the first byte of any pixel whose picture it reads.
void WritePng(const std::filesystem::path& file, int w, int h, Uint8 red) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, red, 40, 90, 255));
  IMG_SavePNG(s, file.string().c_str());
  SDL_FreeSurface(s);
}

class PictureCacheTest : public testing_support::UiFixture {
 protected:
  // The cache and its budget are static and outlive each test, so what an earlier test left is
  // cleared first, and the budget is noted to be put back later. Lines of all levels are kept,
  // since the tests look for text and not for a level.
  void SetUp() override {
    UiFixture::SetUp();
    PictureCache::Clear();
    m_Budget = PictureCache::budget();
    m_Listener = log::AddListener([this](LogLevel, std::string_view line) { lines.emplace_back(line); });
  }
  // The listener holds this fixture's pointer, so it goes first. The budget is restored because
  // two tests shrink it for the whole process.
  void TearDown() override {
    log::RemoveListener(m_Listener);
    PictureCache::SetBudget(m_Budget);
    PictureCache::Clear();
    UiFixture::TearDown();
  }
  // Writes into the test's own folder and replaces a file of the same name, which is how a test
  // makes a path mean another picture.
  std::filesystem::path Picture(const std::string& name, int w, int h, Uint8 red = 200) {
    auto file = dir.path() / name;
    WritePng(file, w, h, red);
    return file;
  }
  // Counts lines, not occurrences: a line that has the text twice still adds one.
  int Logged(std::string_view text) const {
    int n = 0;
    for (auto& l : lines) n += l.find(text) != std::string::npos;
    return n;
  }

  testing_support::TempDir dir;
  std::vector<std::string> lines;
  size_t m_Budget = 0;
  int m_Listener = 0;
};

// The box 160 x 284 limits by height here: 284 / 1920 of 1080 is 159.75, expected as 160.
TEST_F(PictureCacheTest, AThumbnailIsDecodedSmallAndKeptApartFromTheFullPicture) {
  auto file = Picture("wallpaper.png", 1080, 1920, 180);
  auto full = PictureCache::File(file);
  auto thumb = PictureCache::File(file, {160, 284});
  ASSERT_TRUE(full && thumb);
  EXPECT_NE(full, thumb);
  // The size asked for is part of what the cache matches on, so the same box finds the same
  // thumbnail while the full picture stays a separate object.
  EXPECT_EQ(PictureCache::File(file, {160, 284}), thumb);
  EXPECT_EQ(thumb->width(), 160);  // in proportion, within the box
  EXPECT_EQ(thumb->height(), 284);
  EXPECT_EQ(full->width(), 1080);
  EXPECT_EQ(PictureCache::File(Picture("small.png", 40, 60), {160, 284})->width(), 40) << "never made bigger";
  std::vector<uint8_t> pixels = thumb->ReadPixels();  // decoded again from the file, to the same size
  ASSERT_EQ(pixels.size(), size_t(160 * 284 * 4));
  // A flat colour comes through shrinking unchanged, so the red of 180 can be compared exactly.
  EXPECT_EQ(pixels[0], 180);
  EXPECT_EQ(pixels[3], 255);
  auto* image = Box("Thumb", canvas, {100, 100, 160, 284}, Color::White())->GetComponent<Image>();
  image->SetSprite(Sprite::Create(thumb));
  Step();
  render::Display::DrawNow();
  EXPECT_TRUE(thumb->decoded());
  EXPECT_EQ(Logged("cannot be decoded"), 0);
}

TEST_F(PictureCacheTest, OneDecodeAPathAndOnlyWhenItIsDrawn) {
  auto file = Picture("avatar.png", 64, 48);
  // The counter runs for the whole process, so tests compare it with an earlier reading and not
  // with zero.
  long long before = PictureCache::decodes();
  auto first = PictureCache::File(file);
  auto second = PictureCache::File(file);
  ASSERT_TRUE(first);
  EXPECT_EQ(first, second);
  // The count goes up when the path is first asked for, although decoded() is still false below:
  // it follows pictures taken in by the cache, not pixels made ready.
  EXPECT_EQ(PictureCache::decodes(), before + 1);
  EXPECT_EQ(first->width(), 64);  // known from the file's header
  EXPECT_FALSE(first->decoded());
  auto* image = Box("Avatar", canvas, {100, 100, 300, 300}, Color::White())->GetComponent<Image>();
  image->SetSprite(Sprite::Create(first));
  image->SetType(ImageType::Simple);
  Step();
  render::Display::DrawNow();
  EXPECT_TRUE(first->decoded());
  // A file written again is another picture.
  SDL_Delay(10);
  Picture("avatar.png", 32, 32, 10);
  auto rewritten = PictureCache::File(file);
  // "first" still holds the old picture, so its address cannot be reused and unequal pointers do
  // mean two objects.
  EXPECT_NE(rewritten, first);
  EXPECT_EQ(rewritten->width(), 32);
}

TEST_F(PictureCacheTest, TheBudgetDropsOnlyPicturesNobodyHolds) {
  PictureCache::SetBudget(4 * 64 * 64 * 4);  // four 64 x 64 pictures
  auto held = PictureCache::File(Picture("held.png", 64, 64));
  // Each result is dropped at once, so nobody but the cache can hold p0 to p5. With held.png that
  // is seven pictures of 16384 bytes, 114688 in all against a budget of 65536.
  for (int i = 0; i < 6; ++i) PictureCache::File(Picture("p" + std::to_string(i) + ".png", 64, 64));
  EXPECT_LE(PictureCache::bytes(), PictureCache::budget());
  // held.png was asked for first, so dropping by age alone would have taken it before p0.
  EXPECT_EQ(PictureCache::File(dir.path() / "held.png"), held);  // still the same picture
  long long decodes = PictureCache::decodes();
  PictureCache::File(dir.path() / "p5.png");  // the newest stayed
  EXPECT_EQ(PictureCache::decodes(), decodes);
  PictureCache::File(dir.path() / "p0.png");  // the oldest went
  EXPECT_EQ(PictureCache::decodes(), decodes + 1);
}

// The picture's 262144 bytes equal the whole budget, so it is the limit of half the budget that
// keeps it out.
TEST_F(PictureCacheTest, APictureTooLargeToKeepIsDrawnButNotKeptAndLoggedOnce) {
  PictureCache::SetBudget(256 * 1024);  // half of it is 128 KiB: one 256 x 256 picture is 256 KiB
  auto file = Picture("huge.png", 256, 256);
  auto big = PictureCache::File(file);
  ASSERT_TRUE(big);
  // The cache counts nothing while "big" is still usable: the caller's pointer is what keeps the
  // picture alive.
  EXPECT_EQ(PictureCache::count(), 0u);
  EXPECT_EQ(Logged("too large to keep"), 1);
  auto* image = Box("Huge", canvas, {0, 0, 1080, 1080}, Color::White())->GetComponent<Image>();
  image->SetSprite(Sprite::Create(big));
  image->SetType(ImageType::Simple);
  Step();
  auto path = testing_support::UiDriver::ArtifactDir() / "picture_too_large.png";
  ASSERT_TRUE(render::Display::SaveScreenshot(path));
  auto shot = Texture::FromFile(path, KeepPixels::Yes);
  ASSERT_TRUE(shot);
  // Boxes are placed from the bottom-left and screenshots are read from the top, so on a 1920 high
  // screen the box covers rows 840 to 1920 and row 1400 is well inside.
  EXPECT_NEAR(shot->GetPixel(540, 1400).r, 200 / 255.0f, 0.02f);  // drawn
  PictureCache::File(file);
  EXPECT_EQ(Logged("too large to keep"), 1);
}

TEST_F(PictureCacheTest, ABadFileGivesNothingAndSaysWhichFile) {
  auto file = dir.path() / "broken.png";
  // The first eight bytes are a real PNG signature, so the file looks like a PNG until its
  // contents are read. The stream is a temporary that closes at the end of the statement, before
  // the cache opens the file.
  std::ofstream(file) << "\x89PNG\r\n\x1a\nnot a picture";
  EXPECT_EQ(PictureCache::File(file), nullptr);
  EXPECT_GE(Logged("broken.png"), 1);
  EXPECT_EQ(PictureCache::File(dir.path() / "missing.png"), nullptr);
  EXPECT_GE(Logged("missing.png"), 1);
}

}  // namespace
