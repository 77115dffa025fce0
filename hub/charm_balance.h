// Where the charm counters read the balance from.
#pragma once

namespace chatgame {

int StoredCharm();

}  // namespace chatgame
