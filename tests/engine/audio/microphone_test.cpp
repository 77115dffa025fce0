// Recording through SDL's disk driver, which "captures" the raw float samples of a file
// (SDL_DISKAUDIOFILEIN) as fast as it can (SDL_DISKAUDIODELAY=0) and silence after them.
#include "engine/audio/microphone.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/core/log.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/real_time.h"
#include "tests/support/temp_dir.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>
#include <vector>

using engine::Microphone;

namespace {

class MicrophoneTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    engine::AudioDevice::Close();
    // 0.00, 0.01 ... 0.99, repeated: 1000 samples the recording must hold in order.
    std::vector<float> ramp(1000);
    for (size_t i = 0; i < ramp.size(); ++i) ramp[i] = float(i % 100) / 100.0f;
    m_Input = m_Dir.path() / "voice.raw";
    std::ofstream(m_Input, std::ios::binary)
        .write(reinterpret_cast<const char*>(ramp.data()), std::streamsize(ramp.size() * sizeof(float)));
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILEIN", m_Input.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "0", 1);
  }
  void TearDown() override {
    EngineFixture::TearDown();
    engine::AudioDevice::Close();
    setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
  // Capture runs on SDL's thread in real time: step frames until `done` or 10 s passed.
  bool StepUntil(const std::function<bool()>& done) { return testing_support::StepRealUntil(done); }

  testing_support::TempDir m_Dir;
  std::filesystem::path m_Input;
};

TEST_F(MicrophoneTest, RecordsIntoTheClipAndStopsWhenFull) {
  auto clip = Microphone::Start("", false, 1, 22050);
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->samples(), 22050);
  EXPECT_EQ(clip->channels(), 1);
  EXPECT_EQ(clip->frequency(), 22050);
  EXPECT_TRUE(Microphone::IsRecording(""));
  EXPECT_EQ(Microphone::GetPosition(""), 0);  // nothing is taken before a frame runs

  ASSERT_TRUE(StepUntil([] { return !Microphone::IsRecording(""); }));
  EXPECT_EQ(Microphone::GetPosition(""), 0);
  for (int i : {0, 1, 57, 99, 100, 999}) EXPECT_FLOAT_EQ(clip->data()[size_t(i)], float(i % 100) / 100.0f) << i;
  EXPECT_EQ(clip->data()[22049], 0.0f);  // the silence after the file
}

TEST_F(MicrophoneTest, ALoopingRecordingWrapsUntilEnded) {
  auto clip = Microphone::Start("", true, 1, 8000);
  ASSERT_TRUE(clip);
  // The file's ramp lands at the start, then the silence after it wraps round over it.
  ASSERT_TRUE(StepUntil([&] { return clip->data()[57] != 0.0f; }));
  EXPECT_FLOAT_EQ(clip->data()[57], 0.57f);
  ASSERT_TRUE(StepUntil([&] { return clip->data()[57] == 0.0f; }));
  EXPECT_TRUE(Microphone::IsRecording(""));
  EXPECT_LT(Microphone::GetPosition(""), clip->samples());
  Microphone::End("");
  EXPECT_FALSE(Microphone::IsRecording(""));
  Microphone::End("");  // ending twice is harmless
}

TEST_F(MicrophoneTest, BadRequestsGiveNoClip) {
  std::vector<std::string> errors;
  int listener = engine::log::AddListener([&](engine::LogLevel level, std::string_view line) {
    if (level == engine::LogLevel::Error) errors.emplace_back(line);
  });
  EXPECT_EQ(Microphone::Start("no such microphone", false, 1, 22050), nullptr);
  EXPECT_EQ(Microphone::Start("", false, 0, 22050), nullptr);
  EXPECT_EQ(Microphone::Start("", false, 1, 0), nullptr);
  engine::log::RemoveListener(listener);
  EXPECT_EQ(errors.size(), 3u);
  EXPECT_FALSE(Microphone::IsRecording(""));
  EXPECT_FALSE(Microphone::devices().empty());
}

}  // namespace
