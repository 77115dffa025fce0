// The hub's object templates, registered at boot.
#pragma once

namespace chatgame {

void RegisterHubPrefabs();

}  // namespace chatgame
