// Built with ThreadSanitizer in its own tree (scripts/test): the scratch layer's count runs
// on a worker thread over its own snapshot while the main thread keeps rubbing the layer;
// its result is applied on the main thread, one count at a time; a count that ends after
// its layer has gone reaches nothing.
#include "engine/core/game_object.h"
#include "engine/core/main_thread.h"
#include "engine/core/scene.h"
#include "engine/core/screen.h"
#include "engine/core/task_runner.h"
#include "engine/render/paint_texture.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/world/camera.h"
#include "minigames/mini_game_base.h"
#include "minigames/scratch/wipe_game_camera.h"
#include "tests/support/engine_fixture.h"

#include <memory>
#include <vector>

namespace {

using chatgame::WipeGameCamera;

// A game that only plays and counts its wins (the real game's start needs the content).
class CountingGame : public chatgame::MiniGameBase {
 public:
  int wins = 0;
  bool winOnMain = false;
  void Start() override { m_IsPlaying = true; }
  void Win() override {
    if (!m_IsPlaying) return;
    m_IsPlaying = false;
    ++wins;
    winOnMain = engine::main_thread::IsMainThread();
  }
};

class ScratchCountTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    engine::Screen::SetSize(270, 480);  // small: the instrumented count stays quick
    auto* camObject = engine::GameObject::Create("Main Camera");
    camera = camObject->AddComponent<engine::Camera>(engine::CameraDesc{.orthographicSize = 4.8f});
    gameObj = engine::GameObject::Create("Game")->AddComponent<CountingGame>();
    layerCamera = engine::GameObject::Create("LayerCamera")->AddComponent<WipeGameCamera>();
    layerCamera->camera = camera;
    layerCamera->m_MiniGameBase = gameObj;
    std::vector<uint8_t> opaque(32 * 32 * 4, 255);
    sprite = engine::Sprite::Create(engine::Texture::FromPixels(32, 32, opaque, "cover", engine::KeepPixels::Yes));
    ASSERT_TRUE(layerCamera->MakeLayer(*sprite, {-1, -1, 2, 2}));
    Step();
  }
  void TearDown() override {
    engine::TaskRunner::WaitForAllWork();
    EngineFixture::TearDown();
    engine::Screen::SetSize(1080, 1920);
  }
  std::shared_ptr<engine::Sprite> sprite;
  engine::Camera* camera = nullptr;
  CountingGame* gameObj = nullptr;
  WipeGameCamera* layerCamera = nullptr;
};

TEST_F(ScratchCountTest, CountsOffTheMainThreadWhileTheLayerIsRubbedAndWinsOnItOnce) {
  // Rubbed a little every frame, the last stamps taking what is left: the main thread
  // writes the layer while workers read their snapshots.
  int maxInFlight = 0;
  for (int frame = 0; frame < 120 && gameObj->wins == 0; ++frame) {
    float x = -1.0f + float(frame % 40) * 0.05f;
    float y = -1.0f + float(frame / 40) * 0.7f;
    layerCamera->Stamp({x, y}, 0.6f);
    if (frame > 80) layerCamera->layer()->Fill(engine::Color::Clear());
    Step();
    maxInFlight = std::max(maxInFlight, layerCamera->countsStarted() - layerCamera->countsDelivered());
  }
  // Counts run at their own pace: let the ones after the last stamps come in.
  for (int i = 0; i < 20 && gameObj->wins == 0; ++i) {
    layerCamera->WaitForCount();
    Step(5);
  }
  EXPECT_EQ(gameObj->wins, 1);
  EXPECT_TRUE(gameObj->winOnMain);
  EXPECT_GE(layerCamera->countsDelivered(), 2);
  EXPECT_LE(maxInFlight, 1);
  EXPECT_EQ(layerCamera->lastCount(), 0u);
}

TEST_F(ScratchCountTest, ACountEndingAfterItsLayerIsGoneIsDropped) {
  // A phone-sized layer: its count outlasts the rest of the frame it starts in.
  engine::Screen::SetSize(1080, 1920);
  ASSERT_TRUE(layerCamera->MakeLayer(*sprite, {-1, -1, 2, 2}));
  layerCamera->layer()->Fill(engine::Color::Clear());
  bool caught = false;
  for (int frame = 0; frame < 60 && !caught && gameObj->wins == 0; ++frame) {
    Step();
    caught = layerCamera->countInFlight();
  }
  if (!caught) GTEST_SKIP() << "every count was delivered in the frame it started";
  layerCamera->WaitForCount();  // done, its result queued for the main thread
  ASSERT_EQ(gameObj->wins, 0);
  engine::SceneManager::LoadNow(1);  // the layer and the game go at once
  Step(3);  // the queued result is dropped, never run: ASan or TSan would see a call into the gone game
  EXPECT_EQ(engine::FindObjectOfType<WipeGameCamera>(), nullptr);
}

}  // namespace
