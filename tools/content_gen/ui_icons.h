// The 96×96 white icons of the UI kit, each a shape in 96 pixel units.
#pragma once

#include <string>

#include "tools/content_gen/shape.h"

namespace content_gen {

// The icon's shape, or nothing for an unknown name.
ShapeRef IconShape(const std::string& name);

}  // namespace content_gen
