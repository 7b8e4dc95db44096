// Sequenced and looping animations, driven frame by frame on the manual
// clock: each case is a table of "after this frame, this has happened".

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/signals/SignalManager.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/tween/DOTween.h"
#include "ui/views/AnimationViews.h"
#include "ui/views/ViewsTest.h"

namespace views_test {

// Records the frame in which its object was shown.
class ShownRecorder : public engine::Behaviour {
  TRV_COMPONENT(ShownRecorder, "ShownRecorder")
 public:
  std::vector<int>* frames = nullptr;
  int id = 0;
  std::vector<int>* order = nullptr;
  // Either list may be null, because the component is added before the test assigns them. An
  // enable that comes that early is not recorded.
  void OnEnable() override {
    if (frames) frames->push_back(engine::Time::frameCount());
    if (order) order->push_back(id);
  }
};

namespace {

using engine::GameObject;
using Hub = Vessik::Core::Singleton::Singleton<Vessik::Core::SignalSystem::SignalManager>;

// An eighth of a second is exact in binary, so delays of 0.25 and 0.5 add up to exactly 2 and 4
// frames with no rounding drift.
constexpr float kFrame = 0.125f;

// The single state has no transitions, so nothing in the controller consumes the trigger. It stays
// set until the test reads and resets it.
engine::AnimatorControllerPtr TriggerController(const std::string& name = "Looped") {
  return engine::AnimatorController::FromJson(R"({
    "parameters": [ {"name": "Trigger", "type": "Trigger"} ],
    "layers": [ {"name": "Base Layer", "defaultState": "Idle",
                 "states": [ {"name": "Idle", "length": 1, "loop": true} ]} ]
  })",
                                              name);
}

class AnimationViewsTest : public ViewsTest {
 protected:
  void SetUp() override {
    ViewsTest::SetUp();
    AnimatorsCascadeManager::ResetForTests();
    Hub::ResetForTests();
  }
  void TearDown() override {
    // The engine is reset before the static state, so no component is still alive when the hub,
    // the cascade instance and the tweens are cleared.
    engine_.reset();
    Hub::ResetForTests();
    AnimatorsCascadeManager::ResetForTests();
    engine::DOTween::ResetForTests();
    ViewsTest::TearDown();
  }

  // A parent whose first child is a recorded, shown object.
  GameObject* MakeSlot(int id, std::vector<int>* order, std::vector<int>* frames) {
    GameObject* slot = GameObject::Create("Slot" + std::to_string(id));
    GameObject* pack = GameObject::Create("Pack" + std::to_string(id), slot->transform());
    auto* recorder = pack->AddComponent<ShownRecorder>();
    recorder->id = id;
    recorder->order = order;
    recorder->frames = frames;
    return slot;
  }

  AnimatorsCascadeManager* MakeCascade(float before, float between) {
    GameObject* go = GameObject::Create("Cascade");
    // The object stays inactive while the component is added and its delays are set, so the
    // component is first enabled with its final timing.
    go->SetActive(false);
    auto* cascade = go->AddComponent<AnimatorsCascadeManager>();
    cascade->delayBeforeTriggering = before;
    cascade->delayBetweenTriggers = between;
    go->SetActive(true);
    return cascade;
  }
};

TEST_F(AnimationViewsTest, CascadeRevealsInOrderInRealTimeAlsoWhilePaused) {
  std::vector<int> order, frames;
  AnimatorsCascadeManager* cascade = MakeCascade(0.25f, 0.25f);
  for (int id = 0; id < 3; ++id) {
    GameObject* slot = MakeSlot(id, &order, &frames);
    cascade->animatorsList.AddFirstChildToList(slot);
    // Adding a slot lists its first child and hides it at once, before any cascade is triggered.
    EXPECT_FALSE(slot->transform()->GetChild(0)->gameObject()->activeSelf()) << "a listed pack waits hidden";
  }
  cascade->animatorsList.AddFirstChildToList(GameObject::Create("Empty slot"));  // no child: nothing listed
  EXPECT_EQ(cascade->animatorsList.GetObjects().size(), 3u);
  // Drops whatever was recorded during the setup, so the lists hold only what the cascade shows.
  order.clear();
  frames.clear();

  // With the time scale at zero, scaled time stands still. The packs can appear only if the delays
  // are counted in unscaled time.
  engine::Time::set_timeScale(0);  // the store opens over a paused level
  cascade->TriggerCascade(true);
  // Six frames are 0.75 s, just enough for the third pack: 0.25 s before the first and twice 0.25
  // s between.
  Step(6, kFrame);
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(frames, (std::vector<int>{2, 4, 6})) << "0.25 s before the first, 0.25 s between";
  EXPECT_EQ(AnimatorsCascadeManager::Instance(), cascade);
}

