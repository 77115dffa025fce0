#include "widgets/sounds.h"

#include "audio/audio_manager.h"

namespace chatgame::sounds {

engine::Event<const std::string&>& requested() {
  static engine::Event<const std::string&> event;
  return event;
}

void PlayOneShot(std::string_view name) {
  requested().Invoke(std::string(name));
  AudioManager::Instance()->PlayOneShotByName(name, 1.0f);
}

void PlayLooped(std::string_view name) {
  requested().Invoke(std::string(name));
  AudioManager::Instance()->PlayAudioByName(name, true);
}

void PlayMusic(std::string_view name) {
  requested().Invoke(std::string(name));
  AudioManager::Instance()->PlayMusic(name);
}

void StopPlayAudio() {
  requested().Invoke(std::string());
  // A driver torn down at the end of the run may outlive the manager.
  if (auto* audio = AudioManager::RegisteredInstance()) audio->StopPlayAudio();
}

}  // namespace chatgame::sounds
