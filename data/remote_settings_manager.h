// Remote settings: one JSON object from the game's web service, announced to subscribers
// after each successful download in this run.
#pragma once

#include "base/singleton.h"
#include "engine/core/event.h"

#include <nlohmann/json.hpp>

namespace chatgame {

class RemoteSettingsManager : public Singleton<RemoteSettingsManager> {
 public:
  engine::Event<const nlohmann::json&> OnRemoteDataReady;
};

}  // namespace chatgame
