// WAV files of clips and the sample operations: header fields that agree with the file,
// trimming to whole frames, clamping, stereo, normalising and mixing.
#include "audio/audio_manager.h"

#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"
#include "tests/support/temp_dir.h"

#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace chatgame {
namespace {

using engine::AudioClip;

// Binary mode keeps the bytes as written, with no newline translation. A file that can't be opened
// gives an empty vector, so a caller must check the size before it reads at fixed offsets.
std::vector<uint8_t> ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}
// Little-endian read. Each byte is widened to uint32_t before its shift, because a promoted byte
// of 0x80 or more shifted by 24 would reach the sign bit of an int. The index isn't checked: at +
// 3 must lie inside b.
uint32_t U32(const std::vector<uint8_t>& b, size_t at) {
  return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24;
}
uint16_t U16(const std::vector<uint8_t>& b, size_t at) { return uint16_t(b[at] | b[at + 1] << 8); }
// The samples start right behind the 44-byte header and take two bytes each, so sample 1000 is at
// byte 2044. The cast restores the sign: 0x8001 reads as -32767.
int16_t Sample(const std::vector<uint8_t>& b, size_t i) { return int16_t(U16(b, 44 + 2 * i)); }
std::string Tag(const std::vector<uint8_t>& b, size_t at) { return std::string(b.begin() + long(at), b.begin() + long(at) + 4); }

// A clip whose every value is a ramp the file must hold in order.
std::shared_ptr<AudioClip> Ramp(int frames, int channels, int rate) {
  // SetData gets frames * channels values, with the channels of a frame side by side. The ramp
  // restarts at 0 after 1000 values and peaks at 0.999, so clamping never touches it and a shifted
  // or swapped value shows up as a wrong number.
  auto clip = AudioClip::Create("ramp", frames, channels, rate);
  std::vector<float> values(size_t(frames) * size_t(channels));
  for (size_t i = 0; i < values.size(); ++i) values[i] = float(i % 1000) / 1000.0f;
  clip->SetData(values, 0);
  return clip;
}

TEST(WavTest, TwoSecondsOfAMinuteLongVoiceRecordingWrite44101SamplesWithTheHeaderOfTheFile) {
  testing_support::TempDir dir;
  auto clip = Ramp(22050 * 60, 1, 22050);
  auto path = dir.path() / "voice.wav";
  ASSERT_TRUE(AudioManager::SaveAudioClipAsWav(path, *clip, 2.0f));
  auto b = ReadFile(path);
  // The cut includes the sample at the end time: 2 s * 22050 + 1 = 44101 samples of two bytes,
  // which is 88202. This has to be an ASSERT, since the reads below index the buffer unchecked.
  ASSERT_EQ(b.size(), 44u + 88202u);
  EXPECT_EQ(Tag(b, 0), "RIFF");
  // The RIFF size leaves out the tag and the size field itself: 88246 - 8 = 88238.
  EXPECT_EQ(U32(b, 4), b.size() - 8);
  EXPECT_EQ(Tag(b, 8), "WAVE");
  EXPECT_EQ(Tag(b, 12), "fmt ");
  EXPECT_EQ(U32(b, 16), 16u);
  EXPECT_EQ(U16(b, 20), 1);          // PCM
  EXPECT_EQ(U16(b, 22), 1);          // channels
  EXPECT_EQ(U32(b, 24), 22050u);     // rate
  EXPECT_EQ(U32(b, 28), 44100u);     // bytes per second
  EXPECT_EQ(U16(b, 32), 2);          // bytes per frame
  EXPECT_EQ(U16(b, 34), 16);         // bits
  EXPECT_EQ(Tag(b, 36), "data");
  EXPECT_EQ(U32(b, 40), 88202u);
  // The places chosen are the start, the ramp's peak, its restart and the last sample. Scaling
  // truncates: 44100 % 1000 = 100 gives 0.1 * 32767 = 3276.7, stored as 3276.
  for (size_t i : {0, 1, 999, 1000, 44100})
    EXPECT_EQ(Sample(b, i), int16_t(float(i % 1000) / 1000.0f * 32767.0f)) << i;
}

