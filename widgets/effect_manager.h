// The floating "+N" / "-N" label that pops wherever charm is gained or spent.
#pragma once

#include "base/singleton.h"

namespace engine {
class Transform;
}

namespace chatgame {

class EffectManager : public Singleton<EffectManager> {
 public:
  // A copy of ResourceManager::loveEffect under `parent`, reading "+10", "-20" or "0",
  // popping, gone 2 s later, with the charm sound.
  static void PlayLoveEffect(engine::Transform* parent, int value);
};

}  // namespace chatgame
