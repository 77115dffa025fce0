// The developer level driver: plays a graph picked in the developer list with the normal
// chat engine, but records nothing: no level record, no progress, no rewards, no analytics.
// Any result returns to the list 2 s later, with a line in the chat saying which end it was.
#pragma once

#include "chat/game.h"

#include <memory>
#include <string>

namespace chatgame {

class DevGameViewController;
class StateGraph;

class DevGame : public Game {
 public:
  static constexpr float kReturnDelay = 2.0f;

  // The graph picked in the list; it outlives the scene change into the developer chat.
  static inline std::shared_ptr<StateGraph> m_DevStateGraph;
  // The asset name of the picked graph, also when the graph itself did not load.
  static inline std::string m_DevGraphName;
  static void SetStateGraph(std::shared_ptr<StateGraph> graph, std::string name = {});

  GameViewController* m_ViewController() override;
  void Start() override;
  void StartGame() override;
  bool OnPlayerWin() override;
  void Success(float delay = kResultDelay, std::string text = {}) override;
  void Lose(float delay = kResultDelay, std::string text = {}) override;
  void Skip() override;

  bool hasEnded() const { return m_Ended; }

 protected:
  std::string LevelName() const override;

 private:
  void End(bool success, const std::string& text);

  engine::Ref<DevGameViewController> m_DevView;
  bool m_Ended = false;
};

}  // namespace chatgame
