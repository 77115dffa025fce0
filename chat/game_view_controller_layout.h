// The chat screen's look: the objects of GameViewController, its bubble cells and its reply
// bar, built from the UI kit and wired into the screen's fields and handlers.
//
//   auto* screen = kit::Screen(canvas, "GameView");
//   auto* view = screen->gameObject()->AddComponent<GameViewController>();
//   BuildGameViewLayout(screen, *view);   // subclasses of the chat screen reuse it
#pragma once

#include "widgets/chat_look.h"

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

// The bubble cell templates and the system line (msg_cell_component_layout.cpp).
engine::Prefab NpcMsgCellTemplate();
engine::Prefab PlayerMsgCellTemplate();
engine::Prefab NoticeCellTemplate();

}  // namespace chatgame
