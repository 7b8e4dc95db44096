// The skeletal stand-in: tracks, queued animations and their callbacks.

#include <functional>
#include <stdexcept>

#include "AnimTest.h"
#include "engine/anim/Skeleton.h"

namespace anim_tests {
namespace {

using engine::SkeletonAnimation;
using engine::SkeletonData;
using engine::TrackEntry;

// The data is built anew for each test and its lengths are whole numbers of 0.125 s frames: Idle
// 8, LookingWatch and Happy 4, Walk 6. Completions therefore land exactly on a frame, and the
// tests can name the frame they expect.
class SkeletonTest : public AnimTest {
 protected:
  void SetUp() override {
    AnimTest::SetUp();
    auto d = std::make_shared<SkeletonData>();
    d->name = "Courier";
    d->animations = {{"Idle", 1.0f}, {"LookingWatch", 0.5f}, {"Walk", 0.75f}, {"Happy", 0.5f}};
    d->skins = {"default", "girl"};
    data = d;
  }
  SkeletonAnimation* MakeSkeleton(const char* start = "") {
    // The starting animation is applied on waking, which the scope delays until the return.
    // Without it the component could wake before its data asset and animation name are set.
    engine::ConstructionScope scope;  // fields are set before it wakes, as a scene would
    auto* go = engine::GameObject::Create("Courier");
    auto* s = go->AddComponent<SkeletonAnimation>();
    s->skeletonDataAsset = data;
    s->startingAnimation = start;
    s->startingLoop = true;
    return s;
  }
  engine::SkeletonDataPtr data;
};

TEST_F(SkeletonTest, AOneShotAnimationCompletesOnceAndEndsWhenReplaced) {
  SkeletonAnimation* s = MakeSkeleton();
  std::vector<std::string> log;
  auto happy = s->AnimationState().SetAnimation(0, "Happy", false);
  happy->Complete += [&](TrackEntry* e) {
    log.push_back("complete " + e->animationName() + "@" + std::to_string(engine::Time::frameCount()));
  };
  happy->End += [&](TrackEntry* e) { log.push_back("end " + e->animationName()); };
  s->AnimationState().Complete += [&](TrackEntry*) { log.push_back("state complete"); };
  // Happy ends at frame 4 and the other four frames must not complete it again. The log also fixes
  // the order: the entry's own handler runs before the one on the whole state.
  Step(8, kDt);
  EXPECT_EQ(log, (std::vector<std::string>{"complete Happy@4", "state complete"}));
  EXPECT_TRUE(happy->IsComplete());
  EXPECT_EQ(s->AnimationName(), "Happy") << "a finished one-shot holds until replaced";
  // End is raised inside SetAnimation, not at the next frame, so the log already holds it without
  // another Step.
  s->AnimationState().SetAnimation(0, "Walk", true);
  EXPECT_EQ(log.back(), "end Happy");
  EXPECT_EQ(s->AnimationName(), "Walk");
}

TEST_F(SkeletonTest, ALoopCompletesAtTheEndOfEveryLoop) {
  SkeletonAnimation* s = MakeSkeleton();
  int completes = 0;
  s->AnimationState().SetAnimation(0, "Walk", true)->Complete += [&](TrackEntry*) { ++completes; };
  // Completions fall on frames 6, 12, 18 and 24, so the last one needs the final frame to count as
  // having reached the loop's end.
  Step(24, kDt);  // 3 s of a 0.75 s loop
  EXPECT_EQ(completes, 4);
}

TEST_F(SkeletonTest, QueuedAnimationsFollowOnAndHandlersMayQueueMore) {
  // The delivery character's idle: "Idle" and "LookingWatch" queue each other
  // from their Complete handlers.
  SkeletonAnimation* s = MakeSkeleton();
  engine::AnimationState& st = s->AnimationState();
  // Both functions are declared before either is assigned because each calls the other. The
  // handlers capture them by reference, so they have to stay alive for as long as frames are
  // stepped.
  std::function<void()> setIdle, setWatch;
  setIdle = [&] { st.AddAnimation(0, "Idle", false, 0)->Complete += [&](TrackEntry*) { setWatch(); }; };
  setWatch = [&] { st.AddAnimation(0, "LookingWatch", false, 0)->Complete += [&](TrackEntry*) { setIdle(); }; };
  st.SetAnimation(0, "LookingWatch", false)->Complete += [&](TrackEntry*) { setIdle(); };
  std::vector<std::string> names;
  for (int i = 0; i < 20; ++i) {
    Step(1, kDt);
    names.push_back(s->AnimationName());
  }
  // Each switch comes one frame after the completion that queued it, with
  // the frame's overshoot carried into the new animation.
  EXPECT_EQ(names[3], "LookingWatch");
  EXPECT_EQ(names[4], "Idle");
  EXPECT_EQ(names[11], "Idle");
  EXPECT_EQ(names[12], "LookingWatch");
  EXPECT_EQ(names[16], "Idle");
  // After 20 frames, 2.5 s have passed and the current Idle counts from 2.0 s. If the overshoot
  // were lost at the switch, it would read 0.375.
  EXPECT_FLOAT_EQ(st.GetCurrent(0)->TrackTime(), 0.5f);
}

TEST_F(SkeletonTest, AddAnimationWaitsForTheCurrentOneAndSetAnimationDropsTheQueue) {
  SkeletonAnimation* s = MakeSkeleton();
  engine::AnimationState& st = s->AnimationState();
  st.SetAnimation(0, "Walk", true);
  Step(2, kDt);  // 0.25 s into a 0.75 s loop
  auto next = st.AddAnimation(0, "Happy", false, 0);
  EXPECT_FLOAT_EQ(next->Delay(), 0.75f) << "a loop is followed at its next loop end";
  // Track time is now 0.625, just short of the 0.75 delay; the next frame reaches it and switches
  // at once. An entry queued ahead of time thus starts in the very frame, unlike one queued from a
  // Complete handler.
  Step(3, kDt);
  EXPECT_EQ(s->AnimationName(), "Walk");
  Step(1, kDt);
  EXPECT_EQ(s->AnimationName(), "Happy");

  st.AddAnimation(0, "Idle", true, 0);
  st.SetAnimation(0, "Walk", true);
  // Two seconds pass both the end of Happy's length and two loop ends of Walk, so a surviving Idle
  // would have taken over by now.
  Step(16, kDt);
  EXPECT_EQ(s->AnimationName(), "Walk");
}

TEST_F(SkeletonTest, UnknownNamesThrowAsTheRuntimeDoes) {
  SkeletonAnimation* s = MakeSkeleton();
  // Names are looked up in the lists from SetUp, which hold no "Dance" and no "boy". The exception
  // comes from the call itself, before any frame runs.
  EXPECT_THROW(s->AnimationState().SetAnimation(0, "Dance", true), std::invalid_argument);
  EXPECT_THROW(s->Skeleton().SetSkin("boy"), std::invalid_argument);
  s->Skeleton().SetSkin("girl");
  EXPECT_EQ(s->Skeleton().skinName(), "girl");
}

TEST_F(SkeletonTest, StartingAnimationTimeScaleAndUnscaledTime) {
  SkeletonAnimation* s = MakeSkeleton("Walk");
  EXPECT_EQ(s->AnimationName(), "Walk");
  EXPECT_NE(s->GetComponent<engine::MeshRenderer>(), nullptr) << "the body is drawn by a mesh renderer";
  // The component's scale multiplies the frame time: 0.125 x 2 gives 0.25 a frame. It still
  // applies with unscaledTime, which leaves out only the game's time scale, so the last step adds
  // another 0.25.
  s->timeScale = 2.0f;
  Step(1, kDt);
  EXPECT_FLOAT_EQ(s->AnimationState().GetCurrent(0)->TrackTime(), 0.25f);

  engine::Time::set_timeScale(0);
  Step(1, kDt);
  EXPECT_FLOAT_EQ(s->AnimationState().GetCurrent(0)->TrackTime(), 0.25f);
  s->unscaledTime = true;
  Step(1, kDt);
  EXPECT_FLOAT_EQ(s->AnimationState().GetCurrent(0)->TrackTime(), 0.5f);

  // A copy starts its starting animation over.
  auto* copy = engine::Instantiate(s->gameObject())->GetComponent<SkeletonAnimation>();
  EXPECT_EQ(copy->AnimationName(), "Walk");
  EXPECT_FLOAT_EQ(copy->AnimationState().GetCurrent(0)->TrackTime(), 0.0f);
}

}  // namespace
}  // namespace anim_tests
