// Oscillators, envelopes and filters of the synthesiser.
#include "tools/content_gen/synth.h"

#include <algorithm>
#include <cmath>

#include "tools/content_gen/rng.h"

namespace content_gen {
namespace {

constexpr float kTwoPi = 6.28318530718f;

// Expects both phases in radians, already wrapped to one turn; the triangle relies on that. The
// time t counts from the start of the tone and drives the timbre changes that do not follow the
// pitch.
float Oscillator(Wave wave, float phase, float t, const Tone& tone, float modPhase) {
  switch (wave) {
    case Wave::Sine:
      return std::sin(phase);
    case Wave::Triangle: {
      float u = phase / kTwoPi;  // 0..1, peaks where the sine does
      return u < 0.25f ? 4 * u : u < 0.75f ? 2 - 4 * u : 4 * u - 4;
    }
    case Wave::Soft:
      // A rounded square: odd harmonics, gently rolled off.
      return 0.8f * (std::sin(phase) + std::sin(3 * phase) / 5.0f + std::sin(5 * phase) / 14.0f);
    case Wave::Bell: {
      // The modulation fades by a factor of e every sixth of a second, so a bell starts bright and
      // mellows towards a plain sine.
      float index = tone.fmIndex * std::exp(-t * 6.0f);
      return std::sin(phase + index * std::sin(modPhase));
    }
    case Wave::Pluck: {
      // Marimba-like: the fundamental plus a fast-dying fourth partial.
      return std::sin(phase) + 0.35f * std::exp(-t * 28.0f) * std::sin(phase * 4.0f);
    }
  }
  return 0;
}

}  // namespace

// Note 69 is 440 Hz and twelve steps double the frequency, so 81 gives 880 Hz. Fractions are
// allowed and fall between semitones.
float MidiToHz(float note) { return 440.0f * std::pow(2.0f, (note - 69.0f) / 12.0f); }

SoundBuffer::SoundBuffer(float seconds, int channels, bool wrap)
    : m_Channels(channels), m_Wrap(wrap), m_Frames(static_cast<size_t>(std::lround(seconds * kSampleRate))) {
  // Samples are interleaved by frame, so a stereo buffer holds left, right, left, right.
  m_Samples.assign(m_Frames * static_cast<size_t>(channels), 0.0f);
}

SoundBuffer::PanGains SoundBuffer::Gains(float pan) {
  // Constant-power pan.
  float angle = (pan + 1) * 0.25f * 3.14159265f;
  // The squares of the gains add up to 1: pan -1 gives (1, 0), and the centre gives about 0.707 on
  // each side.
  return {std::cos(angle), std::sin(angle)};
}

// Adds to what is there, so sounds can overlap. Past the end, a looping buffer carries the sample
// round to its start and a one-shot drops it. Mono ignores the pan gains.
void SoundBuffer::Mix(size_t frame, float value, PanGains gains) {
  if (frame >= m_Frames) {
    if (!m_Wrap) return;
    frame %= m_Frames;
  }
  if (m_Channels == 1) {
    m_Samples[frame] += value;
    return;
  }
  m_Samples[frame * 2] += value * gains.left;
  m_Samples[frame * 2 + 1] += value * gains.right;
}

void SoundBuffer::Add(const Tone& tone) {
  const size_t first = static_cast<size_t>(std::lround(tone.start * kSampleRate));
  const float total = tone.length + tone.release;
  const size_t count = static_cast<size_t>(total * kSampleRate);
  const PanGains gains = Gains(tone.pan);
  // The phase is accumulated sample by sample, not computed as frequency times time, so glides and
  // vibrato bend the pitch without jumps in the waveform. Doubles keep rounding error small over
  // many additions.
  double phase = 0, modPhase = 0;
  for (size_t i = 0; i < count; ++i) {
    float t = static_cast<float>(i) / kSampleRate;
    float f = tone.freq;
    // Equal times give equal ratios: a glide from 400 to 100 Hz passes 200 Hz halfway. The clamp
    // holds the end pitch through the release.
    if (tone.freqEnd > 0) f = tone.freq * std::pow(tone.freqEnd / tone.freq, std::min(t / tone.length, 1.0f));
    if (tone.vibratoDepth > 0) f *= std::pow(2.0f, tone.vibratoDepth / 12.0f * std::sin(kTwoPi * tone.vibratoHz * t));
    phase += kTwoPi * f / kSampleRate;
    modPhase += kTwoPi * f * tone.fmRatio / kSampleRate;
    while (phase >= kTwoPi) phase -= kTwoPi;
    while (modPhase >= kTwoPi) modPhase -= kTwoPi;
    float env = tone.attack > 0 ? std::min(1.0f, t / tone.attack) : 1.0f;
    if (tone.decay > 0) env *= std::exp(-t / tone.decay);
    if (t > tone.length) env *= std::max(0.0f, 1.0f - (t - tone.length) / tone.release);
    float v = Oscillator(tone.wave, static_cast<float>(phase), t, tone, static_cast<float>(modPhase));
    Mix(first + i, v * env * tone.amp, gains);
  }
}

void SoundBuffer::Add(const Noise& n) {
  const size_t first = static_cast<size_t>(std::lround(n.start * kSampleRate));
  const size_t count = static_cast<size_t>(n.length * kSampleRate);
  const PanGains gains = Gains(n.pan);
  Rng rng(n.seed);
  // A second generator, so that the wobble's draws leave the white noise sequence for a given seed
  // unchanged.
  Rng wobble(n.seed ^ 0xABCDEFull);
  float lp = 0, hpIn = 0, hpOut = 0, rough = 1, roughTarget = 1;
  for (size_t i = 0; i < count; ++i) {
    float t = static_cast<float>(i) / kSampleRate;
    float white = rng.Unit() * 2 - 1;
    float cut = n.highCutEnd > 0 ? n.highCut * std::pow(n.highCutEnd / n.highCut, t / n.length) : n.highCut;
    // Turns the corner frequency into a one-pole smoothing factor; at 1000 Hz it is about 0.13,
    // and a higher corner follows the input more closely. It is recomputed each sample because the
    // corner may be sweeping.
    float a = 1 - std::exp(-kTwoPi * cut / kSampleRate);
    lp += a * (white - lp);
    float v = lp;
    if (n.lowCut > 0) {
      float rc = 1.0f / (kTwoPi * n.lowCut), dt = 1.0f / kSampleRate;
      float alpha = rc / (rc + dt);
      // Needs the previous input, so hpIn may only be updated after this line.
      hpOut = alpha * (hpOut + v - hpIn);
      hpIn = v;
      v = hpOut;
    }
    if (n.wobbleHz > 0) {
      // The lower bound of one keeps the modulo from dividing by zero when the wobble rate exceeds
      // the sample rate.
      if (i % std::max<size_t>(1, static_cast<size_t>(kSampleRate / n.wobbleHz)) == 0) roughTarget = 0.25f + wobble.Unit();
      // Moves 1 % of the way per sample, so the loudness slides to its new target without a click.
      rough += (roughTarget - rough) * 0.01f;
      v *= rough;
    }
    // The floors allow an attack or decay of zero without dividing by it.
    float env = std::min(1.0f, t / std::max(n.attack, 1e-4f)) * std::exp(-t / std::max(n.decay, 1e-4f));
    float tail = std::min(1.0f, (n.length - t) / 0.004f);  // never end on a step
    Mix(first + i, v * env * std::max(tail, 0.0f) * n.amp, gains);
  }
}

void SoundBuffer::Echo(float delaySeconds, float feedback, int taps) {
  // Taps read from this copy; reading the live buffer would echo the echoes already added.
  const std::vector<float> dry = m_Samples;
  const size_t delay = static_cast<size_t>(delaySeconds * kSampleRate);
  float gain = feedback;
  for (int tap = 1; tap <= taps; ++tap, gain *= feedback) {
    for (size_t f = 0; f < m_Frames; ++f) {
      size_t target = f + delay * tap;
      if (target >= m_Frames) {
        // Targets only grow with f, so the rest of this tap would land past the end too.
        if (!m_Wrap) break;
        target %= m_Frames;
      }
      for (int ch = 0; ch < m_Channels; ++ch) {
        // Ping-pong: odd taps swap sides.
        int from = (m_Channels == 2 && tap % 2 == 1) ? 1 - ch : ch;
        m_Samples[target * m_Channels + ch] += dry[f * m_Channels + from] * gain;
      }
    }
  }
}

void SoundBuffer::Normalize(float peak) {
  float loudest = 0;
  for (float s : m_Samples) loudest = std::max(loudest, std::fabs(s));
  // A silent buffer is left as it is, since there is no peak to divide by.
  if (loudest <= 0) return;
  float k = peak / loudest;
  for (float& s : m_Samples) s *= k;
}

float SoundBuffer::Rms() const {
  double sum = 0;
  for (float s : m_Samples) sum += static_cast<double>(s) * s;
  return m_Samples.empty() ? 0.0f : static_cast<float>(std::sqrt(sum / m_Samples.size()));
}

void SoundBuffer::Scale(float factor) {
  for (float& s : m_Samples) s *= factor;
}

void SoundBuffer::FadeEdges(float inSeconds, float outSeconds) {
  const size_t in = static_cast<size_t>(inSeconds * kSampleRate), out = static_cast<size_t>(outSeconds * kSampleRate);
  for (size_t f = 0; f < m_Frames; ++f) {
    float g = 1;
    if (f < in) g = static_cast<float>(f) / in;
    // The last frame gets a gain of exactly zero. Taking the minimum lets the two fades overlap in
    // a very short buffer, and a fade of zero frames never reaches its division.
    if (f + out >= m_Frames) g = std::min(g, static_cast<float>(m_Frames - 1 - f) / out);
    for (int ch = 0; ch < m_Channels; ++ch) m_Samples[f * m_Channels + ch] *= g;
  }
}

}  // namespace content_gen
