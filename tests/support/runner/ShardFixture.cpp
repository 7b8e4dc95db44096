// Cases for the shard runner's own test (ShardRunnerTest.cpp), never run by
// ctest directly: some of them fail, crash or hang on purpose.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace {

// A class static, as the game's singletons are: a case that finds it set saw
// another case's process.
int& Touched() {
  static int touched = 0;
  return touched;
}

TEST(ShardFixture, SetsAStatic) {
  EXPECT_EQ(Touched(), 0);
  Touched() = 1;
}

TEST(ShardFixture, FindsTheStaticUnset) { EXPECT_EQ(Touched(), 0); }

TEST(ShardFixture, Passes) { SUCCEED(); }

TEST(ShardFixture, Skips) { GTEST_SKIP() << "skipped on purpose"; }

TEST(ShardFixture, FailsAnExpectation) { EXPECT_EQ(1 + 1, 3) << "the fixture's failing case"; }

TEST(ShardFixture, Aborts) { std::abort(); }

TEST(ShardFixture, ExitsCleanlyBeforeItsEnd) { std::exit(0); }

TEST(ShardFixture, Hangs) { std::this_thread::sleep_for(std::chrono::seconds(60)); }

TEST(ShardFixture, DISABLED_NeverRuns) { FAIL(); }

}  // namespace
