// Music loops: a chord progression on a soft pad and electric piano, a bass, a
// simple hand-written melody and light percussion, rendered into a buffer that
// wraps so the loop point is seamless.
#include <vector>

#include "tools/content_gen/sound_recipes.h"

namespace content_gen {
namespace {

// Builds each loop by layering tones and noise from one song description, so the parts agree on
// tempo and bar count. A recipe picks a song, sizes the buffer to exactly its length, lets the
// parts add themselves to it, then hands it on for echo and final level. The parts only call Add
// and share nothing but the buffer, but the finishing step must come after them, since it works on
// the complete mix.
struct Note {
  // A beat counts from the start of the tune, not of the bar, and beats is the length: {9.5f,
  // 0.5f, 72} starts halfway through the second beat of the third bar.
  float beat, beats, midi;
};

// Parts index chords with bar % chords.size(), so the list must not be empty; with 4 chords, bar 5
// takes chord 1. The bass plays the first note of a chord, so its place matters and no chord may
// be empty.
struct Song {
  float bpm;
  int bars;  // 4/4
  std::vector<std::vector<float>> chords;  // one chord (midi notes) per bar, repeating
  std::vector<Note> melody;
  float beatSeconds() const { return 60.0f / bpm; }
  float seconds() const { return bars * 4 * beatSeconds(); }
};

void Pad(SoundBuffer& b, const Song& s, float amp) {
  for (int bar = 0; bar < s.bars; ++bar) {
    const auto& chord = s.chords[bar % s.chords.size()];
    for (size_t i = 0; i < chord.size(); ++i) {
      for (float detune : {-0.06f, 0.06f}) {
        // Each note is two voices 0.12 semitone apart, whose slow beating softens the sound. Four
        // notes pan to -0.4, -0.2, 0 and 0.2.
        b.Add(Tone{.start = bar * 4 * s.beatSeconds(), .length = 4 * s.beatSeconds() - 0.1f, .freq = MidiToHz(chord[i] + detune),
                   .amp = amp, .wave = Wave::Triangle, .attack = 0.5f, .release = 0.6f,
                   .pan = (static_cast<float>(i) / chord.size() - 0.5f) * 0.8f});
      }
    }
  }
}

void Bass(SoundBuffer& b, const Song& s, float amp, bool bouncy) {
  for (int bar = 0; bar < s.bars; ++bar) {
    // Roots above 43 drop by octaves until they fit, so 53 becomes 41 and 50 becomes 38; a root of
    // 43 or lower stays put.
    float root = s.chords[bar % s.chords.size()][0];
    while (root > 43) root -= 12;
    const int hits = bouncy ? 8 : 2;
    for (int i = 0; i < hits; ++i) {
      float beat = bar * 4 + i * (4.0f / hits);
      // Bouncy bars alternate the root and its octave in eighth notes; the plain bass plays the
      // root twice a bar, each lasting 1.8 beats.
      float note = bouncy && i % 2 == 1 ? root + 12 : root;
      b.Add(Tone{.start = beat * s.beatSeconds(), .length = (4.0f / hits) * s.beatSeconds() * (bouncy ? 0.45f : 0.9f),
                 .freq = MidiToHz(note), .amp = amp, .wave = Wave::Pluck, .attack = 0.006f, .decay = bouncy ? 0.18f : 0.9f,
                 .release = 0.08f});
    }
  }
}

// Broken chords: each bar walks up and down its chord in eighth notes.
void Arpeggio(SoundBuffer& b, const Song& s, float amp, Wave wave, int octave, float step) {
  // Positions within the chord for eight steps. With a step of 0.5 a bar plays them all; with 1.0
  // it plays only 0, 1, 2, 3, so the chord just climbs.
  const int pattern[] = {0, 1, 2, 3, 2, 1, 2, 1};
  for (int bar = 0; bar < s.bars; ++bar) {
    const auto& chord = s.chords[bar % s.chords.size()];
    const int steps = static_cast<int>(4 / step);
    for (int i = 0; i < steps; ++i) {
      float note = chord[pattern[i % 8] % chord.size()] + 12.0f * octave;
      b.Add(Tone{.start = (bar * 4 + i * step) * s.beatSeconds(), .length = step * s.beatSeconds() * 0.8f, .freq = MidiToHz(note),
                 .amp = amp, .wave = wave, .attack = 0.004f, .decay = 0.35f, .release = 0.25f, .fmRatio = 1, .fmIndex = 0.9f,
                 .pan = (i % 2 ? 0.35f : -0.35f)});
    }
  }
}

void Melody(SoundBuffer& b, const Song& s, float amp, Wave wave) {
  const float phrase = 4.0f * s.bars;
  // The tune starts over every 32 beats. An 8-bar song plays it once; with 12 bars the phrase is
  // 48 beats, and the second pass would drop notes from beat 16 on.
  for (float repeat = 0; repeat < phrase; repeat += 32) {
    for (const Note& n : s.melody) {
      if (repeat + n.beat >= phrase) continue;
      b.Add(Tone{.start = (repeat + n.beat) * s.beatSeconds(), .length = n.beats * s.beatSeconds() * 0.9f,
                 .freq = MidiToHz(n.midi), .amp = amp, .wave = wave, .attack = 0.01f, .decay = 0.6f + n.beats * 0.2f,
                 .release = 0.3f, .vibratoHz = 5, .vibratoDepth = 0.05f, .fmRatio = 3.5f, .fmIndex = 0.8f, .pan = 0.1f});
    }
  }
}

void Drums(SoundBuffer& b, const Song& s, float amp, bool kick) {
  const int beats = s.bars * 4;
  for (int i = 0; i < beats * 2; ++i) {
    float t = i * 0.5f * s.beatSeconds();
    // Two hits per beat, the off-beat one louder. The seed changes with i so that successive hits
    // don't repeat the same noise.
    b.Add(Noise{.start = t, .length = 0.05f, .amp = amp * (i % 2 ? 0.8f : 0.45f), .decay = 0.015f, .lowCut = 6000,
                .highCut = 12000, .pan = 0.3f, .seed = 100u + static_cast<uint64_t>(i)});
  }
  if (!kick) return;
  for (int i = 0; i < beats; ++i) {
    float t = i * s.beatSeconds();
    // Beats 0 and 2 of the bar get a tone gliding from 120 down to 48; beats 1 and 3 get a noise
    // burst.
    if (i % 2 == 0) {
      b.Add(Tone{.start = t, .length = 0.1f, .freq = 120, .freqEnd = 48, .amp = amp * 3.2f, .attack = 0.002f, .decay = 0.08f,
                 .release = 0.08f});
    } else {
      b.Add(Noise{.start = t, .length = 0.12f, .amp = amp * 1.3f, .decay = 0.04f, .lowCut = 900, .highCut = 5000, .pan = -0.1f,
                  .seed = 500u + static_cast<uint64_t>(i)});
    }
  }
}

// Echo runs before the level is set, so its repeats are counted in that level.
SoundBuffer Finish(SoundBuffer b, float echoSeconds) {
  b.Echo(echoSeconds, 0.28f, 3);
  b.Normalize(0.42f);  // the music sits under the effects
  return b;
}

SoundBuffer Calm() {
  // F major, 76 bpm: Fmaj7 – Dm7 – Bbmaj7 – C, then Fmaj7 – Am7 – Bbmaj7 – Csus4.
  Song s{76, 8, {{53, 57, 60, 64}, {50, 57, 60, 65}, {46, 57, 62, 65}, {48, 55, 60, 64},
                 {53, 57, 60, 64}, {45, 57, 60, 64}, {46, 57, 62, 65}, {48, 55, 60, 65}},
         {{0, 1.5f, 72}, {1.5f, 0.5f, 74}, {2, 2, 76}, {4, 1, 77}, {5, 1, 76}, {6, 2, 74},
          {8, 1.5f, 74}, {9.5f, 0.5f, 72}, {10, 2, 70}, {12, 3, 72},
          {16, 1.5f, 72}, {17.5f, 0.5f, 74}, {18, 2, 76}, {20, 1, 79}, {21, 1, 77}, {22, 2, 76},
          {24, 1, 74}, {25, 1, 72}, {26, 2, 70}, {28, 1, 72}, {29, 3, 69}}};
  SoundBuffer b(s.seconds(), 2, true);
  Pad(b, s, 0.05f);
  Arpeggio(b, s, 0.09f, Wave::Bell, 0, 0.5f);
  Bass(b, s, 0.28f, false);
  Melody(b, s, 0.16f, Wave::Bell);
  return Finish(std::move(b), s.beatSeconds() * 0.75f);
}

SoundBuffer Bright() {
  // C major, 112 bpm: C – G – Am – F, twice; marimba, bouncing bass, shaker.
  Song s{112, 8, {{48, 60, 64, 67}, {43, 59, 62, 67}, {45, 60, 64, 69}, {41, 60, 65, 69}},
         {{0, 1, 76}, {1, 1, 79}, {2, 1.5f, 81}, {3.5f, 0.5f, 79}, {4, 1, 79}, {5, 1, 74}, {6, 2, 74},
          {8, 1, 72}, {9, 1, 76}, {10, 1.5f, 76}, {11.5f, 0.5f, 74}, {12, 1, 72}, {13, 1, 69}, {14, 2, 72},
          {16, 1, 76}, {17, 1, 79}, {18, 1.5f, 84}, {19.5f, 0.5f, 83}, {20, 1, 81}, {21, 1, 79}, {22, 2, 79},
          {24, 1, 77}, {25, 1, 76}, {26, 1, 74}, {27, 1, 76}, {28, 3, 72}}};
  SoundBuffer b(s.seconds(), 2, true);
  Pad(b, s, 0.035f);
  Arpeggio(b, s, 0.11f, Wave::Pluck, 1, 0.5f);
  Bass(b, s, 0.26f, true);
  Melody(b, s, 0.15f, Wave::Bell);
  Drums(b, s, 0.05f, false);
  return Finish(std::move(b), s.beatSeconds() * 0.5f);
}

SoundBuffer Playful() {
  // G major, 118 bpm: G – Em – C – D; plucky bass, xylophone tune, soft kit.
  Song s{118, 8, {{43, 59, 62, 67}, {40, 59, 64, 67}, {48, 60, 64, 67}, {50, 62, 66, 69}},
         {{0, 0.5f, 74}, {0.5f, 0.5f, 79}, {1, 0.5f, 78}, {1.5f, 0.5f, 79}, {2, 1, 83}, {3, 1, 79},
          {4, 0.5f, 76}, {4.5f, 0.5f, 79}, {5, 0.5f, 78}, {5.5f, 0.5f, 76}, {6, 2, 74},
          {8, 0.5f, 76}, {8.5f, 0.5f, 79}, {9, 0.5f, 84}, {9.5f, 0.5f, 83}, {10, 1, 81}, {11, 1, 79},
          {12, 0.5f, 78}, {12.5f, 0.5f, 79}, {13, 0.5f, 81}, {13.5f, 0.5f, 78}, {14, 2, 74},
          {16, 0.5f, 74}, {16.5f, 0.5f, 79}, {17, 0.5f, 78}, {17.5f, 0.5f, 79}, {18, 1, 83}, {19, 1, 86},
          {20, 0.5f, 84}, {20.5f, 0.5f, 83}, {21, 0.5f, 81}, {21.5f, 0.5f, 79}, {22, 2, 76},
          {24, 1, 78}, {25, 1, 81}, {26, 1, 78}, {27, 1, 74}, {28, 1, 79}, {29, 1, 78}, {30, 2, 79}}};
  SoundBuffer b(s.seconds(), 2, true);
  Pad(b, s, 0.03f);
  Arpeggio(b, s, 0.07f, Wave::Pluck, 0, 1.0f);
  Bass(b, s, 0.3f, true);
  Melody(b, s, 0.17f, Wave::Pluck);
  Drums(b, s, 0.05f, true);
  return Finish(std::move(b), s.beatSeconds() * 0.5f);
}

}  // namespace

// Any name other than the two tested here, an empty one included, gets the calm loop.
SoundBuffer SynthesizeMusic(const std::string& recipe) {
  if (recipe == "music_bright") return Bright();
  if (recipe == "music_playful") return Playful();
  return Calm();
}

}  // namespace content_gen