TEST_F(AnimationViewsTest, ASecondCascadeReplacesTheFirstWithItsOwnTiming) {
  std::vector<int> order, frames;
  AnimatorsCascadeManager* cascade = MakeCascade(0.25f, 0.25f);
  for (int id = 0; id < 3; ++id) cascade->animatorsList.AddFirstChildToList(MakeSlot(id, &order, &frames));
  order.clear();
  frames.clear();

  cascade->TriggerCascade(true);
  Step(1, kFrame);
  // The restart comes at frame 1, so the first pack is due two frames later, at frame 3. Had the
  // first cascade kept running, it would have shown that pack at frame 2.
  cascade->TriggerCascade(true);
  // Runs to frame 9, two frames past the last expected pack, to catch one that shows late or
  // twice.
  Step(8, kFrame);
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2})) << "each pack shows once";
  EXPECT_EQ(frames, (std::vector<int>{3, 5, 7}));
}

TEST_F(AnimationViewsTest, CascadeWithoutAnimationShowsAllInOneFrameAndDisablingEmptiesTheList) {
  std::vector<int> order, frames;
  AnimatorsCascadeManager* cascade = MakeCascade(0.25f, 0.25f);
  for (int id = 0; id < 3; ++id) cascade->animatorsList.AddFirstChildToList(MakeSlot(id, &order, &frames));
  order.clear();
  cascade->TriggerCascade(false);
  // No step lies between the trigger and this check, so the packs are shown inside the call
  // itself.
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));

  // Disabling the component alone clears the list, so packs must be added again before the next
  // cascade.
  cascade->set_enabled(false);
  EXPECT_TRUE(cascade->animatorsList.GetObjects().empty());
  cascade->set_enabled(true);
  cascade->TriggerCascade(true);  // nothing listed: nothing shows, nothing breaks
  Step(4, kFrame);
}

TEST_F(AnimationViewsTest, LoopAnimatorsFireInTurnAndStartOverWhenEnabledAgain) {
  GameObject* go = GameObject::Create("Lights");
  go->SetActive(false);
  auto* loop = go->AddComponent<LoopAnimators>();
  std::vector<engine::Animator*> animators;
  for (int i = 0; i < 3; ++i) {
    auto* animator = GameObject::Create("Bulb" + std::to_string(i))->AddComponent<engine::Animator>();
    animator->set_runtimeAnimatorController(TriggerController());
    animators.push_back(animator);
    loop->_animators.emplace_back(animator);
  }
  loop->_animators.emplace_back(nullptr);  // a missing entry still takes its turn
  loop->_loopDelay = 0.25f;
  // This pause comes on top of the delay after the last entry. The missing fourth takes its turn
  // at 0.75 s, its own delay ends at 1 s, and the next round starts at 1.5 s, which is frame 12.
  loop->_interLoopDelay = 0.5f;

  std::vector<std::string> fired;
  // Reads each trigger and resets it, so one firing is noted once, as "frame:bulb". Without the
  // reset a bulb would be reported again on every later frame.
  auto collect = [&](int frame) {
    for (int i = 0; i < 3; ++i) {
      if (!animators[static_cast<size_t>(i)]->GetBool("Trigger")) continue;
      fired.push_back(std::to_string(frame) + ":" + std::to_string(i));
      animators[static_cast<size_t>(i)]->ResetTrigger("Trigger");
    }
  };
  go->SetActive(true);
  // Collected before any step, because the first bulb fires as soon as the object is enabled.
  collect(0);
  for (int frame = 1; frame <= 14; ++frame) {
    Step(1, kFrame);
    collect(frame);
  }
  // 0 s, 0.25 s, 0.5 s, the missing fourth at 0.75 s, then 0.5 s more: 1.5 s.
  EXPECT_EQ(fired, (std::vector<std::string>{"0:0", "2:1", "4:2", "12:0", "14:1"}));

  fired.clear();
  // Bulb 1 fired last, so a loop that merely resumed would go on with bulb 2. The frame stepped
  // while disabled also shows that nothing fires then, since collect(0) would pick it up.
  loop->set_enabled(false);
  Step(1, kFrame);
  loop->set_enabled(true);
  collect(0);
  Step(1, kFrame);
  collect(1);
  EXPECT_EQ(fired, (std::vector<std::string>{"0:0"})) << "enabled again, the loop starts with the first";
}

