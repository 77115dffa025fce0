/*
 * Ties each effect's template name to its builder; CoinEffect::Spawn asks for its template by the
 * same string.
 */
#include "widgets/effect_prefabs.h"

#include "engine/core/prefab.h"
#include "widgets/coin_effect.h"
#include "widgets/love_effect.h"

namespace chatgame {

void RegisterEffectPrefabs() {
  engine::prefabs::Register("VFX/LoveEffect", LoveEffect::BuildTemplate);
  engine::prefabs::Register("VFX/CoinEffect", CoinEffect::BuildTemplate);
}

}  // namespace chatgame
