// The ad simulator: readiness on the frame clock, the video screen, and listener calls
// made from a worker thread in the order the SDK would make them.
#include "sdk/pelagor_simulated_backend.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/platform/platform.h"
#include "sdk/listener_adapter.h"
#include "sdk/pelagor_advert_delegate.h"
#include "sdk/pelagor_sdk.h"

#include <map>

namespace chatgame {

namespace {

double now() { return double(engine::Time::unscaledTime()); }
// The frame clock is read as float: a load due on a frame counts as done on that frame.
constexpr double kClockSlack = 1e-4;

// SDK result codes the simulator reports.
constexpr int kCodeClosed = 0;
constexpr int kCodeRewarded = 1;
constexpr int kCodeShown = 4;
constexpr int kCodeShowFailed = 5;

constexpr std::chrono::milliseconds kReportWait{500};

}  // namespace

PelagorSimulatedBackend::PelagorSimulatedBackend() : m_Worker([this] { WorkerLoop(); }) {
  engine::log::Info("Pelagor: ads are simulated on this desktop (videos of {} s)", kVideoSeconds);
}

PelagorSimulatedBackend::~PelagorSimulatedBackend() {
  if (SimulatedAdScreen* view = m_View.get()) {
    view->Detach();
    engine::Destroy(view->gameObject());
  }
  {
    std::lock_guard lock(m_Mutex);
    m_Stop = true;
  }
  m_Wake.notify_all();
  if (m_Worker.joinable()) m_Worker.join();
}

bool PelagorSimulatedBackend::InstallForAdsOption(const std::string& adsOption) {
  bool wanted = adsOption == "simulated" || (adsOption.empty() && !engine::platform::IsAndroid());
  if (!wanted) return false;
  PelagorSDK::SetJavaBackend(std::make_unique<PelagorSimulatedBackend>());
  return true;
}

JavaObjectRef PelagorSimulatedBackend::currentActivity() {
  return {std::make_shared<int>(0), "SimulatedActivity"};
}

std::string PelagorSimulatedBackend::getBasicConfigValueFromAssets(const std::string& key) {
  // Stand-in identifiers, so the bridge's calls carry what a configured SDK would give.
  static const std::map<std::string, std::string> kConfig{
      {"mPlacementId_rewardvideo_all", "simulated-rewardvideo"},
      {"mPlacementId_interstitial_all", "simulated-interstitial"},
      {"mPlacementId_splash_all", "xxx"},  // no splash ad
      {"mGameId_AppId", "simulated-app"},
      {"mGameId_AppKey", "simulated-key"},
  };
  auto it = kConfig.find(key);
  return it != kConfig.end() ? it->second : PelagorDesktopBackend::getBasicConfigValueFromAssets(key);
}

void PelagorSimulatedBackend::setAndroidListener(const JavaObjectRef&, std::shared_ptr<ListenerAdapter> listener) {
  std::lock_guard lock(m_Mutex);
  m_Listener = std::move(listener);
}

void PelagorSimulatedBackend::initSDK(const JavaObjectRef&, const JavaObjectRef&, const std::string& appId,
                                      const std::string&) {
  engine::log::Info("Pelagor simulator: initSDK for {}", appId);
}

void PelagorSimulatedBackend::loadVideoAd(const JavaObjectRef&, const std::string&) { Load(Kind::RewardVideo); }
void PelagorSimulatedBackend::showVideo(const JavaObjectRef&, const std::string& key) { Show(Kind::RewardVideo, key); }
bool PelagorSimulatedBackend::videoIsReady(const JavaObjectRef&) { return IsReady(Kind::RewardVideo); }
void PelagorSimulatedBackend::loadInterstitialAd(const JavaObjectRef&, const std::string&) { Load(Kind::Interstitial); }
void PelagorSimulatedBackend::showInterstitialAd(const JavaObjectRef&, const std::string& key) {
  Show(Kind::Interstitial, key);
}
bool PelagorSimulatedBackend::interstitialIsReady(const JavaObjectRef&) { return IsReady(Kind::Interstitial); }
bool PelagorSimulatedBackend::canShowInterstitial(const JavaObjectRef&, const std::optional<std::string>&) {
  return IsReady(Kind::Interstitial);
}

int PelagorSimulatedBackend::FlagOf(Kind kind) {
  return kind == Kind::RewardVideo ? PelagorAdvertDelegate::PelagorSDK_ResulType_Video
                                   : PelagorAdvertDelegate::PelagorSDK_ResulType_Interstitial;
}

void PelagorSimulatedBackend::Load(Kind kind) {
  Slot& slot = SlotOf(kind);
  if (slot.loadRequested) return;  // already loaded or loading: the SDK keeps one ready
  slot.loadRequested = true;
  slot.readyAt = now() + kLoadSeconds;
}

bool PelagorSimulatedBackend::IsReady(Kind kind) {
  const Slot& slot = SlotOf(kind);
  return slot.loadRequested && !m_View && now() + kClockSlack >= slot.readyAt;
}

void PelagorSimulatedBackend::Show(Kind kind, const std::string& placementKey) {
  int flag = FlagOf(kind);
  if (!IsReady(kind)) {
    engine::log::Info("Pelagor simulator: nothing to show for \"{}\" yet", placementKey);
    Report(flag, kCodeShowFailed, "ad not ready");
    return;
  }
  // Shown: the ad is used up until the next one has loaded after it closes.
  double readyAt = SlotOf(kind).readyAt;
  SlotOf(kind).readyAt = std::numeric_limits<double>::infinity();
  float seconds = kind == Kind::RewardVideo ? kVideoSeconds : kInterstitialSeconds;
  m_View = SimulatedAdScreen::Open(kind, seconds,
                                   [this, kind](SimulatedAdScreen::Outcome outcome) { OnViewClosed(kind, outcome); });
  if (!m_View) {
    SlotOf(kind).readyAt = readyAt;  // nothing was shown: the ad is still there
    Report(flag, kCodeShowFailed, "no ad screen");
    return;
  }
  Report(flag, kCodeShown);
}

void PelagorSimulatedBackend::OnViewClosed(Kind kind, SimulatedAdScreen::Outcome outcome) {
  m_View = nullptr;
  SlotOf(kind).readyAt = now() + kLoadSeconds;  // the SDK loads the next one by itself
  switch (outcome) {
    case SimulatedAdScreen::Outcome::Watched: Report(FlagOf(kind), kCodeRewarded); break;
    case SimulatedAdScreen::Outcome::ClosedEarly: Report(FlagOf(kind), kCodeClosed); break;
    case SimulatedAdScreen::Outcome::Gone: break;  // the game went away under the ad: nobody to tell
  }
}

void PelagorSimulatedBackend::DeliverFromSdkThread(int flag, int code, std::string errorMsg) {
  {
    std::lock_guard lock(m_Mutex);
    m_Calls.push_back({flag, code, std::move(errorMsg)});
  }
  m_Wake.notify_one();
}

void PelagorSimulatedBackend::Report(int flag, int code, std::string errorMsg) {
  DeliverFromSdkThread(flag, code, std::move(errorMsg));
  // The call is made on the worker as the SDK makes it, but the frame waits the moment it
  // takes: its result then reaches the game at the end of this frame on every machine, so
  // headless runs play out the same however busy the machine is.
  if (!WaitUntilDelivered(kReportWait)) engine::log::Warning("Pelagor simulator: the SDK thread is slow to report");
}

size_t PelagorSimulatedBackend::pendingCalls() const {
  std::lock_guard lock(m_Mutex);
  return m_Calls.size() + m_InFlight;
}

bool PelagorSimulatedBackend::WaitUntilDelivered(std::chrono::milliseconds timeout) const {
  std::unique_lock lock(m_Mutex);
  return m_Delivered.wait_for(lock, timeout, [this] { return m_Calls.empty() && m_InFlight == 0; });
}

void PelagorSimulatedBackend::WorkerLoop() {
  std::unique_lock lock(m_Mutex);
  for (;;) {
    m_Wake.wait(lock, [this] { return m_Stop || !m_Calls.empty(); });
    if (m_Stop) return;  // the SDK is going: calls not made yet are dropped
    Call call = std::move(m_Calls.front());
    m_Calls.pop_front();
    ++m_InFlight;
    std::shared_ptr<ListenerAdapter> listener = m_Listener;
    lock.unlock();
    // Outside the lock, as the SDK calls its listener: the call may take its time.
    if (listener) listener->onCallbackAdToMoxel(call.flag, call.code, call.errorMsg);
    lock.lock();
    --m_InFlight;
    m_Delivered.notify_all();
  }
}

}  // namespace chatgame
