/*
 * Each call raises the shared event with the sound's name before it touches the audio manager,
 * whose calls are compiled in only when its header is found, so listeners hear the same requests
 * in either build.
 */
#include "chat/chat_audio.h"

#if __has_include("audio/audio_manager.h")
#include "audio/audio_manager.h"
#define CHATGAME_HAS_AUDIO_MANAGER 1
#endif

namespace chatgame::chat_audio {

engine::Event<const std::string&>& requested() {
  // Built on first use, so a listener may subscribe during static initialisation.
  static engine::Event<const std::string&> event;
  return event;
}

void PlayMusic(std::string_view name) {
  requested().Invoke(std::string(name));
#ifdef CHATGAME_HAS_AUDIO_MANAGER
  AudioManager::Instance()->PlayMusic(name);
#endif
}

void PlayOneShot(std::string_view name) {
  requested().Invoke(std::string(name));
#ifdef CHATGAME_HAS_AUDIO_MANAGER
  AudioManager::Instance()->PlayOneShotByName(name, 1.0f);
#endif
}

void StopPlayAudio() {
  requested().Invoke(std::string());
#ifdef CHATGAME_HAS_AUDIO_MANAGER
  // A driver torn down at the end of the run may outlive the manager.
  if (auto* audio = AudioManager::RegisteredInstance()) audio->StopPlayAudio();
#endif
}

}  // namespace chatgame::chat_audio