TEST_F(AnimationViewsTest, RewardsShowOneByOneThenTheMilestoneSignalFires) {
  std::vector<int> frames;
  int signals = 0, signalFrame = -1;
  Hub::Me().SubscribeSignal<MilestoneRewardsSpawned>(engine::Delegate<>([&] {
    ++signals;
    signalFrame = engine::Time::frameCount();
  }));
  GameObject* parent = GameObject::Create("Rewards");
  // While the parent is inactive its children are not enabled either, so adding the recorders
  // leaves no entry in frames.
  parent->SetActive(false);
  auto* rewards = parent->AddComponent<RewardsParentAnimator>();
  rewards->_waitFor = 0.25f;
  for (int id = 0; id < 3; ++id) {
    GameObject* child = GameObject::Create("Reward" + std::to_string(id), parent->transform());
    child->AddComponent<ShownRecorder>()->frames = &frames;
  }
  parent->SetActive(true);
  EXPECT_TRUE(frames.empty()) << "all hidden when enabled";
  // Each reward is followed by a wait of two frames, the last one included. Shows at frames 1, 3
  // and 5 therefore put the signal at frame 7, within the eight stepped.
  Step(8, kFrame);
  EXPECT_EQ(frames, (std::vector<int>{1, 3, 5})) << "one frame after enabling, then 0.25 s apart";
  EXPECT_EQ(signals, 1);
  EXPECT_EQ(signalFrame, 7) << "0.75 s after the first";

  // Shown again later: rebuilt from the children, hidden, and played once more.
  frames.clear();
  parent->SetActive(false);
  parent->SetActive(true);
  // Three and not six: enabling again replaces the list instead of appending the same children to
  // it.
  EXPECT_EQ(rewards->_rewards.size(), 3u);
  Step(8, kFrame);
  EXPECT_EQ(frames.size(), 3u);
  EXPECT_EQ(signals, 2);
}

TEST_F(AnimationViewsTest, LightsFollowTheirComponent) {
  // The lights are a separate root object, not a child of the sign, so their own active flag
  // changes only when the component switches it.
  GameObject* lights = GameObject::Create("Lights");
  GameObject* go = GameObject::Create("Sign");
  go->SetActive(false);
  auto* trigger = go->AddComponent<TriggerLights>();
  trigger->_lightsParent = lights;
  go->SetActive(true);
  EXPECT_TRUE(lights->activeSelf());
  trigger->set_enabled(false);
  EXPECT_FALSE(lights->activeSelf());
  // Turned on again first, so that the next check shows the effect of deactivating the whole
  // object and not of the earlier disable.
  trigger->set_enabled(true);
  go->SetActive(false);
  EXPECT_FALSE(lights->activeSelf());
}

