// Saves a 32-bit ARGB surface as an RGBA PNG one row at a time: a screenshot-sized
// picture costs one converted row, not a converted copy of the whole picture.
#pragma once

#include <filesystem>
#include <string>

struct SDL_Surface;

namespace engine::render {

// `surface` must be SDL_PIXELFORMAT_ARGB8888. False with the reason in `error`; a file
// left half-written is removed.
bool WriteArgbPng(const SDL_Surface& surface, const std::filesystem::path& path, std::string* error);

}  // namespace engine::render
