// The real game booted headless with a chosen stand-in for the Java SDK installed before
// the SDK starts, and everything the bridge keeps across runs reset afterwards.
#pragma once

#include "engine/core/main_thread.h"
#include "sdk/ads_manager.h"
#include "sdk/pelagor_advert_delegate.h"
#include "sdk/pelagor_java_backend.h"
#include "sdk/pelagor_sdk.h"
#include "tests/support/game_harness.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

namespace ads_test {

class AdsTest : public ::testing::Test {
 protected:
  // `seed` runs before the first scene wakes (stored values).
  template <class Backend>
  Backend* Boot(int startScene = int(chatgame::SceneType::Main), std::function<void()> seed = {}) {
    auto backend = std::make_unique<Backend>();
    Backend* raw = backend.get();
    auto slot = std::make_shared<std::unique_ptr<chatgame::PelagorJavaBackend>>(std::move(backend));
    testing_support::HarnessOptions options;
    options.startScene = startScene;
    options.beforeBoot = [slot, seed] {
      chatgame::PelagorSDK::SetJavaBackend(std::move(*slot));
      if (seed) seed();
    };
    game.emplace(std::move(options));
    game->Step();  // the ad manager's first frame: loads and handlers
    return raw;
  }

  void TearDown() override {
    game.reset();
    engine::main_thread::Drain();
    chatgame::PelagorAdvertDelegate::OnDestroy();
    chatgame::PelagorSDK::SetJavaBackend(nullptr);
  }

  chatgame::AdsManager& ads() { return *chatgame::AdsManager::Instance(); }

  std::optional<testing_support::GameHarness> game;
};

}  // namespace ads_test
