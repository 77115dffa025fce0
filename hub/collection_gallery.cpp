#include "hub/collection_gallery.h"

#include "engine/core/log.h"
#include "engine/platform/gallery.h"
#include "hub/hub_toast.h"

namespace chatgame::collection_gallery {

void Save(const std::shared_ptr<engine::Sprite>& picture, const std::string& galleryName, const std::string& savedText) {
  if (!picture || !picture->texture()) {
    engine::log::Error("Collection: nothing shown to save as '{}'", galleryName);
    hub_toast::Show(kSaveFailed);
    return;
  }
  // The gallery logs what went wrong; the player is told in words, not in error codes.
  engine::gallery::SaveImageToGallery(*picture->texture(), galleryName,
                                      [savedText](const engine::gallery::SaveResult& result) {
                                        hub_toast::Show(result ? savedText : std::string(kSaveFailed));
                                      });
}

}  // namespace chatgame::collection_gallery