TEST(WavTest, TrimmingKeepsWholeFramesAndNeverMoreThanTheClip) {
  struct Case {
    const char* what;
    int frames, channels, rate;
    float duration;
    // Counts 16-bit values over all channels, not frames. Half a second at 44100 Hz is 22050 + 1
    // frames, so stereo gives 2 * 22051. The extra frame is capped by the clip: exactly 1 s of
    // 22050 frames stays 22050, not 22051.
    uint32_t values;
  } cases[] = {
      {"duration 0: one sample", 22050, 1, 22050, 0.0f, 1},
      {"a negative duration reads as 0", 22050, 1, 22050, -3.0f, 1},
      {"longer than the clip: the whole clip", 22050, 1, 22050, 5.0f, 22050},
      {"exactly the clip", 22050, 1, 22050, 1.0f, 22050},
      {"stereo: both channels of every frame", 44100, 2, 44100, 0.5f, 2 * 22051},
      {"stereo, longer than the clip", 1000, 2, 44100, 1.0f, 2000},
  };
  for (const Case& c : cases) {
    auto clip = Ramp(c.frames, c.channels, c.rate);
    uint32_t length = 0;
    // GetWav returns the bytes and reports their number through length, which is then held against
    // both size fields of the header.
    auto b = AudioManager::GetWav(*clip, length, c.duration);
    EXPECT_EQ(length, 44 + 2 * c.values) << c.what;
    EXPECT_EQ(U32(b, 40), 2 * c.values) << c.what;
    EXPECT_EQ(U32(b, 4), length - 8) << c.what;
    EXPECT_EQ(U16(b, 22), c.channels) << c.what;
    // Rate times bytes per frame: 44100 * 2 * 2 = 176400 for the stereo cases.
    EXPECT_EQ(U32(b, 28), uint32_t(c.rate * c.channels * 2)) << c.what;
    EXPECT_EQ(U16(b, 32), c.channels * 2) << c.what;
    // The last value written is the clip's value at that place, in clip order.
    size_t last = c.values - 1;
    // A cut in mid-frame or a swapped channel would move this value. In the half-second stereo
    // case last is 44101, so the ramp gives 0.101 and the file 3309.
    EXPECT_EQ(Sample(b, last), int16_t(float(last % 1000) / 1000.0f * 32767.0f)) << c.what;
  }
}

TEST(WavTest, FullScaleBecomes32767AndValuesBeyondItAreClampedNotWrapped) {
  auto clip = AudioClip::Create("edges", 7, 1, 8000);
  std::vector<float> values{1.0f, -1.0f, 0.5f, -0.5f, 1.7f, -3.0f, 0.0f};
  clip->SetData(values, 0);
  uint32_t length = 0;
  // Ten seconds is far more than 7 frames at 8000 Hz, so the whole clip is written.
  auto b = AudioManager::GetWav(*clip, length, 10);
  ASSERT_EQ(length, 44u + 14u);
  // The scale is 32767 on both sides, so -1 gives -32767 and not -32768. Halves truncate toward
  // zero: 16383.5 becomes 16383 and -16383.5 becomes -16383. Unclamped, 1.7 would scale to 55703,
  // which wraps to -9833 in 16 bits.
  const int16_t expected[] = {32767, -32767, 16383, -16383, 32767, -32767, 0};
  for (size_t i = 0; i < 7; ++i) EXPECT_EQ(Sample(b, i), expected[i]) << i;
}

TEST(WavTest, AFileThatCannotBeWrittenIsLoggedAndReportedAndLeavesNothing) {
  testing_support::TempDir dir;
  std::vector<std::string> errors;
  // The listener writes to the local errors vector by reference, so it must be removed before this
  // test returns.
  int listener = engine::log::AddListener([&](engine::LogLevel level, std::string_view line) {
    if (level == engine::LogLevel::Error) errors.emplace_back(line);
  });
  auto clip = Ramp(100, 1, 22050);
  auto missingFolder = dir.path() / "no such folder" / "voice.wav";
  EXPECT_FALSE(AudioManager::SaveAudioClipAsWav(missingFolder, *clip, 1));
  EXPECT_FALSE(AudioManager::SaveAudioClipAsWav(dir.path(), *clip, 1));  // a folder, not a file
  engine::log::RemoveListener(listener);
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[0].find("no such folder"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(missingFolder));
}

