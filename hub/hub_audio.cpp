#include "hub/hub_audio.h"

#include "engine/core/log.h"

namespace chatgame::hub_audio {

// The audio manager is not in the build yet: say what would play.
void PlayOneShot(std::string_view name) { engine::log::Info("Sound: {}", name); }
void PlayMusic(std::string_view name) { engine::log::Info("Music: {}", name); }

}  // namespace chatgame::hub_audio
