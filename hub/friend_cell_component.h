// One friend on the friends screen: picture, name, a description, the favour bar of the
// friend's chats and one action button whose look follows the friend's state — locked
// (with its unlock condition), playable (free for the first chat, a video for the later
// ones) or finished — and, once a chat is finished, a button to read the chats again. The look is built in friend_cell_component_layout.cpp.
#pragma once

#include "data/friend_data.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace chatgame {

class FriendCellComponent : public engine::Behaviour {
 public:
  // Per unlock type, the object that shows the condition on the lock button.
  struct FriendBtnData {
    FriendUnlockType type = FriendUnlockType::ByCharm;
    engine::Ref<engine::GameObject> rootObject;
  };
  // The lock button's two looks: its picture and tint, and the tint of what it says.
  struct BtnLook {
    std::shared_ptr<engine::Sprite> sprite;
    engine::Color color;
    engine::Color textColor;
    engine::Color iconColor;
  };

  int friendId = 0;  // the friend shown (the record lives in DataManager)
  engine::Ref<engine::Image> avatarImage;
  engine::Ref<engine::Text> nameText;
  engine::Ref<engine::Text> descText;
  engine::Ref<engine::Text> btnDescText;  // conditionValue, on the lock button
  engine::Ref<engine::GameObject> playBtn;  // holds the two play looks
  engine::Ref<engine::GameObject> playNoAdBtn;
  engine::Ref<engine::GameObject> playWithAdBtn;
  engine::Ref<engine::GameObject> disabledBtn;
  engine::Ref<engine::GameObject> lockedBtn;  // an object with an image
  BtnLook lockedClickableBtnSprite;    // the unlock can be done now
  BtnLook lockedUnclickableBtnSprite;  // the template's default
  std::vector<FriendBtnData> friendBtnDatas;
  engine::Ref<engine::GameObject> progressContainer;
  engine::Ref<engine::Image> progressImage;
  engine::Ref<engine::Text> progressText;
  std::function<void()> onClickBtn;
  // Beside the name: reads the friend's finished chats again; shown while there are any.
  engine::Ref<engine::GameObject> readBtn;
  std::function<void()> onClickReadBtn;

  // The friend's record, or null (logged) when DataManager has no such friend.
  FriendData* data() const;

  void SetAsCharmBtn();
  void SetAsAvatarBtn(int count);
  void SetAsLevelBtn(int level);
  void SetAsVideoBtn();
  void SetAsSignInBtn();
  void SetLockClickable(bool clickable);
  void EnableLockBtn();
  void EnablePlayBtn();
  void EnableDisableBtn();
  void UpdateProgress();
  void OnClickBtn();
  void OnClickReadBtn();

  // The favour of `progress` won chats out of `chats`: 100 / chats × progress in single
  // precision; a friend without chats is full. The text rounds it half to even.
  static float FavourValue(int progress, int chats);
  static int RoundHalfToEven(float value);

 private:
  // Hides every condition object, then shows the first one of `type` (null when none).
  engine::GameObject* ShowCondition(FriendUnlockType type);
};

// A cell (hidden condition objects, the play look), `name`d, under the list's content.
FriendCellComponent* BuildFriendCell(engine::Transform* content, const std::string& name);

}  // namespace chatgame
