// The charm counter on a screen: a heart and the number. It shows the stored balance when
// it first appears and whenever it is told to refresh; the pop labels of a change hang on
// its background.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

#include <string_view>

namespace engine {
class Image;
class Text;
class Transform;
}  // namespace engine

namespace chatgame {

class CharmView : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> bg;          // effects are attached to it
  engine::Ref<engine::Text> numberText;

  // The number shown (0, with a warning, when the text is not a number).
  int Value() const;
  void SetValue(int value);

  void UpdateUI();               // shows the stored charm
  void SetText(std::string_view str);
  void PlayEffect(int value);    // a "+N" / "-N" label on this counter

  // Every active counter of the scene.
  static void UpdateAll();
  static void PlayUseEffect(int value);

  void Start() override;
};

// The counter in the game's look: a white pill with the heart and the number, `name`d,
// under `parent` (place it with kit::Place).
CharmView* BuildCharmView(engine::Transform* parent, const char* name = "CharmView");

}  // namespace chatgame
