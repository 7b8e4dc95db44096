/*
 * Gives each test a new engine driven by a manual clock, and resets the static log state before
 * and after it.
 */
#include "support/EngineTest.h"

namespace testing_support {

void EngineTest::SetUp() {
  engine::Log::ResetForTests();
  engine::Log::SetEcho(false);
  clock_ = std::make_shared<engine::ManualClock>();
  engine::EngineOptions options;
  options.clock = clock_;
  engine_ = std::make_unique<engine::Engine>(options);
}

void EngineTest::TearDown() {
  engine_.reset();
  engine::Log::ResetForTests();
}

}  // namespace testing_support
