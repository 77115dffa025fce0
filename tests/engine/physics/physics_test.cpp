/*
 * Runs falling balls, static boxes and a moved pointer through the physics step and checks the
 * contacts, positions and ray hits that come out. Helpers on the fixture build the ball and the
 * floor, and a logging behaviour attached to either side turns its callbacks into strings, so a
 * test can compare the order of events as well as their presence. Each test places its objects,
 * steps the engine, then reads the log, the transforms or a linecast.
 */
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "tests/support/engine_fixture.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

struct ContactLog : Behaviour {
  std::vector<std::string> events;
  void OnCollisionEnter2D(const Collision2D& c) override { events.push_back("enter " + c.gameObject()->name()); }
  void OnCollisionStay2D(const Collision2D&) override {
    // A run of stays is folded into one entry, so a ball resting for two seconds logs "enter
    // floor", "stay" however many steps ran.
    if (events.empty() || events.back() != "stay") events.push_back("stay");
  }
  void OnCollisionExit2D(const Collision2D& c) override { events.push_back("exit " + c.gameObject()->name()); }
  void OnTriggerEnter2D(Collider2D* other) override { events.push_back("trigger " + other->name()); }
  void OnTriggerExit2D(Collider2D* other) override { events.push_back("untrigger " + other->name()); }
};

class PhysicsTest : public testing_support::EngineFixture {
 protected:
  GameObject* Ball(Vec2 at, float radius = 0.25f) {
    auto* go = GameObject::Create("ball");
    go->transform()->SetPosition(at);
    go->AddComponent<Rigidbody2D>();
    go->AddComponent<CircleCollider2D>(radius);
    return go;
  }
  GameObject* Floor(float y) {
    auto* go = GameObject::Create("floor");
    go->transform()->SetPosition({0, y});
    // The box is centred on its position: Floor(0) spans x -5 to 5 with its top at 0.5. Without a
    // rigidbody it stays put when hit.
    go->AddComponent<BoxCollider2D>(Vec2{10, 1});
    return go;
  }
};

TEST_F(PhysicsTest, ABallFallsLandsAndLeaves) {
  auto* ball = Ball({0, 3});
  auto* log = ball->AddComponent<ContactLog>();
  // The side without a rigidbody must get its callbacks too.
  auto* floorLog = Floor(0)->AddComponent<ContactLog>();
  StepSeconds(2);
  EXPECT_NEAR(ball->transform()->position().y, 0.75f, 0.05f);  // resting on the floor's top (0.5) + radius
  ASSERT_GE(log->events.size(), 2u);
  EXPECT_EQ(log->events[0], "enter floor");
  EXPECT_EQ(log->events[1], "stay");
  EXPECT_EQ(floorLog->events[0], "enter ball");
  ball->GetComponent<Rigidbody2D>()->MovePosition({0, 5});
  Step(3);
  EXPECT_EQ(log->events.back(), "exit floor");
}

TEST_F(PhysicsTest, AKinematicPointerMovedByItsTransformTouchesNamedSegments) {
  // Canvas-sized units, like a dial drawn on screen.
  Physics2D::SetUnitsPerMeter(100);
  for (int i = 0; i < 3; ++i) {
    auto* segment = GameObject::Create(std::to_string(i == 0 ? 2 : i == 1 ? 3 : 5));
    segment->transform()->SetPosition({-200.0f + 200.0f * i, 0});
    segment->AddComponent<BoxCollider2D>(Vec2{150, 40});
  }
  auto* pointer = GameObject::Create("pointer");
  Rigidbody2DDesc kinematic;
  kinematic.bodyType = BodyType::Kinematic;
  pointer->AddComponent<Rigidbody2D>(kinematic);
  auto* tip = pointer->AddComponent<CircleCollider2D>(10.0f);
  Collider2DDesc trigger;
  trigger.isTrigger = true;
  tip->SetDesc(trigger);
  auto* log = pointer->AddComponent<ContactLog>();
  // Segments span -275 to -125, -75 to 75 and 125 to 275. The tip is 20 wide, so at x = -100 it
  // covers -110 to -90 and touches neither neighbour, which puts each untrigger before the next
  // trigger. The walk ends at 200, inside the last segment, hence no "untrigger 5".
  for (float x = -200; x <= 200; x += 20) {
    pointer->transform()->SetPosition({x, 0});
    Step();
  }
  EXPECT_EQ(log->events, (std::vector<std::string>{"trigger 2", "untrigger 2", "trigger 3", "untrigger 3", "trigger 5"}));
}

TEST_F(PhysicsTest, LinecastFindsTheNearestColliderAndCanSkipTriggers) {
  Floor(0);
  auto* sensor = GameObject::Create("sensor");
  sensor->transform()->SetPosition({0, 2});
  sensor->AddComponent<CircleCollider2D>(0.5f)->SetTrigger(true);
  Step();
  RaycastHit2D hit = Physics2D::Linecast({0, 5}, {0, -5});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider->name(), "sensor");
  hit = Physics2D::Linecast({0, 5}, {0, -5}, false);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider->name(), "floor");
  EXPECT_NEAR(hit.point.y, 0.5f, 1e-3f);
  // Half a unit past the floor's right edge at x = 5.
  EXPECT_FALSE(Physics2D::Linecast({5.5f, 5}, {5.5f, -5}));
}

TEST_F(PhysicsTest, BodiesMayBeMadeAndDestroyedInsideContactCallbacks) {
  struct Splitter : Behaviour {
    int splits = 0;
    void OnCollisionEnter2D(const Collision2D&) override {
      // Only the first contact splits; later ones must not add more extras.
      if (splits++ > 0) return;
      auto* extra = GameObject::Create("extra");
      extra->transform()->SetPosition({3, 3});
      extra->AddComponent<Rigidbody2D>();
      extra->AddComponent<CircleCollider2D>(0.2f);
      Destroy(gameObject());
    }
  };
  Floor(0);
  // The ball dies during the steps, so it is held by a Ref, which tests false afterwards.
  Ref<GameObject> ball(Ball({0, 2}));
  ball->AddComponent<Splitter>();
  StepSeconds(2);
  EXPECT_FALSE(ball);
  auto* extra = FindGameObject("extra");
  ASSERT_NE(extra, nullptr);
  EXPECT_LT(extra->transform()->position().y, 1.0f);  // it fell onto the floor
}

}  // namespace
