// The lose screen's rules: the 20-charm continue with input switched off, or the video.
#include "results/lose_view_controller.h"

#include "data/data_manager.h"
#include "data/game_manager.h"
#include "engine/core/log.h"
#include "engine/ui/event_system.h"
#include "results/result_feedback.h"
#include "sdk/ads_manager.h"
#include "widgets/sounds.h"

namespace chatgame {

void LoseViewController::OnEnable() { sounds::PlayOneShot("失败音效"); }

void LoseViewController::OnClickContinue() {
  if (m_Leaving) return;
  m_Leaving = true;
  GameManager::Instance()->SpendCoin(DataManager::k_LoseCharm);
  result_feedback::RefreshCharmCounters();
  // No touch reaches any button until the scene changes.
  if (engine::EventSystem* events = engine::EventSystem::current()) events->SetEnabled(false);
  AdsManager::Instance()->ShowInterstitalAd();
  GameManager::Instance()->BackToMain();
}

bool LoseViewController::OnBack() {
  OnClickContinue();
  return true;
}

void LoseViewController::OnClickAdBtn() {
  if (m_Leaving) return;
  AdsManager::Instance()->TryShowRewardAd("fail_letoff", this, [this] { OnLetOffRewarded(); });
}

void LoseViewController::OnLetOffRewarded() {
  if (m_Leaving) {
    engine::log::Warning("LoseViewController: reward after leaving is ignored");
    return;
  }
  m_Leaving = true;
  GameManager::Instance()->BackToMain();
}

}  // namespace chatgame
