/*
 * Drives single behaviours through creation, frames, enabling, activation, destruction and
 * quitting, and compares the callbacks with tables of expected order. Recorder writes each
 * callback to the shared journal as label and name, Step runs frames, and take hands over what has
 * gathered since the last call. Spawner and Thrower disturb a frame from within Update. Many tests
 * call take once just to drop set-up entries, so moving such a call changes what the next check
 * sees.
 */
#include <gtest/gtest.h>

#include "Recorder.h"
#include "support/EngineTest.h"

using namespace engine;
using coretest::journal;
using coretest::Recorder;
using Journal = std::vector<std::string>;

class LifecycleTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    journal().clear();
  }
  // Copies the journal before emptying it, so each check compares just the callbacks since the
  // previous one.
  Journal take() {
    Journal j = journal();
    journal().clear();
    return j;
  }
};

TEST_F(LifecycleTest, CallbacksOnAnActiveObjectFollowTheEngineOrder) {
  auto* go = GameObject::Create("A");
  auto* r = go->AddComponent<Recorder>();
  EXPECT_EQ(take(), (Journal{"R.Awake", "R.OnEnable"})) << "Awake and OnEnable run inside AddComponent";

  Step();
  EXPECT_EQ(take(), (Journal{"R.Start", "R.Update", "R.LateUpdate"}));
  Step();
  EXPECT_EQ(take(), (Journal{"R.Update", "R.LateUpdate"}));

  r->set_enabled(false);
  EXPECT_EQ(take(), (Journal{"R.OnDisable"}));
  Step();
  EXPECT_TRUE(take().empty()) << "a disabled behaviour gets no Update";
  r->set_enabled(true);
  EXPECT_EQ(take(), (Journal{"R.OnEnable"}));

  go->SetActive(false);
  EXPECT_EQ(take(), (Journal{"R.OnDisable"}));
  // The flag ends up true again, which is why activating the object below brings OnEnable back.
  // Left false, it would keep the behaviour disabled.
  r->set_enabled(false);
  r->set_enabled(true);
  EXPECT_TRUE(take().empty()) << "the enabled flag alone does not fire callbacks on an inactive object";
  EXPECT_TRUE(r->enabled());
  EXPECT_FALSE(r->isActiveAndEnabled());
  go->SetActive(true);
  EXPECT_EQ(take(), (Journal{"R.OnEnable"}));

  Destroy(go);
  EXPECT_TRUE(take().empty()) << "destruction waits for the end of the frame";
  EXPECT_TRUE(IsAlive(go));
  // The object still gets its full frame; disabling and destroying follow after LateUpdate.
  Step();
  EXPECT_EQ(take(), (Journal{"R.Update", "R.LateUpdate", "R.OnDisable", "R.OnDestroy"}));
}

TEST_F(LifecycleTest, InactiveObjectWakesOnFirstActivation) {
  auto* parent = GameObject::Create("Parent");
  parent->SetActive(false);
  auto* child = GameObject::Create("Child", parent->transform());
  // The parent is hidden, so Awake has not run yet when the label is set, and the later entries
  // carry C.
  child->AddComponent<Recorder>()->label = "C";
  Step();
  EXPECT_TRUE(take().empty());
  EXPECT_TRUE(child->activeSelf());
  EXPECT_FALSE(child->activeInHierarchy());

  parent->SetActive(true);
  EXPECT_EQ(take(), (Journal{"C.Awake", "C.OnEnable"}));
  Step();
  EXPECT_EQ(take(), (Journal{"C.Start", "C.Update", "C.LateUpdate"}));
}

TEST_F(LifecycleTest, StartWaitsUntilTheBehaviourIsFirstEnabled) {
  auto* go = GameObject::Create("A");
  auto* r = go->AddComponent<Recorder>();
  // Awake and OnEnable already ran inside AddComponent, so the entries dropped next include them.
  // Start is still owed, and enabling later does not repeat Awake.
  r->set_enabled(false);
  take();
  Step(3);
  EXPECT_TRUE(take().empty());
  r->set_enabled(true);
  Step();
  EXPECT_EQ(take(), (Journal{"R.OnEnable", "R.Start", "R.Update", "R.LateUpdate"}));
}

// The flag limits it to one new object, created while the engine is in the middle of its updates.
class Spawner : public Behaviour {
  TRV_COMPONENT(Spawner, "Tests.Spawner")
  bool spawned = false;
  void Update() override {
    if (spawned) return;
    spawned = true;
    GameObject::Create("Late")->AddComponent<Recorder>();
  }
};

TEST_F(LifecycleTest, ComponentCreatedDuringUpdateFirstUpdatesNextFrame) {
  GameObject::Create("S")->AddComponent<Spawner>();
  // The new Recorder wakes inside AddComponent, but its Start, Update and LateUpdate wait for the
  // next frame even though this one is still running.
  Step();
  EXPECT_EQ(take(), (Journal{"R.Awake", "R.OnEnable"}));
  Step();
  EXPECT_EQ(take(), (Journal{"R.Start", "R.Update", "R.LateUpdate"}));
}

