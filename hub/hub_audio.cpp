/*
 * Forwards clip names to the shared audio manager, with one-shots fixed at volume 1.
 */
#include "hub/hub_audio.h"

#include "audio/audio_manager.h"

namespace chatgame::hub_audio {

void PlayOneShot(std::string_view name) { AudioManager::Instance()->PlayOneShotByName(name, 1.0f); }
void PlayMusic(std::string_view name) { AudioManager::Instance()->PlayMusic(name); }

}  // namespace chatgame::hub_audio
