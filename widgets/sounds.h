// The one way a screen plays a sound: effects and music by clip name through the audio
// manager, obeying the player's sound settings. Tests listen to `requested`.
//
//   sounds::PlayOneShot("Button");
//   sounds::PlayMusic("背景音乐");
#pragma once

#include "engine/core/event.h"

#include <string>
#include <string_view>

namespace chatgame::sounds {

// The music of the map and of the chats (and the screens built on them).
inline constexpr const char* kMapMusic = "VacationDay";
inline constexpr const char* kChatMusic = "背景音乐";

// An effect over whatever plays (silent while effects are off).
void PlayOneShot(std::string_view name);
// An effect played on its own, looping until StopPlayAudio (the slot machine's spin).
void PlayLooped(std::string_view name);
// The looping music track; the one already playing is never restarted.
void PlayMusic(std::string_view name);
// Stops the effect source (a level's sounds when it ends).
void StopPlayAudio();

// Raised with the sound's name for each PlayMusic and PlayOneShot ("" for a stop).
engine::Event<const std::string&>& requested();

}  // namespace chatgame::sounds
