// The level driver: walks a chat level's script graph node by node, tells the chat screen
// what to show and which replies to offer, reacts to the replies, and at the end records
// the win (progress and unlocks, through GameManager's win rules) or the failure. Base of
// the developer, mini-game and personality-test drivers, which reuse its virtual steps.
//
// Broken content never strands the player: a level that cannot go on says so in the chat,
// logs the level id and node, and the back button still leads to the map.
//
// The player's reading settings (data/reading_settings.h) set the pace: fast halves every
// wait; instant shows every bubble up to the next decision at once, without the typing
// indicator, and offers the replies at once (the ending keeps its normal wait, so the
// last lines are seen before the result panel covers them). The chat level's own driver
// also keeps the player's place (chat/chat_trail.h): a chat left half-way can be resumed.
//
// Sections: start, pace, nodes, replies, the end (game.cpp) · a chat left half-way
// (game_trail.cpp)
#pragma once

#include "chat/chat_resume.h"
#include "data/game_success_data.h"
#include "engine/core/component.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class NodePort;
}

namespace chatgame {

class GameViewController;
class MsgCellComponent;
class StateGraph;
class StateNode;

class Game : public engine::Behaviour {
 public:
  static constexpr float kMessageDelay = 1.5f;
  static constexpr float kButtonDelay = 1.333f;
  static constexpr float kResultDelay = 1.75f;

  // What the win unlocked, for the win screen; empty when nothing was earned.
  std::optional<GameSuccessData> gameSuccessData;
  // Keeps the player's place in the chat (the chat scene's own driver sets it; developer
  // levels, tests and mini-games keep none).
  bool keepsTrail = false;

  // The chat screen this driver talks to.
  virtual GameViewController* m_ViewController();
  StateNode* m_CurrentStateNode() const;

  // The scene-start step: reports the level start (subclasses call it first).
  void Start() override;
  // Called by the chat screen when its intro ends.
  virtual void StartGame();
  virtual void NextState(engine::NodePort* port);
  // Records a won level; whether it was the newest one.
  virtual bool OnPlayerWin();
  virtual void Success(float delay = kResultDelay, std::string text = {});
  virtual void Lose(float delay = kResultDelay, std::string text = {});
  virtual void OnClickBtnA();
  virtual void OnClickBtnB();
  virtual void MoveToExitNode();
  virtual void SendMessageByNode(StateNode* stateNode, float delay = kMessageDelay);
  virtual void HandleBubbleAction(StateNode* stateNode, float buttonAnimateDelay = kButtonDelay);
  virtual void Skip();

  void OnClickGuessPicBtn(int idx);

  // ---- a chat left half-way ----
  // Whether this chat was left half-way and can be resumed (checked once, on first ask).
  bool HasResumableChat();
  // Called by the chat screen instead of StartGame: every bubble shown before and the
  // decision that waited, at once, without sounds or waits.
  void ResumeGame();
  // Called by the chat screen when the player starts the chat over: the trail goes.
  void RestartGame();
  const std::vector<int>& choices() const { return m_Choices; }

  // The waits at the player's text speed.
  static float MessageDelay();
  static float ButtonDelay();
  static float ResultDelay();
  // The first node, in node order, whose `enter` has no connection.
  StateNode* GetDefaultNode() const;

  // For tests and tools.
  bool wrongAnswer() const { return m_WrongAnswer; }
  bool isBroken() const { return m_Broken; }
  const nlohmann::json& rawLevelData() const { return m_RawLevelData; }

  void OnDestroy() override;

 protected:
  // Runs `action` after `seconds` on the scene's Utils, unless this driver is gone by then.
  void Later(float seconds, std::function<void()> action);
  // The level cannot go on: logged with the level id and node, told in the chat.
  void StopBrokenLevel(std::string_view problem, const StateNode* node);
  virtual std::string LevelName() const;
  // The level record's "success" or "lose" text, or a default when the record lacks it.
  std::string RecordText(const char* key) const;

  nlohmann::json m_RawLevelData = nlohmann::json::object();
  std::shared_ptr<StateGraph> m_CurrentLevel;
  bool m_WrongAnswer = false;

 private:
  void SetPictureChoiceButtons(StateNode* node);
  void CheckPicture(const StateNode* node, const MsgCellComponent* cell);
  void BindReplies(StateNode* node);
  // Runs `action` after `seconds`; at instant speed a wait of 0 runs it now, so a chain of
  // messages is shown on one frame (a very long chain goes on next frame, not deeper).
  void AfterWait(float seconds, std::function<void()> action);
  // The record, the chat list and the graph, as the chat starts; false when it cannot.
  bool PrepareChat();
  // The trail: written at each decision, finished (kept as the chat's last path) at its end.
  void Decided(int choice);
  void RecordTrail();
  void FinishTrail();

  std::vector<int> m_Choices;       // made in this chat, in order
  std::string m_GraphVersion;       // of m_CurrentLevel, for the trail
  std::optional<ResumableChat> m_Resumable;
  bool m_ResumeChecked = false;
  int m_InstantChain = 0;

  engine::Ref<GameViewController> m_View;
  bool m_ResultRecorded = false;  // a level is won or lost once
  bool m_Broken = false;
};

}  // namespace chatgame
