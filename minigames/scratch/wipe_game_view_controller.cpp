/*
 * Switches the guide word on and off; without a guideWord, showing does nothing and the query
 * answers false.
 */
#include "minigames/scratch/wipe_game_view_controller.h"

#include "engine/core/game_object.h"

namespace chatgame {

void WipeGameViewController::ShowGuideWord(bool shown) {
  if (guideWord) guideWord->SetActive(shown);
}

bool WipeGameViewController::isShowingGuideWord() const { return guideWord && guideWord->activeInHierarchy(); }

}  // namespace chatgame
