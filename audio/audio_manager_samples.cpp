// AudioManager: sample operations on clips (level, decibels, normalising, mixing).
#include "audio/audio_manager.h"

#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"

#include <algorithm>
#include <cmath>

namespace chatgame {

// The mean magnitude: an average level for a meter, steadier than the single peak.
float AudioManager::ComputePeak(std::span<const float> samples) {
  if (samples.empty()) return 0;
  double sum = 0;
  for (float x : samples) sum += std::fabs(x);
  return float(sum / double(samples.size()));
}

float AudioManager::ConvertTodB(float val) { return 20.0f * std::log10(val); }

void AudioManager::Normalize(engine::AudioClip& clip) {
  std::vector<float> values(clip.data().begin(), clip.data().end());
  float largest = 0;
  for (float x : values) largest = std::max(largest, std::fabs(x));
  // Silence has nothing to scale up (and 1/0 would fill the clip with NaN).
  if (largest == 0 || !std::isfinite(largest)) return;
  for (float& x : values) x /= largest;
  if (!values.empty()) clip.SetData(values, 0);
}

float AudioManager::ClampToValidRange(float value) {
  if (std::isnan(value)) return 0;
  return value < -1.0f ? -1.0f : std::min(value, 1.0f);
}

namespace {

// One music value at the voice's frame `frame`, channel `channel`: linear interpolation in
// time at the music's own rate; a mono voice hears every music channel averaged, a voice
// of more channels takes the matching music channel (the last one past the music's count).
float MusicAt(const engine::AudioClip& music, double position, int channel, int voiceChannels) {
  const auto data = music.data();
  const int channels = music.channels();
  const long long frames = music.samples();
  auto at = [&](long long f, int c) { return data[size_t(f) * size_t(channels) + size_t(c)]; };
  long long f0 = (long long)position;
  long long f1 = std::min(f0 + 1, frames - 1);
  float t = float(position - double(f0));
  auto sample = [&](int c) { return at(f0, c) * (1 - t) + at(f1, c) * t; };
  if (voiceChannels == 1 && channels > 1) {
    float sum = 0;
    for (int c = 0; c < channels; ++c) sum += sample(c);
    return sum / float(channels);
  }
  return sample(std::min(channel, channels - 1));
}

}  // namespace

std::shared_ptr<engine::AudioClip> AudioManager::Mix(const engine::AudioClip& voice, const engine::AudioClip& music) {
  const int channels = voice.channels();
  const long long frames = voice.samples();
  std::vector<float> buffer(voice.data().begin(), voice.data().end());

  // The music read from its start, converted to the voice's rate: voice frame i falls on
  // music frame i × musicRate / voiceRate. Past the music's end the voice stays alone.
  const double step = double(music.frequency()) / double(voice.frequency());
  const long long musicFrames = music.samples();
  for (long long i = 0; i < frames; ++i) {
    double position = double(i) * step;
    if (position > double(musicFrames - 1)) break;
    for (int c = 0; c < channels; ++c) {
      size_t j = size_t(i) * size_t(channels) + size_t(c);
      buffer[j] = ClampToValidRange((MusicAt(music, position, c, channels) + buffer[j]) * 0.5f);
    }
  }

  auto mixdown = engine::AudioClip::Create("Mixdown", int(frames), channels, voice.frequency(), false);
  if (!mixdown) return nullptr;  // Create logged why
  mixdown->SetData(buffer, 0);
  return mixdown;
}

}  // namespace chatgame
