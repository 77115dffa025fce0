// --exit-after-level N: the run ends once the stored progress is past level N and the
// player is back on the map, so the last level is seen to its end like the others. Past
// the last level of the version there is no level N + 1: the story's completion counts.
#pragma once

namespace chatgame {

// Whether a run asked to stop after level `last` is done now.
bool IsPastLevel(int last);
// Adds the end-of-frame check to the engine (once per run).
void InstallExitAfterLevel(int last);

}  // namespace chatgame
