// Short effects (mono, 44.1 kHz) and the gentle music loops (stereo), by recipe name.
#pragma once

#include <string>

#include "tools/content_gen/synth.h"

namespace content_gen {

// Unknown names give "click" / "music_calm" (the catalog reader already warned).
SoundBuffer SynthesizeEffect(const std::string& recipe);
SoundBuffer SynthesizeMusic(const std::string& recipe);

}  // namespace content_gen
