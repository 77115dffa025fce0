// A sound in memory: interleaved float samples (-1..1) with a channel count and a rate.
// Clips are shared assets: sources, lists and the microphone hold them by shared_ptr.
//
//   auto beep = engine::AudioClip::LoadFromFile(assets / "Audio/Button.wav");  // null on error
//   auto tone = engine::AudioClip::Create("tone", 22050, 1, 22050);           // 1 s of silence
//   std::vector<float> wave(22050);  /* fill */  tone->SetData(wave, 0);
//   source->SetClip(tone);  source->Play();
//
// Loading reads WAV (PCM, float, ADPCM...) at its own rate and channel count; OGG and MP3
// go through the mixer's decoders and come out at the mixer's format (44100 Hz stereo).
// Bad or missing data logs an error naming the clip and gives a null clip.
#pragma once

#include <filesystem>
#include <future>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

class MixerSound;

class AudioClip {
 public:
  // A silent clip of `lengthSamples` samples per channel. Null (logged) unless
  // lengthSamples > 0, channels 1..8 and frequency 1..768000.
  static std::shared_ptr<AudioClip> Create(std::string name, int lengthSamples, int channels, int frequency,
                                           bool stream = false);
  static std::shared_ptr<AudioClip> LoadFromBytes(std::string name, std::span<const unsigned char> bytes,
                                                  bool stream = false);
  // Named after the file name without extension.
  static std::shared_ptr<AudioClip> LoadFromFile(const std::filesystem::path& path, bool stream = false);
  // LoadFromFile, started now: a WAV file decodes on a worker thread; other kinds decode
  // only through the mixer, so they decode on the thread that asks for the result.
  static std::future<std::shared_ptr<AudioClip>> LoadFromFileAhead(const std::filesystem::path& path,
                                                                   bool stream = false);

  const std::string& name() const { return m_Name; }
  void SetName(std::string name) { m_Name = std::move(name); }
  int samples() const { return m_Samples; }  // per channel
  int channels() const { return m_Channels; }
  int frequency() const { return m_Frequency; }
  float length() const { return float(double(m_Samples) / m_Frequency); }
  double lengthAsDouble() const { return double(m_Samples) / m_Frequency; }
  // Stored for the loaders that care; every clip is decoded in memory.
  bool stream() const { return m_Stream; }

  // Copies interleaved values starting at sample frame `offsetSamples`; a read past the
  // end wraps around to the start (so any offset is valid, taken modulo the length).
  // False only for an empty span.
  bool GetData(std::span<float> out, int offsetSamples) const;
  // Writes interleaved values from frame `offsetSamples` on, wrapping the same way.
  // A source already playing the clip keeps the sound it started with.
  bool SetData(std::span<const float> values, int offsetSamples);
  std::span<const float> data() const { return Samples(); }

  // The clip in the mixer's format, converted on first use after each change; null when
  // no mixer is open. A clip already in that format (the music) is played from its own
  // samples, not a copy: a later SetData copies them first.
  std::shared_ptr<MixerSound> mixerSound() const;

 private:
  AudioClip(std::string name, int samples, int channels, int frequency, bool stream);
  // Takes decoded samples (a whole number of frames) as they are.
  AudioClip(std::string name, std::vector<float> interleaved, int channels, int frequency, bool stream);
  size_t WrappedIndex(long long offsetSamples) const;
  // The samples, made (silent) on first need: a placeholder clip nobody plays or fills,
  // like a minute-long recording buffer, costs no memory.
  std::vector<float>& Samples() const;

  std::string m_Name;
  int m_Samples;
  int m_Channels;
  int m_Frequency;
  bool m_Stream;
  mutable std::shared_ptr<std::vector<float>> m_Data;  // shared with the mixer sound playing it
  mutable std::shared_ptr<MixerSound> m_Sound;
};

}  // namespace engine
