// The hub's sounds, by clip name: one-shot effects and the map's music.
#pragma once

#include <string_view>

namespace chatgame::hub_audio {

void PlayOneShot(std::string_view name);
void PlayMusic(std::string_view name);

}  // namespace chatgame::hub_audio
