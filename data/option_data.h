// One choice of a picture-guess node: its label, and whether it is the right answer.
#pragma once

#include <string>

namespace chatgame {

struct OptionData {
  bool isRight = false;
  std::string desc;  // the button label, also the text the player "sends" when picking it
};

}  // namespace chatgame
