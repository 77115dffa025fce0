// Writes canvases as PNG (straight alpha, colours bled into transparent edges so
// filtered sprites get no dark fringes) or JPEG, through a temp file and a rename
// so a crash never leaves half a picture behind.
#pragma once

#include <filesystem>
#include <string>

#include "tools/content_gen/canvas.h"

namespace content_gen {

// Both return an empty string on success, else what went wrong.
std::string SavePng(const Canvas& canvas, const std::filesystem::path& path);
std::string SaveJpg(const Canvas& canvas, const std::filesystem::path& path, int quality = 90);

// Makes the parent folder and moves `temp` onto `target`.
std::string CommitFile(const std::filesystem::path& temp, const std::filesystem::path& target);

}  // namespace content_gen
