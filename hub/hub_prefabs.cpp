/*
 * Ties each effect's name to the function that builds its template, so registration must precede
 * lookups by name.
 */
#include "hub/hub_prefabs.h"

#include "engine/core/prefab.h"
#include "hub/coin_effect.h"
#include "hub/love_effect.h"

namespace chatgame {

void RegisterHubPrefabs() {
  engine::prefabs::Register("VFX/LoveEffect", LoveEffect::BuildTemplate);
  engine::prefabs::Register("VFX/CoinEffect", CoinEffect::BuildTemplate);
}

}  // namespace chatgame
