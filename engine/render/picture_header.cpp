/*
 * Reads a picture's claimed width and height straight from its leading bytes and turns them into a
 * verdict. The format is recognised by its signature, and each branch checks the length before it
 * reads fixed offsets; JPEG alone needs a walk over its segments. The refusal text is built on
 * that result, so an unreadable header and an excessive size are told apart.
 */
#include "engine/render/picture_header.h"

#include <fmt/format.h>

#include <cstring>

namespace engine {

namespace {

uint32_t be16(const uint8_t* p) { return uint32_t(p[0]) << 8 | p[1]; }
uint32_t be32(const uint8_t* p) { return be16(p) << 16 | be16(p + 2); }
uint32_t le16(const uint8_t* p) { return uint32_t(p[1]) << 8 | p[0]; }
// Built unsigned, then converted, so the top bit becomes the sign: 9C FF FF FF gives -100.
int32_t le32(const uint8_t* p) { return int32_t(le16(p + 2) << 16 | le16(p)); }

// Walks the segments after the two-byte start marker until a frame header gives the size, or gives
// up at the first byte that is not a marker.
std::optional<PictureSize> jpegSize(std::span<const uint8_t> b) {
  size_t at = 2;
  while (at + 4 <= b.size()) {
    if (b[at] != 0xFF) return std::nullopt;
    uint8_t marker = b[at + 1];
    if (marker == 0xFF) {  // fill byte
      ++at;
      continue;
    }
    // These markers stand alone; reading a length after them would misplace the walk.
    if (marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7) || marker == 0x01) {
      at += 2;
      continue;
    }
    // The length counts its own two bytes but not the marker: a segment at 2 with length 16 is
    // followed by one at 20.
    uint32_t length = be16(&b[at + 2]);
    if (length < 2) return std::nullopt;
    // Start of frame (every SOFn but the DHT, JPG and DAC markers that share the range).
    bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (frame) {
      if (at + 9 > b.size()) return std::nullopt;
      // Height is stored before width, after the length and a precision byte.
      return PictureSize{int(be16(&b[at + 7])), int(be16(&b[at + 5]))};
    }
    at += 2 + length;
  }
  return std::nullopt;
}

}  // namespace

std::optional<PictureSize> ReadPictureSize(std::span<const uint8_t> b) {
  static const uint8_t kPng[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (b.size() >= 24 && std::memcmp(b.data(), kPng, 8) == 0 && std::memcmp(&b[12], "IHDR", 4) == 0) {
    uint32_t w = be32(&b[16]), h = be32(&b[20]);
    // Values beyond int would turn negative; the maximum makes PictureRefusal report the picture
    // as too large.
    if (w > 0x7FFFFFFF || h > 0x7FFFFFFF) return PictureSize{0x7FFFFFFF, 0x7FFFFFFF};
    return PictureSize{int(w), int(h)};
  }
  if (b.size() >= 4 && b[0] == 0xFF && b[1] == 0xD8) return jpegSize(b);
  if (b.size() >= 10 && (std::memcmp(b.data(), "GIF87a", 6) == 0 || std::memcmp(b.data(), "GIF89a", 6) == 0))
    return PictureSize{int(le16(&b[6])), int(le16(&b[8]))};
  if (b.size() >= 26 && b[0] == 'B' && b[1] == 'M') {
    int32_t w = le32(&b[18]), h = le32(&b[22]);
    // A BMP height is negative when rows run top-down. INT32_MIN has no positive counterpart, so
    // it is clamped.
    auto magnitude = [](int32_t v) { return v == INT32_MIN ? 0x7FFFFFFF : (v < 0 ? -v : v); };
    return PictureSize{magnitude(w), magnitude(h)};
  }
  return std::nullopt;
}

std::string PictureRefusal(std::span<const uint8_t> bytes) {
  std::optional<PictureSize> size = ReadPictureSize(bytes);
  if (!size) return "not a PNG, JPEG, GIF or BMP picture (or its header is cut short)";
  if (size->width <= 0 || size->height <= 0) return fmt::format("its header claims {}x{} pixels", size->width, size->height);
  // Each side is tested alone: 4096 passes, 4097 is refused.
  if (size->width > kMaxPictureSide || size->height > kMaxPictureSide)
    return fmt::format("it claims {}x{} pixels; pictures may be at most {}x{}", size->width, size->height, kMaxPictureSide,
                       kMaxPictureSide);
  return {};
}

}  // namespace engine
