// The demo bot's driver for the slot machine: a moment after the machine shows, it pulls
// the handle down as a player would, or now and then leaves it to pull itself.
#pragma once

namespace chatgame {

void RegisterSlotMachineAutoplay();

}  // namespace chatgame
