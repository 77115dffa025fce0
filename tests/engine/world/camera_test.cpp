/*
 * Checks the orthographic camera's conversions between screen and world, its fitting to screens of
 * other shapes, and the shake component on the same object. The fixture starts from a 1080 x 1920
 * screen and a half-height of 8 units, which the expected numbers rest on. The shake tests step
 * the 60 Hz clock and compare the transform with where the camera stood before.
 */
#include "engine/core/screen.h"
#include "engine/world/camera.h"
#include "engine/world/camera_shake.h"
#include "tests/support/engine_fixture.h"

#include <cmath>

using namespace engine;

namespace {

class CameraTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    Screen::SetSize(1080, 1920);
    auto* go = GameObject::Create("Main Camera");
    camera = go->AddComponent<Camera>(CameraDesc{.orthographicSize = 8});
    shake = go->AddComponent<CameraShake>();
  }
  void TearDown() override {
    EngineFixture::TearDown();
    // The screen size is static and the fitting test changes it, so it is put back for the tests
    // that follow.
    Screen::SetSize(1080, 1920);
  }
  Camera* camera = nullptr;
  CameraShake* shake = nullptr;
};

TEST_F(CameraTest, ScreenAndWorldPointsRoundTripThroughAMovedCamera) {
  camera->transform()->SetPosition({3, -2, -10});
  EXPECT_EQ(Camera::main(), camera);
  Vec2 centre = camera->ScreenToWorldPoint({540, 960});
  EXPECT_NEAR(centre.x, 3, 1e-5);
  EXPECT_NEAR(centre.y, -2, 1e-5);
  Vec2 corner = camera->ScreenToWorldPoint({0, 0});  // bottom-left of the screen
  // Half the width is the half-height times the aspect: 8 * 1080 / 1920 = 4.5, so the corner is at
  // x = -1.5, y = -10.
  EXPECT_NEAR(corner.x, 3 - 8 * 0.5625f, 1e-4);
  EXPECT_NEAR(corner.y, -2 - 8, 1e-4);
  EXPECT_NEAR(camera->pixelsPerUnit(), 120, 1e-3);
  // The last point lies off the screen: the conversion must not clamp.
  for (Vec2 p : {Vec2{0, 0}, Vec2{1079, 1919}, Vec2{12.5f, 1700}, Vec2{-40, 2100}}) {
    Vec2 back = camera->WorldToScreenPoint(camera->ScreenToWorldPoint(p));
    EXPECT_NEAR(back.x, p.x, 1e-3);
    EXPECT_NEAR(back.y, p.y, 1e-3);
  }
}

TEST_F(CameraTest, FittingKeepsTheVisibleWidthOfTheReferenceScreen) {
  struct Case {
    int width, height;
    float size;  // 5 / (aspect / 0.562)
  };
  for (Case c : {Case{1080, 1920, 4.99556f}, Case{1080, 2400, 6.24444f}, Case{1200, 1600, 3.74667f}}) {
    Screen::SetSize(c.width, c.height);
    // For 1080 x 2400 the aspect is 0.45, so the size is 5 * 0.562 / 0.45 = 6.24444 and the width
    // stays 5.62.
    camera->FitWidth(5, 0.562f);
    EXPECT_NEAR(camera->orthographicSize(), c.size, 1e-4) << c.width << "x" << c.height;
    EXPECT_NEAR(camera->viewRect().width, 2 * 5 * 0.562f, 1e-4) << c.width << "x" << c.height;
  }
}

TEST_F(CameraTest, AShakeStaysWithinItsPowerAndPutsTheCameraBackExactly) {
  const Vec3 start{1.25f, -3.5f, -10};
  camera->transform()->SetPosition(start);
  shake->Shake(0.1f, 0.25f);
  int frames = 0;
  bool moved = false;
  while (shake->isShaking() && frames < 100) {
    Vec3 p = camera->transform()->position();
    EXPECT_LE(std::fabs(p.x - start.x), 0.1f + 1e-6f);
    EXPECT_LE(std::fabs(p.y - start.y), 0.1f + 1e-6f);
    EXPECT_EQ(p.z, start.z);
    // Without this a shake that does nothing would pass the loop.
    moved = moved || !(p == start);
    Step();
    ++frames;
  }
  EXPECT_TRUE(moved);
  EXPECT_EQ(frames, 15);  // 0.25 s of 60 Hz frames
  EXPECT_EQ(camera->transform()->position(), start);

  shake->Shake(0.1f, 0);  // no time at all: back at once
  EXPECT_FALSE(shake->isShaking());
  EXPECT_EQ(camera->transform()->position(), start);
}

TEST_F(CameraTest, OverlappingShakesEndWhereTheFirstStarted) {
  const Vec3 start{0, 0, -10};
  camera->transform()->SetPosition(start);
  shake->Shake(0.1f, 0.25f);
  Step(5);
  // The first shake has 10 of its 15 frames left. Taking the current position as the place to
  // return to would leave the camera off by the first shake's offset.
  shake->Shake(0.3f, 0.25f);  // starts from a shaken position
  Step(3);
  shake->Shake(0.1f, 0.1f);
  Step(30);
  EXPECT_FALSE(shake->isShaking());
  EXPECT_EQ(camera->transform()->position(), start);
}

TEST_F(CameraTest, ACameraMovedDuringAShakeEndsWhereItWasMoved) {
  camera->transform()->SetPosition({0, 0, -10});
  shake->Shake(0.1f, 0.25f);
  Step(4);
  // The move is added to a shaken position, so the end is (2, 1) only if the shake takes back its
  // own offset and does not restore the old position.
  camera->transform()->SetPosition(camera->transform()->position() + Vec3{2, 1, 0});  // a follow step
  Step(20);
  Vec3 p = camera->transform()->position();
  EXPECT_NEAR(p.x, 2, 1e-5);
  EXPECT_NEAR(p.y, 1, 1e-5);
}

}  // namespace
