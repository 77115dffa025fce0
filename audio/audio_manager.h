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
// front would slow every start for nothing; a first play costs one file read, once. A
// screen that knows what comes next can have a clip decoded ahead on a worker (DecodeAhead).
// A file that cannot be decoded is logged once and reads as missing from then on.
//
// It also records the player's voice (up to 60 s, audio_manager_recording.cpp), writes
// 16-bit PCM WAV files (audio_manager_wav.cpp) and offers small sample operations: level,
// decibels, normalising and mixing a voice with music (audio_manager_samples.cpp).
//
//   if (audio->IsOkToRecord()) audio->StartRecord();   // OnRecording(level, seconds) per frame
//   audio->FinishRecording();                          // saved in <data>/Recordings/voice-*.wav
#pragma once

#include "base/prefab_singleton.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

#include <cstdint>
#include <filesystem>
#include <future>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class AudioClip;
class AudioListener;
class AudioMixer;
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
  // The microphone to record from; empty = the platform's default one.
  std::string m_SoundInputDeviceName;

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
  // Starts decoding the named clip's file on a worker (WAV files; others decode when first
  // asked for), so the screen that first plays it does not wait for it; GetAudioClipByName
  // takes it from there. Nothing for a clip already decoded or being decoded, or unknown.
  void DecodeAhead(std::string_view name);

  // ---- voice recording (audio_manager_recording.cpp) ----
  // False with a logged error when there is no microphone; false while microphone access
  // is not granted (it is asked for, and the answer logged); true when recording may start.
  bool IsOkToRecord();
  // Starts a fresh 60 s recording (a running one is cancelled first). The recording ends
  // by itself after 60 s of real time and is saved.
  void StartRecord();
  bool IsRecording();
  // Ends a running recording without saving it.
  void CancelRecording();
  // Ends a running recording and saves it as a WAV file in the data folder.
  void FinishRecording();
  // The file the last finished recording was saved to (empty when none was saved).
  const std::filesystem::path& GetLastVoicePath() const { return m_LastVoicePath; }

  // ---- WAV (audio_manager_wav.cpp) ----
  // Writes the clip, trimmed to `duration` seconds, as 16-bit PCM. False (logged) when the
  // file cannot be written; a half-written file is removed.
  static bool SaveAudioClipAsWav(const std::filesystem::path& filepath, const engine::AudioClip& clip, float duration);
  // The file's bytes: the buffer may be longer than the `length` bytes used.
  static std::vector<uint8_t> GetWav(const engine::AudioClip& clip, uint32_t& length, float duration);

  // ---- sample operations (audio_manager_samples.cpp) ----
  static float ConvertTodB(float val);
  // Scales every value so the largest magnitude becomes 1; a silent clip stays silent.
  static void Normalize(engine::AudioClip& clip);
  // The voice with the music (from its start, converted to the voice's rate and channels)
  // mixed in at half level each, clamped; past the music's end, the voice alone. "Mixdown".
  static std::shared_ptr<engine::AudioClip> Mix(const engine::AudioClip& voice, const engine::AudioClip& music);

  void Awake() override;
  // A running recording is cancelled.
  void OnDisable() override;

  // The template registered at "Prefabs/AudioManager".
  static engine::GameObject* BuildTemplate(engine::Transform* parent);

 private:
  void Prepare();
  bool ReadSetting(std::string_view key);
  void ScanClipFolder();

  void StopRecord();
  std::filesystem::path SaveVoiceAudioClip(const std::filesystem::path& localPath);
  engine::Routine Countdown();
  engine::Routine MonitorWhenSamplesArrive();
  void RequestMicrophonePermission();
  static uint32_t ConvertAndWrite(const engine::AudioClip& clip, std::vector<uint8_t>& buffer,
                                  uint32_t& samplesAfterTrimming, float duration);
  static void WriteHeader(std::vector<uint8_t>& buffer, const engine::AudioClip& clip, uint32_t length,
                          uint32_t samples);
  static void AddDataToBuffer(std::vector<uint8_t>& buffer, uint32_t& offset, std::span<const uint8_t> bytes);
  static float ComputePeak(std::span<const float> samples);
  static float ClampToValidRange(float value);

  engine::Ref<engine::AudioSource> m_AudioSource;
  engine::Ref<engine::AudioSource> m_MusicSource;
  engine::Ref<engine::AudioListener> m_AudioListener;
  std::shared_ptr<engine::AudioMixer> m_AudioMixer;
  // Present exactly while a recording runs.
  engine::RoutineHandle m_CountdownRoutine;
  engine::RoutineHandle m_MonitorRoutine;
  std::filesystem::path m_LastVoicePath;
  // Sound files not decoded yet, by clip name; an entry goes once it was tried.
  std::map<std::string, std::filesystem::path, std::less<>> m_ClipFiles;
  std::map<std::string, std::future<std::shared_ptr<engine::AudioClip>>, std::less<>> m_Decoding;
  bool m_Prepared = false;
};

}  // namespace chatgame
