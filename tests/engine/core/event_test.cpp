// Events: a handler subscribed with an owner is dropped once the owner is destroyed.
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "tests/support/engine_fixture.h"

namespace {

using EventTest = testing_support::EngineFixture;

TEST_F(EventTest, AnOwnedHandlerGoesWithItsOwner) {
  engine::Event<int> event;
  int owned = 0, free = 0;
  engine::GameObject* owner = engine::GameObject::Create("Listener");
  event.Subscribe(owner, [&](int v) { owned += v; });
  event.Subscribe([&](int v) { free += v; });
  event.Invoke(1);
  EXPECT_EQ(owned, 1);
  EXPECT_EQ(event.size(), 2u);

  engine::Destroy(owner);
  Step();  // gone at the end of the frame
  EXPECT_EQ(event.size(), 1u);
  event.Invoke(10);
  EXPECT_EQ(owned, 1) << "the destroyed owner's handler never runs again";
  EXPECT_EQ(free, 11);
}

}  // namespace
