// The drawing and sound building blocks where a fault would not show in a file
// listing: edge smoothing, colour parsing, packing, the WAV header, motif coverage.
#include <gtest/gtest.h>

#include <set>

#include "tools/content_gen/atlas_writer.h"
#include "tools/content_gen/canvas.h"
#include "tools/content_gen/catalog.h"
#include "tools/content_gen/motif_painter.h"
#include "tools/content_gen/ui_icons.h"
#include "tools/content_gen/ui_kit.h"
#include "tools/content_gen/wav_writer.h"

namespace content_gen {
namespace {

// Tests the parts below the generator one at a time and in memory, with no catalog or output
// folder: pixels of a canvas, parsed colours, name checks, packed rectangles and encoded sound
// bytes. The last test compares the drawing tables with the lists of names that refer to them, so
// that a name without a drawing shows up here.
TEST(Drawing, ShapeEdgesAreSmoothedOverAboutOnePixel) {
  Canvas c(40, 40);
  // The rim lies at 20 + 10.3 = 30.3, inside pixel column 30, so that pixel is partly covered; a
  // whole-number radius would put the rim on the border between two pixels.
  c.Fill(Circle({20, 20}, 10.3f), Rgba{1, 1, 1, 1});
  EXPECT_FLOAT_EQ(c.PixelAt(20, 20).a, 1.0f);
  EXPECT_FLOAT_EQ(c.PixelAt(2, 2).a, 0.0f);
  float edge = c.PixelAt(30, 20).a;  // the pixel the rim crosses
  EXPECT_GT(edge, 0.05f);
  EXPECT_LT(edge, 0.95f);
}

TEST(Drawing, HexColoursParseAndRejectGarbage) {
  auto c = ParseHexColor("#FF8FB1");
  ASSERT_TRUE(c);
  EXPECT_NEAR(c->r, 1.0f, 1e-6);
  EXPECT_NEAR(c->g, 0x8F / 255.0f, 1e-6);
  EXPECT_NEAR(c->a, 1.0f, 1e-6);
  // The # may be left out, and with eight digits the last two are the alpha: 0x80 is 128 of 255,
  // about 0.5. With six digits alpha is 1, as above.
  EXPECT_NEAR(ParseHexColor("FF8FB180")->a, 0x80 / 255.0f, 1e-6);
  // Covers wrong lengths (none, three and seven digits) and characters that are not hex digits.
  for (const char* bad : {"", "#FFF", "#GG0000", "red", "#FF8FB1A"}) EXPECT_FALSE(ParseHexColor(bad)) << bad;
}

TEST(Drawing, NameRules) {
  // The function returns the reason for a refusal, so an empty string means the name may be used.
  // Spaces and a dot inside the name are fine.
  for (const char* ok : {"猫咪", "成功-2", "Warm_Interface_Sound", "a.b", "合影 1"}) EXPECT_EQ(WhyNameIsUnsafe(ok), "") << ok;
  // Refused are an empty name, path separators, a name ending in dots and control characters.
  for (const char* bad : {"", "..", "a/b", "a\\b", "x..", "tab\there"}) EXPECT_NE(WhyNameIsUnsafe(bad), "") << bad;
}

TEST(Drawing, PackingNeverOverlapsAndStaysWithinTheWidth) {
  std::vector<std::pair<int, int>> sizes;
  // Mixed sizes that are the same on each run: widths from 16 to 255 and heights from 16 to 215.
  // The second, for example, is 53 by 69.
  for (int i = 0; i < 60; ++i) sizes.emplace_back(16 + (i * 37) % 240, 16 + (i * 53) % 200);
  AtlasLayout layout = PackAtlas(sizes, 1024);
  ASSERT_EQ(layout.rects.size(), sizes.size());
  EXPECT_LE(layout.width, 1024);
  for (size_t i = 0; i < sizes.size(); ++i) {
    const AtlasRect& a = layout.rects[i];
    // Rectangles come back in the order of the input, at the size asked for and not rotated.
    EXPECT_EQ(a.w, sizes[i].first);
    EXPECT_EQ(a.h, sizes[i].second);
    EXPECT_LE(a.x + a.w, layout.width);
    EXPECT_LE(a.y + a.h, layout.height);
    for (size_t j = 0; j < i; ++j) {
      const AtlasRect& b = layout.rects[j];
      EXPECT_TRUE(a.x + a.w <= b.x || b.x + b.w <= a.x || a.y + a.h <= b.y || b.y + b.h <= a.y) << i << " " << j;
    }
  }
}

TEST(Drawing, WavHeaderDescribesTheSamples) {
  std::vector<uint8_t> b = EncodeWav({0.0f, 1.0f, -1.0f, 2.0f}, 2, 44100);
  // Four samples of two bytes each follow the 44-byte header.
  ASSERT_EQ(b.size(), 44u + 8u);
  // The top byte is made unsigned before the shift by 24, which could overflow a signed int.
  auto u32 = [&](size_t at) { return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<uint32_t>(b[at + 3]) << 24; };
  EXPECT_EQ(std::string(b.begin(), b.begin() + 4), "RIFF");
  // The size field of RIFF leaves out the first 8 bytes of the file.
  EXPECT_EQ(u32(4), 44u + 8u - 8u);
  EXPECT_EQ(b[22], 2);              // channels
  EXPECT_EQ(u32(24), 44100u);       // rate
  // A frame is 2 channels of 2 bytes, so 4 bytes.
  EXPECT_EQ(u32(28), 44100u * 4u);  // bytes per second
  EXPECT_EQ(u32(40), 8u);           // data bytes
  EXPECT_EQ(static_cast<int16_t>(b[46] | b[47] << 8), 32767);
  // Full scale is 32767 in both directions, so -1.0 does not reach -32768.
  EXPECT_EQ(static_cast<int16_t>(b[48] | b[49] << 8), -32767);
  EXPECT_EQ(static_cast<int16_t>(b[50] | b[51] << 8), 32767);  // clamped
}

TEST(Drawing, EveryCatalogMotifHasItsOwnDrawingAndEveryIconItsShape) {
  std::set<std::string> drawn;
  for (const MotifEntry& e : MotifTable()) drawn.insert(e.name);
  for (const std::string& m : PictureMotifNames()) EXPECT_TRUE(drawn.count(m)) << m << " would fall back to the neutral drawing";
  // The loop above finds motifs without a drawing; equal counts rule out drawings whose name is
  // not in the list.
  EXPECT_EQ(drawn.size(), PictureMotifNames().size());
  std::set<std::string> kitNames;
  for (const UiSprite& s : UiKitTable()) {
    EXPECT_TRUE(kitNames.insert(s.name).second) << s.name << " listed twice";
    // True just for names that begin with icon_, as rfind from position 0 cannot match further on.
    if (std::string(s.name).rfind("icon_", 0) == 0) {
      EXPECT_TRUE(IconShape(s.name)) << s.name;
    }
  }
}

}  // namespace
}  // namespace content_gen
