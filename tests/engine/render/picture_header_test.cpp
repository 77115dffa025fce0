// Pictures are judged by the size their header claims before anything is decoded.
#include "engine/core/log.h"
#include "engine/render/picture_header.h"
#include "engine/render/texture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Signature, then an IHDR chunk whose 13 bytes are width, height and five single bytes. No
// checksum is worked out: filler stands in its place, so the accepted cases pass on the header's
// fields alone.
std::vector<uint8_t> pngHeader(uint32_t width, uint32_t height) {
  std::vector<uint8_t> b = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
  // PNG numbers are big-endian: 4096 is written as 00 00 10 00.
  for (uint32_t v : {width, height})
    for (int shift = 24; shift >= 0; shift -= 8) b.push_back(uint8_t(v >> shift));
  b.insert(b.end(), {8, 6, 0, 0, 0});
  b.resize(337 * 1024, 0x5A);  // the rest of a file that is not a real picture
  return b;
}

// A JPEG has its size in the frame segment (FF C0), height before width, the reverse of PNG. The
// short FF E0 segment in front has to be stepped over by its length of 4, which counts the two
// length bytes themselves. A width of 5000 becomes 13 88.
std::vector<uint8_t> jpegHeader(uint16_t width, uint16_t height) {
  return {0xFF, 0xD8, 0xFF, 0xE0, 0, 4, 'J', 'F', 0xFF, 0xC0, 0, 11, 8, uint8_t(height >> 8), uint8_t(height),
          uint8_t(width >> 8), uint8_t(width), 3, 1, 0x22, 0};
}

// 4096 passes and 4097 x 10 does not, so the limit is on each side and not on the area. A side of
// zero is refused as well.
TEST(PictureHeader, PicturesAboveTheLimitAreRefusedFromTheirHeader) {
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    bool accepted;
    const char* reason;
  } cases[] = {
      {"a PNG of 1080x1920", pngHeader(1080, 1920), true, ""},
      {"a PNG of 4096x4096", pngHeader(4096, 4096), true, ""},
      {"a PNG of 16000x16000", pngHeader(16000, 16000), false, "16000x16000"},
      {"a PNG claiming 40000x40000", pngHeader(40000, 40000), false, "40000x40000"},
      {"a PNG 4097 wide", pngHeader(4097, 10), false, "4097x10"},
      {"a PNG of 0x10", pngHeader(0, 10), false, "0x10"},
      {"a JPEG of 1080x1920", jpegHeader(1080, 1920), true, ""},
      {"a JPEG of 5000x100", jpegHeader(5000, 100), false, "5000x100"},
      {"a cut PNG header", std::vector<uint8_t>{0x89, 'P', 'N', 'G'}, false, "not a PNG"},
      {"text", std::vector<uint8_t>{'h', 'e', 'l', 'l', 'o'}, false, "not a PNG"},
  };
  for (const Case& c : cases) {
    // The answer is the reason for refusing, and an empty one means the picture is accepted.
    std::string refusal = engine::PictureRefusal(c.bytes);
    EXPECT_EQ(refusal.empty(), c.accepted) << c.what << ": " << refusal;
    if (!c.accepted) {
      EXPECT_NE(refusal.find(c.reason), std::string::npos) << c.what << ": " << refusal;
    }
  }
}

// Decoded at four bytes a pixel, 40000 x 40000 would take 6.4 GB.
TEST(PictureHeader, AHugePictureCostsNoDecoding) {
  engine::log::SetConsoleEnabled(false);
  std::vector<std::string> errors;
  // The listener writes to a local vector by reference, so it is removed as soon as the call is
  // over.
  int id = engine::log::AddListener([&](engine::LogLevel level, std::string_view line) {
    if (level == engine::LogLevel::Error) errors.emplace_back(line);
  });
  auto texture = engine::Texture::FromBytes(pngHeader(40000, 40000), "huge", engine::KeepPixels::No, "Pictures/huge.png");
  engine::log::RemoveListener(id);
  EXPECT_EQ(texture, nullptr);
  // Stops the test here if nothing was logged, as errors[0] would then be out of range.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("Pictures/huge.png"), std::string::npos) << errors[0];
  // Refused, not "cannot be decoded": the decoder never saw it.
  EXPECT_NE(errors[0].find("refused: it claims 40000x40000 pixels"), std::string::npos) << errors[0];
}

}  // namespace
