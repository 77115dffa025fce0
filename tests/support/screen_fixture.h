// The real game booted headless into a scene of its choice, for screen tests. A test may
// boot as often as it likes (a table of cases boots once per case): each boot shuts the
// previous run down first and starts from a fresh data folder. Optionally a stand-in for
// the publisher's Java SDK is installed before the SDK starts; whatever the bridge keeps
// across runs is reset when the run ends.
//
//   class MyScreenTest : public testing_support::ScreenFixture {};
//   TEST_F(MyScreenTest, Opens) {
//     Boot(int(chatgame::SceneType::Main), [] { engine::Settings().SetInt("Charm", 5); });
//     ASSERT_TRUE(ui->Tap("StartBtn"));
//   }
#pragma once

#include "sdk/pelagor_java_backend.h"
#include "tests/support/game_harness.h"
#include "tests/support/ui_driver.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

namespace testing_support {

class ScreenFixture : public ::testing::Test {
 protected:
  // Boots into `scene`; `seed` runs with the store open, before the first scene wakes.
  void Boot(int scene, std::function<void()> seed = {}) { BootWith(scene, nullptr, std::move(seed)); }
  // The same with a `Backend` standing in for the Java SDK; returns it (owned by the SDK).
  template <class Backend>
  Backend* BootWithSdk(int scene, std::function<void()> seed = {}) {
    auto backend = std::make_unique<Backend>();
    Backend* raw = backend.get();
    BootWith(scene, std::move(backend), std::move(seed));
    return raw;
  }
  // Ends the run (also done when the test ends).
  void ShutDown();

  void TearDown() override { ShutDown(); }

  std::optional<GameHarness> game;
  std::optional<UiDriver> ui;

 private:
  void BootWith(int scene, std::unique_ptr<chatgame::PelagorJavaBackend> backend, std::function<void()> seed);
  bool m_SdkInstalled = false;
};

}  // namespace testing_support
