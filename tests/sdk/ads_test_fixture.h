// The real game booted headless with a chosen stand-in for the Java SDK installed before
// the SDK starts (the screen fixture resets what the bridge keeps across runs).
#pragma once

#include "base/scene_type.h"
#include "sdk/ads_manager.h"
#include "tests/support/screen_fixture.h"

#include <functional>

namespace ads_test {

class AdsTest : public testing_support::ScreenFixture {
 protected:
  // `seed` runs before the first scene wakes (stored values).
  template <class Backend>
  Backend* BootAds(int startScene = int(chatgame::SceneType::Main), std::function<void()> seed = {}) {
    Backend* backend = BootWithSdk<Backend>(startScene, std::move(seed));
    game->Step();  // the ad manager's first frame: loads and handlers
    return backend;
  }

  chatgame::AdsManager& ads() { return *chatgame::AdsManager::Instance(); }
};

}  // namespace ads_test
