// The one object that plays every sound of the game: a looping music source and an
// effect source, sounds addressed by clip name, obeying the stored music and sound settings.
//
//   AudioManager::Instance()->PlayMusic("背景音乐");          // same track again: keeps playing
//   AudioManager::Instance()->PlayOneShotByName("Button");    // silent when effects are off
//   AudioManager::Instance()->PlayAudioByName("SlotMachineLoop", true);
//   AudioManager::Instance()->StopPlayAudio();
//   AudioManager::Instance()->SetIsMusicOn(false);            // mutes at once, track runs on
//
// Clips: every sound file in Resources/Audio (WAV, OGG, MP3) is a clip named after its file
// (Chinese names included). Creation only lists the folder; a clip is decoded the first
// time it is asked for and then kept in `audioClips`. The music loops are ~25 s of stereo
// PCM (several MB each) and most runs hear only a few sounds, so decoding everything up
// front would slow every start for nothing; a first play costs one file read, once.
// A file that cannot be decoded is logged once and reads as missing from then on.
//
// The voice recording of this manager (microphone, WAV files) is not built yet: its
// constants and fields are here and `m_VoiceSampleClip` holds the silent placeholder clip.
// The recording operations will join this class: their cancel step goes in OnDisable, and
// the mixer group the microphone is monitored through ("Audio/AudioMixer", "Master") comes
// with them, as the engine has no mixer asset yet.
#pragma once

#include "base/prefab_singleton.h"
#include "engine/core/event.h"
#include "engine/core/object.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class AudioClip;
class AudioListener;
class AudioSource;
}  // namespace engine

namespace chatgame {

class AudioManager : public PrefabSingleton<AudioManager> {
 public:
  // WAV encoding and voice recording.
  static constexpr int HeaderSize = 44;
  static constexpr float RescaleFactor = 32767.0f;
  static constexpr int kVoiceRecordingSampleRate = 22050;
  static constexpr int kVoiceRecordingLength = 60;  // seconds

  // The clips known so far, looked up by exact name (the first match wins). The template
  // leaves it empty; clips from the folder are appended as they are first used, and a
  // clip put here by hand (a test, a downloaded sound) is found before any file.
  std::vector<std::shared_ptr<engine::AudioClip>> audioClips;
  // The resource folder whose sound files are the game's clips.
  std::string clipFolder = "Audio";

  // The recording clip (a silent 60 s "Recording" until the first recording).
  std::shared_ptr<engine::AudioClip> m_VoiceSampleClip;
  float voiceDuration = 0;
  // Recording level and elapsed seconds, every frame while recording.
  engine::Event<float, float> OnRecording;

  // ---- settings ("IsMusicOn", "IsSfxOn"; 1 is stored the first time one is read) ----
  bool IsMusicOn();
  // Also mutes or unmutes the music source at once; the track keeps running either way.
  void SetIsMusicOn(bool on);
  bool IsSfxOn();
  // Only stored: every effect operation checks it when called.
  void SetIsSfxOn(bool on);

  // ---- music ----
  // Switches the music source to the named clip and plays it looping. The track already
  // playing is never restarted. Music plays while music is off too, muted.
  void PlayMusic(std::string_view name);

  // ---- effects ----
  // Replaces what the effect source plays. A missing name is logged even when effects are
  // off; with effects off nothing plays.
  void PlayAudioByName(std::string_view name, bool loop = false);
  void PlayAudioByAudioClip(std::shared_ptr<engine::AudioClip> clip, bool loop = false);
  // Overlays a clip once. With effects off this returns at once: no lookup, no log. The
  // pitch stays set on the effect source for what it plays afterwards.
  void PlayOneShotByName(std::string_view name, float pitch = 1.0f);
  void PlayOneShotByAudioClip(std::shared_ptr<engine::AudioClip> clip);
  void StopPlayAudio();
  // Whether the effect source plays its main clip (one-shots do not count).
  bool IsPlaying();

  engine::AudioSource* GetAudioSource();
  engine::AudioSource* GetMusicAudioSource();
  engine::AudioListener* GetAudioListener();

  // The clip of that exact name (decoding its file on first use), or null without a log.
  std::shared_ptr<engine::AudioClip> GetAudioClipByName(std::string_view name);

  void Awake() override;

  // The template registered at "Prefabs/AudioManager".
  static engine::GameObject* BuildTemplate(engine::Transform* parent);

 private:
  void Prepare();
  bool ReadSetting(std::string_view key);
  void ScanClipFolder();

  engine::Ref<engine::AudioSource> m_AudioSource;
  engine::Ref<engine::AudioSource> m_MusicSource;
  engine::Ref<engine::AudioListener> m_AudioListener;
  // Sound files not decoded yet, by clip name; an entry goes once it was tried.
  std::map<std::string, std::filesystem::path, std::less<>> m_ClipFiles;
  bool m_Prepared = false;
};

}  // namespace chatgame
