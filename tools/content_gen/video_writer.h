// MP4 files (MPEG-4 Part 2 picture, AAC sound) from drawn frames and synthesised sound,
// through FFmpeg's own encoders, bit-exact so the same recipe gives the same bytes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace content_gen {

struct VideoSpec {
  int width = 360, height = 640;  // even numbers
  int fps = 24;
  int frames = 96;
};

// Straight-alpha RGBA8 of frame `index`, rows top to bottom, width × height × 4 bytes.
using FrameSource = std::function<std::vector<uint8_t>(int index)>;

// `stereo` is interleaved left/right at 44100 Hz (may be empty: no sound track). Writes
// through a temp file; returns an error text or "".
std::string WriteVideo(const std::filesystem::path& path, const VideoSpec& spec, const FrameSource& frames,
                       const std::vector<float>& stereo);

}  // namespace content_gen
