// The glow pulse, the taco cooker's animation hooks and the sandwich
// arranging tool.

#include <gtest/gtest.h>

#include "engine/anim/AnimatorController.h"
#include "engine/core/MethodRegistry.h"
#include "gameplay/appliances/harness/ApplianceHarness.h"
#include "gameplay/appliances/items/DustBinAnimation.h"
#include "gameplay/appliances/items/ItemRecords.h"
#include "gameplay/appliances/items/StationEffects.h"

namespace {

class StationEffectsTest : public appliancekit::ApplianceTest {
 protected:
  // The alpha is set on the renderer before the glow is added, so the pulse starts from the given
  // value. A speed of 1 gives a step of 0.1 a frame.
  GlowScript* MakeGlow(float speed, float alpha) {
    engine::GameObject* go = appliancekit::StationBuilder::Sprite("Glow", nullptr);
    go->GetComponent<engine::SpriteRenderer>()->set_color({1, 1, 1, alpha});
    GlowScript* glow = go->AddComponent<GlowScript>();
    glow->speed = speed;
    return glow;
  }
  static float Alpha(GlowScript* glow) { return glow->GetComponent<engine::SpriteRenderer>()->color().a; }
};

// The bounds are 0.5 and 1.0. The first glow lands on them exactly, and the second passes the
// upper one.
TEST_F(StationEffectsTest, TheGlowMovesItsAlphaOneStepAFrameAndTurnsPastTheBounds) {
  GlowScript* glow = MakeGlow(1.0f, 0.7f);
  // Frame by frame from 0.7, falling first: a step of 0.1 a frame, turning
  // once a bound is reached or passed by up to one step.
  const float expected[] = {0.6f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f, 0.9f};
  for (float alpha : expected) {
    Frame();
    EXPECT_NEAR(Alpha(glow), alpha, 1e-4f);
  }
  // A pulse that starts off the steps overshoots by less than a step and comes back.
  GlowScript* off = MakeGlow(1.0f, 0.95f);
  // A new glow falls first, so the direction is set by hand. 0.95 + 0.1 = 1.05 passes 1.0, which
  // flips the flag in the same frame, and the next step returns to 0.95.
  off->goingup = true;
  Frame();
  EXPECT_NEAR(Alpha(off), 1.05f, 1e-4f);
  EXPECT_FALSE(off->goingup);
  Frame();
  EXPECT_NEAR(Alpha(off), 0.95f, 1e-4f);
}

TEST_F(StationEffectsTest, AGlowOfSpeedZeroNeverChanges) {
  GlowScript* glow = MakeGlow(0.0f, 0.8f);
  // At speed 1 a full pulse from 0.5 to 1.0 and back takes ten frames, so twenty would reveal any
  // movement.
  for (int i = 0; i < 20; ++i) Frame();
  EXPECT_FLOAT_EQ(Alpha(glow), 0.8f);
}

// The first hook is called by name and the second directly; each must move the animator to its own
// state within one frame.
TEST_F(StationEffectsTest, TheTacoCookerHooksFireTheirTriggersAndAreCallableByName) {
  auto controller = std::make_shared<engine::AnimatorController>();
  engine::AnimatorControllerLayer layer;
  for (const char* state : {"Idle", "TacoGoingIn", "TacoComingOut"}) {
    engine::AnimatorState s;
    s.name = state;
    s.clip.loop = true;
    layer.states.push_back(s);
  }
  // Each trigger shares its name with the state it leads to, so one string serves as parameter,
  // condition and target.
  for (const char* trigger : {"TacoGoingIn", "TacoComingOut"}) {
    engine::AnimatorControllerParameter p;
    p.name = trigger;
    controller->parameters.push_back(p);
    engine::AnimatorTransition t;
    t.to = trigger;
    // A transition that could enter its own state again might restart the clip, so this is ruled
    // out.
    t.canTransitionToSelf = false;
    t.conditions.push_back({engine::AnimatorConditionMode::If, trigger, 0});
    layer.transitions.push_back(t);
  }
  controller->layers.push_back(layer);
  engine::GameObject* go = engine::GameObject::Create("HardShellTacoCooker");
  auto* animator = go->AddComponent<engine::Animator>();
  animator->set_runtimeAnimatorController(controller);
  auto* hooks = go->AddComponent<HardShellTacoCookerAnimator>();
  hooks->anim = animator;
  // `CallMethod` looks methods up by name, so they have to be registered before the call below.
  RegisterItemMethods();

  ASSERT_TRUE(hooks->CallMethod("StartTacoInGoingAnimation"));
  Frame();
  EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "TacoGoingIn");
  hooks->StartTacoOutGoingAnimation();
  Frame();
  EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "TacoComingOut");

  hooks->anim = nullptr;  // unassigned in the scene: the hooks do nothing
  hooks->StartTacoInGoingAnimation();
}

// Each layer's height is the running sum of the offsets from the top shown layer down to itself:
// -0.02 for layer 6, 0.03 for layer 4 and 0.05 for layer 1. The sideways offsets are not summed.
TEST_F(StationEffectsTest, TheArrangerStacksTheActiveLayersFromTheTopDown) {
  engine::GameObject* sandwich = engine::GameObject::Create("Sandwich");
  auto* arranger = sandwich->AddComponent<EditorSandwichArranger>();
  // Eight offsets cover children 0 to 7, so child 8 has no entry and must stay where it is
  // although it is active.
  arranger->sandwich_Item_OffsetForY = {0.01f, 0.02f, 0.03f, 0.04f, 0.05f, 0.06f, 0.07f, 0.08f};
  arranger->sandwich_Item_OffsetForX = {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f};
  std::vector<engine::Transform*> layers;
  for (int k = 0; k < 9; ++k) {
    engine::GameObject* layer = engine::GameObject::Create("Layer_" + std::to_string(k), sandwich->transform());
    // No arranged position comes near 9, so a layer still at 9 was not moved.
    layer->transform()->set_localPosition({9, 9, 9});
    layer->SetActive(k == 1 || k == 4 || k == 6 || k == 8);  // child 8 is past the layers
    layers.push_back(layer->transform());
  }
  RegisterItemMethods();
  ASSERT_TRUE(arranger->CallMethod("OnArrange"));

  // Three layers shown: the top one (6) stands at -0.09 plus its own offset.
  EXPECT_NEAR(layers[6]->localPosition().y, -0.09f + 0.07f, 1e-5f);
  EXPECT_NEAR(layers[6]->localPosition().x, 0.7f, 1e-5f);
  EXPECT_NEAR(layers[4]->localPosition().y, -0.09f + 0.07f + 0.05f, 1e-5f);
  EXPECT_NEAR(layers[4]->localPosition().x, 0.5f + 0.06f, 1e-5f) << "the cheese layer sits further right";
  EXPECT_NEAR(layers[1]->localPosition().y, -0.09f + 0.07f + 0.05f + 0.02f, 1e-5f);
  EXPECT_EQ(layers[0]->localPosition().x, 9.0f) << "hidden layers keep their place";
  EXPECT_EQ(layers[8]->localPosition().x, 9.0f);
}

}  // namespace
