// Checks the stored counters once at start: progress, charm and the check-in count. A value
// of the wrong type (a text or a float where an int belongs) or out of its range is put
// right and logged, so a damaged store never passes for a first run or a broken map.
#pragma once

namespace chatgame {

// True when "CurrentProgress" is really absent (or the 0 nothing but a fresh store holds):
// the first run, whose defaults GameManager writes.
bool IsFirstRunProgress();

// Puts every stored counter in range; `levelCount` (0: no level table loaded, no upper
// bound) caps the progress. Absent keys are left absent.
void CheckStoredCounters(int levelCount);

}  // namespace chatgame
