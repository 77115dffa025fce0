// The friends screen: every listed NPC friend as a cell, unlocking a friend (for charm or
// a reward video), starting the friend's next chat and reading the finished ones again. The
// main map pushes it, and reopens it after a friend chat; the win screen pushes it over
// itself for a friend unlock. The look is in friend_view_controller_layout.cpp.
#pragma once

#include "base/view_controller.h"
#include "engine/core/object.h"

#include <vector>

namespace engine {
class ScrollRect;
}

namespace chatgame {

class FriendCellComponent;

class FriendViewController : public ViewController {
 public:
  engine::Ref<engine::ScrollRect> scrollRect;  // the list; cells go under its content

  void OnClickPlayBtn(FriendCellComponent* cell);
  // Reads the friend's finished chats again, one after another, over this screen.
  void OnClickReadBtn(FriendCellComponent* cell);
  void OnClickBackBtn();

  // The cells in list order, top first (what tests and the demo bot read).
  std::vector<FriendCellComponent*> cells() const;
  // How many times the screen has been shown: each showing is a fresh list.
  int shownCount() const { return m_ShownCount; }
  bool isLeaving() const { return m_Leaving || m_Launching; }

  void OnEnable() override;

  // Pushes the scene's friends screen; a scene without one (the game scene, where the win
  // screen asks for it) gets one built over its other screens first. Null without a canvas.
  static FriendViewController* PushInThisScene();

 private:
  void UpdateCellComp(FriendCellComponent* cell);
  void Sort();
  void UnlockByVideo(int friendId);
  void StartNextChat(int friendId);

  int m_ShownCount = 0;
  bool m_Leaving = false;
  bool m_Launching = false;
};

// Builds the friends screen under `canvas` (hidden until pushed).
FriendViewController* BuildFriendView(engine::RectTransform* canvas);

}  // namespace chatgame
