/*
 * Shows the sound and reading settings and changes them on a tap. Each handler writes to
 * AudioManager or ReadingSettings first, then redraws from what these report, so the screen keeps
 * no copy of the values that could drift. Closing goes through the view stack only when this is
 * the current screen.
 */
#include "widgets/setup_view_controller.h"

#include "audio/audio_manager.h"
#include "base/view_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "widgets/style.h"

namespace chatgame {

void SetupViewController::OnEnable() {
  AudioManager* audio = AudioManager::Instance();
  ShowSwitch(musicImage.get(), musicIcon, audio->IsMusicOn());
  ShowSwitch(sfxImage.get(), sfxIcon, audio->IsSfxOn());
  ShowReadingChoices();
}

void SetupViewController::OnClickTextSpeed(TextSpeed speed) {
  ReadingSettings::SetSpeed(speed);
  ShowReadingChoices();
}

void SetupViewController::OnClickTextSize(TextSize size) {
  ReadingSettings::SetSize(size);
  ShowReadingChoices();
}

// Recolours each entry of both rows, not just the tapped one, so the pill lit before goes back to
// the plain colours.
void SetupViewController::ShowReadingChoices() {
  auto light = [](std::vector<Choice>& choices, int chosen) {
    for (size_t i = 0; i < choices.size(); ++i) {
      bool on = int(i) == chosen;
      if (choices[i].face) choices[i].face->SetColor(on ? style::kPrimary : style::kBackground);
      if (choices[i].label) choices[i].label->SetColor(on ? style::kOnPrimaryText : style::kText);
    }
  };
  // The enum's number is the position in the row: a value of 1 lights the second pill, and a value
  // past the end would light none.
  light(speedChoices, int(ReadingSettings::Speed()));
  light(sizeChoices, int(ReadingSettings::Size()));
}

void SetupViewController::OnClickMusicBtn() {
  AudioManager* audio = AudioManager::Instance();
  audio->SetIsMusicOn(!audio->IsMusicOn());
  ShowSwitch(musicImage.get(), musicIcon, audio->IsMusicOn());
}

void SetupViewController::OnClickSoundBtn() {
  AudioManager* audio = AudioManager::Instance();
  audio->SetIsSfxOn(!audio->IsSfxOn());
  ShowSwitch(sfxImage.get(), sfxIcon, audio->IsSfxOn());
}

// The mask behind the card calls OnClickClose directly, so both ways out share the same stack
// check.
void SetupViewController::OnClickCloseBtn() { OnClickClose(); }

void SetupViewController::OnClickClose() {
  ViewManager* views = ViewManager::Instance();
  if (views->m_CurrentView == this) {
    ViewManager::Pop();
    return;
  }
  // Shown without the stack (a scene showing it by hand): closing must still close it,
  // without popping another screen.
  engine::log::Warning("SetupViewController: closed while not the current screen");
  gameObject()->SetActive(false);
}

// Picture and icon are handled apart, and either may be missing. An icon without a sprite for the
// new state keeps the one it has.
void SetupViewController::ShowSwitch(engine::Image* picture, const SwitchIcon& icon, bool on) {
  if (picture) {
    picture->SetMaterial(on ? nullptr : uiGrayMaterial);
    picture->SetMaterialDirty();
  }
  // Grey alone reads as "disabled": the struck-through icon says "muted".
  if (icon.image && (on ? icon.on : icon.off)) icon.image->SetSprite(on ? icon.on : icon.off);
}

}  // namespace chatgame
