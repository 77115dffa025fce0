// The main map's rules: icons from the level table and progress, covers, paging by
// arrows and swipes, starting levels, and the hand-offs to the other hub screens.
#include "hub/main_view_controller.h"

#include "audio/audio_manager.h"
#include "base/utils.h"
#include "base/view_manager.h"
#include "chat/chat_replay_view_controller.h"
#include "data/data_manager.h"
#include "data/game_manager.h"
#include "data/level_id.h"
#include "engine/anim/tweens.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/platform/platform.h"
#include "engine/ui/ui.h"
#include "hub/friend_view_controller.h"
#include "hub/hub_toast.h"
#include "hub/main_map_links.h"
#include "hub/main_map_page_layout.h"
#include "hub/map_bubble.h"
#include "hub/map_icon_component.h"
#include "hub/mask_component.h"
#include "hub/object_number.h"
#include "hub/page.h"
#include "hub/slot_machine_view_controller.h"
#include "hub/storage_notice.h"
#include "hub/story_end_view_controller.h"
#include "sdk/pelagor_analytics.h"
#include "widgets/alert_view_controller.h"
#include "widgets/setup_view_controller.h"
#include "widgets/sounds.h"
#include "widgets/transition_canvas.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace chatgame {

namespace {

// HandlePosition starts the page snap under this id. A drag, a jump or a newer snap kills it by
// the same id, and isSettled asks whether it still runs.
constexpr const char* kScrollTweenId = "MainMapScroll";
constexpr const char* kNotThereYet = "敬请期待";
constexpr const char* kPlayFirstLevel = "玩过第一关后解锁";
constexpr const char* kLevelLocked = "关卡未解锁";
constexpr const char* kQuitQuestion = "退出游戏？";
// The least time after Start before isSettled can answer true.
constexpr double kSettleSeconds = 0.8;

GameManager& game() { return *GameManager::Instance(); }

// The level table's "ID" as text, whether the table wrote it as a number or a string.
std::string IdText(const nlohmann::json& level) {
  // A missing ID, or one that is neither a string nor an integer (1.0, null), gives an empty text,
  // which SetUpIcons logs as unusable.
  const auto* id = level.is_object() && level.contains("ID") ? &level["ID"] : nullptr;
  if (!id) return "";
  if (id->is_string()) return id->get<std::string>();
  if (id->is_number_integer()) return std::to_string(id->get<long long>());
  return "";
}

template <class T>
void SortByObjectNumber(std::vector<T*>& items) {
  // Objects with equal numbers keep the order in which they were found.
  std::stable_sort(items.begin(), items.end(),
                   [](T* a, T* b) { return ObjectNumber(a->gameObject()) < ObjectNumber(b->gameObject()); });
}

// Runs `push` under the screen fade, or says the screen is not there yet.
void PushUnderFade(const std::function<void()>& push, const char* what) {
  if (!push) {
    engine::log::Info("Main map: no {} screen in this build yet", what);
    hub_toast::Show(kNotThereYet);
    return;
  }
  // The callback holds its own copy of `push`, so the caller's function need not outlive this
  // call.
  TransitionCanvas::Instance()->Play([push] { push(); });
}

}  // namespace

