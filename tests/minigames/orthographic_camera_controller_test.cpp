// The mini-game camera: the size rule that keeps a 0.562 screen's width, and the shake
// that always puts the camera back where it stood.
#include "engine/core/screen.h"
#include "engine/world/camera.h"
#include "minigames/orthographic_camera_controller.h"
#include "tests/support/engine_fixture.h"

#include <cmath>

namespace {

using chatgame::OrthographicCameraController;

class CameraControllerTest : public testing_support::EngineFixture {
 protected:
  void TearDown() override {
    EngineFixture::TearDown();
    engine::Screen::SetSize(1080, 1920);
  }
  OrthographicCameraController* MakeCamera(float size) {
    auto* go = engine::GameObject::Create("Main Camera");
    go->transform()->SetPosition({1, -2, -10});
    go->AddComponent<engine::Camera>(engine::CameraDesc{.orthographicSize = size});
    return go->AddComponent<OrthographicCameraController>();
  }
};

TEST_F(CameraControllerTest, EveryScreenSeesTheWidthOfA0562Screen) {
  for (auto [w, h] : {std::pair{1080, 1920}, std::pair{1080, 2400}, std::pair{1440, 1920}}) {
    engine::Screen::SetSize(w, h);
    auto* controller = MakeCamera(9.6f);
    float aspect = float(w) / float(h);
    EXPECT_NEAR(controller->camera()->orthographicSize(), 9.6f / (aspect / 0.562f), 1e-4) << w << "x" << h;
    EXPECT_NEAR(controller->camera()->viewRect().width, 2 * 9.6f * 0.562f, 1e-3);
    engine::Destroy(controller->gameObject());
    Step();
  }
  // A window that changes shape is fitted again.
  engine::Screen::SetSize(1080, 1920);
  auto* controller = MakeCamera(9.6f);
  engine::Screen::SetSize(900, 1920);
  Step();
  EXPECT_NEAR(controller->camera()->viewRect().width, 2 * 9.6f * 0.562f, 1e-3);
}

TEST_F(CameraControllerTest, AShakePutsTheCameraBackAndOverlappingShakesEndWhereTheyStarted) {
  auto* controller = MakeCamera(9.6f);
  engine::Transform* camera = controller->transform();
  const engine::Vec3 rest = camera->position();
  controller->Shake();  // 0.1 for 0.25 s
  bool moved = false;
  for (int f = 0; f < 10; ++f) {
    engine::Vec3 p = camera->position();
    EXPECT_LE(std::fabs(p.x - rest.x), 0.1f + 1e-5f);
    EXPECT_LE(std::fabs(p.y - rest.y), 0.1f + 1e-5f);
    moved = moved || p.x != rest.x || p.y != rest.y;
    Step();
  }
  EXPECT_TRUE(moved);
  StepSeconds(0.2);
  EXPECT_FALSE(controller->isShaking());
  EXPECT_EQ(camera->position(), rest);

  controller->Shake(0.5f, 0.25f);
  Step(5);
  controller->Shake(0.1f, 0.25f);  // starts off the rest position, still ends on it
  StepSeconds(0.3);
  EXPECT_EQ(camera->position(), rest);
  controller->Shake(0.1f, 0);  // no time at all: back at once
  EXPECT_EQ(camera->position(), rest);
}

}  // namespace
