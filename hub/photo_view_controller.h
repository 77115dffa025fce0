// The group-photo viewer: an unlocked group photo large on a card, with its name. Pushed
// by the collection screen's photo page. The look is in photo_view_controller_layout.cpp.
#pragma once

#include "base/view_controller.h"
#include "engine/core/object.h"

#include <string>

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace chatgame {

class PhotoViewController : public ViewController {
 public:
  engine::Ref<engine::Image> photoImage;
  engine::Ref<engine::Text> nameText;

  void Init(const std::string& photoName);
  const std::string& shownPhoto() const { return m_PhotoName; }
  void OnClickBack();

 private:
  std::string m_PhotoName;
};

// Builds the photo viewer ("PhotoView", hidden) under `canvas`.
PhotoViewController* BuildPhotoView(engine::RectTransform* canvas);

}  // namespace chatgame
