/*
 * Checks two kinds of singleton: a plain object made on its first read, and a component that is
 * looked up in the scene and made if none is found. Both keep their instance in static state that
 * outlives a test, so the plain tests reset it at their start and end, and the component fixture
 * resets it after the engine's tear-down.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "core/singletons/GameSingleton.h"
#include "core/singletons/PlainSingleton.h"
#include "support/EngineTest.h"

namespace {

class SoundManager : public Vessik::Core::Singleton::Singleton<SoundManager> {
 public:
  SoundManager() {
    ++made;
    set_Me(this);  // stores itself, as the signal hub does
  }
  static inline std::atomic<int> made = 0;
};

class StoresHandler : public Singleton<StoresHandler> {
  TRV_COMPONENT(StoresHandler, "Corvane.Tarvello.Store.StoresHandler")
};

TEST(PlainSingletonTest, OneObjectIsMadeOnFirstReadEvenWhenManyThreadsReadAtOnce) {
  SoundManager::ResetForTests();
  // The counter is apart from the instance, so it is zeroed by hand. Eight racing readers then
  // leave it at 1, and one read after a reset brings it to 2.
  SoundManager::made = 0;
  std::vector<SoundManager*> seen(8);
  std::vector<std::thread> readers;
  // Each thread writes its own slot of a vector already sized to 8, so no lock is needed; i is
  // captured by value because the loop goes on changing it.
  for (size_t i = 0; i < seen.size(); ++i) readers.emplace_back([&seen, i] { seen[i] = &SoundManager::Me(); });
  for (auto& t : readers) t.join();
  for (SoundManager* s : seen) EXPECT_EQ(s, &SoundManager::Me());
  EXPECT_EQ(SoundManager::made, 1);
  SoundManager::ResetForTests();
  EXPECT_NE(&SoundManager::Me(), nullptr);
  EXPECT_EQ(SoundManager::made, 2);
  SoundManager::ResetForTests();
}

TEST(PlainSingletonTest, AnObjectMadeElsewhereStopsBeingTheInstanceWhenItDies) {
  SoundManager::ResetForTests();
  SoundManager* outer = nullptr;
  {
    SoundManager local;
    outer = &SoundManager::Me();
    EXPECT_EQ(outer, &local);
  }
  // outer now holds the address of a dead object, so it is compared but not dereferenced.
  EXPECT_NE(&SoundManager::Me(), outer);
  SoundManager::ResetForTests();
}

class GameSingletonTest : public testing_support::EngineTest {
 protected:
  void TearDown() override {
    EngineTest::TearDown();
    StoresHandler::ResetForTests();
  }
};

TEST_F(GameSingletonTest, WithoutOneInTheSceneAnObjectNamedAfterTheClassIsMade) {
  StoresHandler* made = StoresHandler::Instance();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->gameObject()->name(), "StoresHandler");
  EXPECT_EQ(StoresHandler::Instance(), made);
  // A later copy that wakes replaces it; nothing is removed.
  auto* later = engine::GameObject::Create("Store")->AddComponent<StoresHandler>();
  EXPECT_EQ(StoresHandler::Instance(), later);
  EXPECT_FALSE(made->gameObject()->pendingDestroy());
}

TEST_F(GameSingletonTest, TheSceneOneIsFoundAndAfterItDiesTheNextReadLooksAgain) {
  engine::Ref<StoresHandler> placed = engine::GameObject::Create("Placed")->AddComponent<StoresHandler>();
  StoresHandler::ResetForTests();  // as if the scene had been built before any read
  EXPECT_EQ(StoresHandler::Instance(), placed.get());
  engine::Destroy(placed->gameObject());
  // Destroy marks the object; after this frame it is gone and the Ref reads false.
  Step();
  ASSERT_FALSE(placed);
  StoresHandler* next = StoresHandler::Instance();
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->gameObject()->name(), "StoresHandler");
}

}  // namespace
