/*
 * Runs two service registries, the global one and the in-house one, through one contract: a type
 * is mapped to an implementation, built on first request, and the one object is then shared under
 * the requested type. Each registry keeps static maps of mappings and of built objects, and a
 * change stamp that tells callers when either has moved. The small services below count their
 * constructions, fail on purpose or depend on each other, so that a rule shows in a counter, a
 * pointer or an exception.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>

#include "core/registry/DIManagerBase.h"
#include "core/registry/DependencyResolver.h"
#include "core/registry/VessikDependencyResolver.h"
#include "engine/core/Log.h"

namespace {

using InHouse = Vessik::Core::Dependency::DependencyResolver;

struct IClock {
  virtual ~IClock() = default;
  virtual int Now() const = 0;
};
struct FixedClock : IClock {
  // Counts constructions over the whole program, so a test that checks it needs it back at zero
  // first.
  static inline int built = 0;
  FixedClock() { ++built; }
  int Now() const override { return 7; }
};
// Answers 9 where FixedClock answers 7, so a test can tell which of them it got.
struct OtherClock : IClock {
  int Now() const override { return 9; }
};

struct IStore {
  virtual ~IStore() = default;
};
struct MemoryStore : IStore {};

// Takes two services by type; the store may be unknown to the registry.
struct Profile {
  using Dependencies = std::tuple<IClock, IStore>;
  // The parameters follow the order of the Dependencies tuple: IClock, then IStore.
  Profile(std::shared_ptr<IClock> c, std::shared_ptr<IStore> s) : clock(std::move(c)), store(std::move(s)) {}
  std::shared_ptr<IClock> clock;
  std::shared_ptr<IStore> store;
};

// Fails on the first construction and succeeds from the second on. The count goes up before the
// throw, so the failed attempt is included.
struct Flaky {
  static inline int attempts = 0;
  Flaky() {
    if (++attempts == 1) throw std::runtime_error("not ready");
  }
};

// Declared ahead because Egg names Chicken and Chicken names Egg, which closes the cycle.
struct Chicken;
struct Egg {
  using Dependencies = std::tuple<Chicken>;
  explicit Egg(std::shared_ptr<Chicken>) {}
};
struct Chicken {
  using Dependencies = std::tuple<Egg>;
  explicit Chicken(std::shared_ptr<Egg>) {}
};

// Registers itself from its constructor, then fails: the registry must not keep
// the dead object.
struct SelfRegistering {
  // The registry gets a raw pointer to an object whose constructor then throws. Its storage is
  // freed, so an entry left behind would dangle.
  SelfRegistering() {
    InHouse::Register<SelfRegistering>(this);
    throw std::runtime_error("broken");
  }
};

class DependencyResolverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    DependencyResolver::ResetForTests();
    InHouse::ResetForTests();
    FixedClock::built = 0;
    Flaky::attempts = 0;
  }
  void TearDown() override {
    DependencyResolver::ResetForTests();
    InHouse::ResetForTests();
  }
};

// Both registries follow the same contract; each case runs against both.
template <class R>
void ExpectSharedSingleBuild() {
  // Needs FixedClock::built at zero on entry, as exactly 1 is expected below; the calling test
  // clears it between its two runs.
  R::template Register<IClock, FixedClock>();
  auto a = R::template Resolve<IClock>();
  auto b = R::template Resolve<IClock>();
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a, b);
  EXPECT_EQ(FixedClock::built, 1);
  EXPECT_EQ(a->Now(), 7);
  // Cached under the interface only.
  EXPECT_EQ(R::template Resolve<FixedClock>(), nullptr);
}

TEST_F(DependencyResolverTest, AMappedInterfaceIsBuiltOnceAndSharedButTheImplementationIsNotFound) {
  ExpectSharedSingleBuild<DependencyResolver>();
  FixedClock::built = 0;
  ExpectSharedSingleBuild<InHouse>();
}

TEST_F(DependencyResolverTest, AnUnknownTypeResolvesToNothingAndLeavesTheMapsAlone) {
  // Capturing starts before the first lookup, or that lookup's note would be missed.
  engine::LogCapture log;
  EXPECT_EQ(DependencyResolver::Resolve<IClock>(), nullptr);
  EXPECT_EQ(InHouse::Resolve<IClock>(), nullptr);
  // Each empty answer is noted once with the type and the caller's place.
  for (int again = 0; again < 2; ++again) EXPECT_EQ(DependencyResolver::Resolve<IClock>(), nullptr);
  // Four lookups give three notes: one for each of the two single lines and one for the loop's
  // line, whose second pass repeats the same type and place.
  size_t notes = 0;
  for (const engine::LogMessage& m : log.messages())
    if (m.text.find("IClock was looked up and nothing answered") != std::string::npos &&
        m.text.find("DependencyResolverTest.cpp") != std::string::npos)
      ++notes;
  EXPECT_EQ(notes, 3u) << "one for each of the three calling lines";
  EXPECT_TRUE(DependencyResolver::types().empty());
  EXPECT_TRUE(DependencyResolver::instances().empty());
  EXPECT_TRUE(InHouse::instances().empty());
}

TEST_F(DependencyResolverTest, TheTwoRegistriesNeverShareEntries) {
  DependencyResolver::Register<IClock, FixedClock>();
  InHouse::Register<IStore, MemoryStore>();
  // Each type is first asked for where it was not registered; an answer there would mean that the
  // maps are shared.
  EXPECT_EQ(InHouse::Resolve<IClock>(), nullptr);
  EXPECT_EQ(DependencyResolver::Resolve<IStore>(), nullptr);
  EXPECT_NE(DependencyResolver::Resolve<IClock>(), nullptr);
  EXPECT_NE(InHouse::Resolve<IStore>(), nullptr);
}

TEST_F(DependencyResolverTest, AReadyMadeObjectReplacesOneAlreadyBuilt) {
  DependencyResolver::Register<IClock, FixedClock>();
  auto built = DependencyResolver::Resolve<IClock>();
  auto ready = std::make_shared<OtherClock>();
  // The later registration wins over the object already cached. The old one lives on only through
  // holders such as "built".
  DependencyResolver::Register<IClock>(ready);
  EXPECT_EQ(DependencyResolver::Resolve<IClock>(), ready);
  EXPECT_EQ(DependencyResolver::Resolve<IClock>()->Now(), 9);
}

TEST_F(DependencyResolverTest, RemappingABuiltTypeKeepsTheFirstObjectInUse) {
  DependencyResolver::Register<IClock, FixedClock>();
  auto first = DependencyResolver::Resolve<IClock>();
  // Only the mapping changes: types() names OtherClock, while the cached FixedClock goes on being
  // handed out.
  DependencyResolver::Register<IClock, OtherClock>();
  EXPECT_EQ(DependencyResolver::Resolve<IClock>(), first);
  EXPECT_EQ(DependencyResolver::types().at(std::type_index(typeid(IClock))).implementation,
            std::type_index(typeid(OtherClock)));
}

TEST_F(DependencyResolverTest, ConstructorDependenciesAreResolvedByTypeAndUnknownOnesArriveEmpty) {
  DependencyResolver::Register<IClock, FixedClock>();
  // Profile is mapped to itself. IStore stays unmapped on purpose, so its parameter arrives null
  // and does not stop the build.
  DependencyResolver::Register<Profile>();
  auto profile = DependencyResolver::Resolve<Profile>();
  ASSERT_NE(profile, nullptr);
  EXPECT_EQ(profile->clock, DependencyResolver::Resolve<IClock>());
  EXPECT_EQ(profile->store, nullptr);
  // The dependency was built on the way and is cached like any service.
  EXPECT_EQ(FixedClock::built, 1);
}

TEST_F(DependencyResolverTest, AFailingConstructorReachesTheCallerAndTheNextRequestTriesAgain) {
  DependencyResolver::Register<Flaky>();
  EXPECT_THROW(DependencyResolver::Resolve<Flaky>(), std::runtime_error);
  // Nothing is cached for the failed attempt, but the mapping stays, so the next request runs the
  // constructor again.
  EXPECT_TRUE(DependencyResolver::instances().empty());
  EXPECT_NE(DependencyResolver::Resolve<Flaky>(), nullptr);
  EXPECT_EQ(Flaky::attempts, 2);
}

TEST_F(DependencyResolverTest, AnObjectThatRegisteredItselfAndThenFailedIsNotKept) {
  InHouse::Register<SelfRegistering>();
  EXPECT_THROW(InHouse::Resolve<SelfRegistering>(), std::runtime_error);
  EXPECT_TRUE(InHouse::instances().empty());
}

TEST_F(DependencyResolverTest, ACycleOfDependenciesIsAnErrorNotAStackOverflow) {
  DependencyResolver::Register<Egg>();
  DependencyResolver::Register<Chicken>();
  // Egg asks for Chicken, which asks for Egg while Egg is still being built; the registry has to
  // notice this and throw.
  EXPECT_THROW(DependencyResolver::Resolve<Egg>(), std::logic_error);
  EXPECT_TRUE(DependencyResolver::instances().empty());
}

TEST_F(DependencyResolverTest, InHouseUnregisterThenResolveGivesNothingAndRemappingBuildsANewObject) {
  InHouse::Register<IClock, FixedClock>();
  auto first = InHouse::Resolve<IClock>();
  // Takes out the mapping as well as the object, unlike Release, so the next lookup has nothing to
  // build from.
  InHouse::Unregister<IClock>();
  EXPECT_EQ(InHouse::Resolve<IClock>(), nullptr);
  InHouse::Unregister<IClock>();  // nothing left: no effect
  InHouse::Register<IClock, FixedClock>();
  auto second = InHouse::Resolve<IClock>();
  // "first" still holds the old object, so the new one cannot have the same address by chance.
  EXPECT_NE(second, first);
  EXPECT_EQ(FixedClock::built, 2);
}

TEST_F(DependencyResolverTest, ReleaseDropsOnlyTheObjectItNames) {
  // Lives on the stack and is registered by raw pointer: the registry must not delete it and has
  // to let go of it before the test ends.
  FixedClock mine;
  InHouse::Register<IClock, FixedClock>();
  InHouse::Register<IClock>(static_cast<IClock*>(&mine));
  // Null does not match the registered pointer, so nothing is dropped and "mine" is still the
  // answer.
  InHouse::Release<IClock>(nullptr);
  EXPECT_EQ(InHouse::Resolve<IClock>().get(), &mine);
  InHouse::Release<IClock>(&mine);
  // The mapping stays, so the next request builds a fresh object.
  auto rebuilt = InHouse::Resolve<IClock>();
  ASSERT_NE(rebuilt, nullptr);
  EXPECT_NE(rebuilt.get(), &mine);
}

TEST_F(DependencyResolverTest, ModuleManagersForwardToTheInHouseRegistry) {
  Corvane::Games::Abstraction::DIManagerBase::Register<IClock, FixedClock>();
  EXPECT_NE(InHouse::Resolve<IClock>(), nullptr);
  EXPECT_EQ(DependencyResolver::Resolve<IClock>(), nullptr);
  Corvane::Core::Automation::Abstraction::DIManager::Register();
  // DIManager::Register adds no mapping of its own; the one counted is IClock from above.
  EXPECT_EQ(InHouse::types().size(), 1u);
}

// A feature that waits for a registration asks every frame and keeps its
// answer while the stamp stands still: every change of either map has to
// move it, and a look that changes nothing must not.
TEST_F(DependencyResolverTest, TheChangeStampMovesWithEveryChangeOfEitherMapAndOnlyThen) {
  auto keep = std::make_shared<OtherClock>();
  // The rows share one registry and run in order. Releasing "keep", for example, counts as a
  // change only because an earlier row registered it.
  struct Row {
    const char* what;
    std::function<void()> step;
    // Whether the stamp has to differ after the step; the direction it moves in is not checked.
    bool moves;
  } rows[] = {
      {"a mapping", [] { InHouse::Register<IClock, FixedClock>(); }, true},
      {"a look at the maps", [] { (void)InHouse::types().size(); }, false},
      {"the first resolve, which builds", [] { (void)InHouse::Resolve<IClock>(); }, true},
      {"a resolve of the built object", [] { (void)InHouse::Resolve<IClock>(); }, false},
      {"a resolve of an unknown type", [] { (void)InHouse::Resolve<IStore>(); }, false},
      {"a ready-made object", [&] { InHouse::Register<IClock>(keep); }, true},
      {"a release of another object", [] { InHouse::Release<IClock>(nullptr); }, false},
      {"a release of the object", [&] { InHouse::Release<IClock>(keep.get()); }, true},
      {"a build that fails", [] { (void)InHouse::Resolve<SelfRegistering>(); }, true},
      {"an unregistering", [] { InHouse::Unregister<IClock>(); }, true},
      {"emptied", [] { InHouse::ResetForTests(); }, true},
  };
  // Mapped before the loop so that the failing build has something to build. Its constructor
  // registers the object, which changes a map even though the entry is then removed.
  InHouse::Register<SelfRegistering, SelfRegistering>();
  for (const Row& row : rows) {
    const uint64_t before = InHouse::changeStamp();
    // The failing build throws, and the stamp still has to be compared afterwards.
    try {
      row.step();
    } catch (const std::exception&) {
    }
    EXPECT_EQ(InHouse::changeStamp() != before, row.moves) << row.what;
  }
  // Each registry's stamps are its own: a change in one never gives the
  // other a value it had.
  const uint64_t game = DependencyResolver::changeStamp();
  InHouse::Register<IClock, FixedClock>();
  EXPECT_EQ(DependencyResolver::changeStamp(), game);
  EXPECT_NE(InHouse::changeStamp(), game);
}

}  // namespace
