// The level driver: walks a chat level's script graph node by node, tells the chat screen
// what to show and which replies to offer, reacts to the replies, and at the end records
// the win (progress and unlocks, through GameManager's win rules) or the failure. Base of
// the developer, mini-game and personality-test drivers, which reuse its virtual steps.
//
// Broken content never strands the player: a level that cannot go on says so in the chat,
// logs the level id and node, and the back button still leads to the map.
#pragma once

#include "data/game_success_data.h"
#include "engine/core/component.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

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

  engine::Ref<GameViewController> m_View;
  bool m_ResultRecorded = false;  // a level is won or lost once
  bool m_Broken = false;
};

}  // namespace chatgame
