// Who the game is, for the engine: its name, package id, version, data folder, assets
// variable, window title and build flavour. Handed to the engine first thing at boot.
#pragma once

#include "engine/platform/platform.h"

namespace chatgame {

engine::platform::AppDescription GameAppDescription();

}  // namespace chatgame
