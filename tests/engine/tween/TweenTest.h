#pragma once
// Fixture for tween tests: a fresh engine on a manual clock, library defaults
// restored, and a few helpers for step tables.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/Shortcuts.h"
#include "support/EngineTest.h"

namespace tween_tests {

class TweenTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::DOTween::ResetForTests();
  }
  void TearDown() override {
    engine::DOTween::ResetForTests();
    EngineTest::TearDown();
  }

  engine::Transform* MakeObject(const char* name = "Obj", engine::Vector3 at = {}) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->transform()->set_position(at);
    return go->transform();
  }

  // Frames of 0.125 s: exact in binary, so fractions of durations are exact.
  static constexpr float kDt = 0.125f;
};

// "advance n frames, then expect the value" rows.
struct StepRow {
  int frames;
  float expected;
};

}  // namespace tween_tests
