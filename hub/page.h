// Marks one page of the main map; the map counts them.
#pragma once

#include "engine/core/component.h"

namespace chatgame {

class Page : public engine::Behaviour {};

}  // namespace chatgame
