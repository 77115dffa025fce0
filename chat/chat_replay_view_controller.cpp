/*
 * Finished chats are turned into one scrolling list of bubbles and notices, shown on a screen that
 * opens and closes under the fade. Opening first looks up the finished walk of each chat and ends
 * with a toast if there is none; then it pushes the view and calls Show, which clears the list and
 * adds each chat's heading, bubbles and ending. Both opening and closing are callbacks handed to
 * the fade, or run at once without one, so they hold a ref to the view and check it first.
 */
#include "chat/chat_replay_view_controller.h"

#include "base/utils.h"
#include "base/view_manager.h"
#include "chat/chat_people.h"
#include "chat/chat_resume.h"
#include "chat/msg_cell_component.h"
#include "data/content_json.h"
#include "data/data_manager.h"
#include "data/game_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/storage/settings_store.h"
#include "engine/ui/ui.h"
#include "widgets/toast_view_controller.h"
#include "widgets/transition_canvas.h"

#include <nlohmann/json.hpp>

namespace chatgame {

namespace {
constexpr const char* kNothingToRead = "这段对话还没有可回顾的记录";
constexpr const char* kReplayOpening = "回顾对话 · 不计入进度";
}  // namespace

void ChatReplayViewController::Show(std::string_view levelId, const ChatWalk& walk) {
  // The graph can stay null here because the walk is already made, and the list is filled from the
  // id, the heading and the walk alone.
  Show({{ReplayChat{std::string(levelId), nullptr, ""}, walk}});
}

void ChatReplayViewController::Show(const std::vector<std::pair<ReplayChat, ChatWalk>>& chats) {
  // The first chat stands for the whole list: its record gives the title, and its id is what
  // levelId() returns.
  m_LevelId = chats.empty() ? std::string() : chats.front().first.id;
  // The same view is shown again after a close, so the back button has to be re-armed here.
  m_Closing = false;
  const nlohmann::json* record = m_LevelId.empty() ? nullptr : DataManager::Instance()->GetLevelDataByID(m_LevelId);
  ChatPeople people = ChatPeople::Of(record ? *record : nlohmann::json::object());
  if (titleText) titleText->SetText(people.npc);
  LoadWallpaper();
  if (!scrollRect || !scrollRect->content()) return;
  Utils::DestoryChildren(scrollRect->content());
  AddNotice(kReplayOpening);
  size_t bubbles = 0;
  for (const auto& [chat, walk] : chats) {
    if (!chat.heading.empty()) AddNotice(chat.heading);
    AddChat(chat.id, walk);
    bubbles += walk.bubbles.size();
  }
  // The scroll position is a fraction of the content's height, so the new rows must be laid out
  // before it is set; 1 is the top.
  engine::ui::UpdateLayout(scrollRect->content()->gameObject());
  scrollRect->SetVerticalNormalizedPosition(1);  // from the first line
  engine::log::Info("Chat {}: read again ({} chats, {} bubbles)", m_LevelId, chats.size(), bubbles);
}

void ChatReplayViewController::AddChat(std::string_view levelId, const ChatWalk& walk) {
  // Looked up per chat, so names and portraits follow each chat's own record even when several
  // share the list.
  const nlohmann::json* record = DataManager::Instance()->GetLevelDataByID(levelId);
  ChatPeople people = ChatPeople::Of(record ? *record : nlohmann::json::object());
  for (const ChatWalkBubble& bubble : walk.bubbles) {
    const engine::Prefab& cellTemplate = bubble.isMe ? myMshCell : himMsgCell;
    engine::GameObject* object = cellTemplate.Instantiate(scrollRect->content());
    auto* cell = object ? object->GetComponent<MsgCellComponent>() : nullptr;
    if (!cell) continue;
    if (bubble.isMe) cell->Present(bubble.text, people.playerAvatar, people.player);
    else cell->Present(bubble.text, people.npcAvatar, people.npc);
  }
  // The walk's own ending word comes first, then the record's "success" or "lose" text. With
  // neither, the notice is the result line alone.
  std::string ending = walk.endingWord();
  if (ending.empty() && record && record->contains(walk.won() ? "success" : "lose"))
    ending = TextOf((*record)[walk.won() ? "success" : "lose"]);
  AddNotice(std::string(walk.won() ? "结局：挑战成功" : "结局：挑战失败") + (ending.empty() ? "" : "\n" + ending));
}

void ChatReplayViewController::AddNotice(std::string_view text) {
  if (!noticeCell) return;
  engine::GameObject* notice = noticeCell.Instantiate(scrollRect->content());
  if (!notice) return;
  if (auto* label = notice->GetComponentInChildren<engine::Text>(true)) label->SetText(text);
}

void ChatReplayViewController::LoadWallpaper() {
  if (!wallpaper) return;
  engine::SettingsStore& settings = engine::Settings();
  int id = settings.HasKey("cw") ? settings.GetInt("cw") : 0;
  // Wallpaper 0, also used when nothing is saved, means none. The image is then hidden, as it is
  // when the file gives no sprite.
  auto sprite = id == 0 ? nullptr : Utils::GetSpriteFromStreamingAssetsFolder(GameManager::GetWallpaperPath(id));
  wallpaper->SetSprite(sprite);
  wallpaper->gameObject()->SetActive(sprite != nullptr);
}

void ChatReplayViewController::Update() {
  auto* views = ViewManager::RegisteredInstance();
  // Esc counts only while this view is the current one, so a press made over another screen does
  // not close the replay beneath it.
  if (engine::Input::GetKeyDown(engine::Key::Escape) && views && views->m_CurrentView.get() == this) OnClickBackBtn();
}

void ChatReplayViewController::OnClickBackBtn() {
  if (m_Closing) return;
  // Stays set until the next Show, so a second tap during the fade cannot pop another screen.
  m_Closing = true;
  engine::Ref<ChatReplayViewController> self(this);
  auto close = [self] {
    if (!self) return;
    // Pop acts on the current view, so it is used only if that is still this one; otherwise the
    // replay just hides itself.
    if (ViewManager::Instance()->m_CurrentView.get() == self.get()) ViewManager::Pop();
    else self->gameObject()->SetActive(false);
  };
  if (auto* fade = TransitionCanvas::RegisteredInstance()) fade->Play(close);
  else close();
}

bool CanReplayChat(std::string_view levelId, const StateGraph* graph) {
  return graph && FindFinishedChat(levelId, *graph).has_value();
}

bool OpenChatReplay(std::string_view levelId, const StateGraph* graph) {
  return OpenChatsReplay({ReplayChat{std::string(levelId), graph, ""}});
}

std::vector<ReplayChat> ReplayableChats(const std::vector<ReplayChat>& chats) {
  std::vector<ReplayChat> readable;
  for (const ReplayChat& chat : chats)
    if (CanReplayChat(chat.id, chat.graph)) readable.push_back(chat);
  return readable;
}

bool SceneHasChatReplay() { return ViewManager::GetViewController<ChatReplayViewController>() != nullptr; }

bool OpenChatsReplay(const std::vector<ReplayChat>& chats) {
  std::vector<std::pair<ReplayChat, ChatWalk>> walked;
  for (const ReplayChat& chat : chats) {
    // A chat without a graph or a finished walk is left out: if two of three have one, the replay
    // opens with those two.
    std::optional<ChatWalk> walk = chat.graph ? FindFinishedChat(chat.id, *chat.graph) : std::nullopt;
    if (walk) walked.emplace_back(chat, std::move(*walk));
  }
  if (walked.empty()) {
    ToastViewController::ShowWithText(kNothingToRead);
    return false;
  }
  auto* view = ViewManager::GetViewController<ChatReplayViewController>();
  if (!view) {
    engine::log::Error("Chat {}: there is no replay screen in this scene", walked.front().first.id);
    return false;
  }
  // The fade may run this after the function has returned, so the walks are moved into the
  // callback; `walked` must not be read below this point.
  auto open = [walked = std::move(walked), ref = engine::Ref<ChatReplayViewController>(view)] {
    if (!ref) return;
    ViewManager::Push<ChatReplayViewController>();
    ref->Show(walked);
  };
  if (auto* fade = TransitionCanvas::RegisteredInstance()) fade->Play(open);
  else open();
  // True means the opening was started; under a fade the list may not be filled yet.
  return true;
}

}  // namespace chatgame