void MainViewController::Start() {
  ViewController::Start();
  m_StartedAt = engine::Time::timeAsDouble();
  engine::log::Info("# WARNING: Tmp");
  const int progress = game().CurrentProgress();

  // Friend hint: a countdown until the first new friend, then the red dot.
  if (progress <= 4) {
    // Progress 1 announces 4 more levels and progress 4 announces 1; from 5 on the countdown gives
    // way to the red dot.
    if (newFriendRedDot) newFriendRedDot->SetActive(false);
    if (hint) hint->SetActive(true);
    if (hintText) hintText->SetText("再过" + std::to_string(5 - progress) + "关解锁新好友");
  } else {
    if (hint) hint->SetActive(false);
    if (newFriendRedDot) newFriendRedDot->SetActive(game().IsNewFriendJustUnlocked);
  }

  SetUpIcons();
  SetUpCovers();

  // -1 means that no page is remembered, and the page of the current level is chosen. With 13
  // levels to a page, progress 13 gives 12 / 13 = page 0 and progress 14 gives page 1. Any other
  // value is the page the player left, which replaying an old level keeps.
  if (m_CurrentPage == -1) m_CurrentPage = std::max(0, (progress - 1) / kLevelsPerPage);
  HandlePosition(false);

  sounds::PlayMusic(sounds::kMapMusic);
  AudioManager::Instance()->DecodeAhead(sounds::kChatMusic);  // a chat is likely next

  if (m_OpenCount == 0 && game().ShouldPopDailyCheckIn()) Utils::DelayToExecute(kDailyDelay, [] { PushDailyCheckIn(); });
  ++m_OpenCount;

  // This can only add the dot, never remove it, and the countdown wins over it while that is
  // shown.
  if (game().ShouldShowRedDot() && !(hint && hint->activeSelf()) && newFriendRedDot) newFriendRedDot->SetActive(true);

  auto& links = MainMapLinks::Get();
  if (game().prevGameType == GameplayType::Friend) {
    ViewManager::Push<FriendViewController>();
  } else if (game().prevGameType == GameplayType::Test) {
    if (links.pushTestList) links.pushTestList();
    else engine::log::Info("Main map: back from a test (no test list in this build yet)");
  }

  // Has to follow SetUpIcons, which finds the current icon, and HandlePosition, which scrolls the
  // map: the bubble is placed at the icon's world position.
  PlaceAvatarBubble();
  storage_notice::ShowOnceIfNotSaving();

  // The win that told the story to its end: say so once the fade has gone.
  if (game().IsStoryJustCompleted) {
    // Cleared before the delay starts, so the next Start does not announce the same ending again.
    game().IsStoryJustCompleted = false;
    Utils::DelayToExecute(StoryEndViewController::kShowDelay, [] { ViewManager::Push<StoryEndViewController>(); });
  }
}

// Pairs icons with level table rows purely by index: once sorted by object number, icon i shows
// row i. Icons past the end of the table are hidden, and rows past the last icon are only reported
// in the log.
void MainViewController::SetUpIcons() {
  std::vector<MapIconComponent*> icons = engine::FindObjectsOfType<MapIconComponent>(true);
  SortByObjectNumber(icons);
  m_MapIcons.assign(icons.begin(), icons.end());

  const int progress = game().CurrentProgress();
  const nlohmann::json& table = DataManager::Instance()->LevelTable();
  const size_t levels = table.is_array() ? table.size() : 0;
  if (levels > icons.size())
    engine::log::Warning("Main map: the level table has {} levels but the map only {} icons", levels, icons.size());
  // Counts story levels only, so a mini game is given the number of the story level before it:
  // story, story, mini game, story are numbered 1, 2, 2, 3.
  int storyCount = 0;
  for (size_t i = 0; i < icons.size(); ++i) {
    MapIconComponent* icon = icons[i];
    if (i >= levels) {
      icon->gameObject()->SetActive(false);  // a slot this version has no level for
      continue;
    }
    icon->gameObject()->SetActive(true);
    std::string idText = IdText(table[i]);
    if (idText.empty()) engine::log::Error("Level table [{}]: no usable \"ID\"", i);
    bool isQuestion = IsMiniGameId(idText);
    std::shared_ptr<StateGraph> graph;
    if (!isQuestion) {
      // std::stoi throws on text without leading digits and on values too large for an int. The
      // graph then stays null, which costs the icon its class picture and its read button, but the
      // level still counts as a story level.
      try {
        graph = DataManager::Instance()->GetLevelFileById(std::stoi(idText));
      } catch (const std::exception&) {
        engine::log::Error("Level table [{}]: id \"{}\" is not a number", i, idText);
      }
      ++storyCount;
    }
    icon->Id = idText;
    icon->UpdateUI(isQuestion);
    icon->SetText(std::to_string(storyCount));
    if (icon->button) {
      // Added to what the button does already (its click sound): the map starts once a scene.
      engine::Ref<MapIconComponent> ref(icon);
      icon->button->onClick.Subscribe(this, [this, ref] {
        if (ref) OnClickCalCell(ref.get());
      });
    }
    if (graph && graph->gameType == StateGraph::GameType::特殊类型) icon->SetClassIconByName(graph->typeName);
    SetUpReadButton(icon, graph);
    // When no icon matches, for example with a progress past the last level, nothing is assigned
    // here, and PlaceAvatarBubble hides the bubble if there is no current icon.
    if (progress == icon->levelNumber()) m_CurrentMapIcon = icon;
  }
}

