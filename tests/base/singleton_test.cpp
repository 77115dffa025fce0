/*
 * Checks how the two singleton bases find or create their object and what a scene change does to
 * it. A plain one is looked up in the scene or made on demand and goes with the scene; one built
 * from a prefab survives, and later copies give way to it.
 */
#include "base/prefab_singleton.h"
#include "base/singleton.h"
#include "engine/core/prefab.h"
#include "tests/support/engine_fixture.h"

namespace chatgame {
namespace {

struct Lonely : Singleton<Lonely> {};
struct Template : PrefabSingleton<Template> {
  int content = 0;
};

class SingletonTest : public testing_support::EngineFixture {};

TEST_F(SingletonTest, CreatesAnObjectNamedAfterTheClassAndDiesWithItsScene) {
  Lonely* first = Lonely::Instance();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->gameObject()->name(), "Lonely");
  EXPECT_EQ(Lonely::Instance(), first);
  engine::SceneManager::LoadScene(1);
  Step();
  Lonely* second = Lonely::Instance();
  // Not compared with first: that object is gone and its address may be reused.
  EXPECT_NE(second, nullptr);
  EXPECT_EQ(engine::FindObjectsOfType<Lonely>().size(), 1u);
}

TEST_F(SingletonTest, FindsAnObjectAlreadyInTheScene) {
  auto* placed = engine::GameObject::Create("placed")->AddComponent<Lonely>();
  EXPECT_EQ(Lonely::Instance(), placed);
}

TEST_F(SingletonTest, PrefabSingletonComesFromItsTemplateAndASecondOneDestroysItself) {
  // The path ends in the class name and must be registered before the first Instance() call.
  engine::prefabs::Register("Prefabs/Template", [](engine::Transform* parent) {
    auto* go = engine::GameObject::Create("FromTemplate", parent);
    go->AddComponent<Template>()->content = 7;
    return go;
  });
  Template* first = Template::Instance();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->content, 7);
  engine::SceneManager::LoadScene(1);
  Step();
  // A copy placed in the next scene destroys itself on waking; the first stays.
  auto* copy = engine::GameObject::Create("copy");
  copy->AddComponent<Template>();
  // The copy is switched off at once but destroyed during the next step. The Ref notices that,
  // whereas the raw pointer would dangle.
  engine::Ref<engine::GameObject> copyRef(copy);
  EXPECT_FALSE(copy->activeSelf());
  Step();
  EXPECT_FALSE(copyRef);
  EXPECT_EQ(Template::Instance(), first);
}

}  // namespace
}  // namespace chatgame
