// The scratch-off game's small screen object: the guide word, shown on the first level
// until the player first touches the card.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class GameObject;
}

namespace chatgame {

class WipeGameViewController : public engine::Behaviour {
 public:
  static constexpr const char* kGuideWord = "按住涂层来回刮，看看下面写了什么";

  engine::Ref<engine::GameObject> guideWord;

  void ShowGuideWord(bool shown);
  bool isShowingGuideWord() const;
};

}  // namespace chatgame
