#include "tests/support/screen_fixture.h"

#include "engine/core/main_thread.h"
#include "sdk/pelagor_advert_delegate.h"
#include "sdk/pelagor_sdk.h"

namespace testing_support {

void ScreenFixture::BootWith(int scene, std::unique_ptr<chatgame::PelagorJavaBackend> backend,
                             std::function<void()> seed) {
  ShutDown();
  m_SdkInstalled = backend != nullptr;
  auto slot = std::make_shared<std::unique_ptr<chatgame::PelagorJavaBackend>>(std::move(backend));
  HarnessOptions options;
  options.startScene = scene;
  options.beforeBoot = [slot, seed = std::move(seed)] {
    if (*slot) chatgame::PelagorSDK::SetJavaBackend(std::move(*slot));
    if (seed) seed();
  };
  game.emplace(std::move(options));
  ui.emplace();
}

void ScreenFixture::ShutDown() {
  ui.reset();
  game.reset();
  if (!m_SdkInstalled) return;
  // SDK callbacks still queued for the main thread, the bridge's handlers and its backend
  // would otherwise reach into the next run.
  engine::main_thread::Drain();
  chatgame::PelagorAdvertDelegate::OnDestroy();
  chatgame::PelagorSDK::SetJavaBackend(nullptr);
  m_SdkInstalled = false;
}

}  // namespace testing_support
