#include "personality/test_list_view_controller.h"

#include "base/utils.h"
#include "base/view_manager.h"
#include "data/content_json.h"
#include "data/data_manager.h"
#include "data/game_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/storage/settings_store.h"
#include "engine/ui/image.h"
#include "engine/ui/ui.h"
#include "personality/test_cell_component.h"
#include "personality/test_list_links.h"
#include "sdk/ads_manager.h"
#include "widgets/charm_view.h"
#include "widgets/style.h"
#include "widgets/toast_view_controller.h"
#include "widgets/transition_canvas.h"

#include <algorithm>
#include <iterator>
#include <set>

namespace chatgame {

namespace {

constexpr const char* kNotEnoughCharm = "魅力值不够。快去游戏中获取吧。";
constexpr const char* kAdPlacement = "lovetest";
constexpr float kTabsHeight = 260;  // the tabs and the line under them, above the list
constexpr float kToastSeconds = 1.5f;
// The rows' badges take turns through the map's bright colours.
constexpr engine::Color kBadgeColours[] = {style::kTestButton, style::kFriendsButton, style::kCollectionButton,
                                           style::kDailyButton, style::kPrimary};

std::string field(const nlohmann::json& row, const char* key) {
  return row.is_object() && row.contains(key) ? TextOf(row[key]) : std::string();
}

bool contains(const std::vector<std::string>& list, const std::string& id) {
  return std::find(list.begin(), list.end(), id) != list.end();
}

void showMap(bool visible) {
  if (auto& show = TestListLinks::Get().showMainMap) show(visible);
}

}  // namespace

std::vector<std::string> TestListViewController::UnlockedTests() { return Utils::GetList<std::string>(kUnlockedTestsKey); }

// ---- showing ----

void TestListViewController::Start() {
  ViewController::Start();
  if (scrollRect && m_Body) {
    float height = std::max(0.0f, m_Body->rect().height - kTabsHeight);
    scrollRect->rectTransform()->SetSizeDelta({style::kCanvasWidth, height});
    Utils::UpdateLayout(scrollRect->gameObject());
  }
}

void TestListViewController::OnEnable() {
  m_Launching = false;
  // The unlocked tab at every showing; a tab already on still gets fresh rows (the charm
  // may have changed while the list was away).
  if (defaultToggle && !defaultToggle->isOn()) defaultToggle->SetIsOn(true);
  else OnToggleValueChange(false, defaultToggle.get());
  showMap(false);
  if (scrollRect) scrollRect->SetVerticalNormalizedPosition(1);
}

void TestListViewController::OnToggleValueChange(bool showLocked, engine::Toggle* toggle) {
  if (toggle && !toggle->isOn()) return;
  m_IsShowLocked = showLocked;
  // The tabs are one choice: the other goes off (the group does it too once both are live).
  if (engine::Toggle* other = showLocked ? defaultToggle.get() : lockedToggle.get()) other->SetIsOnWithoutNotify(false);
  ShowTabs();
  GenerateList();
}

void TestListViewController::ShowTabs() {
  if (unlockedLabel) unlockedLabel->SetColor(m_IsShowLocked ? style::kText : style::kOnPrimaryText);
  if (lockedLabel) lockedLabel->SetColor(m_IsShowLocked ? style::kOnPrimaryText : style::kText);
  if (tipText)
    tipText->SetText(m_IsShowLocked ? "用 100 魅力值或看一段视频，就能解锁新的测试" : "解锁过的测试，随时可以再测一次");
}

// ---- rows ----

std::vector<nlohmann::json> TestListViewController::GetList() const {
  std::vector<std::string> unlocked = UnlockedTests();
  std::vector<nlohmann::json> rows = DataManager::Instance()->GetTestData();
  std::set<std::string> known;
  for (const auto& row : rows) known.insert(field(row, "ID"));
  std::string unknown;
  for (const auto& id : unlocked)
    if (!known.count(id)) unknown += (unknown.empty() ? "" : ", ") + id;
  if (!unknown.empty())
    engine::log::Warning("Stored \"{}\" names tests this version does not have ({}); they stay stored", kUnlockedTestsKey,
                         unknown);
  std::vector<nlohmann::json> shown;
  for (auto& row : rows)
    if (contains(unlocked, field(row, "ID")) != m_IsShowLocked) shown.push_back(std::move(row));
  return shown;
}

void TestListViewController::GenerateList() {
  if (!scrollRect || !scrollRect->content()) return;
  engine::Transform* content = scrollRect->content();
  for (auto& child : content->gameObject()->children()) child->SetActive(false);  // out of the layout now
  Utils::DestoryChildren(content);

  const int charm = GameManager::Instance()->Charm();
  std::vector<nlohmann::json> rows = GetList();
  size_t index = 0;
  for (const nlohmann::json& row : rows) {
    engine::GameObject* object = cellTemplate.Instantiate(content);
    auto* cell = object ? object->GetComponent<TestCellComponent>() : nullptr;
    if (!cell) {
      engine::log::Error("Test list: the row template has no TestCellComponent");
      if (object) engine::Destroy(object);
      return;
    }
    const std::string id = field(row, "ID");
    // "1": a video; anything else is priced in charm, and only "0" dims a lock the player
    // cannot pay for yet (an odd value is a content slip, not a reason to look locked away).
    const std::string price = field(row, "VideoUnlock");
    const bool byVideo = price == "1";
    cell->testId = id;
    if (cell->badge) cell->badge->SetColor(kBadgeColours[index++ % std::size(kBadgeColours)]);
    if (cell->desc) cell->desc->SetText(field(row, "标题"));
    if (cell->introText) cell->introText->SetText(field(row, "描述"));
    if (cell->hotImageObj) cell->hotImageObj->SetActive(field(row, "IsHot") == "1");
    cell->SetLayout(byVideo ? "Video" : "Charm");
    if (m_IsShowLocked) {
      if (price == "0" && charm < k_UnlockValue) cell->DimLockingBtn();
      if (cell->lockingBtn) cell->lockingBtn->SetActive(true);
      if (cell->valueText) cell->valueText->SetText(std::to_string(k_UnlockValue));
      if (cell->playBtn) cell->playBtn->SetActive(false);
    } else {
      if (cell->lockingBtn) cell->lockingBtn->SetActive(false);
      if (cell->playBtn) cell->playBtn->SetActive(true);
    }
    Utils::UpdateLayout(object);
    cell->onClickBtn = [this, id] { OnClickPlayBtn(id); };
  }
  if (emptyView) emptyView->SetActive(rows.empty());
  if (emptyText)
    emptyText->SetText(m_IsShowLocked ? "所有测试都解锁啦！" : "还没有解锁的测试\n去「未解锁」看看吧");
  Utils::UpdateLayout(content);
  scrollRect->SetVerticalNormalizedPosition(1);
}

// ---- unlocking and playing ----

void TestListViewController::OnClickPlayBtn(const std::string& id) {
  if (m_Launching) return;
  GameManager* game = GameManager::Instance();
  std::vector<std::string> unlocked = UnlockedTests();
  if (contains(unlocked, id)) {
    m_Launching = true;
    game->PlayTest(id, false);
    return;
  }
  std::optional<nlohmann::json> row = DataManager::Instance()->GetTestDataByID(id);
  if (row && field(*row, "VideoUnlock") == "1") {
    engine::Ref<TestListViewController> self(this);
    AdsManager::Instance()->TryShowRewardAd(kAdPlacement, [self, id] {
      // Read again now: the list read before the video would drop an unlock made meanwhile.
      std::vector<std::string> now = UnlockedTests();
      if (!contains(now, id)) {
        now.push_back(id);
        Utils::SetList(kUnlockedTestsKey, now);
      }
      // The unlock is the player's even if they left the list meanwhile; the test starts
      // only from the list that asked, once.
      if (!self || self->m_Launching) return;
      self->m_Launching = true;
      GameManager::Instance()->PlayTest(id, true);
    });
    return;
  }
  if (game->Charm() < k_UnlockValue) {
    ToastViewController::ShowWithText(kNotEnoughCharm, kToastSeconds);
    return;
  }
  {
    engine::SettingsBatch together;  // the test and its price are saved together
    unlocked.push_back(id);
    Utils::SetList(kUnlockedTestsKey, unlocked);
    game->SpendCoin(k_UnlockValue);
  }
  m_Launching = true;
  game->PlayTest(id, true);
  CharmView::UpdateAll();
}

void TestListViewController::OnClickBackBtn() {
  if (m_Launching) return;
  TransitionCanvas::Instance()->Play([] {
    ViewManager::Pop();
    showMap(true);
  });
}

}  // namespace chatgame
