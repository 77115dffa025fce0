// Which builder makes which scene.
#pragma once

namespace chatgame {

void RegisterScenes();
void RegisterPrefabs();

}  // namespace chatgame