// Offers the replay only for levels strictly below the progress that have a graph and a chat to
// replay. Mini games get no graph in SetUpIcons, so their button stays hidden. Reads icon->Id,
// which must be set first.
void MainViewController::SetUpReadButton(MapIconComponent* icon, std::shared_ptr<StateGraph> graph) {
  if (!icon->readBtn) return;
  bool finished = icon->levelNumber() < game().CurrentProgress();
  bool readable = finished && graph && CanReplayChat(icon->Id, graph.get());
  icon->readBtn->gameObject()->SetActive(readable);
  icon->readBtn->onClick.Clear();
  if (!readable) return;
  // Capturing the shared pointer keeps the graph alive as long as the handler, so the raw pointer
  // passed on stays valid.
  icon->readBtn->onClick.Subscribe([id = icon->Id, graph] { OpenChatReplay(id, graph.get()); });
}

// A cover carries the number of the first level it hides and goes once the progress reaches that
// number. The second page has covers 14 and 20: progress 14 lifts the lower one, progress 20 the
// upper one too. Covers are only hidden here, never shown again.
void MainViewController::SetUpCovers() {
  std::vector<MaskComponent*> covers = engine::FindObjectsOfType<MaskComponent>(true);
  SortByObjectNumber(covers);
  const int progress = game().CurrentProgress();
  for (MaskComponent* cover : covers)
    if (ObjectNumber(cover->gameObject()) <= progress) cover->gameObject()->SetActive(false);
  // Two banks still shown one above the other on a page are one cloud.
  for (MaskComponent* upper : covers) {
    if (!upper->gameObject()->activeSelf()) continue;
    auto* upperRect = static_cast<engine::RectTransform*>(upper->transform());
    // Looks for another visible cover on the same page that starts lower. At progress 13, cover 20
    // (anchored from 690 / 1510) finds cover 14 (from 0) and is joined to it. This relies on the
    // loop above having hidden all reached covers, otherwise a cover could be joined to one that
    // is gone.
    bool below = std::any_of(covers.begin(), covers.end(), [&](MaskComponent* other) {
      auto* rect = static_cast<engine::RectTransform*>(other->transform());
      return other != upper && other->gameObject()->activeSelf() &&
             other->transform()->parent() == upper->transform()->parent() && rect->anchorMin().y < upperRect->anchorMin().y;
    });
    JoinCoverWithTheOneBelow(upper->gameObject(), below);
  }
}

void MainViewController::PlaceAvatarBubble() {
  if (!avatarBubble) return;
  if (!m_CurrentMapIcon) {
    engine::log::Warning("Main map: no icon for the current level {}", game().CurrentProgress());
    avatarBubble->gameObject()->SetActive(false);
    return;
  }
  avatarBubble->gameObject()->SetActive(true);
  avatarBubble->SetPosition(m_CurrentMapIcon->transform()->position());
  // Toward the middle of the page, where the road leaves room between the levels.
  auto* icon = static_cast<engine::RectTransform*>(m_CurrentMapIcon->transform());
  // The anchor is a fraction of the page width and already includes the mirroring: a slot at x 190
  // of 1080 gives 0.18 and passes true, one at 860 gives 0.80 and passes false.
  PlaceAvatarBubbleBeside(avatarBubble.get(), icon->anchorMin().x < 0.5f);
  MapBubble::UpdateAll();
}

// Counts inactive pages too, and gives 0 when there is no scroll rect or content.
int MainViewController::pageCount() const {
  if (!scrollRect || !scrollRect->content()) return 0;
  return int(scrollRect->content()->gameObject()->GetComponentsInChildren<Page>(true).size());
}

