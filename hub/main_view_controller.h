// The main map, the hub screen of the main scene: the levels of the level table as icons
// on horizontally paged map pages, the start button for the newest level, and the ways to
// the friends, collections, tests and settings. The look is in main_view_controller_layout.cpp.
#pragma once

#include "base/view_controller.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

#include <memory>
#include <vector>

namespace engine {
class CanvasGroup;
class GameObject;
class RectTransform;
class ScrollRect;
class Text;
struct PointerEventData;
}  // namespace engine

namespace chatgame {

class MapIconComponent;
class SlotMachineViewController;
class StateGraph;

class MainViewController : public ViewController {
 public:
  engine::Ref<engine::ScrollRect> scrollRect;  // its content holds one Page per map page
  engine::Ref<engine::GameObject> newFriendRedDot;
  // The collection button: on the left on odd pages, on the right on even pages.
  engine::Ref<engine::CanvasGroup> collectionBtnLeft;
  engine::Ref<engine::CanvasGroup> collectionBtnRight;
  engine::Ref<engine::RectTransform> avatarBubble;  // carries a MapBubble
  engine::Ref<engine::GameObject> hint;
  engine::Ref<engine::Text> hintText;
  // Shown before a mini-game level; hidden until then.
  engine::Ref<SlotMachineViewController> slotMachineViewController;
  // The friends and test columns of the bottom bar: each half of the bar spreads what it
  // shows on a page (PlaceBarColumns), so the side without the collection has no gap.
  engine::Ref<engine::RectTransform> friendColumn;
  engine::Ref<engine::RectTransform> testColumn;

  // Class-wide, for the whole run. -1: work the page out from progress at the next start.
  static inline int m_CurrentPage = -1;
  static inline int m_OpenCount = 0;

  static constexpr int kLevelsPerPage = 13;
  static constexpr float kAlphaSeconds = 0.1f;
  static constexpr float kScrollSeconds = 0.2f;
  static constexpr float kSwipeFraction = 0.05f;  // of the screen width
  static constexpr float kDailyDelay = 0.2f;
  static constexpr float kSlotMachineFinishDelay = 2.0f;

  void OnClickStartBtn();
  void OnClickLeftArrow();
  void OnClickRightArrow();
  void OnClickSetup();
  void OnClickTestBtn();
  void OnClickFriendBtn();
  void OnClickDailyBtn();  // the check-in panel, also when it is not due (then it only shows the days)
  void OnClickCollectionBtn();
  void OnScrollViewBeginDrag(const engine::PointerEventData& e);
  void OnScrollViewEndDrag(const engine::PointerEventData& e);

  void HandlePosition(bool animate = true);
  // Scrolls to page `page` (clamped), as the arrows do.
  void ShowPage(int page);
  int pageCount() const;
  MapIconComponent* currentMapIcon() const { return m_CurrentMapIcon.get(); }
  // Started, shown for a moment, not scrolling: what a player would wait for before a tap.
  bool isSettled() const;

  // The back key on the map (nothing over it): asks "退出游戏？"; yes ends the game.
  bool OnBack() override;

  void Start() override;

 private:
  void OnClickCalCell(MapIconComponent* icon);
  void SetUpIcons();
  void SetUpCovers();
  // The read-again button of a finished story level whose last path is stored.
  void SetUpReadButton(MapIconComponent* icon, std::shared_ptr<StateGraph> graph);
  void PlaceAvatarBubble();
  static void StartNewestLevel();
  static void PushDailyCheckIn();

  std::vector<engine::Ref<MapIconComponent>> m_MapIcons;  // by level number
  engine::Ref<MapIconComponent> m_CurrentMapIcon;
  engine::Vec2 m_StartTouchPoint;
  double m_StartedAt = -1;
  bool m_StartingNewest = false;  // the slot machine has finished: the level is on its way
};

// Builds the map screen under `canvas` (hidden until pushed) and wires it.
MainViewController* BuildMainViewController(engine::RectTransform* canvas);
// Spreads the bottom bar's columns for a page: the collection on the left (odd pages) or on
// the right (even pages), and the friends and test buttons over what is left of each half.
void PlaceBarColumns(MainViewController& view, bool oddPage);
// Puts the avatar bubble on the level's right or left, its tail toward the level.
void PlaceAvatarBubbleBeside(engine::RectTransform* bubbleRoot, bool onTheRight);

}  // namespace chatgame
