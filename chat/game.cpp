/*
 * Plays a chat level by walking its state graph and ends it with a stored win or loss.
 * SendMessageByNode shows a node's bubble after a wait, then HandleBubbleAction either follows the
 * exit or offers reply buttons. The click handlers lead back to NextState, which sends the next
 * node or ends in Success or Lose. The position is the graph's current node, m_WrongAnswer carries
 * a wrong guess to the end, and m_ResultRecorded lets only one result count. A graph that cannot
 * go on ends in StopBrokenLevel.
 */
#include "chat/game.h"

#include "base/utils.h"
#include "base/view_manager.h"
#include "chat/game_view_controller.h"
#include "chat/msg_cell_component.h"
#include "data/content_json.h"
#include "data/data_manager.h"
#include "data/game_manager.h"
#include "data/reading_settings.h"
#include "data/state_graph.h"
#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "sdk/pelagor_analytics.h"
#include "widgets/sounds.h"

#include <vector>

namespace chatgame {

namespace {
constexpr const char* kPictureMark = "图片：";
constexpr const char* kBrokenNotice = "这段对话暂时无法继续，请返回地图";
// Shown when the level record has no text of its own for the result.
constexpr const char* kDefaultSuccess = "挑战成功！";
constexpr const char* kDefaultLose = "挑战失败，再试一次吧";
// Bubbles shown at once without a decision between them; past it the rest come at the fast
// pace (a loop of messages in a broken graph must neither recurse nor flood the chat).
constexpr int kMaxInstantChain = 64;

std::string nodeName(const StateNode* node) { return node ? node->id() : std::string("(none)"); }
}  // namespace

// ---- the screen and the graph ----

GameViewController* Game::m_ViewController() {
  // Looked up on first use and then kept. While no screen is found, each call searches again and
  // logs the error, and the callers must cope with null.
  if (!m_View) {
    m_View = ViewManager::GetViewController<GameViewController>();
    if (!m_View) engine::log::Error("Game: there is no chat screen (GameViewController) in this scene");
  }
  return m_View.get();
}

StateNode* Game::m_CurrentStateNode() const { return m_CurrentLevel ? m_CurrentLevel->current : nullptr; }

StateNode* Game::GetDefaultNode() const { return m_CurrentLevel ? m_CurrentLevel->StartNode() : nullptr; }

std::string Game::LevelName() const {
  const LevelData* level = GameManager::Instance()->CurrentLevelData();
  return level ? level->id : std::string("(no level)");
}

// Actions given to this may capture a bare this, as the ones below do, because the Ref is checked
// before they run.
void Game::Later(float seconds, std::function<void()> action) {
  // The step runs on the scene's Utils; a driver destroyed meanwhile (a remote halt) must
  // not be called back, so the level really stops.
  Utils::DelayToExecute(seconds, [self = engine::Ref<Game>(this), action = std::move(action)] {
    if (self) action();
  });
}

// ---- start ----

void Game::Start() {
  GameManager::Instance()->levelOutcome = {};  // nothing earned yet
  std::string key = GameManager::GetAnalyticLevelKey();
  PelagorAnalytics::StartLevel(key);
  PelagorAnalytics::Event("level_data", {{"start", key}});
  engine::log::Info("#W# Start level: " + key);
}

// Returns false when there is no graph, after the player has been shown the notice, so a caller
// only has to stop. The copied raw record is what RecordText later reads the result texts from.
bool Game::PrepareChat() {
  const LevelData* level = GameManager::Instance()->CurrentLevelData();
  if (level) {
    if (const nlohmann::json* record = DataManager::Instance()->GetLevelDataByID(level->id)) m_RawLevelData = *record;
  }
  GameViewController* view = m_ViewController();
  if (view && view->scrollRect) view->scrollRect->gameObject()->SetActive(true);
  m_CurrentLevel = level ? level->stateGraph : nullptr;
  if (!m_CurrentLevel) {
    StopBrokenLevel("it has no script graph", nullptr);
    return false;
  }
  if (keepsTrail) m_GraphVersion = ChatGraphVersion(*m_CurrentLevel);
  return true;
}

void Game::StartGame() {
  if (!PrepareChat()) return;
  m_Choices.clear();
  // The position is stored in the graph and not in this driver, so it must be set back here; a
  // graph played before could otherwise start in the middle.
  m_CurrentLevel->current = GetDefaultNode();
  if (!m_CurrentLevel->current) {
    StopBrokenLevel("its script has no start node (every node is entered from another)", nullptr);
    return;
  }
  SendMessageByNode(m_CurrentLevel->current, 0);
}

// ---- the pace ----

float Game::MessageDelay() { return kMessageDelay * ReadingSettings::DelayScale(); }
float Game::ButtonDelay() { return kButtonDelay * ReadingSettings::DelayScale(); }
// Instant reading keeps the full result delay, so the player can still read the last bubble before
// the result panel comes.
float Game::ResultDelay() { return ReadingSettings::IsInstant() ? kResultDelay : kResultDelay * ReadingSettings::DelayScale(); }

// In instant mode an action with no delay runs inside this call, so a chain of messages nests.
// Calls 1 to 64 run that way, the 65th logs the warning once, and from then on each waits half of
// kMessageDelay. Those go through Later and start on a fresh stack. The count returns to zero at
// the next decision.
void Game::AfterWait(float seconds, std::function<void()> action) {
  if (seconds <= 0 && ReadingSettings::IsInstant()) {
    if (m_InstantChain < kMaxInstantChain) {
      ++m_InstantChain;
      action();
      return;
    }
    if (m_InstantChain++ == kMaxInstantChain)
      engine::log::Warning("Level {}: {} messages without a decision; the rest come at the fast pace", LevelName(),
                           kMaxInstantChain);
    seconds = kMessageDelay * 0.5f;
  }
  Later(seconds, std::move(action));
}

// ---- showing a node ----

void Game::BindReplies(StateNode* stateNode) {
  GameViewController* view = m_ViewController();
  if (!stateNode || !view) return;
  // The screen keeps these handlers and may outlive the driver, hence the Ref instead of a bare
  // this.
  engine::Ref<Game> self(this);
  if (stateNode->bubbleType == BubbleType::猜图) {
    // All four slots are bound even if the node has fewer choices; OnClickGuessPicBtn rejects an
    // index past the end.
    for (int i = 0; i < 4; ++i)
      view->onClickBtnDelegate[size_t(i)] = [self, i] {
        if (self) self->OnClickGuessPicBtn(i);
      };
  } else {
    view->onClickBtnDelegate[0] = [self] {
      if (self) self->OnClickBtnA();
    };
    view->onClickBtnDelegate[1] = [self] {
      if (self) self->OnClickBtnB();
    };
  }
}

void Game::SendMessageByNode(StateNode* stateNode, float delay) {
  GameViewController* view = m_ViewController();
  if (!stateNode || !view) return;
  BindReplies(stateNode);
  // The typing hint is for the partner's messages only, and instant reading has no wait to fill.
  // ShowNPCName below puts the title back when the bubble arrives.
  if (!stateNode->isMe && !ReadingSettings::IsInstant()) view->ShowTypingStr();
  AfterWait(delay, [this, stateNode] {
    // Fetched again because the screen may have gone during the wait.
    GameViewController* v = m_ViewController();
    if (!v) return;
    v->ShowNPCName();
    MsgCellComponent* cell = v->InsertMsg(stateNode->isMe, stateNode->content);
    CheckPicture(stateNode, cell);
    HandleBubbleAction(stateNode, ButtonDelay());
  });
}

// Only reports the missing picture in the log; the bubble stays and the level goes on.
void Game::CheckPicture(const StateNode* node, const MsgCellComponent* cell) {
  if (!cell || node->content.find(kPictureMark) == std::string::npos) return;
  if (!cell->imageView || !cell->imageView->sprite())
    engine::log::Error("Level {}: node {} shows a picture that is missing ({})", LevelName(), nodeName(node),
                       node->content);
}

// Decides what follows a bubble already on screen. A plain message moves on without a wait of its
// own, since NextState adds the message delay; the nodes with replies set their labels first and
// show the buttons later.
void Game::HandleBubbleAction(StateNode* stateNode, float buttonAnimateDelay) {
  GameViewController* view = m_ViewController();
  if (!stateNode || !view) return;
  auto showLater = [this, buttonAnimateDelay] {
    m_InstantChain = 0;  // a decision ends the chain of bubbles shown at once
    // Recorded while the current node is the one awaiting a reply, before a button can move the
    // position on.
    RecordTrail();
    AfterWait(buttonAnimateDelay, [this] {
      if (GameViewController* v = m_ViewController()) v->ShowBtns(true);
    });
  };
  switch (stateNode->bubbleType) {
    case BubbleType::消息:
      MoveToExitNode();
      break;
    case BubbleType::带选项的消息:
      if (stateNode->optA.empty() && stateNode->optB.empty()) {
        StopBrokenLevel("a reply node offers no reply", stateNode);
        return;
      }
      // A single reply uses the default group; two share a row.
      if (stateNode->optB.empty()) view->SetBtnText(GameBtnGroupType::Default, {stateNode->optA});
      else view->SetBtnText(GameBtnGroupType::Row, {stateNode->optA, stateNode->optB});
      showLater();
      break;
    case BubbleType::猜图:
      if (stateNode->picOptionDatas.empty()) {
        StopBrokenLevel("a picture guess offers no choice", stateNode);
        return;
      }
      SetPictureChoiceButtons(stateNode);
      showLater();
      break;
    case BubbleType::对错题:
      StopBrokenLevel("right/wrong questions are not played by this game", stateNode);
      break;
    case BubbleType::结算:
      // Reached only as a start node: a result node is otherwise handled by NextState.
      StopBrokenLevel("a result node is its start node", stateNode);
      break;
  }
}

void Game::SetPictureChoiceButtons(StateNode* node) {
  // Labels keep the order of the choices, since the index of the tapped button is used directly as
  // an index into picOptionDatas. Four choices fill the matrix, one to three use the default
  // group, and of five or more only the first three are shown.
  const auto& choices = node->picOptionDatas;
  if (choices.size() < 3)
    engine::log::Warning("Level {}: picture guess {} has {} choices (3 or 4 expected)", LevelName(), node->id(),
                         choices.size());
  std::vector<std::string> labels;
  if (choices.size() == 4) {
    for (auto& c : choices) labels.push_back(c.desc);
    m_ViewController()->SetBtnText(GameBtnGroupType::Matrix, labels);
    return;
  }
  for (size_t i = 0; i < choices.size() && i < 3; ++i) labels.push_back(choices[i].desc);
  m_ViewController()->SetBtnText(GameBtnGroupType::Default, labels);
}

// ---- replies ----

void Game::MoveToExitNode() {
  // Hides the buttons even though a plain message has none of its own, so that none stay from an
  // earlier node.
  if (GameViewController* view = m_ViewController()) view->HideBtns();
  StateNode* node = m_CurrentStateNode();
  if (node) NextState(node->exit);
}

// The buttons go first so that the same reply cannot be tapped twice. Decided must come before
// NextState, which replaces the current node with the next one.
void Game::OnClickBtnA() {
  GameViewController* view = m_ViewController();
  StateNode* node = m_CurrentStateNode();
  if (!view || !node) return;
  view->HideBtns();
  view->InsertMsg(true, node->optA);
  Decided(0);
  NextState(node->a);
}

void Game::OnClickBtnB() {
  GameViewController* view = m_ViewController();
  StateNode* node = m_CurrentStateNode();
  if (!view || !node) return;
  view->HideBtns();
  view->InsertMsg(true, node->optB);
  Decided(1);
  NextState(node->b);
}

void Game::OnClickGuessPicBtn(int idx) {
  GameViewController* view = m_ViewController();
  StateNode* node = m_CurrentStateNode();
  if (!view || !node) return;
  if (idx < 0 || size_t(idx) >= node->picOptionDatas.size()) {
    engine::log::Error("Level {}: node {} has no picture choice {}", LevelName(), node->id(), idx);
    return;
  }
  const OptionData& choice = node->picOptionDatas[size_t(idx)];
  view->InsertMsg(true, choice.desc);
  view->HideBtns();
  engine::NodePort* port = node->right;
  if (!choice.isRight) {
    // This mark outlasts the node: a later result node that would win still ends in Lose.
    m_WrongAnswer = true;
    port = node->wrong;
  }
  Decided(idx);
  // A guess may be the last step of a graph, so an unconnected port ends the level here instead of
  // counting as broken. The test is on m_WrongAnswer and not on this choice: a right guess after
  // an earlier wrong one loses too.
  if (port->IsConnected()) {
    NextState(port);
  } else if (m_WrongAnswer) {
    Lose(0);
  } else {
    Success(0);
  }
}

void Game::NextState(engine::NodePort* port) {
  StateNode* from = m_CurrentStateNode();
  // Follow gives null both for a port without a connection and for one whose target does not
  // exist; the message below tells the two apart.
  StateNode* next = StateNode::Follow(port);
  if (!next) {
    std::string portName = port ? port->name() : std::string("(none)");
    StopBrokenLevel(port && port->IsConnected() ? "port \"" + portName + "\" leads to a node that does not exist"
                                                : "port \"" + portName + "\" is not connected",
                    from);
    return;
  }
  // Must be set before the node is sent, because the click handlers and MoveToExitNode read their
  // node from here.
  m_CurrentLevel->current = next;
  if (next->bubbleType != BubbleType::结算) {
    SendMessageByNode(next, MessageDelay());
  } else if (next->gameResult == GameResult::失败 || m_WrongAnswer) {
    Lose(ResultDelay(), next->losingWord);
  } else {
    Success(ResultDelay(), next->winningWord);
  }
}

// ---- the end ----

bool Game::OnPlayerWin() {
  std::string key = GameManager::GetAnalyticLevelKey();
  engine::log::Info("#W# Finish level: " + key);
  PelagorAnalytics::FinishLevel(key);
  PelagorAnalytics::Event("level_data", {{"complete", key}});
  // Applies the win and keeps its data for later use; the returned flag tells Success whether the
  // newest level was won.
  WinRulesResult result = GameManager::Instance()->ApplyWinRules();
  gameSuccessData = result.gameSuccessData;
  return result.newestLevelWon;
}

// A missing key and an empty text are treated alike: both are logged and replaced by a default.
// Any key other than "success" gets the losing text.
std::string Game::RecordText(const char* key) const {
  if (m_RawLevelData.is_object() && m_RawLevelData.contains(key)) {
    std::string text = TextOf(m_RawLevelData[key]);
    if (!text.empty()) return text;
  }
  engine::log::Error("Level {}: its record has no \"{}\" text; a default is shown", LevelName(), key);
  return std::string(key == std::string_view("success") ? kDefaultSuccess : kDefaultLose);
}

void Game::Success(float delay, std::string text) {
  if (m_ResultRecorded) {
    engine::log::Warning("Level {}: already ended; a second result is ignored", LevelName());
    return;
  }
  // Set before anything is stored or reported, so a second ending reached during the delay is
  // turned away by the check above. Lose uses the same flag, so whichever comes first counts.
  m_ResultRecorded = true;
  FinishTrail();
  bool isLast = OnPlayerWin();  // progress is stored now, before the panel shows
  if (text.empty()) text = RecordText("success");
  // The text is captured by value because the panel opens after this call has returned.
  Later(delay, [this, isLast, text] {
    if (GameViewController* view = m_ViewController()) {
      view->isPlayingLastLevel = isLast;
      view->SuccessWithText(text);
    }
  });
}

void Game::Lose(float delay, std::string text) {
  if (m_ResultRecorded) {
    engine::log::Warning("Level {}: already ended; a second result is ignored", LevelName());
    return;
  }
  m_ResultRecorded = true;
  FinishTrail();
  std::string key = GameManager::GetAnalyticLevelKey();
  PelagorAnalytics::FailLevel(key);
  PelagorAnalytics::Event("level_data", {{"failed", key}});
  if (text.empty()) text = RecordText("lose");
  Later(delay, [this, text] {
    if (GameViewController* view = m_ViewController()) {
      // Asked when the panel opens, unlike in Success, where the answer comes from applying the
      // win rules.
      view->isPlayingLastLevel = GameManager::Instance()->IsPlayingLastLevel();
      view->LoseWithText(text);
    }
  });
}

void Game::Skip() {
  // A level already won keeps its one win: skipping then only leaves.
  if (!m_ResultRecorded) {
    // Skipping an unfinished level counts as a win, but its open trail is dropped instead of
    // finished. After a loss the flag is already set, so the loss stands.
    m_ResultRecorded = true;
    if (keepsTrail) chat_trails::DropOpen();
    OnPlayerWin();
  }
  GameManager::Instance()->BackToMain();
}

// Ends play without recording a result: the cause and the graph's file go to the log, while the
// player sees only the general notice. The node may be null when the trouble lies with the whole
// level.
void Game::StopBrokenLevel(std::string_view problem, const StateNode* node) {
  std::string file = m_CurrentLevel ? m_CurrentLevel->file : std::string();
  engine::log::Error("Level {}: {} (node {}{}{}); the level stops here", LevelName(), problem, nodeName(node),
                     file.empty() ? "" : ", ", file);
  m_Broken = true;
  if (GameViewController* view = m_ViewController()) {
    view->HideBtns();
    // Puts the partner's name back in case the typing hint was showing.
    view->ShowNPCName();
    view->ShowNotice(kBrokenNotice);
  }
}

void Game::OnDestroy() {
  sounds::StopPlayAudio();
  // Stops this component's own routines. Steps queued through Later run on the scene's Utils and
  // are held back by their Ref check instead.
  StopAllRoutines();
}

}  // namespace chatgame
