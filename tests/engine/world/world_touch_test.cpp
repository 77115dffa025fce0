/*
 * Sends touches through the UI driver or Input and checks which world collider receives them. The
 * fixture's camera makes one screen pixel one world unit, with the screen's centre (540, 960) at
 * the camera's position, so pixel offsets can be read as world distances. The targets log their
 * callbacks as strings, and the tests compare the whole log, which covers both order and count.
 */
#include "engine/core/input.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/ui/ui.h"
#include "engine/world/camera.h"
#include "engine/world/sprite_renderer.h"
#include "engine/world/world_input.h"
#include "tests/support/ui_fixture.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

// Logs the pointer callbacks of its object. A run of drags becomes one entry, so the log does not
// depend on the number of drag frames; their deltas are summed in dragged.
struct TouchLog : Behaviour, WorldPointerDownHandler, WorldPointerDragHandler, WorldPointerUpHandler {
  std::vector<std::string> events;
  Vec2 dragged;  // sum of the drag deltas
  Vec2 last;
  void OnWorldPointerDown(const WorldPointerEvent& e) override {
    events.push_back("down " + e.collider->name());
    last = e.position;
  }
  void OnWorldPointerDrag(const WorldPointerEvent& e) override {
    // back() needs an earlier entry: a drag must come after a down.
    if (events.back() != "drag") events.push_back("drag");
    dragged += e.delta;
    last = e.position;
  }
  void OnWorldPointerUp(const WorldPointerEvent& e) override {
    events.push_back("up");
    last = e.position;
  }
};

class WorldTouchTest : public testing_support::UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    // World units of one screen pixel (size 960 on a 1920-pixel screen), while Box2D works
    // in meters of 100 units: touches, colliders and transforms share the units.
    Physics2D::SetUnitsPerMeter(100);
    camera = GameObject::Create("Main Camera")->AddComponent<Camera>(CameraDesc{.orthographicSize = 960});
  }
  // Makes a 200 x 200 collider centred on the point, reaching 100 units to each side. The
  // SpriteRenderer gets no sprite here and is there for its sorting order.
  TouchLog* Target(const std::string& name, Vec2 at, int sortingOrder = 0) {
    auto* go = GameObject::Create(name);
    go->transform()->SetPosition(at);
    go->AddComponent<BoxCollider2D>(Vec2{200, 200});
    go->AddComponent<SpriteRenderer>()->SetSortingOrder(sortingOrder);
    return go->AddComponent<TouchLog>();
  }
  Camera* camera = nullptr;
};

TEST_F(WorldTouchTest, APressAfterACameraMoveHitsTheColliderUnderTheFinger) {
  TouchLog* a = Target("a", {0, 0});
  TouchLog* b = Target("b", {5000, 0});
  Step();
  camera->transform()->SetPosition({2000, 0, -10});
  b->transform()->SetPosition({2000, 0});  // moved this frame, before any physics step
  // The centre is now world (2000, 0), where b has just arrived; the drag ends at 2090, still
  // inside b.
  ui->DragAt({540, 960}, {90, 0}, 3);      // the screen's centre, then 90 pixels right
  EXPECT_TRUE(a->events.empty());
  EXPECT_EQ(b->events, (std::vector<std::string>{"down b", "drag", "up"}));
  EXPECT_NEAR(b->dragged.x, 90, 1e-3);
  EXPECT_NEAR(b->last.x, 2090, 1e-3);
  EXPECT_EQ(WorldInput::ColliderAt({2050, 50})->name(), "b");
  // Between a, which ends at 100, and b, which begins at 1900.
  EXPECT_EQ(WorldInput::ColliderAt({1000, 0}), nullptr);
}

TEST_F(WorldTouchTest, TheColliderDrawnInFrontTakesThePress) {
  TouchLog* front = Target("front", {0, 0}, 5);
  TouchLog* back = Target("back", {50, 0}, 1);  // made later, drawn behind
  Step();
  // World x = 25 lies in both colliders, -100 to 100 and -50 to 150, so only the sorting order can
  // decide.
  ui->TapAt({540 + 25, 960});
  EXPECT_EQ(front->events, (std::vector<std::string>{"down front", "up"}));
  EXPECT_TRUE(back->events.empty());
}

TEST_F(WorldTouchTest, APressOnTheUiDoesNotReachTheWorld) {
  TouchLog* target = Target("target", {0, 0});
  // Covers the screen's centre, right over the target.
  Box("Panel", canvas, {440, 860, 200, 200}, Color::White());
  Step();
  Input::PointerDown({540, 960});
  // A frame between down and up, so that the press is handled and can be asked about while still
  // held.
  Step();
  EXPECT_TRUE(WorldInput::pressTakenByUi());
  Input::PointerUp({540, 960});
  Step();
  EXPECT_TRUE(target->events.empty());
}

}  // namespace
