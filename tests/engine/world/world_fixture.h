// A booted engine with a small headless display (270 x 480, 48 pixels per world unit for
// a camera of size 5) for world-layer tests: solid sprites, a camera, and screenshots read
// back as pixels at world points.
#pragma once

#include "engine/core/screen.h"
#include "engine/render/display.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/world/camera.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/ui_driver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace testing_support {

class WorldFixture : public EngineFixture {
 protected:
  static constexpr int kWidth = 270, kHeight = 480;

  void SetUp() override {
    EngineFixture::SetUp();
    engine::render::DisplayDesc desc;
    desc.headlessWidth = kWidth;
    desc.headlessHeight = kHeight;
    desc.clearColor = engine::Color::Hex(0xF4F1F8);
    ASSERT_TRUE(engine::render::Display::Open(desc));
    camera = engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
  }
  void TearDown() override {
    EngineFixture::TearDown();
    engine::render::Display::Close();
    engine::Screen::SetSize(1080, 1920);
  }

  // A white square `pixels` wide that is one world unit across.
  static std::shared_ptr<engine::Sprite> WhiteSquare(int pixels = 16) {
    std::vector<uint8_t> rgba(size_t(pixels) * pixels * 4, 255);
    auto tex = engine::Texture::FromPixels(pixels, pixels, rgba, "white", engine::KeepPixels::Yes);
    return engine::Sprite::Create(tex, {}, {0.5f, 0.5f}, float(pixels));
  }

  // Saves the frame as <build>/artifacts/<name>.png and reads it back.
  std::shared_ptr<engine::Texture> Shot(const std::string& name) {
    auto path = UiDriver::ArtifactDir() / (name + ".png");
    EXPECT_TRUE(engine::render::Display::SaveScreenshot(path));
    return engine::Texture::FromFile(path, engine::KeepPixels::Yes);
  }

  // The screenshot's colour at a world point, seen through `camera`.
  engine::Color At(const engine::Texture& shot, engine::Vec2 world) const {
    engine::Vec2 s = camera->WorldToScreenPoint(world);
    return shot.GetPixel(int(std::floor(s.x)), kHeight - 1 - int(std::floor(s.y)));
  }

  engine::Camera* camera = nullptr;
};

inline ::testing::AssertionResult SameColor(engine::Color actual, engine::Color expected, float tolerance = 3.0f / 255) {
  if (std::fabs(actual.r - expected.r) <= tolerance && std::fabs(actual.g - expected.g) <= tolerance &&
      std::fabs(actual.b - expected.b) <= tolerance)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "got (" << actual.r * 255 << ", " << actual.g * 255 << ", " << actual.b * 255
                                       << "), expected (" << expected.r * 255 << ", " << expected.g * 255 << ", "
                                       << expected.b * 255 << ")";
}

}  // namespace testing_support
