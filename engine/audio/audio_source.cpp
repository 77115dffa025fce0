// AudioSource: the frame-clock model of what plays, and the mixer channels behind it.
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/mixer_sound.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// A frame sum of 1/60 s steps lands a hair either side of a clip's length.
constexpr double kEndTolerance = 1e-9;

// Non-owning: the constructor adds a source and the destructor removes it. A function-local static
// exists from the first call on, whatever order other statics are built in.
std::vector<AudioSource*>& Registry() {
  static std::vector<AudioSource*> sources;
  return sources;
}

void RegisterSystemOnce() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  // Systems outlive engine runs: one registration serves the process. Audio follows
  // real time (unscaled), as a mixer would.
  Engine::Instance().AddSystem(FramePhase::Input, "audio sources",
                               [] { AudioSource::StepAll(Time::unscaledDeltaTime()); });
}

}  // namespace

AudioSource::AudioSource() {
  RegisterSystemOnce();
  Registry().push_back(this);
}

AudioSource::~AudioSource() {
  Stop();
  std::erase(Registry(), this);
}

// Nothing reached from Advance may create or destroy a source, as that would change the vector
// being walked.
void AudioSource::StepAll(double seconds) {
  for (AudioSource* source : Registry()) source->Advance(seconds);
}

// Setting the same clip again does not interrupt it. A different one stops the main voice and
// leaves one-shots running.
void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
  if (clip == m_Clip) return;
  StopMain();
  m_Clip = std::move(clip);
}

void AudioSource::SetLoop(bool loop) {
  if (loop == m_Loop) return;
  m_Loop = loop;
  // The mixer's loop count is fixed when a channel starts: a pass playing once is
  // restarted as a loop when the frame clock wraps; a looping one is halted at its end.
  if (m_Playing && loop) m_RestartVoiceAtWrap = true;
  if (!loop) m_RestartVoiceAtWrap = false;
}

void AudioSource::SetMute(bool mute) {
  m_Mute = mute;
  ApplyVolume();
}

void AudioSource::SetVolume(float volume) {
  m_Volume = std::clamp(volume, 0.0f, 1.0f);
  ApplyVolume();
}

void AudioSource::SetPitch(float pitch) { m_Pitch = pitch; }

void AudioSource::Play() {
  if (!m_Clip) return;
  if (!enabled() || (gameObject() && !gameObject()->activeInHierarchy())) {
    log::Warning("Audio source on \"{}\" is switched off; \"{}\" not played", name(), m_Clip->name());
    return;
  }
  StopMain();
  // Set before the mixer is tried, so the frame clock runs and the clip ends on time even when
  // nothing can be heard.
  m_Playing = true;
  m_Time = 0;
  if (AudioDevice::Open()) StartVoice(m_Main, *m_Clip, m_Loop ? -1 : 0, 1.0f);
}

void AudioSource::Stop() {
  StopMain();
  for (auto& shot : m_OneShots) ReleaseVoice(shot.voice);
  m_OneShots.clear();
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
  if (!clip) {
    log::Warning("Audio source on \"{}\": PlayOneShot without a clip", name());
    return;
  }
  if (!enabled() || (gameObject() && !gameObject()->activeInHierarchy())) {
    log::Warning("Audio source on \"{}\" is switched off; \"{}\" not played", name(), clip->name());
    return;
  }
  OneShot shot;
  // A one-shot has no clock position, just a countdown in seconds that Advance runs down.
  shot.remaining = clip->lengthAsDouble();
  shot.volumeScale = volumeScale;
  if (AudioDevice::Open()) StartVoice(shot.voice, *clip, 0, volumeScale);
  m_OneShots.push_back(std::move(shot));
}

void AudioSource::OnDisable() { Stop(); }

