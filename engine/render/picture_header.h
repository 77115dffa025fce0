// The size a picture claims in its header, read before anything is decoded, so a file that
// would take gigabytes to decode is refused for the price of reading a few bytes.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace engine {

// Pictures larger than this on either side are refused (4096 × 4096 × 4 bytes = 64 MB decoded).
inline constexpr int kMaxPictureSide = 4096;

struct PictureSize {
  int width = 0;
  int height = 0;
};

// PNG, JPEG, GIF and BMP headers; nullopt for any other format or a header cut short.
std::optional<PictureSize> ReadPictureSize(std::span<const uint8_t> bytes);

// Empty when the bytes may be decoded; else why not (unknown format, too large).
std::string PictureRefusal(std::span<const uint8_t> bytes);

}  // namespace engine
