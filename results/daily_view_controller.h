// The 7-day check-in panel: the days of the cycle, covers on the days already claimed, a
// highlight on today's day, and today's reward claimed by tapping that day (or the panel
// closed without claiming, which postpones the offer by a day). The main map pushes it on
// its first start of a run when the check-in is due; its calendar button shows it any time,
// and then, until the check-in is due again, the days can only be looked at. The look is
// in daily_view_controller_layout.cpp.
#pragma once

#include "base/view_controller.h"
#include "engine/core/object.h"
#include "engine/core/prefab.h"

#include <vector>

namespace engine {
class GameObject;
class Text;
class Transform;
}  // namespace engine

namespace chatgame {

class DailyViewController : public ViewController {
 public:
  static constexpr int kDays = 7;
  static constexpr float kCloseDelay = 0.5f;  // after a claim

  // ---- set by the layout ----
  // The day cells, index 0 = day 1: each has a Button and a child named "Day".
  std::vector<engine::Ref<engine::GameObject>> days;
  engine::Ref<engine::GameObject> highlight;      // days 1 to 6
  engine::Ref<engine::GameObject> day7Highlight;  // day 7's own look
  // The "claimed" cover: copies mark past days; the object itself marks today once claimed.
  engine::Ref<engine::GameObject> claimMask;
  engine::Prefab claimMaskPrefab;  // what claimMask was built from: the copies come from it
  engine::Ref<engine::Transform> container;  // parent of the copies
  engine::Ref<engine::GameObject> todayTag;  // "今天" over today's cell, where its "Day" was
  engine::Ref<engine::Text> todayTagText;
  engine::Ref<engine::Text> hintText;

  void OnClickCloseBtn();

  // ---- what tests and the demo bot read ----
  int todayIndex() const { return m_Idx; }
  bool canClaim() const { return m_CanClaim && !m_Claimed; }
  bool hasClaimed() const { return m_Claimed; }
  bool isClosing() const { return m_Closing || m_Claimed; }
  // The covers on past days shown now.
  int coverCount() const;

  void OnEnable() override;

 private:
  void Claim();
  // Moves `object` onto day cell `index` and gives it the cell's size.
  void PlaceOnDay(engine::GameObject* object, int index);
  void PopIfOnTop();

  int m_Idx = 0;
  bool m_CanClaim = false;
  bool m_Claimed = false;
  bool m_Closing = false;
};

// Builds the panel under `canvas` (hidden until pushed).
DailyViewController* BuildDailyView(engine::RectTransform* canvas);

}  // namespace chatgame