// Decides when sounds end: first the one-shots, then the main clip. The mixer is not asked, so the
// outcome is the same with no mixer open.
void AudioSource::Advance(double seconds) {
  for (auto& shot : m_OneShots) {
    shot.remaining -= seconds;
    if (shot.remaining <= kEndTolerance) ReleaseVoice(shot.voice);
  }
  std::erase_if(m_OneShots, [](const OneShot& shot) { return shot.remaining <= kEndTolerance; });

  if (!m_Playing || !m_Clip) return;
  double length = m_Clip->lengthAsDouble();
  m_Time += seconds;
  // Sixty steps of 1/60 s may add up to just under 1; the tolerance still ends a 1 s clip on that
  // frame.
  if (m_Time + kEndTolerance < length) return;
  if (!m_Loop) {
    StopMain();
    return;
  }
  // Carries the overshoot over: at length 2, a time of 2.5 becomes about 0.5, and a long frame
  // reaching 5 becomes about 1. A remainder no larger than the tolerance is set to 0 by the next
  // line.
  m_Time = std::fmod(m_Time + kEndTolerance, length);
  if (m_Time <= kEndTolerance) m_Time = 0;
  if (m_RestartVoiceAtWrap) {
    m_RestartVoiceAtWrap = false;
    ReleaseVoice(m_Main);
    if (AudioDevice::isOpen()) StartVoice(m_Main, *m_Clip, -1, 1.0f);
  }
}

void AudioSource::StopMain() {
  ReleaseVoice(m_Main);
  m_Playing = false;
  m_Time = 0;
  m_RestartVoiceAtWrap = false;
}

void AudioSource::SetOutputGroup(std::shared_ptr<AudioMixerGroup> group) {
  m_OutputGroup = std::move(group);
  ApplyVolume();
}

// Volume 0.5 through a group at -20 dB is 0.5 * 0.1 * 128 = 6.4, so 6. Clamped after multiplying,
// so a scale above 1 can make up for a low source volume but not exceed full level.
int AudioSource::MixerVolume(float scale) const {
  if (m_Mute) return 0;
  float group = m_OutputGroup ? m_OutputGroup->gain() : 1.0f;
  return int(std::lround(std::clamp(m_Volume * scale * group, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// A channel number from an earlier mixer generation may belong to another sound now, so such
// voices are passed over.
void AudioSource::ApplyVolume() const {
  if (m_Main.channel >= 0 && m_Main.generation == AudioDevice::generation())
    Mix_Volume(m_Main.channel, MixerVolume(1.0f));
  for (const auto& shot : m_OneShots)
    if (shot.voice.channel >= 0 && shot.voice.generation == AudioDevice::generation())
      Mix_Volume(shot.voice.channel, MixerVolume(shot.volumeScale));
}

void AudioSource::StartVoice(Voice& voice, const AudioClip& clip, int loops, float volumeScale) {
  voice.sound = clip.mixerSound();
  if (!voice.sound) return;
  voice.channel = AudioDevice::AcquireChannel();
  voice.generation = AudioDevice::generation();
  if (voice.channel < 0) {
    log::Warning("Audio: every mixer channel is busy; \"{}\" is not heard", clip.name());
    voice.sound.reset();
    return;
  }
  // Set before playing, so the sound does not begin at the level the channel's last user left.
  Mix_Volume(voice.channel, MixerVolume(volumeScale));
  if (Mix_PlayChannel(voice.channel, voice.sound->chunk(), loops) < 0) {
    log::Error("Audio: the mixer could not play \"{}\": {}", clip.name(), Mix_GetError());
    ReleaseVoice(voice);
  }
}

// The channel halts before the sound is let go, because the mixer reads the chunk until then.
// Setting -1 makes a second call do nothing, so the channel is returned once.
void AudioSource::ReleaseVoice(Voice& voice) {
  if (voice.channel >= 0) AudioDevice::ReleaseChannel(voice.channel, voice.generation);
  voice.channel = -1;
  voice.sound.reset();
}

void AudioSource::GetOutputData(std::span<float> out, int channel) const {
  std::fill(out.begin(), out.end(), 0.0f);
  if (!m_Playing || m_Mute || !m_Clip || channel < 0 || channel >= m_Clip->channels() || out.empty()) return;
  const auto data = m_Clip->data();
  long long frames = m_Clip->samples();
  long long position = std::min<long long>(frames, (long long)(m_Time * m_Clip->frequency()));
  // The window ends at the play position. At frame 441 with 1024 values asked for it starts at
  // -583; in a loop of 1000 frames that wraps to 417, otherwise the first 583 values stay silent.
  long long first = position - (long long)out.size();
  for (size_t i = 0; i < out.size(); ++i) {
    long long frame = first + (long long)i;
    if (frame < 0) {
      if (!m_Loop) continue;  // before the start of a single pass: silence
      frame = ((frame % frames) + frames) % frames;
    }
    out[i] = data[size_t(frame) * size_t(m_Clip->channels()) + size_t(channel)] * m_Volume;
  }
}

}  // namespace engine
