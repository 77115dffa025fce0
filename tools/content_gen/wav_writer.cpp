// RIFF/WAVE PCM writer.
#include "tools/content_gen/wav_writer.h"

#include <cmath>
#include <fstream>

#include "tools/content_gen/image_writer.h"

namespace content_gen {
namespace {

// Shifting writes the low byte first whatever the machine's own byte order, as RIFF requires:
// 44100 (0xAC44) becomes 44 AC 00 00.
void Put32(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void Put16(std::vector<uint8_t>& out, uint16_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}
// Byte by byte: GCC 12 at -O2 takes a range insert here for a memmove "into a region of
// size 0" (a known -Wstringop-overflow false positive inside the standard library).
void PutTag(std::vector<uint8_t>& out, const char* tag) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(tag[i]));
}

}  // namespace

std::vector<uint8_t> EncodeWav(const std::vector<float>& samples, int channels, int sampleRate) {
  // Two bytes per value; stereo samples already count both channels.
  const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
  std::vector<uint8_t> out;
  out.reserve(44 + dataBytes);
  PutTag(out, "RIFF");
  // The RIFF size leaves out its own tag and size field, 8 of the 44 header bytes.
  Put32(out, 36 + dataBytes);
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  Put32(out, 16);
  Put16(out, 1);  // PCM
  Put16(out, static_cast<uint16_t>(channels));
  Put32(out, static_cast<uint32_t>(sampleRate));
  // Bytes per second: 176400 for stereo at 44100 Hz, with 4 bytes per frame below.
  Put32(out, static_cast<uint32_t>(sampleRate * channels * 2));
  Put16(out, static_cast<uint16_t>(channels * 2));
  Put16(out, 16);
  PutTag(out, "data");
  Put32(out, dataBytes);
  for (float s : samples) {
    // A NaN comes out as 1.0, because fmin returns its other argument.
    float clamped = std::fmax(-1.0f, std::fmin(1.0f, s));
    // Scaling by 32767 keeps both ends in range: -1 gives -32767. The casts preserve the two's
    // complement bits.
    Put16(out, static_cast<uint16_t>(static_cast<int16_t>(std::lround(clamped * 32767.0f))));
  }
  return out;
}

std::string WriteWav(const std::filesystem::path& path, const std::vector<float>& samples, int channels, int sampleRate) {
  std::vector<uint8_t> bytes = EncodeWav(samples, channels, sampleRate);
  // The error code is not read: a missing directory shows up as a failed stream below.
  std::error_code ec;
  std::filesystem::create_directories(path.parent_path(), ec);
  std::filesystem::path temp = path;
  temp += ".part";
  {
    // The enclosing block closes the stream before CommitFile takes over the temp file.
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) return "cannot write " + path.string();
  }
  return CommitFile(temp, path);
}

}  // namespace content_gen
