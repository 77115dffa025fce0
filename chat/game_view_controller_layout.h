// The chat screen's look: the objects of GameViewController, its bubble cells and its reply
// bar, built from the UI kit and wired into the screen's fields and handlers.
//
//   auto* screen = kit::Screen(canvas, "GameView");
//   auto* view = screen->gameObject()->AddComponent<GameViewController>();
//   BuildGameViewLayout(screen, *view);   // subclasses of the chat screen reuse it
#pragma once

#include "engine/core/prefab.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

#include <memory>
#include <string>
#include <string_view>

namespace chatgame {

class GameViewController;

// Everything under `screen`: wallpaper, chat list, bars, hint, intro card, result panels.
void BuildGameViewLayout(engine::RectTransform* screen, GameViewController& view);

// The card offering to resume a chat left half-way (resume_prompt_layout.cpp).
void BuildResumePrompt(engine::RectTransform* screen, GameViewController& view);

// The success and failure panels alone (the mini-game screen shows only these).
void BuildResultPanels(engine::RectTransform* screen, GameViewController& view);

// The bottom bar with the idle input row and the three reply groups (game_reply_bar_layout.cpp).
engine::RectTransform* BuildReplyBar(engine::RectTransform* screen, GameViewController& view);

// One reply button in `group` (which lays it out), `normalHeight` tall at the normal text
// size (taller at the large one), answering to reply slot `index` (0 to 3, buttons A to D):
// the button itself and its visual, the one child that pops in and bobs. BuildReplyBar
// makes the chat's; the test screen adds a fourth answer.
engine::GameObject* AddReplyButton(engine::Transform* group, const std::string& name, float normalHeight,
                                   GameViewController& view, int index);

// A label in the chat's type: the kit's text with single line spacing, so lines are
// 1.35 × the size apart as the style asks (the kit's own label spaces them 1.35² apart).
engine::Text* ChatText(engine::RectTransform* rect, std::string_view text, int size, engine::Color color,
                       engine::Alignment alignment = engine::Alignment::MiddleCenter);
// The UI kit's pill with its ends fully round at `height`; at a square size it is a
// smooth circle (the kit's circle sprite shows flat edges when drawn large).
std::shared_ptr<engine::Sprite> PillSprite(float height);
engine::Image* RoundImage(engine::Transform* parent, std::string name, float diameter, engine::Color color);
// A tap target whose look never changes on touch (full-screen layers, bubbles).
void MakeQuietButton(engine::Button* button, engine::Graphic* target);

// The bubble cell templates and the system line (msg_cell_component_layout.cpp).
engine::Prefab NpcMsgCellTemplate();
engine::Prefab PlayerMsgCellTemplate();
engine::Prefab NoticeCellTemplate();

}  // namespace chatgame