TEST_F(AnimationViewsTest, SmallBehavioursOfTheAnimatedObjects) {
  // RotateScript turns by speed x physics step.
  engine::Time::set_fixedDeltaTime(kFrame);
  auto* spinner = GameObject::Create("Spinner")->AddComponent<RotateScript>();
  spinner->speed = 90;
  Step(1, kFrame);  // started
  // Measured after the first frame, so whatever start-up adds is left out. Physics step and frame
  // are equally long, so four frames turn it by 90 x 0.125 x 4 = 45 degrees.
  const float before = spinner->transform()->localEulerAngles().z;
  Step(4, kFrame);
  EXPECT_NEAR(spinner->transform()->localEulerAngles().z - before, 45.0f, 1e-3f);

  // ObjectRemover never lets its object show.
  GameObject* removed = GameObject::Create("Placeholder");
  removed->AddComponent<ObjectRemover>();
  EXPECT_FALSE(removed->activeSelf());

  // The girl plays the super-chef controller only while the game asks for it.
  auto normal = TriggerController("Normal");
  auto superChef = TriggerController("SuperChef");
  GameObject* girl = GameObject::Create("Girl");
  girl->SetActive(false);
  // The animator sits on a child, so the component has to find it below its own object.
  auto* animator = GameObject::Create("Body", girl->transform())->AddComponent<engine::Animator>();
  animator->set_runtimeAnimatorController(normal);
  auto* force = girl->AddComponent<GirlAnimatorForceAssignment>();
  force->normalGirlAnimator = normal;
  force->superChefGirlAnimator = superChef;
  Global::playSuperChefGirlAnimator = true;
  girl->SetActive(true);
  EXPECT_EQ(animator->runtimeAnimatorController(), superChef);
  // Deactivating restores the normal controller and also clears the global request, which is why
  // the next activation stays with the normal one.
  girl->SetActive(false);
  EXPECT_EQ(animator->runtimeAnimatorController(), normal);
  EXPECT_FALSE(Global::playSuperChefGirlAnimator) << "the request is used up";
  girl->SetActive(true);
  EXPECT_EQ(animator->runtimeAnimatorController(), normal);
}

TEST_F(AnimationViewsTest, ClaimTrailFliesOnceThenBurstsAndParks) {
  auto* camera = GameObject::Create("Camera")->AddComponent<engine::Camera>();
  camera->gameObject()->set_tag("MainCamera");
  GameObject* start = GameObject::Create("Start");
  start->transform()->set_position({100, 200, 0});
  GameObject* end = GameObject::Create("End");
  end->transform()->set_position({900, 1700, 0});
  GameObject* body = GameObject::Create("KCash");
  auto* rb = body->AddComponent<engine::Rigidbody2D>();
  rb->set_isKinematic(true);
  auto* trail = GameObject::Create("Trail", body->transform())->AddComponent<engine::ParticleSystem>();
  auto* hit = GameObject::Create("Hit")->AddComponent<engine::ParticleSystem>();
  // The system is added to an active object and may already be playing, so it is stopped and
  // cleared as well. The single particle counted at the end then comes from the arrival.
  hit->main().playOnAwake = false;
  hit->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);

  GameObject* go = GameObject::Create("Claim");
  go->SetActive(false);
  auto* curve = go->AddComponent<TrailCurve>();
  curve->startPoint = start->transform();
  curve->endPoint = end->transform();
  curve->KCashTrail = rb;
  curve->hitFx = hit;
  go->SetActive(true);
  // An assertion that ends the test, because the lines below index the second way point.
  ASSERT_EQ(curve->wayPoint.size(), 2u);
  // The end point's position is taken as screen coordinates and converted through the main camera,
  // so the camera must exist and be tagged before the curve is activated.
  const engine::Vector3 endWorld = camera->ScreenToWorldPoint({900, 1700, 0});
  EXPECT_FLOAT_EQ(curve->wayPoint[1].x, endWorld.x);
  EXPECT_FLOAT_EQ(curve->wayPoint[1].y, endWorld.y);

  curve->OnClickClaim();
  EXPECT_TRUE(curve->isTweening);
  EXPECT_TRUE(trail->isEmitting());
  curve->OnClickClaim();  // a second tap during the flight does nothing
  // Two seconds, enough for the flight to finish and for the completion steps to run.
  Step(8, 0.25f);
  EXPECT_TRUE(log->Contains("Movement completed!"));
  EXPECT_FALSE(curve->isTweening);
  EXPECT_EQ(hit->particleCount(), 1);
  EXPECT_FALSE(trail->isEmitting());
  // The body is parked at the start point's own position, without the screen-to-world conversion
  // used for the way points.
  EXPECT_EQ(body->transform()->position(), engine::Vector3(100, 200, 0));
  EXPECT_EQ(engine::DOTween::TotalActiveTweens(), 0) << "one flight for the two taps";
}

}  // namespace
}  // namespace views_test
