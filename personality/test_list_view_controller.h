// The test list, a hub screen of the main scene opened from the map: two tabs, the tests
// already unlocked and those still locked, one row per test in table order. A locked test
// unlocks for 100 charm or a reward video ("VideoUnlock" "1") and starts at once; an
// unlocked one starts again. Unlocked tests are kept in the stored list "UnlockedTests".
// The look is in test_list_view_controller_layout.cpp.
#pragma once

#include "base/view_controller.h"
#include "engine/core/object.h"
#include "engine/core/prefab.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace engine {
class GameObject;
class RectTransform;
class ScrollRect;
class Text;
class Toggle;
}  // namespace engine

namespace chatgame {

class TestListViewController : public ViewController {
 public:
  static constexpr int k_UnlockValue = 100;
  static constexpr const char* kUnlockedTestsKey = "UnlockedTests";

  engine::Ref<engine::ScrollRect> scrollRect;
  engine::Prefab cellTemplate;  // carries a TestCellComponent
  engine::Ref<engine::Toggle> defaultToggle;  // switched on at each showing: the unlocked tab
  // The layout's own parts: the other tab, the tabs' labels, the line under the tabs and
  // what an empty tab shows.
  engine::Ref<engine::Toggle> lockedToggle;
  engine::Ref<engine::Text> unlockedLabel;
  engine::Ref<engine::Text> lockedLabel;
  engine::Ref<engine::Text> tipText;
  engine::Ref<engine::GameObject> emptyView;
  engine::Ref<engine::Text> emptyText;

  // Bound to both tabs: each passes whether it is the locked tab, and itself.
  void OnToggleValueChange(bool showLocked, engine::Toggle* toggle);
  void OnClickBackBtn();

  // ---- for tests and the demo bot ----
  bool isShowingLocked() const { return m_IsShowLocked; }
  // The stored list, as the list reads it (unknown ids are kept, and logged).
  static std::vector<std::string> UnlockedTests();

  void OnEnable() override;
  void Start() override;

 private:
  std::vector<nlohmann::json> GetList() const;
  void GenerateList();
  void OnClickPlayBtn(const std::string& id);
  void ShowTabs();

  bool m_IsShowLocked = false;
  bool m_Launching = false;  // a test is starting: further taps wait for the scene change
};

// The screen, hidden, under the main scene's canvas (the main scene's builders add it).
TestListViewController* BuildTestListView(engine::RectTransform* canvas);

}  // namespace chatgame
