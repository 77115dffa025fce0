// A wallpaper button of the collection: a thumbnail 280 px wide, loaded in the background
// (the loading look stays until a picture arrives), and its name from the wallpaper table.
#pragma once

#include "hub/collection_item.h"

#include <memory>

namespace engine {
class Image;
class Texture;
}  // namespace engine

namespace chatgame {

class Wallpaper : public CollectionItem {
 public:
  static constexpr int kThumbnailWidth = 280;

  engine::Ref<engine::Image> thumbnailImage;
  engine::Ref<engine::Text> loadingText;

  // The thumbnail's size for a picture of `width` × `height`: 280 wide, the height kept in
  // proportion (nearest integer). {0, 0} for a picture with no size.
  static std::pair<int, int> ThumbnailSize(int width, int height);

  // First frame shown: the name, and the thumbnail queued unless it has a picture.
  void Start() override;

 private:
  void LoadThumbnail();
  // The picture arrived (or not): shown at thumbnail size, or the loading look stays.
  void OnThumbnailLoaded(std::shared_ptr<engine::Texture> texture);
};

}  // namespace chatgame
