// The end-of-story card's rules: each way on closes the card first, then does what the
// map's own button would.
#include "hub/story_end_view_controller.h"

#include "base/autoplay.h"
#include "base/view_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "hub/hub_toast.h"
#include "hub/main_view_controller.h"

namespace chatgame {

MainViewController* StoryEndViewController::CloseOverMap() {
  // Pops only while this card is the current view, since Pop would otherwise act on a different
  // one; in that case the card just hides itself.
  if (ViewManager::Instance()->m_CurrentView == this) ViewManager::Pop();
  else gameObject()->SetActive(false);
  // Null when the scene has no map, so callers test the result before using it.
  return engine::FindObjectOfType<MainViewController>();
}

void StoryEndViewController::OnClickReplayBtn() {
  if (MainViewController* map = CloseOverMap()) map->ShowPage(0);
  // Shown even when no map was found.
  hub_toast::Show(kReplayHint);
}

void StoryEndViewController::OnClickFriendBtn() {
  if (MainViewController* map = CloseOverMap()) map->OnClickFriendBtn();
}

void StoryEndViewController::OnClickTestBtn() {
  if (MainViewController* map = CloseOverMap()) map->OnClickTestBtn();
}

void StoryEndViewController::OnClickCollectionBtn() {
  if (MainViewController* map = CloseOverMap()) map->OnClickCollectionBtn();
}

void StoryEndViewController::OnClickCloseBtn() { CloseOverMap(); }

void RegisterStoryEndAutoplay() {
  Autoplay::Register("story-end", [](Autoplay::Context& bot) {
    // Checks that a ViewManager is registered before asking it for the card.
    auto* card = ViewManager::RegisteredInstance() ? ViewManager::GetViewController<StoryEndViewController>() : nullptr;
    if (!card || !card->gameObject()->activeInHierarchy()) return;
    // Goes through the real button, found by its path under the card; if the layout renames either
    // node, the bot taps nothing.
    if (engine::Transform* close = card->transform()->Find("Card/CloseBtn")) bot.Tap(close->gameObject());
  });
}

}  // namespace chatgame
