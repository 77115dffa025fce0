// Sources on the frame clock: play, loop, stop, mute and one-shots, observed through
// isPlaying/time and through the mixer's own channel state (dummy driver, silent).
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "tests/support/engine_fixture.h"

#include <SDL_mixer.h>

#include <vector>

using engine::AudioClip;
using engine::AudioSource;

namespace {

// A clip of `seconds` holding a constant level, so the level meter has something to show.
std::shared_ptr<AudioClip> Tone(const char* name, double seconds, float level = 0.5f) {
  int samples = int(seconds * 22050);
  auto clip = AudioClip::Create(name, samples, 1, 22050);
  std::vector<float> values(size_t(samples), level);
  clip->SetData(values, 0);
  return clip;
}

class AudioSourceTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    Step();  // the first frame of a run has no duration; start on a full 1/60 s clock
    m_Source = engine::GameObject::Create("speaker")->AddComponent<AudioSource>();
  }
  void TearDown() override {
    EngineFixture::TearDown();
    engine::AudioDevice::Close();
  }
  static int MixerChannelsPlaying() { return Mix_Playing(-1); }

  AudioSource* m_Source = nullptr;
};

TEST_F(AudioSourceTest, ClipPlaysForItsLengthThenStops) {
  m_Source->SetClip(Tone("one second", 1.0));
  m_Source->Play();
  EXPECT_TRUE(m_Source->isPlaying());
  EXPECT_EQ(m_Source->time(), 0.0f);
  EXPECT_EQ(MixerChannelsPlaying(), 1);

  Step(30);
  EXPECT_TRUE(m_Source->isPlaying());
  EXPECT_NEAR(m_Source->time(), 0.5, 1e-6);
  Step(29);
  EXPECT_TRUE(m_Source->isPlaying());
  Step(1);  // frame 60: exactly one second
  EXPECT_FALSE(m_Source->isPlaying());
  EXPECT_EQ(m_Source->time(), 0.0f);
  EXPECT_EQ(MixerChannelsPlaying(), 0);  // the mixer is stopped with the frame clock
}

TEST_F(AudioSourceTest, LoopWrapsAndStopsAtThePassEndOnceLoopIsOff) {
  m_Source->SetLoop(true);
  m_Source->SetClip(Tone("loop", 1.0));
  m_Source->Play();
  StepSeconds(2.25);
  EXPECT_TRUE(m_Source->isPlaying());
  EXPECT_NEAR(m_Source->time(), 0.25, 1e-6);

  m_Source->SetLoop(false);
  StepSeconds(0.7);
  EXPECT_TRUE(m_Source->isPlaying());
  EXPECT_NEAR(m_Source->time(), 0.95, 1e-6);
  StepSeconds(0.05);
  EXPECT_FALSE(m_Source->isPlaying());
  EXPECT_EQ(MixerChannelsPlaying(), 0);
}

TEST_F(AudioSourceTest, StopRewindsAndPlayRestartsFromTheStart) {
  m_Source->SetClip(Tone("clip", 1.0));
  m_Source->Play();
  StepSeconds(0.5);
  m_Source->Stop();
  EXPECT_FALSE(m_Source->isPlaying());
  EXPECT_EQ(m_Source->time(), 0.0f);
  EXPECT_EQ(MixerChannelsPlaying(), 0);

  m_Source->Play();
  StepSeconds(0.25);
  EXPECT_NEAR(m_Source->time(), 0.25, 1e-6);
  m_Source->Play();  // playing again restarts
  EXPECT_EQ(m_Source->time(), 0.0f);
  EXPECT_EQ(MixerChannelsPlaying(), 1);
}