// Every page change ends here. It forces m_CurrentPage into range, gives input to the collection
// button of the page's side at once, and then either jumps or tweens the fades and the scroll.
// Calling it with an unchanged page is useful: it snaps a dragged map back into place.
void MainViewController::HandlePosition(bool animate) {
  const int pages = pageCount();
  // A map of one page has nowhere to go, and a progress past the last page shows the last.
  m_CurrentPage = std::clamp(m_CurrentPage, 0, std::max(0, pages - 1));
  const int p = m_CurrentPage;
  // The scroll position runs from 0 on the first page to 1 on the last, so page 1 of 3 sits at
  // 0.5. A single page would divide by zero and gets 0.
  const float target = pages > 1 ? float(p) / float(pages - 1) : 0.0f;
  // The same parity by which BuildMapPage mirrors a page.
  const bool odd = p % 2 == 1;
  auto setInteractive = [](engine::CanvasGroup* group, bool on) {
    if (!group) return;
    group->interactable = on;
    group->blocksRaycasts = on;  // a faded-out button must not swallow touches
  };
  setInteractive(collectionBtnLeft.get(), odd);
  setInteractive(collectionBtnRight.get(), !odd);
  PlaceBarColumns(*this, odd);
  engine::ScrollRect* scroll = scrollRect.get();
  // Leftover momentum from a swipe would otherwise work against the position set below.
  if (scroll) scroll->StopMovement();

  if (!animate) {
    // A tween still running would overwrite the values set here on its next step.
    engine::tweens::Kill(kScrollTweenId);
    if (collectionBtnLeft) {
      engine::tweens::Kill(collectionBtnLeft.get());
      collectionBtnLeft->alpha = odd ? 1.0f : 0.0f;
    }
    if (collectionBtnRight) {
      engine::tweens::Kill(collectionBtnRight.get());
      collectionBtnRight->alpha = odd ? 0.0f : 1.0f;
    }
    if (scroll) {
      // The normalized position depends on the content's size, so the layout has to be up to date
      // before it is applied.
      engine::ui::UpdateLayout(scroll->gameObject());
      scroll->SetHorizontalNormalizedPosition(target);
    }
    return;
  }
  auto fade = [](engine::CanvasGroup* group, float to) {
    if (!group) return;
    // Only the old fade is stopped; the new one starts from the current alpha, so turning back
    // halfway does not make the button jump.
    engine::tweens::Kill(group);
    engine::tweens::Float([group] { return group->alpha; }, [group](float a) { group->alpha = a; }, to, kAlphaSeconds)
        .SetTarget(group);
  };
  fade(collectionBtnLeft.get(), odd ? 1.0f : 0.0f);
  fade(collectionBtnRight.get(), odd ? 0.0f : 1.0f);
  if (scroll) {
    engine::tweens::Kill(kScrollTweenId);
    engine::tweens::Float([scroll] { return scroll->horizontalNormalizedPosition(); },
                          [scroll](float v) { scroll->SetHorizontalNormalizedPosition(v); }, target, kScrollSeconds)
        .SetId(kScrollTweenId)
        .SetTarget(scroll);
  }
}

// Takes any number, since HandlePosition clamps it.
void MainViewController::ShowPage(int page) {
  m_CurrentPage = page;
  HandlePosition(true);
}

// On the first page the index stays, but HandlePosition still runs, so a swipe past the edge
// glides back.
void MainViewController::OnClickLeftArrow() {
  if (m_CurrentPage > 0) --m_CurrentPage;
  HandlePosition(true);
}

void MainViewController::OnClickRightArrow() {
  if (m_CurrentPage < pageCount() - 1) ++m_CurrentPage;
  HandlePosition(true);
}

void MainViewController::OnScrollViewBeginDrag(const engine::PointerEventData& e) {
  engine::tweens::Kill(kScrollTweenId);  // the finger takes over from a running snap
  // Where the finger went down: the drag threshold it crossed before this event is part
  // of the swipe the player made.
  m_StartTouchPoint = e.pressPosition;
}

// A swipe turns one page however long it is. Moving the finger left (negative dx) goes to the next
// page; a movement within the threshold returns to the current one.
void MainViewController::OnScrollViewEndDrag(const engine::PointerEventData& e) {
  float dx = e.position.x - m_StartTouchPoint.x;
  if (std::fabs(dx) > kSwipeFraction * float(engine::Screen::width())) {
    if (dx < 0) OnClickRightArrow();
    else OnClickLeftArrow();
  } else {
    HandlePosition(true);
  }
}

// Sorts a tap by level: below the progress it replays, at the progress it takes the start button's
// path, above it the level is locked. Taps are dropped while the newest level is about to start.
void MainViewController::OnClickCalCell(MapIconComponent* icon) {
  if (m_StartingNewest) return;
  const int n = icon->levelNumber();
  const int progress = game().CurrentProgress();
  if (n < progress) {
    game().StarGameByLevel(n);  // m_CurrentPage stays: the map comes back to this page
  } else if (n == progress) {
    OnClickStartBtn();
  } else {
    hub_toast::Show(kLevelLocked);
    // Development builds start the locked level after the message.
    if (engine::platform::IsDevelopmentBuild()) game().StarGameByLevel(n);
  }
}

