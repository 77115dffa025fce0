/*
 * Runs the chat screen from the intro to the result panel. Start fills the texts and portraits
 * from the level record, then a short delay leads to the intro or, when a chat was left half-way,
 * to the resume card; closing either hands control to the level driver. The conversation then
 * comes in as bubbles and notices, while replies are laid out by SetBtnText, popped in by ShowBtns
 * and put away by HideBtns. Timers and taps can ask for the same step, so m_IntroClosed and
 * m_ResultHandled let only the first request through.
 */
#include "chat/game_view_controller.h"

#include "base/utils.h"
#include "chat/chat_people.h"
#include "chat/game.h"
#include "chat/msg_cell_component.h"
#include "chat/reply_button_animation.h"
#include "chat/result_screen_links.h"
#include "data/content_json.h"
#include "data/data_manager.h"
#include "data/game_manager.h"
#include "data/reading_settings.h"
#include "data/resource_manager.h"
#include "engine/anim/tweens.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/platform/platform.h"
#include "engine/render/utf8.h"
#include "engine/storage/settings_store.h"
#include "engine/ui/ui.h"
#include "widgets/sounds.h"
#include "widgets/style.h"

#include <algorithm>
#include <cmath>

namespace chatgame {

namespace {
// Counts characters, not bytes: "输入中." is 4 characters but 10 bytes in UTF-8, so size() would
// break the limit used in Update.
size_t characterCount(std::string_view s) {
  size_t n = 0;
  engine::utf8::ForEach(s, [&](char32_t, size_t, size_t) { ++n; });
  return n;
}

// An empty reference is skipped, so callers can switch optional parts of the layout without
// checking each one.
void setActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

engine::Button* buttonOf(engine::GameObject* object) { return object ? object->GetComponent<engine::Button>() : nullptr; }
}  // namespace

// ---- timed calls of the screen ----

void GameViewController::Invoke(float seconds, std::function<void()> action) {
  // Finished handles are dropped here, so the list does not grow with each call during a long
  // chat.
  std::erase_if(m_Invokes, [](engine::RoutineHandle h) { return !engine::routines::IsRunning(h); });
  // The lambda captures nothing and takes its data as parameters on purpose: parameters are copied
  // into the coroutine's frame, while captures would stay in the closure, which is gone once
  // Invoke returns and the routine is still waiting.
  auto routine = [](float s, std::function<void()> a) -> engine::Routine {
    co_await engine::WaitForSeconds(s);
    if (a) a();
  };
  m_Invokes.push_back(StartRoutine(routine(seconds, std::move(action))));
}

// Stops what Invoke started; calls made through RunLater are not in the list and go on. It can
// also run from inside a timed action: the intro timer calls ReversePlayIntro, which calls this.
void GameViewController::CancelInvoke() {
  for (auto h : m_Invokes) StopRoutine(h);
  m_Invokes.clear();
}

// Asks each routine whether it still runs, because handles of finished ones stay in the list until
// the next Invoke or CancelInvoke.
bool GameViewController::hasPendingInvoke() const {
  for (auto h : m_Invokes)
    if (engine::routines::IsRunning(h)) return true;
  return false;
}

// The same wait as Invoke, but the handle is not kept, so CancelInvoke cannot stop it. Use it for
// steps that must happen whatever the player taps.
void GameViewController::RunLater(float seconds, std::function<void()> action) {
  auto routine = [](float s, std::function<void()> a) -> engine::Routine {
    co_await engine::WaitForSeconds(s);
    if (a) a();
  };
  StartRoutine(routine(seconds, std::move(action)));
}

// ---- lifecycle ----

void GameViewController::Awake() {
  if (scrollRect) scrollRect->gameObject()->SetActive(false);
  setActive(successPanel, false);
  setActive(losePanel, false);
  setActive(introView, false);
  setActive(resumeView, false);
  // Besides hiding the replies this shows the idle input row and gives the list its first height.
  HideBtns();
  setActive(skipBtn, engine::platform::IsDevelopmentBuild());
}

void GameViewController::Start() {
  ViewController::Start();
  Init();
}

void GameViewController::Init() {
  const LevelData* level = GameManager::Instance()->CurrentLevelData();
  const nlohmann::json* record = level ? DataManager::Instance()->GetLevelDataByID(level->id) : nullptr;
  if (!level) engine::log::Error("Chat screen: no level is being played");
  // Without a level or a proper record this becomes an empty object, so the lookups below and in
  // later methods give empty texts instead of failing.
  m_LevelData = record && record->is_object() ? *record : nlohmann::json::object();
  m_PlayerName = m_LevelData.contains("myName") ? TextOf(m_LevelData["myName"]) : std::string();

  ResourceManager* resources = ResourceManager::Instance();
  m_PlayerAvatar = ChatPlayerAvatar(m_PlayerName);

  std::string npc = m_LevelData.contains("npc") ? TextOf(m_LevelData["npc"]) : std::string();
  if (titleText) titleText->SetText(npc);
  if (introText) introText->SetText(m_LevelData.contains("levelName") ? TextOf(m_LevelData["levelName"]) : std::string());
  if (introNpcName) introNpcName->SetText(npc);
  if (resumeNpcName) resumeNpcName->SetText(npc);
  // The level name is read back from the intro label, so introText has to be filled first.
  if (resumeLevelName) resumeLevelName->SetText(introText ? introText->text() : std::string());
  // The NPC's name doubles as the sprite name. With no name or no sprite the avatar images are
  // switched off rather than shown blank.
  auto portrait = npc.empty() ? nullptr : resources->GetSprite(npc);
  for (engine::Image* avatar : {introAvatar.get(), resumeAvatar.get()}) {
    if (!avatar) continue;
    avatar->SetSprite(portrait);
    avatar->gameObject()->SetActive(portrait != nullptr);
  }
  AdjustScrollViewHeight();
  // Goes through RunLater so that no CancelInvoke can drop it: without this step neither card
  // appears and the driver is not started.
  RunLater(0.2f, [this] { ShowIntroOrResume(); });
  sounds::PlayMusic(sounds::kChatMusic);
  LoadWallpaper();
}

// The resume card needs all three: the card itself, a driver in the scene, and a trail the driver
// can resume. Otherwise the intro is shown.
void GameViewController::ShowIntroOrResume() {
  Game* driver = engine::FindObjectOfType<Game>();
  if (resumeView && driver && driver->HasResumableChat()) {
    // The player decides; nothing moves on by itself.
    setActive(resumeView, true);
    return;
  }
  setActive(introView, true);
  if (auto* button = buttonOf(introView.get())) button->SetInteractable(true);
  // The intro closes by itself after this delay; an earlier tap on it takes the same path and
  // cancels the timer.
  Invoke(k_DelayToShowViewController, [this] { ReversePlayIntro(); });
}

void GameViewController::OnDestroy() {
  ViewController::OnDestroy();
  // The scroll tweens hold a raw pointer to the list and use it as their target, so they must end
  // before the list goes.
  if (scrollRect) engine::tweens::Kill(scrollRect.get());
}

void GameViewController::Update() {
  // Adds a dot every 20 frames, about three times a second at 60 frames per second. "输入中..." has 6
  // characters and stays; a fourth dot makes 7 and the text starts again with one. The text keeps
  // cycling while the NPC's name is shown, but is not written to the title then.
  if (engine::Time::frameCount() % 20 == 0) {
    m_TypingStr += ".";
    if (characterCount(m_TypingStr) > 6) m_TypingStr = "输入中.";
  }
  if (m_ShowTyping && titleText) titleText->SetText(m_TypingStr);
}

// ---- bubbles ----

MsgCellComponent* GameViewController::InsertMsg(bool isMe, std::string_view str) {
  // Empty text makes no bubble and gives null, as does a missing list, so callers must check the
  // result before using the cell.
  if (str.empty() || !scrollRect || !scrollRect->content()) return nullptr;
  const engine::Prefab& cellTemplate = isMe ? myMshCell : himMsgCell;
  engine::GameObject* object = cellTemplate.Instantiate(scrollRect->content());
  auto* cell = object ? object->GetComponent<MsgCellComponent>() : nullptr;
  if (!cell) {
    engine::log::Error("Chat screen: the {} bubble template has no MsgCellComponent", isMe ? "player's" : "NPC's");
    // Without this the failed object would stay in the list as a row nobody fills.
    if (object) engine::Destroy(object);
    return nullptr;
  }
  if (isMe) {
    cell->Present(str, m_PlayerAvatar, m_PlayerName);
    PlayBubbleSound("发消息");
  } else {
    std::string npc = m_LevelData.contains("npc") ? TextOf(m_LevelData["npc"]) : std::string();
    cell->Present(str, npc.empty() ? nullptr : ResourceManager::Instance()->GetSprite(npc), npc);
    PlayBubbleSound("收信息");
  }
  // The layout comes before the scroll, so that the content's height already includes the new
  // bubble.
  engine::ui::UpdateLayout(scrollRect->content()->gameObject());
  ScrollToBottom(0.333f);
  return cell;
}

// Bubbles shown on one frame, as at instant speed, share one sound instead of stacking it. Only
// the last name is remembered: two NPC bubbles in a frame play once, but NPC, player, NPC plays
// three times.
void GameViewController::PlayBubbleSound(const char* name) {
  if (!m_BubbleSounds) return;
  long long frame = engine::Time::frameCount();
  if (frame == m_BubbleSoundFrame && m_BubbleSoundName == name) return;
  m_BubbleSoundFrame = frame;
  m_BubbleSoundName = name;
  sounds::PlayOneShot(name);
}

void GameViewController::ShowNotice(std::string_view text) {
  if (!scrollRect || !scrollRect->content() || !noticeCell) return;
  // Awake hides the list, so a notice that comes before the chat is under way has to switch it on
  // to be seen.
  if (!scrollRect->gameObject()->activeSelf()) scrollRect->gameObject()->SetActive(true);
  engine::GameObject* notice = noticeCell.Instantiate(scrollRect->content());
  if (!notice) return;
  if (auto* label = notice->GetComponentInChildren<engine::Text>(true)) label->SetText(text);
  engine::ui::UpdateLayout(scrollRect->content()->gameObject());
  ScrollToBottom(0.333f);
}

void GameViewController::ScrollToBottom(float duration) {
  engine::ScrollRect* list = scrollRect.get();
  if (!list) return;
  // An earlier scroll is ended first, or two tweens would pull the same position at once. Position
  // 0 is the bottom of the list.
  engine::tweens::Kill(list);
  engine::tweens::Float([list] { return list->verticalNormalizedPosition(); },
                        [list](float v) { list->SetVerticalNormalizedPosition(v); }, 0, duration)
      .SetDelay(0.016f)
      .SetEase(engine::Ease::OutSine)
      .SetTarget(list);
}

// ---- reply buttons ----

engine::GameObject* GameViewController::VisualOf(engine::GameObject* button) {
  // Relies on the order in which AddReplyButton builds a button: "Visual" must stay the first
  // child. Scaling it instead of the button's root leaves the size the layout works with
  // unchanged.
  if (!button || button->children().empty()) return nullptr;
  return button->children().front().get();
}

// Prepares the replies but leaves them at scale 0 and not interactable; ShowBtns must follow to
// make them usable. Text i goes to child i of the group, which is also the index its click handler
// was built with.
void GameViewController::SetBtnText(GameBtnGroupType type, const std::vector<std::string>& texts) {
  for (auto& b : allBtns) {
    if (engine::GameObject* visual = VisualOf(b.get())) visual->transform()->SetLocalScale(engine::Vec3(0, 0, 0));
    if (auto* button = buttonOf(b.get())) button->SetInteractable(false);
  }
  engine::GameObject* group = nullptr;
  for (auto& data : btnGroupDatas) {
    if (!data.groupObject) continue;
    data.groupObject->SetActive(false);
    if (data.type == type) group = data.groupObject.get();
  }
  m_ActiveGroup = group;
  if (!group) {
    engine::log::Error("Chat screen: there is no reply group of type {}", int(type));
    return;
  }
  group->SetActive(true);
  // All children go off first, so a group that last showed three replies does not keep the third
  // when two are offered.
  for (auto& child : group->children()) child->SetActive(false);
  setActive(inputRow, false);
  if (m_Bottom) engine::ui::UpdateLayout(m_Bottom->gameObject());

  // Extra texts are dropped with a warning: four replies in the Row group, which has two buttons,
  // show the first two.
  size_t shown = std::min(texts.size(), group->children().size());
  if (shown < texts.size())
    engine::log::Warning("Chat screen: {} replies offered, the group has room for {}", texts.size(), shown);
  for (size_t i = 0; i < shown; ++i) group->children()[i]->SetActive(true);
  // The buttons need their final size before the labels below search for a font size that fits.
  if (m_Bottom) engine::ui::UpdateLayout(m_Bottom->gameObject());
  // Each label finds its best size alone, then the group takes the smallest of them: the
  // replies of one question are set alike, as one line of choices.
  std::vector<engine::Text*> labels;
  int groupSize = ReadingSettings::Scaled(style::kButtonMaxSize);
  for (size_t i = 0; i < shown; ++i) {
    auto* label = group->children()[i]->GetComponentInChildren<engine::Text>();
    if (!label) continue;
    label->SetBestFit(true);
    label->SetBestFitRange(ReadingSettings::Scaled(style::kButtonSize), ReadingSettings::Scaled(style::kButtonMaxSize));
    label->SetText(texts[i]);
    engine::ui::UpdateLayout(label->gameObject());
    // The smaller minimum is allowed only for a label that does not fit at the normal one, so
    // short replies do not shrink without need.
    if (!label->fitsRect()) label->SetBestFitMinSize(ReadingSettings::Scaled(style::kButtonMinSize));
    groupSize = std::min(groupSize, label->resolvedFontSize());
    labels.push_back(label);
  }
  for (engine::Text* label : labels) {
    // The lower bound is capped too: if a label's minimum is 40 and another reply brought the
    // group down to 34, the range becomes 34 to 34 instead of running backwards.
    label->SetBestFitRange(std::min(label->bestFitMinSize(), groupSize), groupSize);
    // Lines are counted after the common size is set, since that size decides whether the text
    // wraps.
    label->SetAlignment(label->lineCount() <= 1 ? engine::Alignment::MiddleCenter : engine::Alignment::MiddleLeft);
  }
  // The bar grew: keep the newest bubble above it while the buttons wait to pop in.
  AdjustScrollViewHeight();
}

// Friend levels have numbers of their own, so a friend level numbered 1 does not count.
bool GameViewController::IsPlayingLevelOne() const {
  const LevelData* level = GameManager::Instance()->CurrentLevelData();
  return level && !level->isFriendLevel && level->level == 1;
}

void GameViewController::ShowBtns(bool playAnimation) {
  if (m_Bottom) engine::ui::UpdateLayout(m_Bottom->gameObject());
  AdjustScrollViewHeight();
  if (engine::ScrollRect* list = scrollRect.get()) {
    engine::tweens::Kill(list);
    engine::tweens::Float([list] { return list->verticalNormalizedPosition(); },
                          [list](float v) { list->SetVerticalNormalizedPosition(v); }, 0, 0.5f)
        .SetDelay(0.016f)
        .SetEase(engine::Ease::OutSine)
        .SetTarget(list);
  }
  // Goes through the buttons of every group, not just the visible one, so each starts from the
  // same state: scale 0, no running tween, no idle animation.
  for (auto& b : allBtns) {
    engine::GameObject* visual = VisualOf(b.get());
    if (!visual) continue;
    auto* animation = visual->GetComponent<ReplyButtonAnimation>();
    visual->transform()->SetLocalScale(engine::Vec3(0, 0, 0));
    engine::tweens::Kill(visual->transform());
    if (animation) animation->Stop();
    // Buttons accept input as the pop-in starts, not when it ends.
    if (auto* button = buttonOf(b.get())) button->SetInteractable(true);
    // Taken now and kept for the callback, so buttons of the groups that are off do not start
    // their idle animation.
    bool shown = b->activeInHierarchy();
    engine::tweens::LocalScale(visual->transform(), 1, 0.5f)
        .SetEase(engine::Ease::OutBack)
        .OnComplete([this, animation, playAnimation, shown] {
          if (playAnimation && animation && shown) animation->Play();
          // Every button's tween ends here, so the flag lets only the first one open the guide.
          // HideBtns closes the guide but leaves the flag set, so later questions do not bring it
          // back.
          if (IsPlayingLevelOne() && !m_IsGuideShowed) {
            setActive(guide, true);
            setActive(blackMask, true);
            m_IsGuideShowed = true;
          }
        });
  }
}

void GameViewController::HideBtns() {
  setActive(guide, false);
  setActive(blackMask, false);
  for (auto& data : btnGroupDatas) setActive(data.groupObject, false);
  for (auto& b : allBtns) {
    engine::GameObject* visual = VisualOf(b.get());
    if (!visual) continue;
    engine::tweens::Kill(visual->transform());
    if (auto* animation = visual->GetComponent<ReplyButtonAnimation>()) animation->Stop();
  }
  setActive(inputRow, true);
  // The bar's layout must be renewed before the list is resized, because AdjustScrollViewHeight
  // reads the bar's current height.
  if (m_Bottom) engine::ui::UpdateLayout(m_Bottom->gameObject());
  AdjustScrollViewHeight();
}

// ---- title ----

void GameViewController::ShowTypingStr() {
  m_ShowTyping = true;
  if (titleText) titleText->SetText(m_TypingStr);
}

void GameViewController::ShowNPCName() {
  // The flag has to be cleared as well as the text set, or Update would write the typing text over
  // the name on the next frame.
  m_ShowTyping = false;
  if (titleText) titleText->SetText(m_LevelData.contains("npc") ? TextOf(m_LevelData["npc"]) : std::string());
}

// ---- results ----

void GameViewController::SuccessWithText(const std::string& text) {
  // Opens the way for one new result: a tap on the panel or the timer below then leads on,
  // whichever comes first.
  m_ResultHandled = false;
  setActive(successPanel, true);
  if (successText) successText->SetText(text);
  if (auto* button = buttonOf(successPanel.get())) button->SetInteractable(true);
  sounds::PlayOneShot("Cheers");
  Invoke(k_DelayToShowViewController, [this] { OnClickSuccessView(); });
}

void GameViewController::LoseWithText(const std::string& text) {
  m_ResultHandled = false;
  setActive(losePanel, true);
  if (loseText) loseText->SetText(text);
  if (auto* button = buttonOf(losePanel.get())) button->SetInteractable(true);
  Invoke(k_DelayToShowViewController, [this] { OnClickLoseView(); });
}

void GameViewController::OnClickSuccessView() {
  CancelInvoke();
  if (m_ResultHandled) return;  // a tap and the timer must not both lead on
  m_ResultHandled = true;
  if (auto* button = buttonOf(successPanel.get())) button->SetInteractable(false);
  auto& openWin = ResultScreenLinks::Get().openWinScreen;
  // The win screen opens only if this is set, a link is installed and that link reports success;
  // in all other cases the player goes back to the map.
  if (isPlayingLastLevel && openWin && openWin()) return;
  GameManager::Instance()->BackToMain();
}

void GameViewController::OnClickLoseView() {
  // The same order as for a win: stop the timer, let one caller through, then leave.
  CancelInvoke();
  if (m_ResultHandled) return;
  m_ResultHandled = true;
  if (auto* button = buttonOf(losePanel.get())) button->SetInteractable(false);
  auto& openLose = ResultScreenLinks::Get().openLoseScreen;
  if (isPlayingLastLevel && openLose && openLose()) return;
  GameManager::Instance()->BackToMain();
}

// ---- intro and bars ----

void GameViewController::OnClickIntro() { ReversePlayIntro(); }

// Hides the intro at once; nothing is played backwards. Both the tap and the timer arrive here,
// and m_IntroClosed, shared with the resume card's two buttons, keeps the driver from being
// started twice.
void GameViewController::ReversePlayIntro() {
  if (auto* button = buttonOf(introView.get())) button->SetInteractable(false);
  CancelInvoke();
  setActive(introView, false);
  if (m_IntroClosed) return;
  m_IntroClosed = true;
  if (Game* driver = engine::FindObjectOfType<Game>()) driver->StartGame();
  else engine::log::Error("Chat screen: there is no level driver (Game) in this scene");
}

void GameViewController::OnClickResume() {
  // A second tap, or a tap on the other button of the card, finds the flag set and does nothing.
  if (m_IntroClosed) return;
  m_IntroClosed = true;
  setActive(resumeView, false);
  if (Game* driver = engine::FindObjectOfType<Game>()) driver->ResumeGame();
}

void GameViewController::OnClickRestart() {
  if (m_IntroClosed) return;
  m_IntroClosed = true;
  setActive(resumeView, false);
  if (Game* driver = engine::FindObjectOfType<Game>()) driver->RestartGame();
}

void GameViewController::OnClickBackBtn() { GameManager::Instance()->BackToMain(); }

// While a result panel is up, back acts as a tap on it, so the result screen is not skipped;
// otherwise it leaves for the map. It always reports the press as handled.
bool GameViewController::OnBack() {
  if (successPanel && successPanel->activeInHierarchy()) OnClickSuccessView();
  else if (losePanel && losePanel->activeInHierarchy()) OnClickLoseView();
  else OnClickBackBtn();
  return true;
}

// The four click methods serve all reply groups, since the first button of each has index 0. A
// slot without a handler ignores the tap.
void GameViewController::OnClickBtnA() {
  if (onClickBtnDelegate[0]) onClickBtnDelegate[0]();
}
void GameViewController::OnClickBtnB() {
  if (onClickBtnDelegate[1]) onClickBtnDelegate[1]();
}
void GameViewController::OnClickBtnC() {
  if (onClickBtnDelegate[2]) onClickBtnDelegate[2]();
}
void GameViewController::OnClickBtnD() {
  if (onClickBtnDelegate[3]) onClickBtnDelegate[3]();
}

void GameViewController::OnClickReplay() { GameManager::Instance()->Replay(); }
void GameViewController::OnClickNext() { GameManager::Instance()->BackToMain(); }

void GameViewController::OnClickSkip() {
  if (Game* driver = engine::FindObjectOfType<Game>()) driver->Skip();
}

// Gives the list the space between the top and bottom bars: with a canvas of 1920, a top offset of
// -160 and a bottom bar 200 high at offset 0, it gets 1920 - 160 - 200 = 1560. The bar's layout
// must be up to date when this is called, or the list keeps room for its old height.
void GameViewController::AdjustScrollViewHeight() {
  if (!scrollRect) return;
  auto* list = scrollRect->rectTransform();
  auto* canvas = GetUICanvas();
  float canvasHeight = canvas ? canvas->rect().height : style::kCanvasHeight;
  float topY = m_Top ? m_Top->anchoredPosition().y : 0.0f;
  float bottom = m_Bottom ? m_Bottom->rect().height + std::fabs(m_Bottom->anchoredPosition().y) : 0.0f;
  list->SetAnchoredPosition({0, topY});
  list->SetSizeDelta({0, canvasHeight - std::fabs(topY) - bottom});
  engine::ui::UpdateLayout(list->gameObject());
}

void GameViewController::LoadWallpaper() {
  if (!wallpaper) return;
  engine::SettingsStore& settings = engine::Settings();
  // A missing setting counts as 0, which means no wallpaper.
  int id = settings.HasKey("cw") ? settings.GetInt("cw") : 0;
  if (id == 0) {
    wallpaper->gameObject()->SetActive(false);
    return;
  }
  auto sprite = Utils::GetSpriteFromStreamingAssetsFolder(GameManager::GetWallpaperPath(id));
  wallpaper->SetSprite(sprite);
  // A missing picture (logged by the loader) leaves the plain background.
  wallpaper->gameObject()->SetActive(sprite != nullptr);
}

}  // namespace chatgame
