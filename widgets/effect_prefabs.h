// The charm effects' object templates ("VFX/LoveEffect", "VFX/CoinEffect"), registered at boot.
#pragma once

namespace chatgame {

void RegisterEffectPrefabs();

}  // namespace chatgame
