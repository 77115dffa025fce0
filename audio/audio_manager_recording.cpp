// AudioManager: recording the player's voice. A recording lasts until it is finished or
// cancelled, or 60 s of real time have passed; the countdown is a per-frame routine of the
// manager. While it runs, the effect source plays the live microphone clip through the
// mixer's "Master" group so its level can be read every frame; that group is silent in the
// shipped mixer, because a phone speaker repeating the player's voice would feed back.
// A finished recording is kept as <data folder>/Recordings/voice-<local time>.wav.
#include "audio/audio_manager.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/microphone.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/platform/permissions.h"
#include "engine/platform/platform.h"

#include <algorithm>
#include <array>
#include <ctime>
#include <system_error>

namespace chatgame {

namespace {

constexpr double kSilentMicrophoneWarning = 3.0;  // seconds without a first sample

// "voice-20240131-184502"; a second recording within the same second gets "-2", "-3"...
std::filesystem::path NewRecordingBase(const std::filesystem::path& folder) {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "voice-%Y%m%d-%H%M%S", &local);
  std::filesystem::path base = folder / stamp;
  std::error_code ec;
  for (int n = 2; std::filesystem::exists(base.string() + ".wav", ec); ++n)
    base = folder / (std::string(stamp) + "-" + std::to_string(n));
  return base;
}

}  // namespace

bool AudioManager::IsOkToRecord() {
  Prepare();
  auto devices = engine::Microphone::devices();
  bool present = m_SoundInputDeviceName.empty()
                     ? !devices.empty()
                     : std::find(devices.begin(), devices.end(), m_SoundInputDeviceName) != devices.end();
  if (!present) {
    engine::log::Error("Recording device unavailable.");
    return false;
  }
  if (engine::permissions::HasUserAuthorized(engine::Permission::Microphone)) return true;
  RequestMicrophonePermission();
  return false;
}

void AudioManager::RequestMicrophonePermission() {
  engine::permissions::RequestUserPermission(engine::Permission::Microphone, [](bool granted) {
    engine::log::Info(granted ? "Microphone found" : "Microphone not found");
  });
}

void AudioManager::StartRecord() {
  Prepare();
  StopPlayAudio();
  CancelRecording();
  auto clip = engine::Microphone::Start(m_SoundInputDeviceName, false, kVoiceRecordingLength,
                                        kVoiceRecordingSampleRate);
  if (!clip) {
    engine::log::Error("AudioManager: the microphone did not start; nothing is recorded");
    return;
  }
  m_VoiceSampleClip = clip;
  if (m_AudioSource) {
    m_AudioSource->SetLoop(false);
    m_AudioSource->SetClip(clip);
    if (m_AudioMixer) {
      auto groups = m_AudioMixer->FindMatchingGroups("Master");
      if (!groups.empty()) m_AudioSource->SetOutputGroup(groups.front());
    }
  }
  m_CountdownRoutine = StartRoutine(Countdown());
  m_MonitorRoutine = StartRoutine(MonitorWhenSamplesArrive());
}

engine::Routine AudioManager::MonitorWhenSamplesArrive() {
  const double since = engine::Time::realtimeAsDouble();
  bool warned = false;
  while (engine::Microphone::GetPosition(m_SoundInputDeviceName) <= 0) {
    if (!engine::Microphone::IsRecording(m_SoundInputDeviceName)) co_return;
    if (!warned && engine::Time::realtimeAsDouble() - since >= kSilentMicrophoneWarning) {
      warned = true;
      engine::log::Warning("AudioManager: the microphone has sent nothing for {} s; the recording goes on",
                           kSilentMicrophoneWarning);
    }
    co_await engine::NextFrame{};
  }
  if (m_AudioSource) m_AudioSource->Play();
}

engine::Routine AudioManager::Countdown() {
  const double start = engine::Time::realtimeAsDouble();
  const double target = start + kVoiceRecordingLength;
  voiceDuration = 0;
  std::array<float, 1024> output{};
  for (bool first = true;; first = false) {
    if (!first) {
      if (m_AudioSource) m_AudioSource->GetOutputData(output, 0);
      OnRecording.Invoke(ComputePeak(output), voiceDuration);
    }
    double now = engine::Time::realtimeAsDouble();
    if (now >= target) {
      FinishRecording();  // stops this routine once this step returns
      co_return;
    }
    voiceDuration = float(now - start);
    co_await engine::NextFrame{};
  }
}

bool AudioManager::IsRecording() { return engine::Microphone::IsRecording(m_SoundInputDeviceName); }

void AudioManager::CancelRecording() {
  if (!m_CountdownRoutine) return;
  StopRoutine(std::exchange(m_CountdownRoutine, {}));
  StopRecord();
}

void AudioManager::StopRecord() {
  StopRoutine(std::exchange(m_MonitorRoutine, {}));
  if (engine::Microphone::IsRecording(m_SoundInputDeviceName)) engine::Microphone::End(m_SoundInputDeviceName);
  // The microphone may have ended by itself (its 60 s buffer full): the monitor still stops,
  // and effects go back to the speakers at their own volume.
  if (m_AudioSource) {
    if (m_AudioSource->clip() == m_VoiceSampleClip) m_AudioSource->Stop();
    m_AudioSource->SetOutputGroup(nullptr);
  }
}

void AudioManager::FinishRecording() {
  if (!m_CountdownRoutine) return;
  StopRoutine(std::exchange(m_CountdownRoutine, {}));
  StopRecord();
  std::filesystem::path folder = engine::platform::PersistentDataPath() / "Recordings";
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) {
    engine::log::Error("AudioManager: cannot make the recordings folder {}: {}", folder.string(), ec.message());
    m_LastVoicePath.clear();
    return;
  }
  m_LastVoicePath = SaveVoiceAudioClip(NewRecordingBase(folder));
}

std::filesystem::path AudioManager::SaveVoiceAudioClip(const std::filesystem::path& localPath) {
  if (!m_VoiceSampleClip) return {};
  std::filesystem::path file = localPath.string() + ".wav";
  if (!SaveAudioClipAsWav(file, *m_VoiceSampleClip, voiceDuration)) return {};
  engine::log::Info("#W# Voice data saved: " + file.string());
  return file;
}

void AudioManager::OnDisable() { CancelRecording(); }

}  // namespace chatgame
