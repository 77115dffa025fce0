// A tiny synthesiser: tones with glides, vibrato and FM, filtered noise, envelopes,
// all mixed into a buffer that can wrap around so loops are seamless.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace content_gen {

constexpr int kSampleRate = 44100;

enum class Wave { Sine, Triangle, Soft, Bell, Pluck };

struct Tone {
  float start = 0;      // seconds
  float length = 0.2f;  // seconds until the release starts
  float freq = 440;
  float freqEnd = 0;    // 0 = no glide; else exponential glide over `length`
  float amp = 0.5f;
  Wave wave = Wave::Sine;
  float attack = 0.005f;
  float decay = 0;       // > 0: exponential decay time constant while held
  float release = 0.05f;
  float vibratoHz = 0, vibratoDepth = 0;  // depth in semitones
  float fmRatio = 2, fmIndex = 0;         // Bell/FM: modulator ratio and starting index
  float pan = 0;                          // -1 left .. 1 right (stereo buffers)
};

struct Noise {
  float start = 0, length = 0.1f;
  float amp = 0.3f;
  float attack = 0.002f, decay = 0.05f;
  float lowCut = 0;        // one-pole high-pass corner, Hz (0 = off)
  float highCut = 8000;    // one-pole low-pass corner, Hz
  float highCutEnd = 0;    // 0 = fixed; else sweeps to this by the end
  float wobbleHz = 0;      // amplitude roughness (scratches)
  float pan = 0;
  uint64_t seed = 1;
};

class SoundBuffer {
 public:
  SoundBuffer(float seconds, int channels, bool wrap);

  void Add(const Tone& tone);
  void Add(const Noise& noise);
  // Stereo echo from a dry copy: delayed, softened taps that wrap on loops.
  void Echo(float delaySeconds, float feedback, int taps);
  // Scales so the loudest sample sits at `peak`.
  void Normalize(float peak);
  float Rms() const;
  void Scale(float factor);
  // Short fades so one-shots start and end on silence (not for loops).
  void FadeEdges(float inSeconds, float outSeconds);

  const std::vector<float>& Samples() const { return m_Samples; }
  int Channels() const { return m_Channels; }
  size_t Frames() const { return m_Frames; }

 private:
  struct PanGains {
    float left, right;
  };
  static PanGains Gains(float pan);
  void Mix(size_t frame, float value, PanGains gains);

  int m_Channels;
  bool m_Wrap;
  size_t m_Frames;
  std::vector<float> m_Samples;
};

float MidiToHz(float note);

}  // namespace content_gen
