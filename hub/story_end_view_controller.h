// The card that closes the story: after the last map level is won the map says so, warmly,
// and offers what is still there to enjoy: replaying the levels, the friends and their
// chats, the personality tests, the collection. Pushed over the map (and again when the
// player presses start with nothing new left); back or ✕ closes it. Its look:
// story_end_view_controller_layout.cpp.
#pragma once

#include "base/view_controller.h"

namespace engine {
class RectTransform;
}

namespace chatgame {

class MainViewController;

class StoryEndViewController : public ViewController {
 public:
  static constexpr const char* kReplayHint = "点一下任意关卡，就能重温那段故事";
  static constexpr float kShowDelay = 0.4f;  // after the map appears, once the fade has gone

  void OnClickReplayBtn();
  void OnClickFriendBtn();
  void OnClickTestBtn();
  void OnClickCollectionBtn();
  void OnClickCloseBtn();

 private:
  // Closes the card and hands the map over; null when the card is not over the map.
  MainViewController* CloseOverMap();
};

// Builds the card ("StoryEndView", hidden) under the main scene's canvas.
StoryEndViewController* BuildStoryEndView(engine::RectTransform* canvas);

// The demo bot closes the card when it finds it open.
void RegisterStoryEndAutoplay();

}  // namespace chatgame
