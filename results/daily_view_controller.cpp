// The check-in panel's rules: built from CheckInCount each time it shows, claiming today's
// reward once, the coins for a charm day, and closing.
#include "results/daily_view_controller.h"

#include "base/utils.h"
#include "base/view_manager.h"
#include "data/data_manager.h"
#include "data/game_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/ui.h"
#include "results/result_feedback.h"

#include <algorithm>

namespace chatgame {

namespace {

// Runs one showing of the seven-day panel. OnEnable resets the flags, takes today's index and
// whether a claim is due from GameManager, then rebuilds the covers and moves the markers onto the
// cells. A tap on today's cell leads to Claim, which pays through GameManager and pops the panel
// after a delay; the close button is the other way out. m_Claimed and m_Closing each block both
// paths, so a showing ends by a claim or by a close, not both.
GameManager& game() { return *GameManager::Instance(); }

void setActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

// Null for an unset cell as well as for one without a Button, so callers test the result.
engine::Button* buttonOf(const engine::Ref<engine::GameObject>& cell) {
  return cell ? cell->GetComponent<engine::Button>() : nullptr;
}

}  // namespace

void DailyViewController::OnEnable() {
  m_Claimed = false;
  m_Closing = false;
  m_CanClaim = game().ShouldPopDailyCheckIn();
  m_Idx = game().GetCurrentDailyRewardIdx();
  // Everything below indexes `days` up to kDays. Clearing m_CanClaim here also keeps the close
  // button from postponing a check-in the player could not have claimed.
  if (int(days.size()) != kDays) {
    engine::log::Error("Check-in panel: {} day cells instead of {}", days.size(), kDays);
    m_CanClaim = false;
    return;
  }
  if (container) {
    // Hidden before they are destroyed, because coverCount counts active children and must not
    // include the last showing's covers while they are still listed.
    for (auto& child : container->gameObject()->children()) child->SetActive(false);
    Utils::DestoryChildren(container.get());
  }
  engine::ui::UpdateLayout(gameObject());  // the cells' places, for the covers

  // Index 0 to 5 shows the common frame, index 6 the wide one.
  setActive(highlight, m_Idx <= 5);
  setActive(day7Highlight, m_Idx == 6);
  // Past days only: with m_Idx 3 the covers Claimed1 to Claimed3 go on indices 0 to 2, and on day
  // 1 there are none.
  for (int i = 0; i < m_Idx; ++i) {
    if (!claimMaskPrefab || !container) break;
    engine::GameObject* cover = claimMaskPrefab.Instantiate(container.get());
    cover->SetName("Claimed" + std::to_string(i + 1));
    cover->SetActive(true);
    PlaceOnDay(cover, i);
  }
  // Both frames and the mask are placed even while hidden, so Claim only has to switch the mask
  // on.
  PlaceOnDay(highlight.get(), m_Idx);
  PlaceOnDay(day7Highlight.get(), m_Idx);
  PlaceOnDay(claimMask.get(), m_Idx);
  setActive(claimMask, false);
  PlaceOnDay(todayTag.get(), m_Idx);
  setActive(todayTag, true);
  if (todayTagText) todayTagText->SetText(m_CanClaim ? "今天" : "明天");

  for (int i = 0; i < kDays; ++i) {
    if (engine::Transform* label = days[size_t(i)] ? days[size_t(i)]->transform()->Find("Day") : nullptr)
      label->gameObject()->SetActive(i != m_Idx);
    // Without this, each showing would add another handler, and an earlier day's cell would go on
    // claiming.
    if (engine::Button* button = buttonOf(days[size_t(i)])) button->onClick.Clear();
  }
  if (m_CanClaim)
    if (engine::Button* today = buttonOf(days[size_t(m_Idx)])) today->onClick.Subscribe(this, [this] { Claim(); });
  if (hintText) hintText->SetText(m_CanClaim ? "点一下今天的礼物就能领取" : "今天已经来过啦，明天再来领取吧");
}

// Does nothing for a null object, an index outside `days` or an unset cell, so OnEnable can pass
// optional layout objects unchecked.
void DailyViewController::PlaceOnDay(engine::GameObject* object, int index) {
  if (!object || index < 0 || index >= int(days.size()) || !days[size_t(index)]) return;
  auto* rect = dynamic_cast<engine::RectTransform*>(object->transform());
  auto* cell = dynamic_cast<engine::RectTransform*>(days[size_t(index)]->transform());
  if (!rect || !cell) return;
  engine::Vec2 size = cell->rect().size();
  // The tag keeps its own size and sits on the cell's top edge; the rest cover the cell.
  if (object == todayTag.get()) {
    // In the cell's own space, then converted to world: a 300 high cell and a 56 high tag give y =
    // 150 - 28 - 14 = 108.
    engine::Vec2 top = cell->TransformPoint({0, size.y * 0.5f - rect->rect().height * 0.5f - 14});
    rect->SetPosition({top.x, top.y, 0});
    return;
  }
  // The frames lie behind the cells and show only where they are larger: 264 x 300 becomes 280 x
  // 316. The size delta is the full size only for objects anchored to a single point.
  float grow = object == highlight.get() || object == day7Highlight.get() ? 16.0f : 0.0f;
  rect->SetSizeDelta(size + engine::Vec2(grow, grow));
  rect->SetPosition(cell->position());
}

int DailyViewController::coverCount() const {
  if (!container) return 0;
  int count = 0;
  for (auto& child : container->gameObject()->children())
    if (child->activeSelf()) ++count;
  return count;
}

void DailyViewController::Claim() {
  // A second tap before the panel closes finds the day claimed.
  if (!m_CanClaim || m_Claimed || m_Closing) return;
  m_Claimed = true;
  setActive(claimMask, true);
  setActive(todayTag, false);
  const auto& rewards = DataManager::Instance()->dailyRewardDatas;
  const DailyRewardData* reward = m_Idx < int(rewards.size()) ? &rewards[size_t(m_Idx)] : nullptr;
  // Read before paying, so the coins show what was really added: 100 before and 150 after flies
  // 50, and no increase flies nothing.
  int charmBefore = game().Charm();
  game().ClaimDailyReward(m_Idx);
  if (reward && reward->type == DailyRewardType::CharmValue && game().Charm() > charmBefore) {
    engine::GameObject* from = m_Idx == 6 ? day7Highlight.get() : highlight.get();
    engine::Vec3 at = from ? from->transform()->position() : transform()->position();
    result_feedback::FlyCoinsToCharmCounter(at, game().Charm() - charmBefore);
  }
  // The panel can be gone when the delay ends, so the callback tests this reference before using
  // it.
  engine::Ref<DailyViewController> self(this);
  Utils::DelayToExecute(kCloseDelay, [self] {
    if (self) self->PopIfOnTop();
  });
}

void DailyViewController::OnClickCloseBtn() {
  // After a claim the delayed pop is already on its way, so the button is ignored.
  if (m_Closing || m_Claimed) return;
  m_Closing = true;
  // Closing a due check-in postpones it by a day; only looking at the days changes nothing.
  if (m_CanClaim) game().UpdateCheckInTime();
  PopIfOnTop();
}

// Pop acts on the current view, so it is called only while that is this panel; otherwise it would
// close another screen, and the panel just hides itself.
void DailyViewController::PopIfOnTop() {
  auto* views = ViewManager::RegisteredInstance();
  if (views && views->m_CurrentView.get() == this) ViewManager::Pop();
  else gameObject()->SetActive(false);
}

}  // namespace chatgame
