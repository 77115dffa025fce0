// A marker some scenes put on highlighted frames; it does nothing by itself.
#pragma once

#include "engine/core/component.h"

namespace chatgame {

class HighlightBoarder : public engine::Behaviour {};

}  // namespace chatgame
