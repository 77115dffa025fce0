// The avatar viewer: an owned avatar large on a card, to use as the player's avatar (the
// map's bubble and every chat) or save to the photo gallery. Pushed by the collection
// screen. The look is in avatar_view_controller_layout.cpp.
#pragma once

#include "base/view_controller.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"

#include <memory>

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace chatgame {

class Avatar;

class AvatarViewController : public ViewController {
 public:
  engine::Ref<engine::Image> avatarImage;
  engine::Ref<engine::Text> nameText;

  void Init(Avatar* avatar);
  int shownId() const { return m_ID; }
  void OnClickSaveBtn();
  void OnClickSetBtn();
  void OnClickBack();

 private:
  engine::Ref<Avatar> m_Avatar;
  int m_ID = 0;
  std::shared_ptr<engine::Sprite> m_Picture;
};

// Builds the avatar viewer ("AvatarView", hidden) under `canvas`.
AvatarViewController* BuildAvatarView(engine::RectTransform* canvas);

}  // namespace chatgame
