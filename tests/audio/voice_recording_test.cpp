// Recording the voice through SDL's disk driver, which "captures" the raw float samples of a
// file (SDL_DISKAUDIOFILEIN) as fast as it can (SDL_DISKAUDIODELAY=0) and silence after
// them, so no microphone is needed. The countdown runs on the fixed frame clock.
#include "audio/audio_manager.h"

#include "engine/assets/assets.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/microphone.h"
#include "engine/core/log.h"
#include "engine/core/prefab.h"
#include "engine/platform/permissions.h"
#include "engine/platform/platform.h"
#include "engine/storage/settings_store.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/temp_dir.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <thread>

namespace chatgame {
namespace {

class VoiceRecordingTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    engine::AudioDevice::Close();
    // 0.000, 0.001 ... 0.999: what the "microphone" says, then silence.
    std::vector<float> ramp(1000);
    for (size_t i = 0; i < ramp.size(); ++i) ramp[i] = float(i) / 1000.0f;
    auto input = m_Dir.path() / "voice.raw";
    std::ofstream(input, std::ios::binary)
        .write(reinterpret_cast<const char*>(ramp.data()), std::streamsize(ramp.size() * sizeof(float)));
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILEIN", input.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "0", 1);
    setenv("SDL_DISKAUDIOFILE", (m_Dir.path() / "speakers.raw").c_str(), 1);
    m_SavedDataPath = engine::platform::PersistentDataPath();
    engine::platform::SetPersistentDataPath(m_Dir.path() / "data");
    engine::SetSettings(engine::SettingsStore::OpenInMemory());
    engine::assets::SetRoot(CHATGAME_TEST_ASSETS_DIR);
    engine::prefabs::Register("Prefabs/AudioManager", AudioManager::BuildTemplate);
    m_Listener = engine::log::AddListener([this](engine::LogLevel level, std::string_view line) {
      log.emplace_back(line);
      if (level == engine::LogLevel::Error) errors.emplace_back(line);
    });
  }
  void TearDown() override {
    engine::log::RemoveListener(m_Listener);
    engine::permissions::SetDesktopAnswer(engine::Permission::Microphone, true, true);
    EngineFixture::TearDown();
    engine::SetSettings(nullptr);
    engine::AudioDevice::Close();
    engine::platform::SetPersistentDataPath(m_SavedDataPath);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
  bool Logged(std::string_view text) const {
    for (auto& line : log)
      if (line.find(text) != std::string::npos) return true;
    return false;
  }
  // The capture thread runs in real time: frames (each 1/60 s on the fixed clock) until
  // its first samples reached the clip.
  void StepUntilSamplesArrive() {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (engine::Microphone::GetPosition("") == 0 && engine::Microphone::IsRecording("") &&
           std::chrono::steady_clock::now() < deadline) {
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  std::vector<std::filesystem::path> Recordings() const {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    for (auto& entry : std::filesystem::directory_iterator(m_Dir.path() / "data" / "Recordings", ec))
      files.push_back(entry.path());
    return files;
  }
  AudioManager* audio() { return AudioManager::Instance(); }

  testing_support::TempDir m_Dir;
  std::vector<std::string> log, errors;

 private:
  std::filesystem::path m_SavedDataPath;
  int m_Listener = 0;
};

TEST_F(VoiceRecordingTest, ARecordingLeftRunningEndsByItselfAfter60SecondsAndIsKept) {
  ASSERT_TRUE(audio()->IsOkToRecord());
  float loudest = 0, lastSeconds = -1;
  int reports = 0;
  bool monitored = false;
  audio()->OnRecording.Subscribe([&](float level, float seconds) {
    monitored = monitored || audio()->GetAudioSource()->isPlaying();
    loudest = std::max(loudest, level);
    EXPECT_GE(seconds, lastSeconds);
    lastSeconds = seconds;
    ++reports;
  });
  audio()->StartRecord();
  EXPECT_TRUE(audio()->IsRecording());
  // Monitored through the mixer's silent "Master" group: measured, not heard.
  ASSERT_NE(audio()->GetAudioSource()->outputGroup(), nullptr);
  EXPECT_EQ(audio()->GetAudioSource()->outputGroup()->gain(), 0.0f);
  EXPECT_EQ(audio()->GetAudioSource()->clip(), audio()->m_VoiceSampleClip);

  StepUntilSamplesArrive();
  int frames = 0;
  while (!Logged("#W# Voice data saved: ") && frames < 4000) {
    Step();
    ++frames;
  }
  double seconds = engine::Time::realtimeAsDouble();
  EXPECT_NEAR(seconds, 60.0, 2.0 / 60.0);
  EXPECT_FALSE(audio()->IsRecording());
  // The ramp reached the level meter. (On a loaded machine the disk driver can fill the
  // whole minute before the first frame looks, and the microphone ends before it is
  // monitored: then there is nothing to measure.)
  if (monitored) {
    EXPECT_GT(loudest, 0.0f);
  }
  EXPECT_GE(reports, 3500);
  EXPECT_NEAR(audio()->voiceDuration, 60.0f, 2.0f / 60.0f);
  EXPECT_EQ(audio()->GetAudioSource()->outputGroup(), nullptr);  // effects are heard again
  EXPECT_FALSE(audio()->GetAudioSource()->isPlaying());

  // Kept in the data folder under a time-stamped name, and that very path is logged.
  auto files = Recordings();
  ASSERT_EQ(files.size(), 1u);
  EXPECT_EQ(audio()->GetLastVoicePath(), files[0]);
  EXPECT_EQ(files[0].extension(), ".wav");
  EXPECT_EQ(files[0].filename().string().rfind("voice-", 0), 0u);
  EXPECT_TRUE(Logged("#W# Voice data saved: " + files[0].string()));
  uint32_t expected = 44 + 2 * (uint32_t(22050.0f * audio()->voiceDuration) + 1);
  EXPECT_EQ(std::filesystem::file_size(files[0]), expected);
  std::ifstream in(files[0], std::ios::binary);
  std::vector<char> bytes(44 + 2 * 600);
  in.read(bytes.data(), std::streamsize(bytes.size()));
  auto sample = [&](size_t i) { return int16_t(uint8_t(bytes[44 + 2 * i]) | uint8_t(bytes[45 + 2 * i]) << 8); };
  EXPECT_EQ(sample(0), 0);
  EXPECT_EQ(sample(500), int16_t(0.5f * 32767.0f));
}

TEST_F(VoiceRecordingTest, FinishingEarlySavesWhatWasSaidAndCancellingSavesNothing) {
  audio()->StartRecord();
  StepUntilSamplesArrive();
  StepSeconds(1.5);
  audio()->CancelRecording();
  EXPECT_FALSE(audio()->IsRecording());
  EXPECT_TRUE(Recordings().empty());
  audio()->CancelRecording();  // twice, and finishing with nothing running: nothing happens
  audio()->FinishRecording();
  EXPECT_TRUE(Recordings().empty());

  audio()->StartRecord();
  StepUntilSamplesArrive();
  StepSeconds(2);
  float said = audio()->voiceDuration;
  audio()->FinishRecording();
  auto files = Recordings();
  ASSERT_EQ(files.size(), 1u);
  EXPECT_EQ(std::filesystem::file_size(files[0]), 44 + 2 * (uint32_t(22050.0f * said) + 1));

  // A second recording in the same second gets a name of its own; the first is kept.
  audio()->StartRecord();
  Step(30);
  audio()->FinishRecording();
  EXPECT_EQ(Recordings().size(), 2u);
  EXPECT_NE(audio()->GetLastVoicePath(), files[0]);
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(VoiceRecordingTest, NoMicrophoneOrNoPermissionRefusesWithoutThrowing) {
  audio()->m_SoundInputDeviceName = "no such microphone";
  EXPECT_FALSE(audio()->IsOkToRecord());
  EXPECT_TRUE(Logged("Recording device unavailable."));
  audio()->StartRecord();  // refused by the engine: logged, nothing runs
  EXPECT_FALSE(audio()->IsRecording());
  Step(5);
  EXPECT_TRUE(Recordings().empty());
  audio()->m_SoundInputDeviceName.clear();

  // Not granted yet: asked for, and the answer is logged on a later frame.
  engine::permissions::SetDesktopAnswer(engine::Permission::Microphone, true, false);
  EXPECT_FALSE(audio()->IsOkToRecord());
  Step();
  EXPECT_TRUE(Logged("Microphone found"));
  EXPECT_TRUE(audio()->IsOkToRecord());

  engine::permissions::SetDesktopAnswer(engine::Permission::Microphone, false, false);
  EXPECT_FALSE(audio()->IsOkToRecord());
  Step();
  EXPECT_TRUE(Logged("Microphone not found"));
}

TEST_F(VoiceRecordingTest, ARecordingFolderThatCannotBeMadeIsLoggedAndNothingIsClaimed) {
  std::filesystem::create_directories(m_Dir.path() / "data");
  std::ofstream(m_Dir.path() / "data" / "Recordings") << "a file where the folder goes";
  audio()->StartRecord();
  Step(10);
  audio()->FinishRecording();
  EXPECT_TRUE(audio()->GetLastVoicePath().empty());
  EXPECT_FALSE(Logged("#W# Voice data saved"));
  EXPECT_FALSE(errors.empty());
}

}  // namespace
}  // namespace chatgame
