/*
 * Defines the shared generator, the clock's tick count narrowed to unsigned.
 */
#include "base/my_extensions.h"

#include <chrono>

namespace chatgame {

std::mt19937 MyExtensions::rng{unsigned(std::chrono::system_clock::now().time_since_epoch().count())};

}  // namespace chatgame
