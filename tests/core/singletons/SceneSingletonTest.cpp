/*
 * Runs scene singletons through their life: waking, duplicates, destruction, scene loads, quit and
 * creation from a template. The small component classes at the top differ in base class and
 * declared settings, and these two choices decide whether a read of Me makes an instance and
 * whether it outlives its scene. Me reads a static instance for each class, which Awake, set_Me,
 * destruction and the quit callback change. Because that state outlives a test, the fixture resets
 * it after tearing the engine down.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "core/singletons/SceneSingleton.h"
#include "engine/core/Scene.h"
#include "support/EngineTest.h"

namespace {

using namespace Vessik::Engine::Singleton;
using engine::GameObject;

// Present in a scene or not at all: Me never creates one.
class MergeEventAdapter : public Vessik::Engine::Singleton::Singleton<MergeEventAdapter> {
  TRV_COMPONENT(MergeEventAdapter, "Corvane.Modules.MergeEvent.Adapter.MergeEventAdapter")
 public:
  void Awake() override {
    // The base Awake settles whether this copy stays or is marked for destruction, so an override
    // has to call it. It returns normally for a duplicate too, and the count below still rises.
    Singleton::Awake();
    ++woken;  // runs even for a copy that removed itself
  }
  static inline int woken = 0;
};

// The first settings flag keeps the object across scene loads; the second lets it be renamed and
// moved under objects named after its namespace.
class GameEntryPoint : public SingletonAuto<GameEntryPoint> {
  TRV_COMPONENT(GameEntryPoint, "Corvane.Games.ZQ.GameEntryPoint")
  TRV_SINGLETON_SETTINGS(GameEntryPoint, PersistentSingletonSettings(true, true))
};

// Has the same namespace as Timer, so that a test can check that both end up under one parent
// object.
class Schedular : public SingletonAuto<Schedular> {
  TRV_COMPONENT(Schedular, "Corvane.Core.Automation.Scheduling.Schedular")
  TRV_SINGLETON_SETTINGS(Schedular, PersistentSingletonSettings(true, true))
};

class Timer : public SingletonAuto<Timer> {
  TRV_COMPONENT(Timer, "Corvane.Core.Automation.Scheduling.Timer")
  TRV_SINGLETON_SETTINGS(Timer, PersistentSingletonSettings(true, true))
};

// Persistent without the hierarchy change: it survives a load but keeps the name and place it was
// created with.
class CoroutineScheduler : public SingletonAuto<CoroutineScheduler> {
  TRV_COMPONENT(CoroutineScheduler, "Corvane.Engine.CoroutineSystem.CoroutineScheduler")
  TRV_SINGLETON_SETTINGS(CoroutineScheduler, PersistentSingletonSettings(true, false))
};

// The component name has no dot, so there are no namespace objects to file it under and it becomes
// a root object.
class RateUsPersistent : public Vessik::Engine::Singleton::Singleton<RateUsPersistent> {
  TRV_COMPONENT(RateUsPersistent, "RateUsPersistent")
  TRV_SINGLETON_SETTINGS(RateUsPersistent, PersistentSingletonSettings(true, true))
};

class GamePlayTimerManager : public SingletonAuto<GamePlayTimerManager> {
  TRV_COMPONENT(GamePlayTimerManager, "Corvane.Modules.MergeEvent.GamePlayTimerManager")
  TRV_SINGLETON_SETTINGS(GamePlayTimerManager, PersistentSingletonSettings(false, false))
};

// Derives from a class with settings but declares none: stays in its scene.
class TimerVariant : public SingletonAuto<TimerVariant> {
  TRV_COMPONENT(TimerVariant, "Corvane.Core.Automation.Scheduling.TimerVariant")
};

class ShopPopup : public SingletonPrefeb<ShopPopup> {
  TRV_COMPONENT(ShopPopup, "Corvane.Tarvello.Ui.ShopPopup")
  TRV_SINGLETON_SETTINGS(ShopPopup, SingletonPrefabSettings("ShopPopupPrefab", false))
};
class BarePrefabUser : public SingletonPrefeb<BarePrefabUser> {
  TRV_COMPONENT(BarePrefabUser, "Corvane.Tarvello.Ui.BarePrefabUser")
  TRV_SINGLETON_SETTINGS(BarePrefabUser, SingletonPrefabSettings("EmptyShell", false))
};
// Declares no settings at all, so a read finds no template name and throws.
class NoTemplate : public SingletonPrefeb<NoTemplate> {
  TRV_COMPONENT(NoTemplate, "Corvane.Tarvello.Ui.NoTemplate")
};
class EmptyTemplateName : public SingletonPrefeb<EmptyTemplateName> {
  TRV_COMPONENT(EmptyTemplateName, "Corvane.Tarvello.Ui.EmptyTemplateName")
  TRV_SINGLETON_SETTINGS(EmptyTemplateName, SingletonPrefabSettings(""))
};
class UnknownTemplate : public SingletonPrefeb<UnknownTemplate> {
  TRV_COMPONENT(UnknownTemplate, "Corvane.Tarvello.Ui.UnknownTemplate")
  TRV_SINGLETON_SETTINGS(UnknownTemplate, SingletonPrefabSettings("NoSuchPrefab"))
};

// These hold at compile time, so the settings can be read in constant expressions. A class that
// declares none, such as MergeEventAdapter, reads as not persistent.
static_assert(detail::ReadPersitantInfo<GameEntryPoint>().changeHierarchy);
static_assert(!detail::ReadPersitantInfo<MergeEventAdapter>().isDoNotDestroy);

class SceneSingletonTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The scene's builder is empty, so a singleton seen after loading it either survived the load
    // or was made by a later read.
    engine::SceneManager::RegisterScene("City1", [] {});
    MergeEventAdapter::woken = 0;
  }
  void TearDown() override {
    // The engine is torn down before the statics are cleared, so nothing it changes on the way out
    // leaks into the next test. A new class that yields an instance in some test needs its own
    // reset here; the three templates that fail never yield one.
    EngineTest::TearDown();
    MergeEventAdapter::ResetForTests();
    GameEntryPoint::ResetForTests();
    Schedular::ResetForTests();
    Timer::ResetForTests();
    CoroutineScheduler::ResetForTests();
    RateUsPersistent::ResetForTests();
    GamePlayTimerManager::ResetForTests();
    TimerVariant::ResetForTests();
    ShopPopup::ResetForTests();
    BarePrefabUser::ResetForTests();
  }
  void LoadNextScene() {
    engine::SceneManager::LoadScene("City1");
    // A frame follows the load, so that the checks run once the old scene's objects are gone.
    Step();
  }
  static std::string ParentPath(GameObject* go) {
    std::string path;
    // Starts at the direct parent and puts each name in front. For a parent ZQ under Games under
    // Corvane the path grows from "/ZQ" to "/Games/ZQ" to "/Corvane/Games/ZQ". The object's own
    // name is left out, and a root object gives an empty path.
    for (GameObject* p = go->parentObject(); p; p = p->parentObject()) path = "/" + p->name() + path;
    return path;
  }
};

TEST_F(SceneSingletonTest, TheFirstCopyToWakeIsTheInstanceAndASecondRemovesItselfAtTheEndOfTheFrame) {
  EXPECT_EQ(MergeEventAdapter::Me(), nullptr);  // never created on read
  auto* first = GameObject::Create("AdapterA")->AddComponent<MergeEventAdapter>();
  auto* second = GameObject::Create("AdapterB")->AddComponent<MergeEventAdapter>();
  EXPECT_EQ(MergeEventAdapter::Me(), first);
  EXPECT_EQ(MergeEventAdapter::woken, 2);
  // Removal is deferred: the duplicate is marked now and can still be used until the frame ends,
  // which is why its pointer may be read here but not after Step.
  EXPECT_TRUE(second->gameObject()->pendingDestroy());
  Step();
  EXPECT_EQ(GameObject::Find("AdapterB"), nullptr);
  EXPECT_NE(GameObject::Find("AdapterA"), nullptr);
}

TEST_F(SceneSingletonTest, AfterTheInstanceIsDestroyedOnlyTheAutoFamilyMakesANewOne) {
  auto* adapter = GameObject::Create("Adapter")->AddComponent<MergeEventAdapter>();
  engine::Destroy(adapter->gameObject());
  Step();
  EXPECT_EQ(MergeEventAdapter::Me(), nullptr);
  // The next copy to wake takes the place.
  auto* next = GameObject::Create("Adapter2")->AddComponent<MergeEventAdapter>();
  EXPECT_EQ(MergeEventAdapter::Me(), next);

  // A Ref is held instead of a raw pointer because it reads false once the object is destroyed; a
  // raw pointer would dangle after the step below.
  engine::Ref<GamePlayTimerManager> timer = GamePlayTimerManager::Me();
  ASSERT_TRUE(timer);
  EXPECT_EQ(GamePlayTimerManager::Me(), timer.get());
  engine::Destroy(timer->gameObject());
  Step();
  ASSERT_FALSE(timer);
  auto* remade = GamePlayTimerManager::Me();
  ASSERT_NE(remade, nullptr);
  // Guards against Me handing back a non-null but already destroyed component.
  EXPECT_TRUE(remade->alive());
}

TEST_F(SceneSingletonTest, ClearingTheInstanceLetsTheNextCopyTakeOver) {
  auto* timer = GamePlayTimerManager::Me();
  // Me = null destroys the instance's object; a later automatic creation must
  // give a live instance, not a copy that removes itself as a duplicate.
  struct Clear : GamePlayTimerManager {
    // The local struct derives from the manager to call set_Me from inside the class family; no
    // object of it is ever made.
    static void Now() { set_Me(nullptr); }
  };
  Clear::Now();
  EXPECT_TRUE(timer->gameObject()->pendingDestroy());
  auto* next = GamePlayTimerManager::Me();
  ASSERT_NE(next, nullptr);
  // The old object exists until the frame ends, so the two addresses cannot be equal through reuse
  // of memory.
  EXPECT_NE(next, timer);
  EXPECT_FALSE(next->gameObject()->pendingDestroy());
  // The old object is destroyed in this step, and its end must not clear the instance that has
  // since taken its place.
  Step();
  EXPECT_EQ(GamePlayTimerManager::Me(), next);
}

TEST_F(SceneSingletonTest, AfterTheQuitCallbackMeIsNullWithAWarningEvenWhileTheObjectExists) {
  auto* entry = GameEntryPoint::Me();
  ASSERT_NE(entry, nullptr);
  engine::LogCapture capture;
  // The callback is called directly while the engine keeps running, which separates the quit state
  // from the object's own death: Me gives null although entry is still alive.
  entry->OnApplicationQuit();
  EXPECT_EQ(GameEntryPoint::Me(), nullptr);
  EXPECT_TRUE(entry->alive());
  EXPECT_TRUE(capture.Contains(engine::LogType::Warning,
                               "[Singleton] Me of 'Corvane.Games.ZQ.GameEntryPoint' already destroyed on application "
                               "quit. Won't create again - returning null."));
}

// A process that runs one program after another (the program tests do): the
// quit of the first holds Me null only until that engine is gone, and the
// next program's engine makes its own instance, where every later program
// went without it for good.
TEST_F(SceneSingletonTest, AQuitHoldsMeNullForItsOwnEngineOnlyAndTheNextEngineMakesItsOwn) {
  ASSERT_NE(GameEntryPoint::Me(), nullptr);
  engine().Quit();
  EXPECT_EQ(GameEntryPoint::Me(), nullptr);
  // Ending the engine lifts the block left by the quit, but a read with no engine must still give
  // null and must not try to create an object.
  engine_.reset();
  EXPECT_EQ(GameEntryPoint::Me(), nullptr) << "made with no engine left after the quit";

  // The statics are deliberately not reset between the two engines: the new engine alone has to be
  // enough for Me to make an instance again.
  engine_ = std::make_unique<engine::Engine>(engine::EngineOptions{.clock = clock_});
  GameEntryPoint* next = GameEntryPoint::Me();
  ASSERT_NE(next, nullptr) << "the next program's engine made no instance";
  EXPECT_TRUE(next->alive());
  EXPECT_EQ(GameEntryPoint::Me(), next);
}

TEST_F(SceneSingletonTest, AHierarchyChangingSingletonIsFiledUnderItsNamespaceAndSurvivesSceneLoads) {
  auto* entry = GameEntryPoint::Me();
  GameObject* go = entry->gameObject();
  EXPECT_EQ(go->name(), "GameEntryPoint");
  EXPECT_EQ(ParentPath(go), "/Corvane/Games/ZQ");
  // The topmost namespace object is in the persistent scene, and everything below it goes with it,
  // which is how the instance survives a load.
  EXPECT_EQ(GameObject::Find("/Corvane")->scene(), &engine().persistentScene());

  // Two singletons of one namespace share its objects.
  auto* schedular = Schedular::Me();
  auto* timer = Timer::Me();
  EXPECT_EQ(ParentPath(schedular->gameObject()), "/Corvane/Core/Automation/Scheduling");
  EXPECT_EQ(schedular->gameObject()->parentObject(), timer->gameObject()->parentObject());
  // Three singletons on two paths still make one root, because "/Corvane/Games/ZQ" and
  // "/Corvane/Core/Automation/Scheduling" both start at the same Corvane object.
  EXPECT_EQ(engine().persistentScene().rootCount(), 1);

  LoadNextScene();
  EXPECT_EQ(GameEntryPoint::Me(), entry);
  EXPECT_EQ(Schedular::Me(), schedular);
}

TEST_F(SceneSingletonTest, AClassInNoNamespaceIsDetachedFromItsParentAndSurvives) {
  GameObject* canvas = GameObject::Create("Canvas");
  // The holder starts below an object of the ordinary scene. Left there, it would be destroyed
  // with Canvas at the next load.
  GameObject* holder = GameObject::Create("RateUs", canvas->transform());
  auto* rate = holder->AddComponent<RateUsPersistent>();
  EXPECT_EQ(RateUsPersistent::Me(), rate);
  EXPECT_EQ(holder->parentObject(), nullptr);
  // The rename from "RateUs" to the class name happens even without a namespace, since it belongs
  // to the hierarchy change.
  EXPECT_EQ(holder->name(), "RateUsPersistent");
  LoadNextScene();
  EXPECT_EQ(RateUsPersistent::Me(), rate);
}

TEST_F(SceneSingletonTest, PersistenceWithoutHierarchyChangeKeepsTheNameAndSurvives) {
  auto* scheduler = CoroutineScheduler::Me();
  EXPECT_EQ(scheduler->gameObject()->name(), "New Game Object");
  EXPECT_EQ(scheduler->gameObject()->parentObject(), nullptr);
  LoadNextScene();
  EXPECT_EQ(CoroutineScheduler::Me(), scheduler);
}

TEST_F(SceneSingletonTest, WithoutPersistenceTheInstanceDiesWithItsScene) {
  engine::Ref<GamePlayTimerManager> timer = GamePlayTimerManager::Me();
  engine::Ref<TimerVariant> variant = TimerVariant::Me();  // its own class declares nothing
  EXPECT_EQ(variant->gameObject()->name(), "New Game Object");
  LoadNextScene();
  EXPECT_FALSE(timer);
  EXPECT_FALSE(variant);
  EXPECT_NE(GamePlayTimerManager::Me(), nullptr);  // a new one in the new scene
}

TEST_F(SceneSingletonTest, TheTemplateFamilyInstantiatesItsTemplateByName) {
  engine::RegisterPrefab("ShopPopupPrefab", [] {
    GameObject* g = GameObject::Create("Shop");
    g->AddComponent<ShopPopup>();
    return g;
  });
  auto* shop = ShopPopup::Me();
  ASSERT_NE(shop, nullptr);
  // The instance takes the template's registered name; the name "Shop" given inside the builder is
  // replaced.
  EXPECT_EQ(shop->gameObject()->name(), "ShopPopupPrefab");
  EXPECT_EQ(ShopPopup::Me(), shop);
}

TEST_F(SceneSingletonTest, ATemplateWithoutTheComponentGetsOneAddedWithAWarning) {
  engine::RegisterPrefab("EmptyShell", [] { return GameObject::Create("Shell"); });
  engine::LogCapture capture;
  auto* bare = BarePrefabUser::Me();
  ASSERT_NE(bare, nullptr);
  // The added component sits on the object made from the template, not on a separate new object.
  EXPECT_EQ(bare->gameObject()->name(), "EmptyShell");
  EXPECT_TRUE(capture.Contains(engine::LogType::Warning,
                               "There wasn't a component of type 'Corvane.Tarvello.Ui.BarePrefabUser' on prefab "
                               "'EmptyShell'. Adding new one."));
}

TEST_F(SceneSingletonTest, TemplateCreationFailsWithItsThreeErrors) {
  struct Case {
    std::function<void()> read;
    std::string message;
  };
  // The cases follow the steps of a creation: no settings declared, settings with an empty name,
  // and a name under which no template is registered.
  const Case cases[] = {
      {[] { NoTemplate::Me(); },
       "There is no Prefab Attribute for Singleton of type 'Corvane.Tarvello.Ui.NoTemplate'."},
      {[] { EmptyTemplateName::Me(); },
       "Prefab name is empty for Singleton of type 'Corvane.Tarvello.Ui.EmptyTemplateName'."},
      {[] { UnknownTemplate::Me(); },
       "Could not find Prefab 'NoSuchPrefab' on Resources for Singleton of type "
       "\"Corvane.Tarvello.Ui.UnknownTemplate\"."},
  };
  for (const Case& c : cases) {
    try {
      c.read();
      // Reached when the read did not throw. It records a failure without leaving the loop, so the
      // remaining cases are still checked; an exception of another type is not caught here and
      // fails the test.
      ADD_FAILURE() << "expected: " << c.message;
    } catch (const std::runtime_error& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
  }
  // The lock was released: a later read fails the same way instead of hanging.
  EXPECT_THROW(NoTemplate::Me(), std::runtime_error);
}

}  // namespace
