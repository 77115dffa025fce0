// The viewers' save to the photo gallery: the picture under its gallery name, and a toast
// when the save has finished, saying it worked or that it did not.
#pragma once

#include "engine/render/sprite.h"

#include <memory>
#include <string>

namespace chatgame::collection_gallery {

constexpr const char* kSaveFailed = "保存失败，请检查相册权限后再试";

// The save copies the pixels at once, so the viewer may close (and drop its picture) while
// the save is still being written.
void Save(const std::shared_ptr<engine::Sprite>& picture, const std::string& galleryName, const std::string& savedText);

}  // namespace chatgame::collection_gallery
