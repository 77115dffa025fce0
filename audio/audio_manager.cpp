// AudioManager: settings, clip lookup and the two sources.
#include "audio/audio_manager.h"

#include "engine/assets/assets.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/storage/settings_store.h"

#include <algorithm>
#include <cctype>
#include <climits>

namespace chatgame {

namespace {

constexpr const char* kMusicKey = "IsMusicOn";
constexpr const char* kSfxKey = "IsSfxOn";

// Ignores case, so "Click.WAV" counts. The lambda takes unsigned char because std::tolower is
// undefined for negative values.
bool isSoundFile(const std::filesystem::path& file) {
  std::string ext = file.extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return ext == ".wav" || ext == ".ogg" || ext == ".mp3";
}

void logMissing(std::string_view name) { engine::log::Error("AudioClip is null: " + std::string(name)); }

}  // namespace

engine::GameObject* AudioManager::BuildTemplate(engine::Transform* parent) {
  auto* object = engine::GameObject::Create("AudioManager", parent);
  object->AddComponent<AudioManager>();
  return object;
}

void AudioManager::Awake() {
  // An object that AwakeSingleton turns down gets no sources and scans no folder.
  if (!AwakeSingleton()) return;
  Prepare();
}

// Also run by the first operation on a manager that has not woken yet: one asked for while
// a scene is being built is handed out before its Awake.
void AudioManager::Prepare() {
  if (m_Prepared) return;
  // Set before the work, so a call that comes back into Prepare returns at once.
  m_Prepared = true;

  // Open the output now rather than on the first sound, so a machine without a sound
  // device is found (and said) at start, not in the middle of a level.
  engine::AudioDevice::Open();
  // Static, so the message appears once per process even if another manager is prepared later.
  static bool toldSilent = false;
  if (engine::AudioDevice::isSilent() && !toldSilent) {
    toldSilent = true;
    engine::log::Info("AudioManager: no audible output on this machine (driver \"{}\"): sounds run silently",
                      engine::AudioDevice::driverName());
  }

  // Two sources, so stopping or replacing an effect leaves the music alone.
  m_AudioSource = gameObject()->AddComponent<engine::AudioSource>();
  m_MusicSource = gameObject()->AddComponent<engine::AudioSource>();
  m_MusicSource->SetLoop(true);

  // 22050 samples a second for 60 s make 1,323,000 samples in one channel.
  m_VoiceSampleClip = engine::AudioClip::Create("Recording", kVoiceRecordingSampleRate * kVoiceRecordingLength, 1,
                                                kVoiceRecordingSampleRate, false);
  m_AudioMixer = engine::AudioMixer::Load("Audio/AudioMixer");

  // A listener already in the scene is used; one is added here only when none is found.
  m_AudioListener = engine::FindObjectOfType<engine::AudioListener>();
  if (!m_AudioListener) m_AudioListener = gameObject()->AddComponent<engine::AudioListener>();

  // PlayMusic does not look at the setting, so this mute is what keeps the music silent.
  if (!IsMusicOn()) m_MusicSource->SetMute(true);

  ScanClipFolder();
}

void AudioManager::ScanClipFolder() {
  m_ClipFiles.clear();
  for (const auto& file : engine::assets::ListResources(clipFolder)) {
    if (!isSoundFile(file)) continue;
    std::string name = file.stem().string();
    // emplace keeps the first entry: of "Click.wav" and "Click.ogg", the one listed first becomes
    // "Click".
    auto [it, added] = m_ClipFiles.emplace(name, file);
    if (!added)
      engine::log::Warning("AudioManager: two sound files are named \"{}\"; {} is used, {} is ignored", name,
                           it->second.string(), file.string());
  }
  if (m_ClipFiles.empty()) engine::log::Error("AudioManager: no sound files in Resources/{}", clipFolder);
}

// ---- settings ----

bool AudioManager::ReadSetting(std::string_view key) {
  engine::SettingsStore& settings = engine::Settings();
  if (settings.HasKey(key)) {
    // Two reads with different defaults reveal a value that is not an int: a stored 0 gives 0
    // twice, an unreadable one gives INT_MIN and INT_MAX. Only 1 means on.
    int a = settings.GetInt(key, INT_MIN), b = settings.GetInt(key, INT_MAX);
    if (a == b) return a == 1;
    // Not an int (a hand-edited or foreign store): the switch goes back to its default.
    engine::log::Error("AudioManager: stored \"{}\" is not a number; reset to 1 (on)", key);
  }
  // Reached for a missing key as well as an unreadable one; storing 1 makes the next read find a
  // proper value.
  settings.SetInt(key, 1);
  return true;
}

bool AudioManager::IsMusicOn() { return ReadSetting(kMusicKey); }

void AudioManager::SetIsMusicOn(bool on) {
  // Makes sure the music source exists, so the switch takes effect even before Awake.
  Prepare();
  engine::Settings().SetInt(kMusicKey, on ? 1 : 0);
  if (m_MusicSource) m_MusicSource->SetMute(!on);
}

bool AudioManager::IsSfxOn() { return ReadSetting(kSfxKey); }

void AudioManager::SetIsSfxOn(bool on) { engine::Settings().SetInt(kSfxKey, on ? 1 : 0); }

// ---- clips ----

std::shared_ptr<engine::AudioClip> AudioManager::GetAudioClipByName(std::string_view name) {
  // A file's name moves from m_ClipFiles to audioClips, sometimes by way of m_Decoding, and is
  // dropped on failure. Looking in audioClips first lets a clip added by hand win over a file.
  Prepare();
  for (auto& clip : audioClips)
    if (clip && clip->name() == name) return clip;
  std::shared_ptr<engine::AudioClip> clip;
  if (auto ahead = m_Decoding.find(name); ahead != m_Decoding.end()) {
    clip = ahead->second.get();  // waits for the worker when it is still at it
    // A future gives its result only once, so the entry must go.
    m_Decoding.erase(ahead);
  } else {
    auto file = m_ClipFiles.find(name);
    if (file == m_ClipFiles.end()) return nullptr;
    // Copied because the erase below destroys the entry that holds the path.
    std::filesystem::path path = file->second;
    m_ClipFiles.erase(file);  // tried once: a bad file is not decoded (and logged) again
    clip = engine::AudioClip::LoadFromFile(path);
  }
  if (!clip) return nullptr;  // the engine said why
  clip->SetName(std::string(name));
  audioClips.push_back(clip);
  return clip;
}

void AudioManager::DecodeAhead(std::string_view name) {
  Prepare();
  auto file = m_ClipFiles.find(name);
  if (file == m_ClipFiles.end()) return;  // decoded already, being decoded, or unknown
  // From here on the name is in m_Decoding only, which keeps a second call from starting another
  // decode. A failure shows when GetAudioClipByName collects the result.
  m_Decoding.emplace(std::string(name), engine::AudioClip::LoadFromFileAhead(file->second));
  m_ClipFiles.erase(file);
}

// ---- music ----

void AudioManager::PlayMusic(std::string_view name) {
  Prepare();
  auto clip = GetAudioClipByName(name);
  if (!clip) return logMissing(name);
  if (!m_MusicSource) return;
  // Both conditions matter: the same clip after a stop is started again.
  if (m_MusicSource->clip() == clip && m_MusicSource->isPlaying()) return;
  m_MusicSource->SetClip(clip);
  m_MusicSource->SetLoop(true);
  m_MusicSource->Play();
}

// ---- effects ----

void AudioManager::PlayAudioByName(std::string_view name, bool loop) {
  // Comes before the effects check, so the clip is decoded even when effects are off.
  auto clip = GetAudioClipByName(name);
  if (!clip) return logMissing(name);
  PlayAudioByAudioClip(std::move(clip), loop);
}

void AudioManager::PlayAudioByAudioClip(std::shared_ptr<engine::AudioClip> clip, bool loop) {
  Prepare();
  if (!IsSfxOn() || !m_AudioSource) return;
  if (!clip) return engine::log::Error("AudioClip is null: (no clip given)");
  // Set on every call, so a loop asked for earlier does not carry over to this clip.
  m_AudioSource->SetLoop(loop);
  m_AudioSource->SetClip(std::move(clip));
  m_AudioSource->Play();
}

void AudioManager::PlayOneShotByName(std::string_view name, float pitch) {
  Prepare();
  // Checked before the lookup, so no file is decoded for a sound that will not be heard.
  if (!IsSfxOn() || !m_AudioSource) return;
  auto clip = GetAudioClipByName(name);
  if (!clip) return logMissing(name);
  // A call without a pitch sets 1.0 again and so undoes an earlier one; PlayOneShotByAudioClip
  // leaves the pitch as it finds it.
  m_AudioSource->SetPitch(pitch);
  m_AudioSource->PlayOneShot(std::move(clip));
}

void AudioManager::PlayOneShotByAudioClip(std::shared_ptr<engine::AudioClip> clip) {
  Prepare();
  if (!IsSfxOn() || !m_AudioSource) return;
  if (!clip) return engine::log::Error("AudioClip is null: (no clip given)");
  m_AudioSource->PlayOneShot(std::move(clip));
}

void AudioManager::StopPlayAudio() {
  Prepare();
  if (m_AudioSource) m_AudioSource->Stop();
}

bool AudioManager::IsPlaying() {
  Prepare();
  return m_AudioSource && m_AudioSource->isPlaying();
}

engine::AudioSource* AudioManager::GetAudioSource() {
  // Preparing first means a caller that comes before Awake still gets the source.
  Prepare();
  return m_AudioSource.get();
}

engine::AudioSource* AudioManager::GetMusicAudioSource() {
  Prepare();
  return m_MusicSource.get();
}

// May belong to another object of the scene, since Prepare prefers a listener that is already
// there.
engine::AudioListener* AudioManager::GetAudioListener() {
  Prepare();
  return m_AudioListener.get();
}

}  // namespace chatgame