TEST(WavTest, NormalizeDividesByTheLargestMagnitudeAndLeavesSilenceSilent) {
  auto clip = AudioClip::Create("voice", 4, 1, 8000);
  std::vector<float> values{0.1f, -0.5f, 0.25f, 0.0f};
  clip->SetData(values, 0);
  // Works in place on the clip's own data. The peak is 0.5, taken from -0.5, so each value
  // doubles; a search for the largest signed value would find 0.25 and push -0.5 to -2.
  AudioManager::Normalize(*clip);
  EXPECT_FLOAT_EQ(clip->data()[0], 0.2f);
  EXPECT_FLOAT_EQ(clip->data()[1], -1.0f);  // the loudest value is negative
  EXPECT_FLOAT_EQ(clip->data()[2], 0.5f);

  auto silence = AudioClip::Create("silence", 4, 2, 8000);
  // No data was set, so the peak is 0. Dividing by it would give NaN, which fails the comparison
  // with 0 below.
  AudioManager::Normalize(*silence);
  for (float v : silence->data()) EXPECT_EQ(v, 0.0f);

  // Decibels of an amplitude are 20 * log10(x), so a tenth is -20.
  EXPECT_FLOAT_EQ(AudioManager::ConvertTodB(1.0f), 0.0f);
  EXPECT_FLOAT_EQ(AudioManager::ConvertTodB(0.1f), -20.0f);
}

TEST(WavTest, MixConvertsTheMusicToTheVoiceAndLeavesTheVoiceAlonePastTheMusic) {
  // Half a second of voice at 22050 Hz mono; a quarter second of 44100 Hz stereo music
  // whose left and right differ, so the mono voice must hear their average.
  const int voiceFrames = 11025;
  auto voice = AudioClip::Create("voice", voiceFrames, 1, 22050);
  std::vector<float> v(voiceFrames, 0.4f);
  voice->SetData(v, 0);
  auto music = AudioClip::Create("music", 11025, 2, 44100);
  std::vector<float> m(2 * 11025);
  // Left sits at even places and right at odd ones. Their average, 0.6, differs from both, so
  // taking a single channel would fail the checks below.
  for (size_t i = 0; i < m.size(); i += 2) m[i] = 0.8f, m[i + 1] = 0.4f;
  music->SetData(m, 0);

  auto mix = AudioManager::Mix(*voice, *music);
  ASSERT_TRUE(mix);
  EXPECT_EQ(mix->name(), "Mixdown");
  // Rate, channel count and length all come from the voice, whatever the music has.
  EXPECT_EQ(mix->frequency(), 22050);
  EXPECT_EQ(mix->channels(), 1);
  EXPECT_EQ(mix->samples(), voiceFrames);
  // While both play, the result is half their sum: (0.6 + 0.4) / 2 = 0.5. Music frames are found
  // by time, two for each voice frame, so voice frame 5512 reads music frame 11024, the last one,
  // and 5513 would need 11026.
  EXPECT_FLOAT_EQ(mix->data()[0], (0.6f + 0.4f) * 0.5f);
  EXPECT_FLOAT_EQ(mix->data()[5000], (0.6f + 0.4f) * 0.5f);
  // The music lasts 0.25 s: from voice frame 5513 on, the voice alone, unscaled.
  EXPECT_FLOAT_EQ(mix->data()[5513], 0.4f);
  EXPECT_FLOAT_EQ(mix->data()[voiceFrames - 1], 0.4f);

  // Loud parts are clamped; a stereo voice takes each music channel for its own.
  auto loudVoice = AudioClip::Create("loud", 2, 2, 44100);
  std::vector<float> lv{1.0f, -1.0f, 1.0f, -1.0f};
  loudVoice->SetData(lv, 0);
  auto monoMusic = AudioClip::Create("mono", 2, 1, 44100);
  std::vector<float> mm{3.0f, 3.0f};
  monoMusic->SetData(mm, 0);
  // The mono music feeds both sides. Left is (1 + 3) / 2 = 2, clamped to 1. Right is (-1 + 3) / 2
  // = 1, which shows that the clamp acts on the mix: music clamped beforehand would give 0.
  auto loud = AudioManager::Mix(*loudVoice, *monoMusic);
  EXPECT_FLOAT_EQ(loud->data()[0], 1.0f);
  EXPECT_FLOAT_EQ(loud->data()[1], 1.0f);
}

}  // namespace
}  // namespace chatgame
