// The mini-game screen: a variant of the chat screen that shows only what a mini-game
// needs over the world: the way out (skip on the newest level, back on an older one), the
// game's title, the level's story lead-in when the level table has one, the success
// panel, the music, and the notice of a level that cannot be played. Its objects come from
// mini_game_view_controller_layout.cpp.
#pragma once

#include "chat/game_view_controller.h"
#include "engine/core/object.h"

#include <string>
#include <string_view>

namespace engine {
class CanvasGroup;
}

namespace chatgame {

class MiniGameViewController : public GameViewController {
 public:
  static constexpr const char* kMusic = "小游戏背景音乐";
  // What the player reads when the level's game cannot be played here.
  static constexpr const char* kUnplayableNotice = "这个小游戏暂时无法进行，请返回地图";

  engine::Ref<engine::GameObject> winPanel;
  engine::Ref<engine::GameObject> backBtn;
  // Beyond the given fields (each may be absent): the lead-in banner and the notice.
  engine::Ref<engine::GameObject> leadInBanner;
  engine::Ref<engine::Text> leadInText;
  engine::Ref<engine::GameObject> noticeView;
  engine::Ref<engine::Text> noticeText;
  engine::Ref<engine::CanvasGroup> hint;  // a short line over the play field
  engine::Ref<engine::Text> hintText;

  // Skip of the scene's mini-game (the skip button).
  void OnClickSkipBtn();
  // The level cannot be played: the notice and the back button, no skip.
  void ShowUnplayableNotice();
  bool isShowingNotice() const;
  // Shows `text` over the play field for `seconds`, then fades it (a failed attempt).
  void ShowHint(std::string_view text, float seconds = 1.0f);
  bool isShowingHint() const;

  // The level table's one-line story lead-in of this map level, or "".
  static std::string LeadInOfLevel(int level);

  void Awake() override;  // the wake step (replaces the chat screen's)
  void Start() override;
  void ReversePlayIntro() override {}  // a mini-game has no intro card
  void ShowNPCName() override {}       // the title is the game's name

 protected:
  void Init() override;
};

}  // namespace chatgame
