// Marks the object that hears the scene. The mixer here is not positional, so it carries
// no settings; a scene needs one for the game's audio set-up to find.
//
//   if (!engine::FindObjectOfType<engine::AudioListener>())
//     gameObject->AddComponent<engine::AudioListener>();
#pragma once

#include "engine/core/component.h"

namespace engine {

class AudioListener : public Component {};

}  // namespace engine
