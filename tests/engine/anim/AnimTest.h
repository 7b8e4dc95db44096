#pragma once
// Fixture for the animation tests: a fresh engine on a manual clock, and a
// behaviour that records the animation events it receives.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/AnimationEvents.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodRegistry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "support/EngineTest.h"

namespace anim_tests {

// Records "name@frame" for each event it gets.
class Receiver : public engine::Behaviour {
  TRV_COMPONENT(Receiver, "Receiver")
 public:
  std::vector<std::string> calls;
  int disableAfter = 0;  // disables the animator on this many "Tick" calls

  void OnHalf() { Record("OnHalf"); }
  void PlaySound(int index) { Record("PlaySound(" + std::to_string(index) + ")"); }
  void Tick() {
    Record("Tick");
    if (disableAfter > 0 && static_cast<int>(calls.size()) == disableAfter)
      GetComponent<engine::Animator>()->set_enabled(false);
  }

 private:
  void Record(const std::string& what) { calls.push_back(what + "@" + std::to_string(engine::Time::frameCount())); }
};

class AnimTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::MethodRegistry::Register<Receiver>("OnHalf", &Receiver::OnHalf);
    engine::MethodRegistry::Register<Receiver>("Tick", &Receiver::Tick);
    engine::AnimationEventReceivers::Register<Receiver>("PlaySound", &Receiver::PlaySound);
  }
  void TearDown() override {
    EngineTest::TearDown();
    engine::MethodRegistry::ResetForTests();
    engine::AnimationEventReceivers::ResetForTests();
  }

  // Frames of 0.125 s, exact in binary.
  static constexpr float kDt = 0.125f;
};

}  // namespace anim_tests
