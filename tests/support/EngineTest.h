#pragma once
// A test fixture with a fresh engine on a manual clock: step frames with a
// chosen delta and every timed behaviour is deterministic.

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace testing_support {

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  engine::Engine& engine() { return *engine_; }
  engine::ManualClock& clock() { return *clock_; }
  // Steps n frames of dt seconds each (default one frame of 1/60 s).
  void Step(int n = 1, float dt = 1.0f / 60.0f) { engine_->StepFrames(n, dt); }

  std::shared_ptr<engine::ManualClock> clock_;
  std::unique_ptr<engine::Engine> engine_;
};

}  // namespace testing_support
