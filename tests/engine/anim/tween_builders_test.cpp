// What each kind of tween writes: ints, colours, transforms, relative ends, bad input.
#include "engine/anim/tweens.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "tests/support/engine_fixture.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

using engine::Ease;
using engine::GameObject;
using engine::Vec3;
namespace tweens = engine::tweens;

class TweenBuildersTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    m_Listener = engine::log::AddListener([this](engine::LogLevel level, std::string_view line) {
      if (level != engine::LogLevel::Info) logged.emplace_back(line);
    });
  }
  void TearDown() override {
    engine::log::RemoveListener(m_Listener);
    EngineFixture::TearDown();
  }
  std::vector<std::string> logged;  // warnings and errors

 private:
  int m_Listener = 0;
};

void ExpectNear(Vec3 a, Vec3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST_F(TweenBuildersTest, IntsRoundToNearestWithHalvesToEven) {
  struct Case {
    int from, to;
    float eased;
    int expected;
  };
  const Case cases[] = {
      {0, 5, 0.5f, 2},    {0, 3, 0.5f, 2},    {0, -5, 0.5f, -2}, {0, -3, 0.5f, -2},
      {10, 20, 0.26f, 13}, {10, 20, 0.24f, 12}, {0, 10, 1.25f, 12}, {0, 1, 0.49f, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to) + " at " + std::to_string(c.eased));
    int value = -999;
    float eased = c.eased;
    // A flat curve writes the same mix on every step, the last one too.
    tweens::Int([&](int v) { value = v; }, c.from, c.to, 0.1f).SetEase([eased](float) { return eased; });
    Step(10);
    EXPECT_EQ(value, c.expected);
  }
}

TEST_F(TweenBuildersTest, ColoursMixPerChannelAndEndExactly) {
  engine::Color seen;
  engine::Color to = engine::Color::Hex(0xFF6F91, 0.3f);
  tweens::Color([&](engine::Color c) { seen = c; }, engine::Color::Clear(), to, 0.2f).SetEase(Ease::Linear);
  Step(6);
  EXPECT_NEAR(seen.r, to.r / 2, 1e-5f);
  EXPECT_NEAR(seen.g, to.g / 2, 1e-5f);
  EXPECT_NEAR(seen.a, 0.15f, 1e-5f);
  Step(6);
  EXPECT_EQ(seen, to);
}

TEST_F(TweenBuildersTest, TransformTweensMoveScaleAndTurn) {
  auto* parent = GameObject::Create("parent");
  parent->transform()->SetLocalPosition({100, 0});
  auto* coin = GameObject::Create("coin", parent->transform());
  coin->transform()->SetLocalScale({0, 0, 0});
  auto* arrow = GameObject::Create("arrow");
  arrow->transform()->SetLocalPosition({1, 1});

  // A coin flying out (circular-out, local space) while it grows with an overshoot.
  tweens::LocalPosition(coin->transform(), {0, 140}, 0.2f).SetEase(Ease::OutCirc);
  float peak = 0;
  tweens::LocalScale(coin->transform(), 1, 0.2f).SetEase(Ease::OutBack).OnUpdate([&] {
    peak = std::max(peak, coin->transform()->localScale().x);
  });
  tweens::LocalRotation(arrow->transform(), 360, 1).SetEase(Ease::Linear);
  tweens::LocalPath(arrow->transform(), {{3, 1}, {3, 3}}, 1).SetEase(Ease::Linear);
  Step(6);
  EXPECT_NEAR(coin->transform()->localPosition().y, 140 * engine::EaseValue(Ease::OutCirc, 0.5f), 1e-3f);
  Step(6);
  EXPECT_EQ(coin->transform()->localPosition(), Vec3(0, 140));
  EXPECT_EQ(coin->transform()->localScale(), Vec3(1, 1, 1));
  EXPECT_GT(peak, 1.0f);
  // Then to a world position: the parent's offset is taken into account.
  tweens::Position(coin->transform(), {110, 20}, 0.666f);
  Step(40);
  ExpectNear(coin->transform()->localPosition(), {10, 20});
  // The rotation goes the whole turn; the path starts at the current position (1, 1),
  // so half of its length 4 is the corner (3, 1).
  EXPECT_NEAR(arrow->transform()->localRotation(), 360 * 52.0f / 60, 1e-2f);
  Step(8);
  EXPECT_EQ(arrow->transform()->localRotation(), 360.0f);
  EXPECT_EQ(arrow->transform()->localPosition(), Vec3(3, 3));
}

TEST_F(TweenBuildersTest, LocalPathHalfway) {
  auto* arrow = GameObject::Create("arrow");
  arrow->transform()->SetLocalPosition({1, 1});
  tweens::LocalPath(arrow->transform(), {{3, 1}, {3, 3}}, 1).SetEase(Ease::Linear);
  Step(30);
  ExpectNear(arrow->transform()->localPosition(), {3, 1});
}

TEST_F(TweenBuildersTest, RelativeEndsAreOffsetsFromTheStart) {
  float f = 5;
  engine::Vec2 v{1, 2};
  tweens::Float([&] { return f; }, [&](float x) { f = x; }, 3, 0.1f).SetRelative();
  tweens::Vec2([&] { return v; }, [&](engine::Vec2 x) { v = x; }, {10, -2}, 0.1f).SetRelative();
  Step(6);
  EXPECT_EQ(f, 8.0f);
  EXPECT_EQ(v, engine::Vec2(11, 0));
}

TEST_F(TweenBuildersTest, BadInputIsLoggedAndHasADefinedOutcome) {
  // A negative duration reads as 0: the tween ends on its first step.
  float value = 0;
  int completes = 0;
  tweens::Float([&](float v) { value = v; }, 0, 1, -2).OnComplete([&] { ++completes; });
  // A path with no points keeps time and still completes, writing nothing.
  int pathWrites = 0;
  tweens::Path([&](Vec3) { ++pathWrites; }, {}, 0.1f).OnComplete([&] { ++completes; });
  // A NaN delay reads as none.
  float delayed = 0;
  tweens::Float([&](float v) { delayed = v; }, 0, 1, 1.0f / 60).SetDelay(NAN);
  // No transform: no tween, and chaining on the empty handle is harmless.
  engine::Tween none = tweens::LocalScale(nullptr, 1, 1).SetDelay(1).OnComplete([&] { ++completes; });
  EXPECT_FALSE(none.isActive());
  EXPECT_EQ(none.duration(), 0);
  ASSERT_EQ(logged.size(), 4u);
  EXPECT_NE(logged[0].find("duration"), std::string::npos);
  EXPECT_NE(logged[1].find("no points"), std::string::npos);
  EXPECT_NE(logged[2].find("delay"), std::string::npos);
  EXPECT_NE(logged[3].find("LocalScale"), std::string::npos);
  Step();
  EXPECT_EQ(value, 1.0f);
  EXPECT_EQ(delayed, 1.0f);
  Step(6);
  EXPECT_EQ(completes, 2);
  EXPECT_EQ(pathWrites, 0);
}

TEST_F(TweenBuildersTest, ZeroLoopsPlayOnceAndZeroLengthLoopsDoNotSpin) {
  int completes = 0, updates = 0;
  tweens::Float([](float) {}, 0, 1, 0.05f).SetLoops(0).OnComplete([&] { ++completes; });
  tweens::Float([](float) {}, 0, 1, 0).SetLoops(-1, engine::LoopType::Yoyo).OnUpdate([&] { ++updates; });
  Step(3);
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(updates, 3);  // one pass a frame
}

}  // namespace
