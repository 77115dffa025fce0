// Game: a chat left half-way. The trail of choices is written at each decision and, at the
// end, kept as the chat's last path; a chat started with a trail that fits its graph can
// resume where it was (chat/chat_resume.h decides which trail fits).
#include "base/view_manager.h"
#include "chat/chat_trail.h"
#include "chat/game.h"
#include "chat/game_view_controller.h"
#include "data/game_manager.h"
#include "data/state_graph.h"
#include "engine/core/log.h"

namespace chatgame {

bool Game::HasResumableChat() {
  if (!m_ResumeChecked) {
    m_ResumeChecked = true;
    const LevelData* level = GameManager::Instance()->CurrentLevelData();
    if (keepsTrail && level && level->stateGraph) m_Resumable = FindResumableChat(level->id, *level->stateGraph);
  }
  return m_Resumable.has_value();
}

void Game::RestartGame() {
  if (HasResumableChat()) {
    engine::log::Info("Chat {}: started over; its trail is dropped", LevelName());
    chat_trails::DropOpen();
    m_Resumable.reset();
  }
  StartGame();
}

void Game::ResumeGame() {
  if (!HasResumableChat()) {
    StartGame();
    return;
  }
  if (!PrepareChat()) return;
  ResumableChat resume = std::move(*m_Resumable);
  m_Resumable.reset();
  GameViewController* view = m_ViewController();
  engine::log::Info("Chat {}: resumed after {} choices", LevelName(), resume.trail.choices.size());
  m_Choices = resume.trail.choices;
  m_WrongAnswer = resume.walk.wrongAnswer;
  if (view) {
    view->SetBubbleSounds(false);
    for (const ChatWalkBubble& bubble : resume.walk.bubbles) view->InsertMsg(bubble.isMe, bubble.text);
    view->SetBubbleSounds(true);
    view->ShowNPCName();
  }
  StateNode* stop = resume.walk.stop;
  m_CurrentLevel->current = stop;
  if (!resume.walk.ended) {
    BindReplies(stop);
    HandleBubbleAction(stop, 0);
  } else if (stop->bubbleType == BubbleType::结算) {
    // Left between the last choice and the result: the ending plays out now.
    if (resume.walk.won()) Success(ResultDelay(), stop->winningWord);
    else Lose(ResultDelay(), stop->losingWord);
  } else if (resume.walk.won()) {
    Success(0);
  } else {
    Lose(0);
  }
}

void Game::Decided(int choice) {
  m_Choices.push_back(choice);
  RecordTrail();
}

void Game::RecordTrail() {
  const LevelData* level = GameManager::Instance()->CurrentLevelData();
  if (!keepsTrail || m_ResultRecorded || m_Broken || !level) return;
  chat_trails::SaveOpen(ChatTrail{level->id, m_GraphVersion, m_Choices});
}

void Game::FinishTrail() {
  const LevelData* level = GameManager::Instance()->CurrentLevelData();
  if (!keepsTrail || !level) return;
  chat_trails::DropOpen();
  chat_trails::SaveFinished(ChatTrail{level->id, m_GraphVersion, m_Choices});
}

}  // namespace chatgame
