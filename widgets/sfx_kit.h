// The game's press feel and click sound for any button, so every screen's buttons sound
// and move alike. The kit's own buttons (widgets/ui_kit.h) get it when they are built;
// buttons made by hand call it.
//
//   kit::MakeSfxButton(cell->gameObject()->AddComponent<engine::Button>());
//   kit::MakeSfxButton(kit::IconButton(bar, "BackBtn", "icon_back", 96), "");  // press feel, silent
//
// MakeSfxButton adds a PressAnimation (the button shrinks while held, its scale is put
// back exactly on release) and a ButtonHandler playing `sound` on every click (with effects
// on). Call it on a kit-built engine::Button; it returns the same button. Calling it again
// only changes the sound. A MyButton or SfxButton already sounds "Button": it only gets the
// press animation, never a second click.
#pragma once

#include <string_view>

namespace engine {
class Button;
}

namespace chatgame::kit {

engine::Button* MakeSfxButton(engine::Button* button, std::string_view sound = "Button");

}  // namespace chatgame::kit
