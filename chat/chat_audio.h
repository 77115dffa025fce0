// Every sound the chat plays goes through here: the music, the message blips, the cheer,
// and stopping the effects when a level ends. Tests listen to `requested`.
#pragma once

#include "engine/core/event.h"

#include <string>
#include <string_view>

namespace chatgame::chat_audio {

void PlayMusic(std::string_view name);
void PlayOneShot(std::string_view name);
void StopPlayAudio();

// Raised with the sound's name for each PlayMusic and PlayOneShot ("" for a stop).
engine::Event<const std::string&>& requested();

}  // namespace chatgame::chat_audio