TEST_F(AudioSourceTest, MuteKeepsThePositionRunning) {
  m_Source->SetLoop(true);
  m_Source->SetClip(Tone("music", 2.0));
  m_Source->Play();
  StepSeconds(0.5);
  std::vector<float> level(256);

  m_Source->SetMute(true);
  StepSeconds(0.3);
  EXPECT_TRUE(m_Source->isPlaying());
  EXPECT_NEAR(m_Source->time(), 0.8, 1e-6);
  EXPECT_EQ(MixerChannelsPlaying(), 1);  // silent, not stopped
  m_Source->GetOutputData(level, 0);
  EXPECT_EQ(level.back(), 0.0f);

  m_Source->SetMute(false);
  EXPECT_NEAR(m_Source->time(), 0.8, 1e-6);  // resumes where it got to, not from the start
  m_Source->SetVolume(0.5f);
  m_Source->GetOutputData(level, 0);
  EXPECT_FLOAT_EQ(level.front(), 0.25f);
  EXPECT_FLOAT_EQ(level.back(), 0.25f);
}

TEST_F(AudioSourceTest, OneShotsOverlayWithoutReplacingTheMainClip) {
  auto music = Tone("music", 1.0);
  auto click = Tone("click", 0.25);
  m_Source->SetLoop(true);
  m_Source->SetClip(music);
  m_Source->Play();
  StepSeconds(0.3);

  m_Source->PlayOneShot(click);
  m_Source->PlayOneShot(click);  // overlapping one-shots of the same clip
  EXPECT_EQ(m_Source->clip(), music);
  EXPECT_EQ(m_Source->oneShotsPlaying(), 2);
  EXPECT_EQ(MixerChannelsPlaying(), 3);

  StepSeconds(0.25);
  EXPECT_EQ(m_Source->oneShotsPlaying(), 0);
  EXPECT_EQ(MixerChannelsPlaying(), 1);
  EXPECT_TRUE(m_Source->isPlaying());
  EXPECT_NEAR(m_Source->time(), 0.55, 1e-6);

  // A one-shot on an idle source does not make the source "playing".
  m_Source->Stop();
  m_Source->PlayOneShot(click);
  EXPECT_FALSE(m_Source->isPlaying());
  EXPECT_EQ(m_Source->oneShotsPlaying(), 1);
  m_Source->Stop();  // stops the one-shots too
  EXPECT_EQ(m_Source->oneShotsPlaying(), 0);
  EXPECT_EQ(MixerChannelsPlaying(), 0);
}

TEST_F(AudioSourceTest, ChangingTheClipStopsTheOldOne) {
  auto first = Tone("first", 1.0);
  m_Source->SetClip(first);
  m_Source->Play();
  StepSeconds(0.5);
  m_Source->SetClip(first);  // the same clip: keeps playing
  EXPECT_TRUE(m_Source->isPlaying());
  m_Source->SetClip(Tone("second", 1.0));
  EXPECT_FALSE(m_Source->isPlaying());
  EXPECT_EQ(MixerChannelsPlaying(), 0);
  m_Source->SetClip(nullptr);
  m_Source->Play();  // no clip: nothing to play
  EXPECT_FALSE(m_Source->isPlaying());
}

TEST_F(AudioSourceTest, SwitchedOffOrDestroyedSourcesFallSilent) {
  m_Source->SetLoop(true);
  m_Source->SetClip(Tone("music", 1.0));
  m_Source->Play();
  m_Source->PlayOneShot(Tone("click", 0.5));
  m_Source->gameObject()->SetActive(false);
  EXPECT_FALSE(m_Source->isPlaying());
  EXPECT_EQ(MixerChannelsPlaying(), 0);
  m_Source->Play();  // refused while switched off
  EXPECT_FALSE(m_Source->isPlaying());

  m_Source->gameObject()->SetActive(true);
  m_Source->Play();
  m_Source->PlayOneShot(Tone("click", 0.5));
  EXPECT_EQ(MixerChannelsPlaying(), 2);
  engine::Destroy(m_Source->gameObject());
  Step();
  EXPECT_EQ(MixerChannelsPlaying(), 0);
}

}  // namespace
