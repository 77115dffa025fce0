// Clips: creation limits, sample access with wrap-around, WAV decoding, and bad files
// turning into a logged error and a null clip.
#include "engine/audio/audio_clip.h"
#include <SDL_mixer.h>
#include "engine/audio/mixer_sound.h"

#include "engine/audio/audio_device.h"
#include "engine/core/log.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

using engine::AudioClip;

namespace {

// Errors logged while the object lives.
class ErrorLines {
 public:
  ErrorLines() {
    engine::log::SetConsoleEnabled(false);
    // The callback writes through `this`, so the destructor has to remove it before `lines` goes
    // away. Each line arrives as a view and is stored as a string of its own.
    m_Id = engine::log::AddListener([this](engine::LogLevel level, std::string_view line) {
      if (level == engine::LogLevel::Error) lines.emplace_back(line);
    });
  }
  ~ErrorLines() { engine::log::RemoveListener(m_Id); }
  std::vector<std::string> lines;

 private:
  int m_Id;
};

// WAV numbers are little-endian: 0x1234 goes out as 34 12, whatever the byte order of the host.
void Put16(std::vector<unsigned char>& out, uint16_t v) {
  out.push_back(uint8_t(v));
  out.push_back(uint8_t(v >> 8));
}
void Put32(std::vector<unsigned char>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(uint8_t(v >> (8 * i)));
}
// A tag is exactly four characters, and the terminating zero is not written.
void PutTag(std::vector<unsigned char>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

// A 16-bit PCM WAV file of the given interleaved values.
std::vector<unsigned char> Wav(const std::vector<int16_t>& values, int channels, int rate) {
  std::vector<unsigned char> out;
  // Two bytes per value; `values` already counts every channel, so the channel count does not
  // enter here.
  uint32_t dataBytes = uint32_t(values.size() * 2);
  PutTag(out, "RIFF");
  // The RIFF size leaves out the first 8 bytes of the file. What follows is 4 for WAVE, 24 for the
  // format chunk with its header and 8 for the data header, 36 in all, plus the samples.
  Put32(out, 36 + dataBytes);
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  Put32(out, 16);
  Put16(out, 1);
  Put16(out, uint16_t(channels));
  Put32(out, uint32_t(rate));
  // Bytes per second, then below it bytes per frame: 22050 Hz stereo gives 88200 and 4.
  Put32(out, uint32_t(rate * channels * 2));
  Put16(out, uint16_t(channels * 2));
  Put16(out, 16);
  PutTag(out, "data");
  Put32(out, dataBytes);
  // The cast keeps the bit pattern, so -16384 becomes 0xC000 and is stored as 00 C0.
  for (int16_t v : values) Put16(out, uint16_t(v));
  return out;
}

TEST(AudioClipTest, CreateChecksItsShape) {
  auto clip = AudioClip::Create("Recording", 1323000, 1, 22050);
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->name(), "Recording");
  EXPECT_EQ(clip->samples(), 1323000);
  // 1323000 frames / 22050 per second = 60 s.
  EXPECT_FLOAT_EQ(clip->length(), 60.0f);
  EXPECT_FALSE(clip->stream());
  EXPECT_EQ(clip->data().size(), 1323000u);
  EXPECT_EQ(clip->data()[1000], 0.0f);
  EXPECT_TRUE(AudioClip::Create("s", 10, 2, 44100, true)->stream());

  ErrorLines errors;
  struct Case {
    int samples, channels, frequency;
  };
  // Each row breaks one limit: no samples, negative samples, no channels, nine channels, zero
  // frequency. Each must log exactly one error, hence the total of 5 below.
  for (auto [samples, channels, frequency] : std::vector<Case>{{0, 1, 22050}, {-5, 1, 22050}, {10, 0, 22050},
                                                               {10, 9, 22050}, {10, 1, 0}})
    EXPECT_EQ(AudioClip::Create("bad", samples, channels, frequency), nullptr) << samples << " " << channels;
  EXPECT_EQ(errors.lines.size(), 5u);
}

TEST(AudioClipTest, ReadsAndWritesWrapAroundTheEnd) {
  auto clip = AudioClip::Create("stereo", 4, 2, 8000);  // frames: (0,1) (2,3) (4,5) (6,7)
  std::vector<float> ramp{0, 1, 2, 3, 4, 5, 6, 7};
  ASSERT_TRUE(clip->SetData(ramp, 0));

  std::vector<float> out(6);
  // Offsets count frames, not values. Six values are three stereo frames: the last one (6, 7),
  // then the first two.
  ASSERT_TRUE(clip->GetData(out, 3));  // from the last frame on, wrapping to the start
  EXPECT_EQ(out, (std::vector<float>{6, 7, 0, 1, 2, 3}));
  ASSERT_TRUE(clip->GetData(out, 8));  // an offset of twice the length reads from the start
  EXPECT_EQ(out, (std::vector<float>{0, 1, 2, 3, 4, 5}));

  std::vector<float> patch{-1, -2, -3, -4};
  // Two frames written at frame 3: (-1, -2) replaces the last frame and (-3, -4) wraps onto frame
  // 0, which is read back next.
  ASSERT_TRUE(clip->SetData(patch, 3));
  ASSERT_TRUE(clip->GetData(std::span(out).first(2), 0));
  EXPECT_EQ(out[0], -3);
  EXPECT_EQ(out[1], -4);
  EXPECT_FALSE(clip->GetData(std::span<float>(), 0));
}

TEST(AudioClipTest, WavKeepsItsRateChannelsAndSamples) {
  // Six values in two channels make three frames. Samples are scaled by 1/32768, so 16384 reads as
  // 0.5 and -32768 as exactly -1, while 32767 falls just short of 1 and needs the tolerance.
  auto bytes = Wav({0, 16384, -16384, 32767, -32768, 8192}, 2, 22050);
  auto clip = AudioClip::LoadFromBytes("voice", bytes);
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->channels(), 2);
  EXPECT_EQ(clip->frequency(), 22050);
  EXPECT_EQ(clip->samples(), 3);
  ASSERT_EQ(clip->data().size(), 6u);
  EXPECT_FLOAT_EQ(clip->data()[1], 0.5f);
  EXPECT_FLOAT_EQ(clip->data()[2], -0.5f);
  EXPECT_NEAR(clip->data()[3], 1.0f, 1e-4);
  EXPECT_FLOAT_EQ(clip->data()[4], -1.0f);

