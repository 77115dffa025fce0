// The look of one page of the main map: its sky and hills, the winding road, the level
// icons on it and the cloud covers over the parts not reached yet.
#pragma once

#include <vector>

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace chatgame {

struct MapPageTheme;

// Builds page `index` (levels index × 13 + 1 ...) under `content`, which holds `pages`
// pages side by side.
void BuildMapPage(engine::RectTransform* content, int index, int pages);

// A cover with another one still shown right under it reads as one bank of cloud with it:
// its lower edge of puffs and its lock go, so no seam runs across the bank.
void JoinCoverWithTheOneBelow(engine::GameObject* cover, bool joined);

}  // namespace chatgame
