#pragma once
// The tutorial on a small fixture scene: one OnBoarding with a message object
// for every step (each with a "Text" child, but the group objects), the guide girl, two tap hands,
// the hour glass and a drag hint whose holder is the parent of its animator.
// Steps can be left without a message to exercise the missing-object paths.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "contracts/Achievements.h"
#include "contracts/Analytics.h"
#include "contracts/Contract.h"
#include "contracts/Quests.h"
#include "contracts/Tutorial.h"
#include "contracts/UpgradeScreens.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/storage/PlayerPrefs.h"
#include "progression/tutorial/OnBoarding.h"
#include "state/global/Global.h"
#include "support/EngineTest.h"

namespace tutorial_test {

using engine::GameObject;

inline int N(InGameBoardingIDs id) { return static_cast<int>(id); }

// Counts the catalogue events sent.
struct RecordingAnalytics : contracts::Analytics {
  std::vector<contracts::AnalyticsEventName> sent;
  void SendAnalyticsEvent(contracts::AnalyticsEventName event) override { sent.push_back(event); }
  int Count(contracts::AnalyticsEventName event) const {
    return static_cast<int>(std::count(sent.begin(), sent.end(), event));
  }
};

class OnBoardingTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::PlayerPrefs::ResetForTests();
    Global::ResetForTests();
    engine::Time::set_timeScale(1.0f);
    Build();
  }

  // Builds the tutorial object with every step's message, all hidden.
  void Build() {
    root = GameObject::Create("OnBoarding");
    messages = GameObject::Create("Messages", root->transform());
    tutorial = root->AddComponent<OnBoarding>();
    for (int i = 0; i < InGameBoarding::kCount; ++i) {
      const std::string name = InGameBoarding::ToString(static_cast<InGameBoardingIDs>(i));
      GameObject* msg = GameObject::Create(name, messages->transform());
      // Group objects hold message children instead of a text of their own.
      const bool group = name.ends_with("Parent") || name.ends_with("ParentUI");
      if (!group) GameObject::Create("Text", msg->transform());
      msg->SetActive(false);
      tutorial->inGameOnBoardingObjs_.emplace_back(msg);
    }
    hand = GameObject::Create("Tapping_Hand", root->transform());
    tutorial->handTapObject = hand;
    hand2 = GameObject::Create("Tapping_Hand2", root->transform());
    tutorial->handTapObject2 = hand2;
    girl = GameObject::Create("Girl", root->transform());
    tutorial->girlObject = girl;
    hourGlass = GameObject::Create("HourGlass", root->transform());
    hourGlass->SetActive(false);
    tutorial->hourGlassObject_ = hourGlass;
    dragHolder = GameObject::Create("DragHolder", root->transform());
    GameObject* dragAnim = GameObject::Create("DragAnim", dragHolder->transform());
    tutorial->dragAnimator = dragAnim->AddComponent<engine::Animator>();
    dragHolder->SetActive(false);
  }

  GameObject* Msg(InGameBoardingIDs id) { return tutorial->inGameOnBoardingObj(id); }
  bool Shown(InGameBoardingIDs id) { return Msg(id) && Msg(id)->activeSelf(); }
  void Drop(InGameBoardingIDs id) {
    engine::DestroyImmediate(Msg(id));
    tutorial->inGameOnBoardingObjs_[static_cast<size_t>(N(id))] = nullptr;
  }

  GameObject* root = nullptr;
  GameObject* messages = nullptr;
  OnBoarding* tutorial = nullptr;
  GameObject* hand = nullptr;
  GameObject* hand2 = nullptr;
  GameObject* girl = nullptr;
  GameObject* hourGlass = nullptr;
  GameObject* dragHolder = nullptr;
};

}  // namespace tutorial_test
