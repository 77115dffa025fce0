// Effect recipes: each a handful of tones and noise bursts, faded at both ends and
// normalised to a modest peak so no effect jumps out over the music.
#include "tools/content_gen/sound_recipes.h"

#include <cmath>

namespace content_gen {
namespace {

constexpr float kEffectPeak = 0.5f;  // about -6 dBFS
constexpr float kEffectRmsCap = 0.15f;

// The tone is held for three decay constants, by when exp(-3), about 5 %, is left for the release
// to remove. A decay of 0.35 therefore takes 1.05 + 0.05 s, and a caller has to size its buffer
// with that in mind.
Tone Bell(float start, float note, float amp, float decay) {
  Tone t;
  t.start = start;
  t.freq = MidiToHz(note);
  t.length = decay * 3;
  t.release = 0.05f;
  t.decay = decay;
  t.amp = amp;
  t.wave = Wave::Bell;
  t.fmRatio = 3.5f;
  t.fmIndex = 1.4f;
  t.attack = 0.003f;
  return t;
}

// Also the fallback for unknown recipe names. The tone and its release take 0.05 s of the 0.07 s
// buffer.
SoundBuffer Click() {
  SoundBuffer b(0.07f, 1, false);
  b.Add(Tone{.start = 0, .length = 0.03f, .freq = 1900, .freqEnd = 1300, .amp = 0.6f, .attack = 0.001f, .decay = 0.009f, .release = 0.02f});
  b.Add(Noise{.length = 0.012f, .amp = 0.25f, .attack = 0.0005f, .decay = 0.003f, .lowCut = 2000, .highCut = 9000});
  return b;
}

SoundBuffer BlipUp() {
  SoundBuffer b(0.22f, 1, false);
  b.Add(Tone{.start = 0, .length = 0.09f, .freq = 620, .freqEnd = 1040, .amp = 0.55f, .attack = 0.004f, .decay = 0.09f, .release = 0.08f});
  // Runs exactly an octave above the first tone through the whole glide (1240 = 2 * 620, 2080 = 2
  // * 1040), so the two blend into one brighter note.
  b.Add(Tone{.start = 0, .length = 0.09f, .freq = 1240, .freqEnd = 2080, .amp = 0.12f, .attack = 0.004f, .decay = 0.05f, .release = 0.06f});
  return b;
}

SoundBuffer BlipDown() {
  SoundBuffer b(0.55f, 1, false);
  b.Add(Bell(0, 88, 0.45f, 0.12f));
  // This bell lasts until 0.1 + 0.48 + 0.05 = 0.63 s. The buffer does not wrap, so Mix drops what
  // lies beyond 0.55 s, and the closing fade in SynthesizeEffect smooths the cut.
  b.Add(Bell(0.1f, 83, 0.55f, 0.16f));
  return b;
}

SoundBuffer Pop() {
  SoundBuffer b(0.14f, 1, false);
  b.Add(Tone{.start = 0, .length = 0.06f, .freq = 950, .freqEnd = 260, .amp = 0.7f, .attack = 0.001f, .decay = 0.03f, .release = 0.05f});
  b.Add(Noise{.length = 0.01f, .amp = 0.15f, .decay = 0.003f, .lowCut = 1000, .highCut = 6000});
  return b;
}

SoundBuffer Chime() {
  SoundBuffer b(1.5f, 1, false);
  const float notes[] = {84, 88, 91, 96};
  // A rising major arpeggio with 85 ms between strikes. The last bell starts at 0.255 s and is
  // over by 1.355 s, within the buffer.
  for (int i = 0; i < 4; ++i) b.Add(Bell(i * 0.085f, notes[i], 0.38f, 0.35f));
  b.Add(Tone{.start = 0.34f, .length = 0.6f, .freq = MidiToHz(72), .amp = 0.12f, .attack = 0.02f, .decay = 0.4f, .release = 0.3f});
  return b;
}

SoundBuffer Fanfare() {
  SoundBuffer b(2.0f, 1, false);
  // The three pickup notes start 0.12 s apart; the held chord waits until 0.38 s, after the last
  // of them has been released.
  const float run[] = {67, 72, 76};
  for (int i = 0; i < 3; ++i) {
    b.Add(Tone{.start = i * 0.12f, .length = 0.09f, .freq = MidiToHz(run[i]), .amp = 0.3f, .wave = Wave::Soft, .attack = 0.008f, .release = 0.05f});
  }
  for (float n : {72.0f, 76.0f, 79.0f, 84.0f}) {
    b.Add(Tone{.start = 0.38f, .length = 0.75f, .freq = MidiToHz(n), .amp = 0.22f, .wave = Wave::Soft, .attack = 0.015f,
               .decay = 0.9f, .release = 0.45f, .vibratoHz = 5.5f, .vibratoDepth = 0.08f});
  }
  // The notes go 96, 100, 104 and then the same again, 70 ms apart, as a quiet sparkle over the
  // chord.
  for (int i = 0; i < 6; ++i) b.Add(Bell(0.42f + i * 0.07f, 96 + (i % 3) * 4, 0.12f, 0.15f));
  return b;
}

// Three notes step down by a semitone each, and the last one slides another one and a half
// semitones. None of them has a decay, so they hold full level until release, which gives this
// tune a high RMS for its peak.
SoundBuffer Fail() {
  SoundBuffer b(1.3f, 1, false);
  b.Add(Tone{.start = 0, .length = 0.2f, .freq = MidiToHz(67), .amp = 0.5f, .wave = Wave::Triangle, .attack = 0.01f, .release = 0.06f});
  b.Add(Tone{.start = 0.28f, .length = 0.2f, .freq = MidiToHz(66), .amp = 0.5f, .wave = Wave::Triangle, .attack = 0.01f, .release = 0.06f});
  b.Add(Tone{.start = 0.56f, .length = 0.45f, .freq = MidiToHz(65), .freqEnd = MidiToHz(63.5f), .amp = 0.5f, .wave = Wave::Triangle,
             .attack = 0.01f, .release = 0.2f, .vibratoHz = 6, .vibratoDepth = 0.25f});
  return b;
}

SoundBuffer Coin() {
  SoundBuffer b(0.45f, 1, false);
  b.Add(Tone{.start = 0, .length = 0.07f, .freq = MidiToHz(83), .amp = 0.35f, .wave = Wave::Soft, .attack = 0.002f, .release = 0.01f});
  // Starts 5 ms before the first note's release has ended (0.07 + 0.01 s), so there is no silent
  // gap between the two.
  b.Add(Tone{.start = 0.075f, .length = 0.3f, .freq = MidiToHz(88), .amp = 0.35f, .wave = Wave::Soft, .attack = 0.002f, .decay = 0.12f, .release = 0.06f});
  return b;
}

SoundBuffer Whoosh() {
  SoundBuffer b(0.5f, 1, false);
  // The slow attack puts the loudest point at 0.18 s, while the low-pass corner climbs from 400 to
  // 3500 Hz, so the noise brightens as it passes.
  b.Add(Noise{.length = 0.48f, .amp = 0.8f, .attack = 0.18f, .decay = 0.2f, .lowCut = 200, .highCut = 400, .highCutEnd = 3500});
  return b;
}

SoundBuffer Tick() {
  SoundBuffer b(0.05f, 1, false);
  b.Add(Tone{.start = 0, .length = 0.015f, .freq = 1100, .amp = 0.6f, .attack = 0.0005f, .decay = 0.006f, .release = 0.02f});
  b.Add(Noise{.length = 0.008f, .amp = 0.3f, .decay = 0.002f, .lowCut = 3000, .highCut = 10000});
  return b;
}

SoundBuffer Lever() {
  SoundBuffer b(0.6f, 1, false);
  float t = 0;
  for (int i = 0; i < 7; ++i) {
    // Each click gets its own seed, 11 to 17, so the ratchet does not repeat one identical burst.
    // The unsigned literal matters: a plain int sum would be a narrowing conversion to uint64_t
    // inside the braces and would not compile.
    b.Add(Noise{.start = t, .length = 0.02f, .amp = 0.5f, .decay = 0.005f, .lowCut = 1500, .highCut = 5000, .seed = 11u + i});
    // The gaps shrink from 50 ms to 26 ms, so the ratchet speeds up. They add up to 0.266 s, which
    // is where the closing thud below starts.
    t += 0.05f - i * 0.004f;
  }
  b.Add(Tone{.start = t, .length = 0.12f, .freq = 130, .freqEnd = 70, .amp = 0.8f, .attack = 0.002f, .decay = 0.07f, .release = 0.1f});
  b.Add(Noise{.start = t, .length = 0.05f, .amp = 0.4f, .decay = 0.015f, .highCut = 1200, .seed = 5});
  return b;
}

SoundBuffer TripleBell() {
  SoundBuffer b(1.4f, 1, false);
  const float notes[] = {84, 88, 91};
  // The third bell gets about twice the decay of the others, so the figure ends on a ringing note.
  for (int i = 0; i < 3; ++i) b.Add(Bell(i * 0.22f, notes[i], 0.45f, i == 2 ? 0.35f : 0.18f));
  return b;
}

SoundBuffer Scratch() {
  SoundBuffer b(0.24f, 1, false);
  // At 40 Hz the wobble picks a new loudness about every 25 ms, which makes the noise rasp instead
  // of hiss evenly.
  b.Add(Noise{.length = 0.23f, .amp = 0.9f, .attack = 0.01f, .decay = 0.2f, .lowCut = 1200, .highCut = 4200, .wobbleHz = 40, .seed = 7});
  return b;
}

SoundBuffer Bounce() {
  SoundBuffer b(0.2f, 1, false);
  b.Add(Tone{.start = 0, .length = 0.08f, .freq = 720, .freqEnd = 430, .amp = 0.6f, .wave = Wave::Bell, .attack = 0.001f,
             .decay = 0.045f, .release = 0.08f, .fmRatio = 1.5f, .fmIndex = 0.8f});
  return b;
}

SoundBuffer Jelly() {
  SoundBuffer b(0.36f, 1, false);
  // The vibrato swings the falling pitch 1.2 semitones either way, 22 times a second, which gives
  // the wobble.
  b.Add(Tone{.start = 0, .length = 0.22f, .freq = 520, .freqEnd = 170, .amp = 0.65f, .attack = 0.003f, .decay = 0.12f,
             .release = 0.1f, .vibratoHz = 22, .vibratoDepth = 1.2f});
  b.Add(Noise{.start = 0.005f, .length = 0.03f, .amp = 0.2f, .decay = 0.01f, .lowCut = 800, .highCut = 3000, .seed = 3});
  return b;
}

SoundBuffer Thud() {
  SoundBuffer b(0.32f, 1, false);
  b.Add(Tone{.start = 0, .length = 0.12f, .freq = 160, .freqEnd = 58, .amp = 0.9f, .attack = 0.002f, .decay = 0.08f, .release = 0.12f});
  b.Add(Noise{.length = 0.05f, .amp = 0.35f, .decay = 0.012f, .highCut = 1500, .seed = 9});
  // A very short high tone marks the moment of impact, since the other two layers are mostly low
  // frequencies.
  b.Add(Tone{.start = 0, .length = 0.02f, .freq = 2400, .amp = 0.12f, .attack = 0.0005f, .decay = 0.01f, .release = 0.02f});
  return b;
}

// A needle going into the disc: a short woody knock with a bright little ting on top.
SoundBuffer NeedleStick() {
  SoundBuffer b(0.26f, 1, false);
  b.Add(Tone{.start = 0, .length = 0.035f, .freq = 920, .freqEnd = 430, .amp = 0.75f, .wave = Wave::Triangle, .attack = 0.0008f,
             .decay = 0.018f, .release = 0.04f});
  b.Add(Noise{.length = 0.014f, .amp = 0.3f, .attack = 0.0005f, .decay = 0.004f, .lowCut = 1800, .highCut = 7000, .seed = 17});
  // Starts 6 ms after the knock, so the two are heard as one hit with the bright part just behind.
  b.Add(Bell(0.006f, 98, 0.22f, 0.05f));
  return b;
}

// Two needles touched: a springy boing that sinks, over a soft knock.
SoundBuffer NeedleFail() {
  SoundBuffer b(0.62f, 1, false);
  b.Add(Tone{.start = 0, .length = 0.05f, .freq = 180, .freqEnd = 90, .amp = 0.6f, .attack = 0.001f, .decay = 0.04f, .release = 0.06f});
  b.Add(Tone{.start = 0.02f, .length = 0.42f, .freq = 560, .freqEnd = 150, .amp = 0.5f, .wave = Wave::Triangle, .attack = 0.004f,
             .decay = 0.3f, .release = 0.12f, .vibratoHz = 16, .vibratoDepth = 0.9f});
  return b;
}

SoundBuffer SpinLoop() {
  // 0.96 s = 12 ticks of 80 ms; every pitch has a whole number of cycles in the loop.
  const float loop = 0.96f;
  SoundBuffer b(loop, 1, true);
  // Rounds a pitch to the nearest multiple of 1 / 0.96 Hz. 220 Hz would make 211.2 cycles, so it
  // becomes 211 cycles, about 219.8 Hz; 1500 and 1800 Hz already fit, with 1440 and 1728 cycles.
  auto whole = [&](float hz) { return std::round(hz * loop) / loop; };
  for (int i = 0; i < 12; ++i) {
    float t = i * 0.08f;
    b.Add(Tone{.start = t, .length = 0.012f, .freq = whole(i % 2 ? 1500 : 1800), .amp = 0.3f, .attack = 0.0005f, .decay = 0.006f, .release = 0.02f});
    b.Add(Noise{.start = t, .length = 0.015f, .amp = 0.15f, .decay = 0.004f, .lowCut = 2500, .highCut = 8000, .seed = 21u + i});
  }
  // Attack and release are zero so the hum holds one level from the first sample to the last; an
  // envelope here would be heard as a dip on each pass of the loop.
  b.Add(Tone{.start = 0, .length = loop, .freq = whole(220), .amp = 0.06f, .wave = Wave::Triangle, .attack = 0, .release = 0});
  return b;
}

}  // namespace

// Only the recipe that matches is synthesised. Levels are set afterwards in one place, so the
// amplitudes inside a recipe matter only relative to each other.
SoundBuffer SynthesizeEffect(const std::string& r) {
  SoundBuffer b = r == "blip_up"       ? BlipUp()
                  : r == "blip_down"   ? BlipDown()
                  : r == "pop"         ? Pop()
                  : r == "chime"       ? Chime()
                  : r == "fanfare"     ? Fanfare()
                  : r == "fail"        ? Fail()
                  : r == "coin"        ? Coin()
                  : r == "whoosh"      ? Whoosh()
                  : r == "tick"        ? Tick()
                  : r == "lever"       ? Lever()
                  : r == "triple_bell" ? TripleBell()
                  : r == "scratch"     ? Scratch()
                  : r == "bounce"      ? Bounce()
                  : r == "jelly"       ? Jelly()
                  : r == "thud"        ? Thud()
                  : r == "spin_loop"   ? SpinLoop()
                  : r == "needle_stick" ? NeedleStick()
                  : r == "needle_fail" ? NeedleFail()
                                       : Click();
  // The peak must be set before the RMS is measured. The cap then only turns things down: an
  // effect with an RMS of 0.3 after this step is halved, leaving its peak at 0.25.
  b.Normalize(r == "spin_loop" ? 0.35f : kEffectPeak);
  // Sustained effects (the fail tune) would sound louder than clicks at the same peak.
  if (b.Rms() > kEffectRmsCap) b.Scale(kEffectRmsCap / b.Rms());
  // The loop is left out because a fade at each end would open a gap at the seam.
  if (r != "spin_loop") b.FadeEdges(0.002f, 0.01f);
  return b;
}

}  // namespace content_gen
