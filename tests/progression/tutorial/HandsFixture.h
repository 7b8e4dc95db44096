#pragma once
// A tutorial object with the pointers the hand tests move: the main hand
// ("Hand", its palm "Corrected Tapping Palm" with an animator and the palm's
// "Tap With Ripple", hidden), the second hand, the guide girl and the drag
// hint with controllers that offer the game's trigger and state names, and
// the hands' parking place. Messages are made per test under one canvas.
// The tap-mechanics switch is installed and off; street 0 is played.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "contracts/Tutorial.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "progression/tutorial/OnBoarding.h"
#include "state/global/Global.h"
#include "support/EngineTest.h"

namespace tutorialhands {

using engine::GameObject;

// The remote tap-mechanics setting: on or off for every street, or on for
// one street only.
struct TapSwitch : contracts::TapMechanics {
  bool on = false;
  int onlyStreet = -1;
  int syncs = 0;
  void EnsurePersistentCacheSynced(const std::string&) override { ++syncs; }
  bool IsTapEnabledForCity(int street) override { return onlyStreet >= 0 ? street == onlyStreet : on; }
};

// A controller whose entry state is `entry` and where each trigger leads,
// from any state, to its state.
inline engine::AnimatorControllerPtr Controller(const std::string& entry,
                                                const std::vector<std::pair<std::string, std::string>>& triggers) {
  auto controller = std::make_shared<engine::AnimatorController>();
  engine::AnimatorControllerLayer layer;
  auto addState = [&layer](const std::string& name) {
    engine::AnimatorState state;
    state.name = name;
    layer.states.push_back(state);
  };
  addState(entry);
  for (const auto& [trigger, state] : triggers) {
    controller->parameters.push_back({trigger, engine::AnimatorControllerParameterType::Trigger});
    if (layer.FindState(state) < 0) addState(state);
    engine::AnimatorTransition t;
    t.to = state;
    t.conditions.push_back({engine::AnimatorConditionMode::If, trigger});
    layer.transitions.push_back(t);
  }
  layer.defaultState = entry;
  controller->layers.push_back(layer);
  return controller;
}

// The tutorial step numbered n.
inline InGameBoardingIDs StepId(int n) { return static_cast<InGameBoardingIDs>(n); }

class HandsTest : public testing_support::EngineTest {
 protected:
  // The draw orders of a lifted hand (on a kitchen object or a HUD icon) and
  // of a hand or guide over a menu screen: above the level's and the menus'
  // canvases, below the loading curtain's (100).
  static constexpr int kHandLift = 98;
  static constexpr int kMenuLift = 97;
  void SetUp() override {
    EngineTest::SetUp();
    Global::ResetForTests();
    Global::cityID = 0;
    tap = std::make_shared<TapSwitch>();
    engine().SetService<contracts::TapMechanics>(tap);

    tutorialObject = GameObject::Create("OnBoarding");
    tutorial = tutorialObject->AddComponent<OnBoarding>();
    canvas = GameObject::Create("Tutorial Canvas");
    canvas->AddComponent<engine::ui::Canvas>();
    engine::ui::RectTransform::Ensure(canvas);

    parking = GameObject::Create("Tap Swap Anim", canvas->transform());
    hand = MakeHand("Hand");
    hand2 = MakeHand("Hand2");
    girl = Figure("Girl", {1, 1, 1});
    girl->AddComponent<engine::Animator>()->set_runtimeAnimatorController(
        Controller("PizzaGirl_Idle", {{"IsIdle", "PizzaGirl_Idle"},
                                      {"IsFoldHands", "PizzaGirl_FoldHands"},
                                      {"IsDisappointed", "PizzaGirl_Disappointed"},
                                      {"IsCelebrate", "PizzaGirl_Celebrate"},
                                      {"IsMoveBothHands", "PizzaGirl_MoveBothHand"}}));
    dragHolder = GameObject::Create("Drag Hint", canvas->transform());
    GameObject* dragHand = GameObject::Create("Drag Hand", dragHolder->transform());
    dragHand->AddComponent<engine::Animator>()->set_runtimeAnimatorController(
        Controller("Idle", {{"TapAndPour", "Tap and Pour"},
                            {"ServePasta", "Serve Pasta"},
                            {"ServeCoffee", "Serve Coffee"},
                            {"Burner1ToDustbin", "1st Burner To Dustbin"},
                            {"Burner2ToDustbin", "2nd Burner To Dustbin"},
                            {"Burner8ToDustbin", "8th Burner To Dustbin"},
                            {"GarlicBreadToCustomer", "Garlic Bread To Customer"},
                            {"OvenToCustomer", "Oven To Customer"},
                            {"CheeseToPizza", "Add Cheese To Pizza"},
                            {"OliveToPizza", "Olive To Pizza"},
                            {"DragCakeOnOven", "Level1-DragOnBakersOven"},
                            {"DragOnTheTacoMaker", "DragOnTheTacoMaker"},
                            {"DragDonutHoleCustomer", "DragDonutHoleCustomer"},
                            {"DragNaanToOven", "DragNaanToOven"}}));
    hourGlass2 = GameObject::Create("Hour Glass 2", canvas->transform());

    tutorial->handTapObject = hand;
    tutorial->handTapObject2 = hand2;
    tutorial->girlObject = girl;
    tutorial->girlAnimator = girl->GetComponent<engine::Animator>();
    tutorial->dragAnimator = dragHand->GetComponent<engine::Animator>();
    tutorial->tappingSwapAnimParent = parking->transform();
    tutorial->hourGlassObj2 = hourGlass2;
    tutorial->inGameOnBoardingObjs_.assign(InGameBoarding::kCount, nullptr);
  }