TEST_F(LifecycleTest, AwakeThatDestroysItsObjectNeverStartsOrUpdates) {
  auto* go = GameObject::Create("Dup");
  Ref<GameObject> ref(go);
  {
    // The scope holds Awake back until it closes. Without it Awake would run inside AddComponent,
    // before the flag below is set, and the object would not destroy itself.
    ConstructionScope scope;  // like a prefab: fields are set before Awake
    auto* r = go->AddComponent<Recorder>();
    r->destroySelfInAwake = true;
  }
  Step(2);
  // OnEnable is skipped once Awake has asked for destruction, so there is no OnDisable to match
  // it.
  EXPECT_EQ(take(), (Journal{"R.Awake", "R.OnDestroy"}));
  EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, UpdateOrderIsCreationOrder) {
  for (const char* n : {"1", "2", "3"}) {
    auto* r = GameObject::Create(n)->AddComponent<Recorder>();
    r->label = n;
  }
  take();
  Step();
  Journal j = take();
  Journal updates;
  // Start and LateUpdate entries are filtered out, as this test is about the order of updates
  // alone.
  for (auto& e : j)
    if (e.ends_with(".Update")) updates.push_back(e);
  EXPECT_EQ(updates, (Journal{"1.Update", "2.Update", "3.Update"}));
}

TEST_F(LifecycleTest, DestroyTakesTheSubtreeParentFirst) {
  auto* p = GameObject::Create("P");
  p->AddComponent<Recorder>()->label = "P";
  auto* c = GameObject::Create("C", p->transform());
  c->AddComponent<Recorder>()->label = "C";
  Ref<GameObject> childRef(c);
  Step();
  take();
  Destroy(p);
  EXPECT_EQ(p->transform()->childCount(), 1) << "children stay listed until the frame ends";
  Step();
  Journal j = take();
  // Taking the last four entries needs a journal at least that long. Both objects update in this
  // frame first, so their Update and LateUpdate entries come before these.
  Journal tail(j.end() - 4, j.end());
  // The whole subtree is disabled before anything in it gets OnDestroy, with the parent first in
  // both rounds.
  EXPECT_EQ(tail, (Journal{"P.OnDisable", "C.OnDisable", "P.OnDestroy", "C.OnDestroy"}));
  EXPECT_FALSE(childRef);
}

TEST_F(LifecycleTest, DestroyedReferenceReadsNullAndThrowsOnUse) {
  auto* go = GameObject::Create("Gone");
  auto* r = go->AddComponent<Recorder>();
  Ref<GameObject> goRef(go);
  Ref<Recorder> compRef(r);
  // The delay is 0.5 s. Twenty frames reach a third of a second and forty reach two thirds, so the
  // object is alive at the first check and gone at the second.
  Destroy(go, 0.5f);
  Step(20);  // 1/3 s
  EXPECT_TRUE(goRef);
  Step(20);
  EXPECT_FALSE(goRef);
  // The component goes with its object, so a reference to it reads as null too.
  EXPECT_FALSE(compRef);
  EXPECT_TRUE(goRef == nullptr);
  EXPECT_THROW(goRef->name(), MissingReferenceException);
  EXPECT_THROW(compRef->set_enabled(false), MissingReferenceException);
}

TEST_F(LifecycleTest, DestroyingOneComponentLeavesTheObject) {
  auto* go = GameObject::Create("A");
  auto* r = go->AddComponent<Recorder>();
  take();
  Destroy(r);
  Step();
  EXPECT_EQ(take(), (Journal{"R.OnDisable", "R.OnDestroy"})) << "queued before its first frame, it never starts";
  EXPECT_TRUE(IsAlive(go));
  EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
  LogCapture log;
  // An object cannot lose its transform: the request is answered with a logged error.
  Destroy(go->transform());
  EXPECT_TRUE(log.Contains(LogType::Error, "transform"));
}

class Thrower : public Behaviour {
  TRV_COMPONENT(Thrower, "Tests.Thrower")
  void Update() override { throw std::runtime_error("kitchen on fire"); }
};

TEST_F(LifecycleTest, ExceptionInUpdateIsLoggedAndTheFrameGoesOn) {
  LogCapture log;
  // Updates run in creation order, so the exception comes before the Recorder's turn and shows
  // that the behaviours after it still run.
  GameObject::Create("T")->AddComponent<Thrower>();
  GameObject::Create("R")->AddComponent<Recorder>();
  take();
  Step();
  EXPECT_TRUE(log.Contains(LogType::Exception, "kitchen on fire"));
  EXPECT_EQ(take(), (Journal{"R.Start", "R.Update", "R.LateUpdate"}));
}

TEST_F(LifecycleTest, QuitAndFocusReachActiveBehaviours) {
  GameObject::Create("A")->AddComponent<Recorder>();
  auto* off = GameObject::Create("Off");
  off->AddComponent<Recorder>()->label = "Off";
  // It has already woken inside AddComponent, so it is owed an OnDestroy later, but while inactive
  // it gets no focus change.
  off->SetActive(false);
  Step();
  take();
  engine().SetFocus(false);
  EXPECT_EQ(take(), (Journal{"R.Blur"}));
  // Quitting also destroys the scene's objects, so the journal holds OnDestroy entries after the
  // quit callback.
  engine().Quit();
  Journal j = take();
  ASSERT_FALSE(j.empty());
  EXPECT_EQ(j.front(), "R.OnApplicationQuit");
  EXPECT_EQ(std::count(j.begin(), j.end(), "R.OnDestroy"), 1);
  EXPECT_EQ(std::count(j.begin(), j.end(), "Off.OnDestroy"), 1) << "it woke once, so it gets OnDestroy";
}
