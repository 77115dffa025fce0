// The player's progress and every launch and unlock rule.
#pragma once

#include "app/singleton.h"

namespace chatgame {

class GameManager : public Singleton<GameManager> {
 public:
  int CurrentProgress() const;
  void SetCurrentProgress(int value);
  void StarGameByLevel(int level = 0, bool loadScene = true);

  void Awake() override;
};

}  // namespace chatgame
