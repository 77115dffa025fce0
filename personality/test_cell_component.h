// One row of the test list: the test's title (and its introduction under it), the hot
// badge, and either the play button or the lock button, whose face shows the price: a
// video or 100 charm. Both buttons run the row's one action.
#pragma once

#include "base/key_object_pair.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace chatgame {

class TestCellComponent : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> desc;       // the title
  engine::Ref<engine::Text> valueText;  // the charm price
  engine::Ref<engine::GameObject> lockingBtn;
  engine::Ref<engine::GameObject> playBtn;
  std::function<void()> onClickBtn;
  engine::Ref<engine::Image> lockingBtnImage;
  // The lock button's dimmed look: a charm test the player cannot pay for yet.
  std::shared_ptr<engine::Sprite> halfTransparencySprite;
  // The lock button's faces by price: "Video" and "Charm".
  std::vector<KeyObjectPair<engine::Ref<engine::GameObject>>> layouts;
  engine::Ref<engine::GameObject> hotImageObj;
  // The layout's own parts: the test's introduction under its title, the round badge.
  engine::Ref<engine::Text> introText;
  engine::Ref<engine::Image> badge;

  std::string testId;  // the row's test

  void OnClickBtn();
  // Shows the objects of the layout named `key`, hides every other layout's.
  void SetLayout(std::string_view key);
  // Gives the lock button its dimmed look.
  void DimLockingBtn();
  bool isLockingBtnDimmed() const { return m_Dimmed; }

 private:
  bool m_Dimmed = false;
};

}  // namespace chatgame
