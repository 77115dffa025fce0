// The screen after a lost newest level: back to the map either by continuing, which costs
// 20 charm and shows an interstitial, or by watching a reward video, which costs nothing.
#pragma once

#include "base/view_controller.h"
#include "widgets/toast_host.h"

namespace chatgame {

class LoseViewController : public ViewController, public ToastHost {
 public:
  // Toasts below the card, clear of its edge and its buttons.
  static constexpr float kToastAnchorY = 0.2f;
  float ToastAnchorY() const override { return kToastAnchorY; }

  void OnClickContinue();
  void OnClickAdBtn();
  // The back key continues: the only way back to the map that needs no video.
  bool OnBack() override;

  bool isLeaving() const { return m_Leaving; }

  void OnEnable() override;

 private:
  void OnLetOffRewarded();

  // Set when a way back was taken: the charge and the transition happen once.
  bool m_Leaving = false;
};

}  // namespace chatgame
