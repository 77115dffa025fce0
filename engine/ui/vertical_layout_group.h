// VerticalLayoutGroup lives with the other row/column groups.
#pragma once

#include "engine/ui/layout_group.h"