void MainViewController::OnClickStartBtn() {
  // Nothing new left to play: rather than the last level over and over, the card that
  // says the story is complete and offers what is left.
  if (game().IsStoryCompleted()) {
    ViewManager::Push<StoryEndViewController>();
    return;
  }
  if (m_StartingNewest) return;  // the level starts in a moment; a second tap must not start it twice
  // A story level starts right away; a mini game first spins the slot machine, which is told the
  // scene number it should land on.
  auto [isMiniGame, scene] = game().IsCurrentGameAMiniGame();
  if (!isMiniGame) {
    StartNewestLevel();
    return;
  }
  if (!slotMachineViewController) {
    engine::log::Error("Main map: no slot machine on the map; the mini-game level starts directly");
    StartNewestLevel();
    return;
  }
  engine::Ref<MainViewController> self(this);
  // Two steps: when the slot machine finishes, the flag blocks further starts, and after the delay
  // the level begins. The map may be gone by the time the first step runs, hence the check on
  // `self`; the second needs no object because StartNewestLevel is static.
  slotMachineViewController->Play(std::to_string(scene), [self] {
    if (self) self->m_StartingNewest = true;
    Utils::DelayToExecute(kSlotMachineFinishDelay, [] { StartNewestLevel(); });
  });
}

void MainViewController::StartNewestLevel() {
  // Forgets the page, so the next Start opens the map at the progress reached by then.
  m_CurrentPage = -1;
  GameManager::Instance()->StarGameByLevel(GameManager::Instance()->CurrentProgress());
}

bool MainViewController::OnBack() {
  AlertViewController* alert = AlertViewController::ShowWithText(kQuitQuestion);
  alert->onClickYesCallback = [] { engine::Engine::Instance().RequestQuit(0); };
  alert->onClickNoCallback = nullptr;
  return true;
}

void MainViewController::OnClickSetup() {
  PelagorAnalytics::Event("click_setting");
  ViewManager::Push<SetupViewController>();
}

void MainViewController::OnClickTestBtn() { PushUnderFade(MainMapLinks::Get().pushTestList, "test list"); }

void MainViewController::OnClickFriendBtn() {
  if (game().CurrentProgress() < 2) {
    hub_toast::Show(kPlayFirstLevel);
    return;
  }
  // The check for an open friends screen runs inside the fade's callback, not at the tap, so it
  // sees what earlier taps have already pushed.
  TransitionCanvas::Instance()->Play([] {
    auto* friends = ViewManager::GetViewController<FriendViewController>();
    if (friends && !friends->gameObject()->activeSelf()) ViewManager::Push<FriendViewController>();  // once, however many taps
  });
}

void MainViewController::OnClickDailyBtn() { PushDailyCheckIn(); }

// Static, so the delayed call from Start needs no live map. Without a linked screen it only logs,
// since it may run without a tap from the player.
void MainViewController::PushDailyCheckIn() {
  if (auto& push = MainMapLinks::Get().pushDailyCheckIn) push();
  else engine::log::Warning("Main map: no check-in screen is linked in this build");
}

void MainViewController::OnClickCollectionBtn() {
  if (game().CurrentProgress() < 2) {
    hub_toast::Show(kPlayFirstLevel);
    return;
  }
  PushUnderFade(MainMapLinks::Get().pushCollection, "collection");
}

// True only when the map is at rest: started at least 0.8 seconds ago, active, with no level about
// to start, no page snap, no fade blocking input and no finger dragging. A negative m_StartedAt
// means Start has not run yet.
bool MainViewController::isSettled() const {
  if (m_StartedAt < 0 || m_StartingNewest || !gameObject()->activeInHierarchy()) return false;
  if (engine::Time::timeAsDouble() - m_StartedAt < kSettleSeconds) return false;
  if (engine::tweens::IsTweening(kScrollTweenId)) return false;
  if (auto* fade = TransitionCanvas::RegisteredInstance(); fade && fade->isBlockingInput()) return false;
  return !(scrollRect && scrollRect->isDragging());
}

}  // namespace chatgame
