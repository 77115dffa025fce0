// 16-bit PCM WAV files from float samples (interleaved when stereo).
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace content_gen {

// The file's bytes: the 44-byte RIFF header and the clamped, rounded samples.
std::vector<uint8_t> EncodeWav(const std::vector<float>& samples, int channels, int sampleRate);
// Writes through a temp file; returns an error text or "".
std::string WriteWav(const std::filesystem::path& path, const std::vector<float>& samples, int channels, int sampleRate);

}  // namespace content_gen
