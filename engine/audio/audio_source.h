// A component that plays clips: one main clip (Play/Stop, loop, time) plus any number
// of one-shots overlaid on the same source.
//
//   auto* music = gameObject->AddComponent<engine::AudioSource>();
//   music->SetLoop(true);
//   music->SetClip(track);
//   music->Play();
//   music->SetMute(true);          // silent, but the track keeps running
//   effects->PlayOneShot(click);   // overlays; the main clip goes on
//
// What a test sees follows the frame clock, not the audio thread: isPlaying() and time()
// advance by the frame's unscaled delta at the start of each frame (the engine's input
// phase), so a 1 s clip played now reads as finished after 60 frames of 1/60 s on every
// machine. The mixer does the real output alongside and is stopped when the frame clock
// says a sound has ended.
//
// Pitch is stored (and reported) but the mixer plays at pitch 1, and the clock runs at
// pitch 1 too, so what plays and what is reported agree.
#pragma once

#include "engine/core/component.h"

#include <memory>
#include <span>
#include <vector>

namespace engine {

class AudioClip;
class AudioMixerGroup;
class MixerSound;

class AudioSource : public Component {
 public:
  AudioSource();
  ~AudioSource() override;

  const std::shared_ptr<AudioClip>& clip() const { return m_Clip; }
  // A different clip stops the main clip first (one-shots go on); the same clip changes
  // nothing.
  void SetClip(std::shared_ptr<AudioClip> clip);

  bool loop() const { return m_Loop; }
  // Takes effect at once: switched off, the current pass plays to its end and stops.
  void SetLoop(bool loop);
  // Muting silences the source (one-shots included) but keeps the play position running,
  // like a mixer channel at volume 0: unmuting resumes audibly where the sound has got to.
  bool mute() const { return m_Mute; }
  void SetMute(bool mute);
  float volume() const { return m_Volume; }
  void SetVolume(float volume);  // clamped to 0..1
  float pitch() const { return m_Pitch; }
  void SetPitch(float pitch);  // stored only, see above
  // The mixer group the source plays through (null: straight to the speakers). The group's
  // gain scales what is heard, not GetOutputData; it is read when the group is set and
  // whenever the source's own volume changes.
  const std::shared_ptr<AudioMixerGroup>& outputGroup() const { return m_OutputGroup; }
  void SetOutputGroup(std::shared_ptr<AudioMixerGroup> group);

  // Plays the main clip from its start (restarting it when it is already playing).
  // Nothing happens without a clip.
  void Play();
  // Stops the main clip and every one-shot, and rewinds.
  void Stop();
  // Plays `clip` once over whatever the source plays, without touching the main clip.
  void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);

  // The main clip: true while a looping clip plays, or until a non-looping one reaches
  // its end. One-shots do not count.
  bool isPlaying() const { return m_Playing; }
  // Play position of the main clip in seconds (0 when stopped).
  float time() const { return float(m_Time); }
  int oneShotsPlaying() const { return int(m_OneShots.size()); }

  // The last out.size() values the main clip sent to channel `channel` at the current
  // position, scaled by volume (zeros when muted, stopped or past the clip's channels):
  // a level meter's input, computed from the clip on the frame clock.
  void GetOutputData(std::span<float> out, int channel) const;

  // A disabled source stops, like a mixer strip switched off.
  void OnDisable() override;

  // Advances every source by `seconds` (the engine calls this once per frame).
  static void StepAll(double seconds);

 private:
  struct Voice {
    std::shared_ptr<MixerSound> sound;
    int channel = -1;
    int generation = 0;
  };
  struct OneShot {
    Voice voice;
    double remaining = 0;
    float volumeScale = 1;
  };

  void Advance(double seconds);
  void StopMain();
  void ApplyVolume() const;
  void StartVoice(Voice& voice, const AudioClip& clip, int loops, float volumeScale);
  static void ReleaseVoice(Voice& voice);
  int MixerVolume(float scale) const;

  std::shared_ptr<AudioClip> m_Clip;
  std::shared_ptr<AudioMixerGroup> m_OutputGroup;
  bool m_Loop = false;
  bool m_Mute = false;
  float m_Volume = 1;
  float m_Pitch = 1;
  bool m_Playing = false;
  double m_Time = 0;
  bool m_RestartVoiceAtWrap = false;  // loop switched on while the mixer plays one pass
  Voice m_Main;
  std::vector<OneShot> m_OneShots;
};

}  // namespace engine
