// Reading a finished chat again: the whole conversation along the path the player last
// took, every bubble at once, in a list to scroll, with nothing to answer. Only a screen:
// no level driver runs, so nothing is recorded, earned, spent or reported. Pushed over the
// map or the friends screen by OpenChatReplay; the back button (or Esc) closes it. Its
// objects come from chat_replay_view_controller_layout.cpp.
#pragma once

#include "base/view_controller.h"
#include "engine/core/object.h"
#include "engine/core/prefab.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
class Image;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace engine

namespace chatgame {

class StateGraph;
struct ChatWalk;

// One chat of a replay: its id, the graph it is played on, and the heading it gets when it
// is read among others (a friend's chats one after another); empty for none.
struct ReplayChat {
  std::string id;
  const StateGraph* graph = nullptr;
  std::string heading;
};

class ChatReplayViewController : public ViewController {
 public:
  engine::Ref<engine::Image> wallpaper;
  engine::Ref<engine::Text> titleText;
  engine::Ref<engine::ScrollRect> scrollRect;
  engine::Prefab himMsgCell;
  engine::Prefab myMshCell;
  engine::Prefab noticeCell;

  // Fills the list with the walk of chat `levelId` (its record gives the names).
  void Show(std::string_view levelId, const ChatWalk& walk);
  // Several chats in one list, in order, each under its heading (a friend's finished chats).
  void Show(const std::vector<std::pair<ReplayChat, ChatWalk>>& chats);
  void OnClickBackBtn();

  const std::string& levelId() const { return m_LevelId; }

  void Update() override;

 private:
  void AddNotice(std::string_view text);
  void AddChat(std::string_view levelId, const ChatWalk& walk);
  void LoadWallpaper();

  std::string m_LevelId;
  bool m_Closing = false;
};

// Builds the replay screen ("ChatReplayView", hidden) under `canvas`.
ChatReplayViewController* BuildChatReplayView(engine::RectTransform* canvas);

// Whether the finished chat `levelId` can be read again: its last path is stored and still
// fits `graph` (a path that no longer fits is dropped, with a log line).
bool CanReplayChat(std::string_view levelId, const StateGraph* graph);
// Opens the replay of chat `levelId` over the current screen, under the screen fade. False
// (and a short note to the player) when there is nothing to read or no replay screen here.
bool OpenChatReplay(std::string_view levelId, const StateGraph* graph);
// The chats of `chats` that can be read again, in order (those whose path no longer fits
// are dropped, with a log line).
std::vector<ReplayChat> ReplayableChats(const std::vector<ReplayChat>& chats);
// Opens those in one replay, one after another under their headings; false (and the note)
// when none can be read.
bool OpenChatsReplay(const std::vector<ReplayChat>& chats);
// Whether this scene has a replay screen to open (the friends screen in the game scene has none).
bool SceneHasChatReplay();

}  // namespace chatgame