  void TearDown() override {
    Global::ResetForTests();
    EngineTest::TearDown();
  }

  // A tap hand as the scene has it; its ripple hidden.
  GameObject* MakeHand(const std::string& name) {
    GameObject* root = GameObject::Create(name, canvas->transform());
    engine::ui::RectTransform::Ensure(root);
    GameObject* palm = GameObject::Create("Corrected Tapping Palm", root->transform());
    palm->AddComponent<engine::Animator>();
    GameObject::Create("Tap With Ripple", palm->transform())->SetActive(false);
    return root;
  }
  GameObject* Figure(const std::string& name, engine::Vector3 scale) {
    GameObject* figure = GameObject::Create(name, canvas->transform());
    figure->transform()->set_localScale(scale);
    return figure;
  }
  // Step id's message object, registered with the tutorial.
  GameObject* Message(InGameBoardingIDs id) {
    GameObject* message = GameObject::Create(InGameBoarding::ToString(id), canvas->transform());
    engine::ui::RectTransform::Ensure(message);
    tutorial->inGameOnBoardingObjs_[static_cast<size_t>(id)] = message;
    return message;
  }
  // A hand placeholder drawn into a message: anchored in its upper left
  // quarter, mirrored.
  GameObject* Placeholder(GameObject* message, const std::string& name, engine::Vector2 anchored) {
    GameObject* place = GameObject::Create(name, message->transform());
    auto* rect = engine::ui::RectTransform::Ensure(place);
    rect->set_anchorMin({0.25f, 0.75f});
    rect->set_anchorMax({0.25f, 0.75f});
    rect->set_anchoredPosition(anchored);
    place->transform()->set_localScale({-0.5f, 0.5f, 1});
    return place;
  }
  GameObject* GirlPlace(GameObject* message, const std::string& name, engine::Vector3 at) {
    GameObject* place = GameObject::Create(name, message->transform());
    place->transform()->set_localPosition(at);
    place->transform()->set_localScale({-1, 1, 1});
    return place;
  }

  GameObject* Palm() const { return hand->transform()->Find("Corrected Tapping Palm")->gameObject(); }
  GameObject* Ripple() const {
    auto* ripple = hand->transform()->Find("Corrected Tapping Palm/Tap With Ripple");
    return ripple ? ripple->gameObject() : nullptr;
  }
  static std::string StateOf(engine::Animator* animator) {
    animator->Update(0.0f);
    return animator->GetCurrentAnimatorStateInfo(0).name;
  }
  std::string GirlState() const { return StateOf(tutorial->girlAnimator.get()); }
  std::string DragState() const { return StateOf(tutorial->dragAnimator.get()); }
  // The hand's own draw-order override: its sorting order, or -1 without one.
  static int LiftOf(const GameObject* go) {
    for (auto* c : go->GetComponents<engine::ui::Canvas>())
      if (!c->pendingDestroy() && c->overrideSorting() && c->sortingLayerName() == "CanvasLayer")
        return c->sortingOrder();
    return -1;
  }

  std::shared_ptr<TapSwitch> tap;
  GameObject* tutorialObject = nullptr;
  OnBoarding* tutorial = nullptr;
  GameObject* canvas = nullptr;
  GameObject* parking = nullptr;
  GameObject* hand = nullptr;
  GameObject* hand2 = nullptr;
  GameObject* girl = nullptr;
  GameObject* dragHolder = nullptr;
  GameObject* hourGlass2 = nullptr;
};

}  // namespace tutorialhands
