/*
 * Encodes an ARGB surface to a PNG file through libpng, converting each row into one reused
 * buffer. The outer function checks the surface and owns the file and the buffer; the inner one
 * owns the libpng structs and frees them on each way out. That split matters because a libpng
 * error jumps past destructors. The file is closed before the result is final, and a failed write
 * deletes it.
 */
#include "engine/render/png_writer.h"

#include <SDL.h>
#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <vector>

namespace engine::render {

namespace {

// libpng reports errors by longjmp; nothing with a destructor lives across it.
bool WriteRows(std::FILE* file, const SDL_Surface& surface, std::vector<png_byte>& row, std::string* error) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  // A null info covers both failed allocations; the destroy call accepts a null struct.
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    *error = "out of memory";
    return false;
  }
  // Returns 0 when first called and non-zero when a later libpng call fails, so it must come
  // before them. `png` and `info` are not changed afterwards, which keeps their values valid here.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    *error = "the PNG encoder failed (disk full?)";
    return false;
  }
  png_init_io(png, file);
  // Screenshots are many and read back by tests: a quicker level, the same pixels.
  png_set_compression_level(png, 3);
  png_set_IHDR(png, info, png_uint_32(surface.w), png_uint_32(surface.h), 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < surface.h; ++y) {
    // The pitch is in bytes and may exceed width × 4, so rows are found by it.
    const auto* src = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface.pixels) + size_t(y) * surface.pitch);
    for (int x = 0; x < surface.w; ++x) {
      uint32_t p = src[x];
      png_byte* d = &row[size_t(x) * 4];
      // Shifts work on the value, whatever the byte order: 0x80FF4020 is written as FF 40 20 80.
      d[0] = png_byte(p >> 16), d[1] = png_byte(p >> 8), d[2] = png_byte(p), d[3] = png_byte(p >> 24);
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

bool WriteArgbPng(const SDL_Surface& surface, const std::filesystem::path& path, std::string* error) {
  std::string ignored;
  if (!error) error = &ignored;
  if (!surface.format || surface.format->format != SDL_PIXELFORMAT_ARGB8888 || surface.w <= 0 || surface.h <= 0) {
    *error = "not a 32-bit ARGB picture";
    return false;
  }
  // Opening truncates an existing file, so a later failure loses its old contents too.
  std::FILE* file = std::fopen(path.string().c_str(), "wb");
  if (!file) {
    *error = std::strerror(errno);
    return false;
  }
  std::vector<png_byte> row(size_t(surface.w) * 4);
  bool ok = WriteRows(file, surface, row, error);
  // Closing flushes buffered bytes, so a full disk may show only here. The file is closed even
  // after an encoder error, whose message is then kept.
  if (std::fclose(file) != 0 && ok) {
    *error = std::strerror(errno);
    ok = false;
  }
  if (!ok) {
    std::error_code ec;
    std::filesystem::remove(path, ec);
  }
  return ok;
}

}  // namespace engine::render
