// PNG and JPEG output through SDL_image.
#include "tools/content_gen/image_writer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <memory>
#include <system_error>

namespace content_gen {
namespace {

// Converts a canvas to 8-bit RGBA, copies it into an SDL surface, encodes that to a temporary file
// and lets CommitFile rename it onto the target. PNG keeps its alpha and has its hidden colours
// filled first, while JPEG is blended onto white. The first step that fails and is checked ends
// the save with a message, and SurfacePtr frees the surface on every way out.
struct SurfaceFree {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;

// Gives fully transparent pixels the colour of their visible neighbours.
void BleedColours(std::vector<uint8_t>& rgba, int w, int h) {
  for (int pass = 0; pass < 3; ++pass) {
    // Reads come from `rgba` and writes go to `next`, so colour spreads one pixel per pass
    // whatever the scan order, and three at most.
    std::vector<uint8_t> next = rgba;
    bool changed = false;
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        size_t i = (static_cast<size_t>(y) * w + x) * 4;
        // Only pixels that are both transparent and black count as unfilled. Filled ones keep
        // alpha 0 but are no longer black, so they act as sources in the next pass.
        if (rgba[i + 3] != 0 || (rgba[i] | rgba[i + 1] | rgba[i + 2]) != 0) continue;
        int sum[3] = {0, 0, 0}, n = 0;
        for (int dy = -1; dy <= 1; ++dy) {
          for (int dx = -1; dx <= 1; ++dx) {
            int nx = x + dx, ny = y + dy;
            if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
            size_t j = (static_cast<size_t>(ny) * w + nx) * 4;
            if (rgba[j + 3] == 0 && (rgba[j] | rgba[j + 1] | rgba[j + 2]) == 0) continue;
            for (int c = 0; c < 3; ++c) sum[c] += rgba[j + c];
            ++n;
          }
        }
        if (n == 0) continue;
        for (int c = 0; c < 3; ++c) next[i + c] = static_cast<uint8_t>(sum[c] / n);
        // A black neighbourhood would look untouched; nudge it so the pass ends.
        if ((next[i] | next[i + 1] | next[i + 2]) == 0) next[i] = 1;
        changed = true;
      }
    }
    rgba.swap(next);
    if (!changed) break;
  }
}

std::filesystem::path TempPathFor(const std::filesystem::path& path) {
  std::filesystem::path temp = path;
  // Appends to the whole name, so a.png becomes a.png.part in the same folder, which lets the
  // rename stay within one directory.
  temp += ".part";
  return temp;
}

}  // namespace

std::string CommitFile(const std::filesystem::path& temp, const std::filesystem::path& target) {
  std::error_code ec;
  std::filesystem::rename(temp, target, ec);
  if (ec) {
    std::filesystem::remove(temp, ec);
    return "cannot move the new file into place: " + target.string();
  }
  return {};
}

std::string SavePng(const Canvas& canvas, const std::filesystem::path& path) {
  std::vector<uint8_t> rgba = canvas.ToRgba8();
  BleedColours(rgba, canvas.Width(), canvas.Height());
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, canvas.Width(), canvas.Height(), 32, SDL_PIXELFORMAT_RGBA32));
  if (!surface) return std::string("cannot create a surface: ") + SDL_GetError();
  for (int y = 0; y < canvas.Height(); ++y) {
    // Rows are copied one at a time because the surface's pitch may be larger than width * 4.
    std::memcpy(static_cast<uint8_t*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch,
                &rgba[static_cast<size_t>(y) * canvas.Width() * 4], static_cast<size_t>(canvas.Width()) * 4);
  }
  std::error_code ec;
  // The error code is not checked here; if the folder is missing, the save below fails and reports
  // it.
  std::filesystem::create_directories(path.parent_path(), ec);
  std::filesystem::path temp = TempPathFor(path);
  if (IMG_SavePNG(surface.get(), temp.c_str()) != 0) return "cannot write " + path.string() + ": " + IMG_GetError();
  return CommitFile(temp, path);
}

std::string SaveJpg(const Canvas& canvas, const std::filesystem::path& path, int quality) {
  std::vector<uint8_t> rgba = canvas.ToRgba8();
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, canvas.Width(), canvas.Height(), 24, SDL_PIXELFORMAT_RGB24));
  if (!surface) return std::string("cannot create a surface: ") + SDL_GetError();
  for (int y = 0; y < canvas.Height(); ++y) {
    uint8_t* row = static_cast<uint8_t*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch;
    for (int x = 0; x < canvas.Width(); ++x) {
      const uint8_t* px = &rgba[(static_cast<size_t>(y) * canvas.Width() + x) * 4];
      // JPEG has no alpha: flatten onto white.
      float a = px[3] / 255.0f;
      // The 0.5 rounds to nearest. A channel of 100 at alpha 51 gives 20 + 204 = 224.
      for (int c = 0; c < 3; ++c) row[x * 3 + c] = static_cast<uint8_t>(px[c] * a + 255.0f * (1 - a) + 0.5f);
    }
  }
  std::error_code ec;
  std::filesystem::create_directories(path.parent_path(), ec);
  std::filesystem::path temp = TempPathFor(path);
  if (IMG_SaveJPG(surface.get(), temp.c_str(), quality) != 0) return "cannot write " + path.string() + ": " + IMG_GetError();
  return CommitFile(temp, path);
}

}  // namespace content_gen
