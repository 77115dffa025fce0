// A desktop stand-in of the publisher's SDK that really shows ads: a reward video or an
// interstitial is ready a moment after it was loaded, "showVideo" opens a full-screen
// 3-second video screen, and the results come back through the SDK's listener from a
// worker thread, as the real SDK reports them. Analytics go where the desktop backend
// puts them. Installed with PelagorSDK::SetJavaBackend before initSDK (--ads=simulated,
// and by default in development builds).
//
// Timing runs on the engine's frame clock (unscaled time), so headless runs and tests are
// deterministic; the worker thread only makes the listener calls.
#pragma once

#include "engine/core/object.h"
#include "sdk/pelagor_desktop_backend.h"
#include "sdk/simulated_ad_screen.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <limits>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace chatgame {

class PelagorSimulatedBackend : public PelagorDesktopBackend {
 public:
  // Seconds of game time from a load (or the end of the last show) until an ad is ready.
  static constexpr double kLoadSeconds = 1.0;
  static constexpr float kVideoSeconds = 3.0f;
  static constexpr float kInterstitialSeconds = 3.0f;

  PelagorSimulatedBackend();
  // Stops and joins the worker; calls not yet made are dropped. A screen still up goes.
  ~PelagorSimulatedBackend() override;

  // Installs the simulator for the desktop ad option: "simulated" always, "none" never,
  // empty (no option) on the desktop in every build, players' builds too: the desktop has
  // no publisher SDK, and without the stand-in no video would ever play. Call before the
  // SDK is initialised.
  // Returns whether it was installed.
  static bool InstallForAdsOption(const std::string& adsOption);

  bool IsSDKPresent() const override { return true; }

  JavaObjectRef currentActivity() override;
  std::string getBasicConfigValueFromAssets(const std::string& key) override;

  void setAndroidListener(const JavaObjectRef& bridge, std::shared_ptr<ListenerAdapter> listener) override;
  void initSDK(const JavaObjectRef& bridge, const JavaObjectRef& activity, const std::string& appId,
               const std::string& appKey) override;
  void loadVideoAd(const JavaObjectRef& bridge, const std::string& placementId) override;
  void showVideo(const JavaObjectRef& bridge, const std::string& placementKey) override;
  bool videoIsReady(const JavaObjectRef& bridge) override;
  void loadInterstitialAd(const JavaObjectRef& bridge, const std::string& placementId) override;
  void showInterstitialAd(const JavaObjectRef& bridge, const std::string& placementKey) override;
  bool interstitialIsReady(const JavaObjectRef& bridge) override;
  bool canShowInterstitial(const JavaObjectRef& bridge, const std::optional<std::string>& key) override;

  // Makes one listener call from the SDK's worker thread, in order after the calls queued
  // before it (what the SDK does for every ad result). Any thread.
  void DeliverFromSdkThread(int flag, int code, std::string errorMsg = "");
  // Listener calls queued or being made. Any thread.
  size_t pendingCalls() const;
  // Blocks until every queued listener call was made (tests hand over to the main thread
  // this way); false when `timeout` ran out first.
  bool WaitUntilDelivered(std::chrono::milliseconds timeout = std::chrono::seconds(5)) const;
  // The ad screen on display, or null.
  SimulatedAdScreen* showingView() const { return m_View.get(); }

 private:
  using Kind = SimulatedAdScreen::Kind;
  struct Slot {
    bool loadRequested = false;
    double readyAt = std::numeric_limits<double>::infinity();
  };
  struct Call {
    int flag;
    int code;
    std::string errorMsg;
  };

  static int FlagOf(Kind kind);
  Slot& SlotOf(Kind kind) { return kind == Kind::RewardVideo ? m_Video : m_Interstitial; }
  bool IsReady(Kind kind);
  void Load(Kind kind);
  void Show(Kind kind, const std::string& placementKey);
  void OnViewClosed(Kind kind, SimulatedAdScreen::Outcome outcome);
  // A result of the simulator's own: made on the worker, waited for (briefly) here.
  void Report(int flag, int code, std::string errorMsg = "");
  void WorkerLoop();

  // Main thread only.
  Slot m_Video;
  Slot m_Interstitial;
  engine::Ref<SimulatedAdScreen> m_View;

  // Shared with the worker.
  mutable std::mutex m_Mutex;
  std::condition_variable m_Wake;
  mutable std::condition_variable m_Delivered;
  std::deque<Call> m_Calls;
  size_t m_InFlight = 0;
  std::shared_ptr<ListenerAdapter> m_Listener;
  bool m_Stop = false;
  std::thread m_Worker;  // last: starts after everything it reads exists
};

}  // namespace chatgame
