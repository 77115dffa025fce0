// Small picture files for tests: a PNG of one colour, and bytes that only pretend to be one.
#pragma once

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace chatgame::testing_pictures {

inline void WritePng(const std::filesystem::path& file, int width, int height, SDL_Color color = {255, 111, 145, 255}) {
  std::filesystem::create_directories(file.parent_path());
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, color.r, color.g, color.b, color.a));
  IMG_SavePNG(s, file.string().c_str());
  SDL_FreeSurface(s);
}

inline std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteFile(const std::filesystem::path& file, const std::string& bytes) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << bytes;
}

// A PNG signature followed by garbage.
inline void WriteCorruptPng(const std::filesystem::path& file) {
  WriteFile(file, std::string("\x89PNG\r\n\x1a\n", 8) + "not really a picture");
}

}  // namespace chatgame::testing_pictures
