// The demo bot's driver for the personality tests. Once per run, after the first level is
// won, it leaves the map for the test list, unlocks a test it can pay for (charm, or a
// video with simulated ads) or replays an unlocked one, answers every question (seeded
// picks) and continues from the conclusion; back on the list it returns to the map.
// Registered before the map's driver, so it can take the bot to the list before the map
// presses start.
#pragma once

namespace chatgame {

void RegisterTestAutoplay();

}  // namespace chatgame
