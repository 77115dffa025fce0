#include "hub/charm_balance.h"

#include "engine/storage/settings_store.h"

namespace chatgame {

// Read-only view of "Charm" until GameManager exposes the balance.
int StoredCharm() { return engine::Settings().GetInt("Charm"); }

}  // namespace chatgame
