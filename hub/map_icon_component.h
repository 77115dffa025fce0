// One level slot on the main map. Its object name is its level number ("1", "2", ...);
// the look follows the player's progress: finished, current or locked, with a question
// mark for mini-game levels, a class badge for special story levels and, once a mini-game
// level is finished, the icon of its game.
#pragma once

#include "base/key_object_pair.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace chatgame {

class MapIconComponent : public engine::Behaviour {
 public:
  std::string Id;  // the level id from the level table
  engine::Ref<engine::Button> button;
  engine::Ref<engine::Image> btnImage;
  std::shared_ptr<engine::Sprite> highlightSprite;
  std::shared_ptr<engine::Sprite> finishedSprite;
  std::shared_ptr<engine::Sprite> questionSprite;
  engine::Ref<engine::Text> numberText;
  // The plate the number sits on; shown and hidden with the number.
  engine::Ref<engine::GameObject> numberBadge;
  engine::Color highlightTextColor;
  engine::Color finishedTextColor;
  engine::Ref<engine::GameObject> classIcon;  // an object with an image
  engine::Ref<engine::GameObject> questionMark;
  engine::Ref<engine::Image> miniGameIcon;
  // A small button on a finished story level that opens its chat to read again; shown only
  // while there is a path of it to read.
  engine::Ref<engine::Button> readBtn;
  // key = a mini-game scene number in decimal, first object = its icon.
  std::vector<KeyObjectPair<std::shared_ptr<engine::Sprite>>> miniGameSprites;

  // The object name as a number (0, logged, when the name is not one).
  int levelNumber() const;
  bool isQuestion() const { return m_IsQuestion; }

  void UpdateUI(bool isQuestion);
  void ShowQuestionMark();
  void SetText(std::string_view text);
  void SetClassIconByName(std::string_view name);

 private:
  void SetNumberShown(bool shown);
  void SetNumberColor(engine::Color color);
  void SetClassIconColor(engine::Color color);
  void ShowMiniGameIcon();

  bool m_IsQuestion = false;
};

}  // namespace chatgame
