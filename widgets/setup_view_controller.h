// The settings screen: two big switches for music and sound effects over the current
// screen, and below them how the chats read: text speed (normal, fast, instant) and text
// size (normal, large), each a row of choices with the chosen one lit. A switch that is
// off is greyed out and its icon struck through. Pushed by the main map, popped by its
// close button or a tap beside the card. Its layout: BuildSetupView
// (setup_view_controller_layout.cpp).
#pragma once

#include "base/view_controller.h"
#include "data/reading_settings.h"
#include "engine/core/object.h"

#include <memory>
#include <vector>

namespace engine {
class Image;
class RectTransform;
class Sprite;
class Text;
struct Material;
}  // namespace engine

namespace chatgame {

class SetupViewController : public ViewController {
 public:
  std::shared_ptr<engine::Material> uiGrayMaterial;
  engine::Ref<engine::Image> musicImage;
  engine::Ref<engine::Image> sfxImage;
  // One choice of a reading setting: its pill and its label, lit when chosen.
  struct Choice {
    engine::Ref<engine::Image> face;
    engine::Ref<engine::Text> label;
  };
  std::vector<Choice> speedChoices;  // in TextSpeed order
  std::vector<Choice> sizeChoices;   // in TextSize order
  // The icon on each switch, and its pictures when on and off (struck through).
  struct SwitchIcon {
    engine::Ref<engine::Image> image;
    std::shared_ptr<engine::Sprite> on, off;
  };
  SwitchIcon musicIcon, sfxIcon;

  void OnClickMusicBtn();
  void OnClickSoundBtn();
  void OnClickTextSpeed(TextSpeed speed);
  void OnClickTextSize(TextSize size);
  void OnClickCloseBtn();
  void OnClickClose();

  // Each time the screen is shown: both switches as stored.
  void OnEnable() override;

 private:
  void ShowSwitch(engine::Image* picture, const SwitchIcon& icon, bool on);
  void ShowReadingChoices();
};

// Builds the settings screen ("SetupView", hidden) under the scene's canvas and returns its
// behaviour. Objects: "Mask" (tap to close), "Panel", "Title", "CloseBtn", "MusicBtn",
// "SoundBtn" and their labels "MusicLabel" / "SoundLabel"; "SpeedLabel" over "Speed/Normal",
// "Speed/Fast", "Speed/Instant"; "SizeLabel" over "Size/Normal", "Size/Large".
SetupViewController* BuildSetupView(engine::RectTransform* canvas);

// The demo bot closes the settings screen whenever it finds it open.
void RegisterSetupAutoplay();

}  // namespace chatgame
