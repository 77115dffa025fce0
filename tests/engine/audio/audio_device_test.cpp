// The device falls back to the silent driver when the configured one cannot open, and
// says so once; sounds then behave exactly as on a real device.
#include "engine/audio/audio_device.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "tests/support/engine_fixture.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Starts each test with the device closed, so that its own Open() meets the driver the test chose,
// and puts the environment variable back afterwards.
class AudioDeviceTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    engine::AudioDevice::Close();
    const char* driver = std::getenv("SDL_AUDIODRIVER");
    // An empty string stands for "not set" and makes TearDown remove the variable instead of
    // setting it.
    m_SavedDriver = driver ? driver : "";
    m_Listener = engine::log::AddListener([this](engine::LogLevel level, std::string_view line) {
      // Warnings and errors both count, so the tests can demand exactly one line or none.
      if (level != engine::LogLevel::Info) m_Lines.emplace_back(line);
    });
  }
  void TearDown() override {
    // Removed first, so nothing logged during the teardown reaches `m_Lines`.
    engine::log::RemoveListener(m_Listener);
    EngineFixture::TearDown();
    engine::AudioDevice::Close();
    if (m_SavedDriver.empty()) unsetenv("SDL_AUDIODRIVER");
    else setenv("SDL_AUDIODRIVER", m_SavedDriver.c_str(), 1);
  }

  std::string m_SavedDriver;
  std::vector<std::string> m_Lines;
  int m_Listener = 0;
};

TEST_F(AudioDeviceTest, AnUnusableDriverFallsBackToSilenceWithOneLogLine) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  ASSERT_TRUE(engine::AudioDevice::Open());
  EXPECT_TRUE(engine::AudioDevice::isOpen());
  EXPECT_TRUE(engine::AudioDevice::isSilent());
  EXPECT_EQ(engine::AudioDevice::driverName(), "dummy");
  ASSERT_EQ(m_Lines.size(), 1u);
  EXPECT_NE(m_Lines[0].find("runs silent"), std::string::npos) << m_Lines[0];

  EXPECT_TRUE(engine::AudioDevice::Open());  // already open: no second line
  Step();
  auto* source = engine::GameObject::Create("speaker")->AddComponent<engine::AudioSource>();
  // 2205 samples at 22050 Hz last 0.1 s, which is 6 frames of 1/60 s: still playing after 3, over
  // after 6.
  source->SetClip(engine::AudioClip::Create("tone", 2205, 1, 22050));
  source->Play();
  Step(3);
  EXPECT_TRUE(source->isPlaying());
  Step(3);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(m_Lines.size(), 1u);
}

TEST_F(AudioDeviceTest, TheSilentDriverAskedForIsNoFallback) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  ASSERT_TRUE(engine::AudioDevice::Open());
  EXPECT_TRUE(engine::AudioDevice::isSilent());
  // Silence that was asked for is no reason to warn. The message is evaluated only on failure,
  // when a first line exists.
  EXPECT_TRUE(m_Lines.empty()) << m_Lines.front();
  engine::AudioDevice::Close();
  EXPECT_FALSE(engine::AudioDevice::isOpen());
  EXPECT_EQ(engine::AudioDevice::driverName(), "");
}

}  // namespace
