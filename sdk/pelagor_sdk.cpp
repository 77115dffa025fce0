// Bridge entry: one initialisation, the debug log switch and the backend swap.
#include "sdk/pelagor_sdk.h"

#include "engine/core/log.h"
#include "sdk/pelagor_advert.h"
#include "sdk/pelagor_analytics.h"
#include "sdk/pelagor_analytics_for_android.h"
#include "sdk/pelagor_for_android.h"
#include "sdk/pelagor_java_backend.h"

namespace chatgame {

bool PelagorSDK::s_initialized = false;

std::unique_ptr<PelagorSDK>& PelagorSDK::InstanceSlot() {
  static std::unique_ptr<PelagorSDK> instance;
  return instance;
}

void PelagorSDK::initSDK() {
  if (s_initialized) {
    engine::log::Warning("[Pelagor Ads] The SDK has been initialized, please do not initialize the SDK repeatedly.");
    return;
  }
  InstanceSlot() = std::make_unique<PelagorSDK>();
  s_initialized = true;
  PelagorAdvert::initAdvert();
}

void PelagorSDK::setLogDebug(bool enabled) { PelagorAnalytics::SetLogEnabled(enabled); }

const PelagorSDK* PelagorSDK::Instance() { return InstanceSlot().get(); }

bool PelagorSDK::initialized() { return s_initialized; }

void PelagorSDK::SetJavaBackend(std::unique_ptr<PelagorJavaBackend> backend) {
  // Handles first, then the old backend: its threads may still hold the old listener,
  // which it keeps alive itself.
  PelagorForAndroid::Release();
  PelagorAnalyticsForAndroid::Release();
  auto old = PelagorJavaBackend::Exchange(std::move(backend));
  old.reset();
  InstanceSlot().reset();
  s_initialized = false;
}

}  // namespace chatgame
