// The win screen's authored lists: one panel per kind of earning, the two layouts with
// their before/after-claim parts, and the points of the multiplier pointer's path.
#pragma once

#include "engine/core/math.h"
#include "engine/core/object.h"

#include <cstdint>
#include <vector>

namespace engine {
class GameObject;
}

namespace chatgame {

enum class WinTargetType : int32_t { Default = 0, Wallpaper = 1, Photo = 2, Avatar = 3, Friend = 4 };
enum class WinLayoutType : int32_t { HasRewardLayout = 0, AlternativeLayout = 1 };

struct WinTargetLayoutData {
  WinTargetType type = WinTargetType::Default;
  engine::Ref<engine::GameObject> rootObject;
};

struct WinLayoutData {
  WinLayoutType type = WinLayoutType::HasRewardLayout;
  engine::Ref<engine::GameObject> rootObject;
  engine::Ref<engine::GameObject> preClaimBonusLayout;
  engine::Ref<engine::GameObject> postClaimBonusLayout;
};

// Local positions the pointer passes through (a closed path from where it stands).
struct PathData {
  std::vector<engine::Vec3> points;
};

}  // namespace chatgame
