// The developer chat screen: the chat screen with a stand-in partner ("测试机器人"), the
// player as "Me" with avatar 0, no wallpaper, the graph's name on the intro card and
// "开发模式" in the title, so a writer always sees that nothing here counts. Back leads to
// the developer list.
#pragma once

#include "chat/game_view_controller.h"

namespace chatgame {

class DevGameViewController : public GameViewController {
 public:
  static constexpr const char* kNpcName = "测试机器人";
  static constexpr const char* kPlayerName = "Me";
  static constexpr const char* kTitle = "开发模式";

  void ShowNPCName() override;
  void OnClickBackBtn() override;

 protected:
  void Init() override;
};

}  // namespace chatgame
