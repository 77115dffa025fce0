/*
 * Checks when component callbacks run as objects are created, switched on and off, destroyed or
 * carried over a scene load. Probe writes its tag and the callback's name to one shared list,
 * which the fixture empties before a test; after Step() the tests compare the whole list, so a
 * missing, extra or misplaced call fails. The tests of finders, asynchronous loading and
 * reparenting look at the resulting objects and values instead of the list.
 */
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "tests/support/engine_fixture.h"

#include <string>
#include <vector>

using engine::GameObject;

namespace {

// Shared by all probes, so calls on different objects end up in one sequence and their relative
// order can be checked.
std::vector<std::string> g_Calls;

struct Probe : engine::Behaviour {
  std::string tag;
  explicit Probe(std::string t) : tag(std::move(t)) {}
  void Awake() override { g_Calls.push_back(tag + ".Awake"); }
  void OnEnable() override { g_Calls.push_back(tag + ".OnEnable"); }
  void Start() override { g_Calls.push_back(tag + ".Start"); }
  void Update() override { g_Calls.push_back(tag + ".Update"); }
  void LateUpdate() override { g_Calls.push_back(tag + ".LateUpdate"); }
  void OnDisable() override { g_Calls.push_back(tag + ".OnDisable"); }
  void OnDestroy() override { g_Calls.push_back(tag + ".OnDestroy"); }
};

// Creates another object from its first Update, and destroys a victim in the same frame.
struct Spawner : engine::Behaviour {
  // Tests false once the object is destroyed, where a raw pointer would dangle.
  engine::Ref<GameObject> victim;
  bool spawned = false;
  void Update() override {
    // Without the flag another child would be created in each later frame.
    if (spawned) return;
    spawned = true;
    GameObject::Create("child")->AddComponent<Probe>("spawned");
    if (victim) engine::Destroy(victim.get());
  }
};

class LifecycleTest : public testing_support::EngineFixture {
 protected:
  // The list is cleared after the base SetUp, so a test starts from an empty one whatever happened
  // before.
  void SetUp() override {
    EngineFixture::SetUp();
    g_Calls.clear();
  }
};

TEST_F(LifecycleTest, OrderOfStepsOverTwoFrames) {
  GameObject::Create("a")->AddComponent<Probe>("a");
  // Both calls come from inside AddComponent: no frame has run yet. Start waits for the first
  // Step().
  EXPECT_EQ(g_Calls, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
  Step();
  EXPECT_EQ(g_Calls, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, ObjectsCreatedAndDestroyedDuringAFrame) {
  auto* victimGo = GameObject::Create("victim");
  victimGo->AddComponent<Probe>("victim");
  engine::Ref<GameObject> victim(victimGo);
  GameObject::Create("spawner")->AddComponent<Spawner>()->victim = victim;
  Step();  // first frame: spawner creates "spawned" and destroys the victim
  // The victim is told at the end of the frame and skips the rest of it; the spawned
  // object wakes at once and starts with the next frame.
  EXPECT_FALSE(victim);
  // The victim was created first, so its Start and Update come before the spawner's Update. The
  // child's Awake and OnEnable are logged inside that Update, ahead of the victim's OnDisable,
  // although Destroy is called in the same function. No victim.LateUpdate appears.
  EXPECT_EQ(g_Calls, (std::vector<std::string>{"victim.Awake", "victim.OnEnable", "victim.Start", "victim.Update",
                                                "spawned.Awake", "spawned.OnEnable", "victim.OnDisable",
                                                "victim.OnDestroy"}));
  g_Calls.clear();
  Step();
  EXPECT_EQ(g_Calls, (std::vector<std::string>{"spawned.Start", "spawned.Update", "spawned.LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveObjectsWakeWhenFirstActivated) {
  auto* go = GameObject::Create("sleeper");
  go->SetActive(false);
  go->AddComponent<Probe>("s");
  Step();
  // A component added to an inactive object gets no call at all, not even Awake.
  EXPECT_TRUE(g_Calls.empty());
  // Switched on and off with no frame between: Awake and OnEnable run inside the first call,
  // OnDisable inside the second, and Start is not reached.
  go->SetActive(true);
  go->SetActive(false);
  EXPECT_EQ(g_Calls, (std::vector<std::string>{"s.Awake", "s.OnEnable", "s.OnDisable"}));
  g_Calls.clear();
  go->SetActive(true);
  Step();
  // Awake does not come a second time, while Start, still owed from the first activation, runs
  // now.
  EXPECT_EQ(g_Calls, (std::vector<std::string>{"s.OnEnable", "s.Start", "s.Update", "s.LateUpdate"}));
}

TEST_F(LifecycleTest, BuildScopeWakesAfterWiring) {
  struct NeedsField : engine::Behaviour {
    int* field = nullptr;
    bool sawField = false;
    void Awake() override { sawField = field != nullptr; }
  };
  int value = 1;
  NeedsField* built;
  {
    // Holds back Awake until the scope closes. Without it AddComponent would call Awake at once,
    // as in the first test, and `field` would still be null.
    engine::BuildScope scope;
    built = GameObject::Create("x")->AddComponent<NeedsField>();
    built->field = &value;
  }
  // Checked outside the braces, since Awake has run only when the scope has ended.
  EXPECT_TRUE(built->sawField);
}

TEST_F(LifecycleTest, DontDestroyOnLoadSurvivesASceneLoad) {
  auto* kept = GameObject::Create("kept");
  kept->AddComponent<Probe>("kept");
  engine::DontDestroyOnLoad(kept);
  // References rather than pointers, so both objects can be asked after the load whether they
  // still exist.
  engine::Ref<GameObject> keptRef(kept), gone(GameObject::Create("gone"));
  engine::SceneManager::LoadScene(1);
  EXPECT_TRUE(gone);  // the load runs at the end of the frame
  Step();
  EXPECT_FALSE(gone);
  ASSERT_TRUE(keptRef);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().buildIndex(), 1);
  // The same object, not a new one of that name, is found in the new scene.
  EXPECT_EQ(engine::FindGameObject("kept"), kept);
}

TEST_F(LifecycleTest, FindersSeeActiveObjectsUnlessAskedForAll) {
  auto* root = GameObject::Create("Canvas");
  auto* panel = GameObject::Create("Panel", root->transform());
  GameObject::Create("Title", panel->transform())->AddComponent<Probe>("t");
  panel->SetActive(false);
  // The probe's own object was never switched off; its inactive parent is enough to hide it from
  // the default search.
  EXPECT_EQ(engine::FindObjectOfType<Probe>(), nullptr);
  EXPECT_NE(engine::FindObjectOfType<Probe>(true), nullptr);
  // Lookup by name differs from lookup by type: it finds objects under the inactive panel, by full
  // path or by bare name.
  EXPECT_EQ(engine::FindGameObject("Canvas/Panel/Title")->name(), "Title");
  EXPECT_EQ(engine::HierarchyPath(engine::FindGameObject("Title")), "Canvas/Panel/Title");
}

// The cached finders answer as the plain ones after every kind of change, and a frame in
// which only positions change leaves the hierarchy's count (so the search) alone.
TEST_F(LifecycleTest, CachedFindersFollowEveryChangeAndSearchOnlyAfterOne) {
  struct Marker : engine::Behaviour {};
  // Compares cached and plain answers for the first match, the first match including inactive
  // objects, and the whole list. The label names the change that broke them.
  auto expectSame = [](const char* after) {
    SCOPED_TRACE(after);
    EXPECT_EQ(engine::FindObjectOfTypeCached<Marker>(), engine::FindObjectOfType<Marker>());
    EXPECT_EQ(engine::FindObjectOfTypeCached<Marker>(true), engine::FindObjectOfType<Marker>(true));
    EXPECT_EQ(engine::FindObjectsOfTypeCached<Marker>(), engine::FindObjectsOfType<Marker>());
  };
  expectSame("nothing yet");
  auto* root = GameObject::Create("Root");
  auto* panel = GameObject::Create("Panel", root->transform());
  expectSame("objects without the component");
  auto* first = panel->AddComponent<Marker>();
  expectSame("component added");
  EXPECT_EQ(engine::FindObjectOfTypeCached<Marker>(), first);
  panel->SetActive(false);
  expectSame("parent switched off");
  auto* other = GameObject::Create("Other")->AddComponent<Marker>();
  expectSame("a second one");
  // Puts `first` below `other`, so that destroying the second object further down takes both
  // markers with it.
  panel->transform()->SetParent(other->transform(), false);
  panel->SetActive(true);
  expectSame("moved under the second and back on");
  EXPECT_EQ(engine::FindObjectsOfTypeCached<Marker>().size(), 2u);
  // Destroy takes effect at the end of the frame, so a Step() is needed before the finders are
  // compared.
  engine::Destroy(other->gameObject());
  Step();
  expectSame("destroyed with its child");
  EXPECT_EQ(engine::FindObjectOfTypeCached<Marker>(), nullptr);

  auto* kept = root->AddComponent<Marker>();
  // One frame passes before the count is read, so that whatever adding the component changed is
  // already in `before`.
  Step();
  unsigned long long before = engine::HierarchyGeneration();
  root->transform()->SetLocalPosition({10, 20, 0});
  Step();
  // Neither the new position nor the frame itself may raise the count; otherwise the cached
  // finders would search again whenever something moves.
  EXPECT_EQ(engine::HierarchyGeneration(), before);
  EXPECT_EQ(engine::FindObjectOfTypeCached<Marker>(), kept);
}

TEST_F(LifecycleTest, AsyncLoadHoldsAtNinetyPercentUntilAllowed) {
  auto op = engine::SceneManager::LoadSceneAsync(1);
  // Set before the first frame, so the load cannot finish on its own.
  op->allowSceneActivation = false;
  // Thirty frames, to show that the load is held rather than merely slow: progress stays at 0.9
  // and scene 0 stays active.
  Step(30);
  EXPECT_FLOAT_EQ(op->progress(), 0.9f);
  EXPECT_FALSE(op->isDone());
  EXPECT_EQ(engine::SceneManager::GetActiveScene().buildIndex(), 0);
  op->allowSceneActivation = true;
  Step();
  EXPECT_TRUE(op->isDone());
  EXPECT_EQ(engine::SceneManager::GetActiveScene().buildIndex(), 1);
}

TEST_F(LifecycleTest, ReparentingKeepsWorldPosition) {
  auto* a = GameObject::Create("a");
  a->transform()->SetLocalPosition({10, 0});
  a->transform()->SetLocalScale({2, 2, 1});
  auto* b = GameObject::Create("b");
  b->transform()->SetLocalPosition({30, 4});
  // The world position (30, 4) is kept and the local one recomputed from the parent at (10, 0)
  // with scale 2: (30 - 10) / 2 = 10 and (4 - 0) / 2 = 2.
  b->transform()->SetParent(a->transform());
  EXPECT_FLOAT_EQ(b->transform()->localPosition().x, 10);
  EXPECT_FLOAT_EQ(b->transform()->localPosition().y, 2);
  EXPECT_FLOAT_EQ(b->transform()->position().x, 30);
}

}  // namespace

namespace {

// Frames are walked only over components that are switched on and use the step.
TEST_F(LifecycleTest, OnlySwitchedOnComponentsAreUpdated) {
  auto* probe = GameObject::Create("p")->AddComponent<Probe>("p");
  Step();
  probe->SetEnabled(false);
  // Drops the first frame's calls and the OnDisable from switching off, leaving only what the next
  // two frames add.
  g_Calls.clear();
  Step(2);  // nothing: neither Update nor LateUpdate
  EXPECT_EQ(g_Calls, (std::vector<std::string>{}));
  probe->SetEnabled(true);
  Step();
  // Start is missing because it already ran in the first frame; switching a component back on
  // repeats only OnEnable.
  EXPECT_EQ(g_Calls, (std::vector<std::string>{"p.OnEnable", "p.Update", "p.LateUpdate"}));
}

}  // namespace
