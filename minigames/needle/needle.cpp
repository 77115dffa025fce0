/*
 * Turns a needle's trigger contact into a GameOver call on the scene's mini-game.
 */
#include "minigames/needle/needle.h"

#include "engine/core/scene.h"
#include "minigames/mini_game_base.h"

namespace chatgame {

void Needle::OnTriggerEnter2D(engine::Collider2D*) {
  if (auto* game = engine::FindObjectOfType<MiniGameBase>()) game->GameOver();
}

}  // namespace chatgame
