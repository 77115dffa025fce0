// The look of one cell of each collection page: an avatar, a wallpaper, a group-photo
// slot. Each cell is named after its item (the ID, or the photo's name) and carries its
// decorations for every state; collection_view_controller_layout.cpp lays them in grids.
#pragma once

#include "engine/core/math.h"

#include <string>

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace chatgame {

class Avatar;
class Wallpaper;

namespace collection_cells {

constexpr engine::Vec2 kAvatarCell{312, 440};
constexpr engine::Vec2 kWallpaperCell{312, 676};
constexpr engine::Vec2 kPhotoCell{480, 420};

Avatar* BuildAvatarCell(engine::RectTransform* grid, int id);
Wallpaper* BuildWallpaperCell(engine::RectTransform* grid, int id);
// The slot (the cell itself), named after the photo, with its Photo child.
engine::GameObject* BuildPhotoSlot(engine::RectTransform* grid, const std::string& photoName);

}  // namespace collection_cells
}  // namespace chatgame