  testing_support::TempDir dir;
  // A name outside ASCII must survive both the file system and the clip's name, which is the file
  // name without its extension.
  auto path = dir.path() / "收信息.wav";
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  auto fromFile = AudioClip::LoadFromFile(path);
  ASSERT_TRUE(fromFile);
  EXPECT_EQ(fromFile->name(), "收信息");
  EXPECT_EQ(fromFile->samples(), 3);
  engine::AudioDevice::Close();
}

// A clip already in the mixer's format (the music) is played from its own samples: held
// once. Changing the clip afterwards leaves what is playing as it was.
TEST(AudioClipTest, TheMixerPlaysAClipInItsFormatWithoutACopy) {
  ASSERT_TRUE(engine::AudioDevice::Open());
  auto music = AudioClip::Create("music", 4410, engine::AudioDevice::kChannels, engine::AudioDevice::kFrequency);
  ASSERT_TRUE(music);
  // 8820 values fill the 4410 frames when kChannels is 2.
  std::vector<float> tone(8820, 0.25f);
  music->SetData(tone, 0);
  auto playing = music->mixerSound();
  ASSERT_TRUE(playing);
  // Kept only to compare addresses: an equal `abuf` shows that the mixer reads the clip's own
  // memory.
  const auto* samples = reinterpret_cast<const Uint8*>(music->data().data());
  EXPECT_EQ(playing->chunk()->abuf, samples);
  std::vector<float> louder(8820, 0.75f);
  music->SetData(louder, 0);
  EXPECT_NE(reinterpret_cast<const Uint8*>(music->data().data()), samples);  // copied first
  // `playing` still holds the old samples after the second SetData, so the chunk reads 0.25 while
  // the clip already has 0.75.
  EXPECT_FLOAT_EQ(reinterpret_cast<const float*>(playing->chunk()->abuf)[0], 0.25f);
  EXPECT_FLOAT_EQ(music->data()[0], 0.75f);
  auto other = AudioClip::Create("mono", 100, 1, 22050);  // converted: a mixer copy of its own
  ASSERT_TRUE(other->mixerSound());
  EXPECT_NE(other->mixerSound()->chunk()->abuf, reinterpret_cast<const Uint8*>(other->data().data()));
  engine::AudioDevice::Close();
}

TEST(AudioClipTest, BadOrMissingFilesGiveANullClipAndAnError) {
  testing_support::TempDir dir;
  auto wav = Wav({1, 2, 3, 4}, 1, 22050);
  // 30 bytes end inside the format chunk: 12 of RIFF header, 8 of chunk header and 10 of its 16
  // bytes.
  std::vector<unsigned char> truncated(wav.begin(), wav.begin() + 30);
  std::vector<unsigned char> badFormat = wav;
  // Offset 20 is the low byte of the encoding tag, right after those 12 + 8 header bytes.
  badFormat[20] = 0x55;  // an unknown encoding tag
  // A well-formed header whose data chunk has size 0.
  std::vector<unsigned char> emptyData = Wav({}, 1, 22050);
  std::vector<unsigned char> noise;
  // The formula gives the same bytes on each run, starting 11, 48, 85, so a failure can be
  // repeated.
  for (int i = 0; i < 512; ++i) noise.push_back(uint8_t(i * 37 + 11));
  const char oggText[] = "OggS\0\x02garbage that is no vorbis stream";
  // Built from the array size because the text holds a zero byte, where a C string would end; the
  // -1 drops only the final terminator.
  std::vector<unsigned char> brokenOgg(oggText, oggText + sizeof oggText - 1);
  std::vector<unsigned char> shortOgg{'O', 'g', 'g', 'S'};

  struct Case {
    const char* name;
    std::vector<unsigned char> bytes;
  };
  for (const auto& [name, bytes] : std::vector<Case>{{"truncated", truncated}, {"bad format", badFormat},
                                                     {"no samples", emptyData}, {"noise", noise},
                                                     {"broken ogg", brokenOgg}, {"short ogg", shortOgg},
                                                     {"empty", {}}}) {
    SCOPED_TRACE(name);
    // A new collector for each case, so an error from one file cannot satisfy the check for the
    // next.
    ErrorLines errors;
    EXPECT_EQ(AudioClip::LoadFromBytes(name, bytes), nullptr);
    ASSERT_FALSE(errors.lines.empty());
    // Several lines may be logged for one file, but the first must name the clip.
    EXPECT_NE(errors.lines.front().find(name), std::string::npos) << errors.lines.front();
  }

  ErrorLines errors;
  EXPECT_EQ(AudioClip::LoadFromFile(dir.path() / "missing.ogg"), nullptr);
  ASSERT_EQ(errors.lines.size(), 1u);
  EXPECT_NE(errors.lines[0].find("missing.ogg"), std::string::npos);
  engine::AudioDevice::Close();
}

}  // namespace
