// AudioManager: WAV files of clips, 16-bit PCM little-endian with the 44-byte RIFF header.
#include "audio/audio_manager.h"

#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"

#include <array>
#include <cmath>
#include <fstream>
#include <system_error>

namespace chatgame {

namespace {

// Shifting the value out byte by byte gives the same file order whatever the machine's own byte
// order: 44100 (0xAC44) becomes 44 AC 00 00.
std::array<uint8_t, 4> LittleEndian32(uint32_t v) {
  return {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)};
}
std::array<uint8_t, 2> LittleEndian16(uint16_t v) { return {uint8_t(v), uint8_t(v >> 8)}; }
// The parameter type accepts only four-character literals plus their terminator, and the span
// leaves that terminator out of the file.
std::span<const uint8_t> Tag(const char (&tag)[5]) { return {reinterpret_cast<const uint8_t*>(tag), 4}; }

}  // namespace

bool AudioManager::SaveAudioClipAsWav(const std::filesystem::path& filepath, const engine::AudioClip& clip,
                                      float duration) {
  uint32_t length = 0;
  std::vector<uint8_t> wav = GetWav(clip, length, duration);
  std::ofstream file(filepath, std::ios::binary | std::ios::trunc);
  // Only the first length bytes go out, because the buffer is sized for the whole clip and may end
  // in unused zeros after trimming.
  if (file) file.write(reinterpret_cast<const char*>(wav.data()), std::streamsize(length));
  // Closing here flushes what the stream still holds, so a failure at that point, such as a full
  // disk, is seen by the test below; the destructor would hide it.
  if (file) file.close();
  if (!file) {
    engine::log::Error("AudioManager: cannot write the WAV file {}", filepath.string());
    std::error_code ignored;
    std::filesystem::remove(filepath, ignored);  // never leave half a file behind
    return false;
  }
  return true;
}

// The conversion must come first: it sizes the buffer, leaves room for the header and yields the
// two counts the header stores. The returned vector can be longer than length, so callers must go
// by length.
std::vector<uint8_t> AudioManager::GetWav(const engine::AudioClip& clip, uint32_t& length, float duration) {
  std::vector<uint8_t> buffer;
  uint32_t samplesAfterTrimming = 0;
  length = ConvertAndWrite(clip, buffer, samplesAfterTrimming, duration);
  WriteHeader(buffer, clip, length, samplesAfterTrimming);
  return buffer;
}

// Trims to whole sample frames (every channel of the last frame is kept): one frame more
// than rate × duration, as a recording of 2 s at 22050 Hz holds 44,101 values. Values
// outside -1..1 (a mix, a hand-made clip) are clamped rather than wrapped round.
uint32_t AudioManager::ConvertAndWrite(const engine::AudioClip& clip, std::vector<uint8_t>& buffer,
                                       uint32_t& samplesAfterTrimming, float duration) {
  const auto data = clip.data();
  const size_t channels = size_t(clip.channels());
  const size_t frames = size_t(clip.samples());
  buffer.assign(size_t(HeaderSize) + 2 * data.size(), 0);

  // A NaN, infinite, zero or negative duration counts as 0, which still keeps the first frame of a
  // clip that has one.
  float wanted = float(clip.frequency()) * (std::isfinite(duration) && duration > 0 ? duration : 0.0f);
  size_t values = 0;
  // With no frames, frames - 1 would wrap round to a huge index, so an empty clip leaves values at
  // 0 and becomes a header alone.
  if (frames > 0) {
    // The comparison caps the index at the clip's end before anything is cast. Half a second of a
    // longer stereo clip at 22050 Hz gives index 11025, so 11026 frames or 22052 values.
    size_t lastFrame = wanted < float(frames - 1) ? size_t(wanted) : frames - 1;
    values = (lastFrame + 1) * channels;
  }

  for (size_t i = 0; i < values; ++i) {
    float v = ClampToValidRange(data[i]);
    auto sample = int16_t(v * RescaleFactor);  // toward zero
    // The cast to unsigned keeps the two's complement bits: -2 becomes 0xFFFE and is stored as FE
    // FF.
    auto bytes = LittleEndian16(uint16_t(sample));
    buffer[size_t(HeaderSize) + 2 * i] = bytes[0];
    buffer[size_t(HeaderSize) + 2 * i + 1] = bytes[1];
  }
  samplesAfterTrimming = uint32_t(values);
  return uint32_t(HeaderSize + 2 * values);
}

// The fields must stay in this order, as each call moves offset on by the size of what it wrote.
// They add up to 44 bytes and overwrite the zeros left at the front.
void AudioManager::WriteHeader(std::vector<uint8_t>& buffer, const engine::AudioClip& clip, uint32_t length,
                               uint32_t samples) {
  const auto channels = uint16_t(clip.channels());
  const auto rate = uint32_t(clip.frequency());
  uint32_t offset = 0;
  AddDataToBuffer(buffer, offset, Tag("RIFF"));
  // The RIFF size leaves out its own tag and size field: 100 values make a 244-byte file, and 236
  // is stored.
  AddDataToBuffer(buffer, offset, LittleEndian32(length - 8));
  AddDataToBuffer(buffer, offset, Tag("WAVE"));
  AddDataToBuffer(buffer, offset, Tag("fmt "));
  AddDataToBuffer(buffer, offset, LittleEndian32(16));
  AddDataToBuffer(buffer, offset, LittleEndian16(1));  // PCM
  AddDataToBuffer(buffer, offset, LittleEndian16(channels));
  AddDataToBuffer(buffer, offset, LittleEndian32(rate));
  AddDataToBuffer(buffer, offset, LittleEndian32(rate * channels * 2));
  AddDataToBuffer(buffer, offset, LittleEndian16(uint16_t(channels * 2)));
  AddDataToBuffer(buffer, offset, LittleEndian16(16));
  AddDataToBuffer(buffer, offset, Tag("data"));
  // Here samples already counts the values of every channel, so two bytes each is the whole data
  // size.
  AddDataToBuffer(buffer, offset, LittleEndian32(2 * samples));
}

// The buffer is never grown here, so it must already reach past offset plus the bytes given.
void AudioManager::AddDataToBuffer(std::vector<uint8_t>& buffer, uint32_t& offset, std::span<const uint8_t> bytes) {
  for (uint8_t b : bytes) buffer[offset++] = b;
}

}  // namespace chatgame
