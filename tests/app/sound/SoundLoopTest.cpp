/*
 * Checks how long SoundManager keeps a looping effect alive and how the looping source behaves
 * until then. The lifetime tests go through Life, which sets the street in Global::cityID and asks
 * the static LoopLifetime for seconds, with recorded kitchen times, game modes and tutorial state
 * put in place around it. The later tests call PlaySFX on the fixture's manager and step frames,
 * reading the shared sfxSourceList and the newest source. Global flags stay set within a test, so
 * the order of its statements matters.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "SoundTestSupport.h"
#include "contracts/UpgradeCatalogue.h"

namespace soundtest {
namespace {

using engine::AudioSource;

// Adds recorded kitchen times to the common sound fixture, so an expected lifetime can be worked
// out from a street and an appliance number.
class SoundLoopTest : public SoundTest {
 protected:
  void SetUp() override {
    SoundTest::SetUp();
    times_ = Install<RecordingKitchenTimes>();
  }
  // Leaves Global::cityID set, so a later PlaySFX in the same test would use this street. An empty
  // result equals no number, so an expected 0 means a lifetime of zero, not a missing one.
  std::optional<float> Life(SoundState s, int city, bool ftue = false) {
    Global::cityID = city;
    return SoundManager::LoopLifetime(s, ftue);
  }
  std::shared_ptr<RecordingKitchenTimes> times_;
};

// Recording times: street c, appliance k lasts 10c + k; top level 100 + k;
// festival appliance k 200 + k.
TEST_F(SoundLoopTest, LifetimesFollowTheStreetsStation) {
  struct Row {
    SoundState state;
    int city;
    float seconds;
  };
  // The formula shows where a value comes from: 142 on street 14 is 10*14 + 2, and 204 on street
  // 24 is the festival's 200 + 4. Values such as 2 on street 5 lie below 10c, so they can't be
  // that street's recorded time.
  const Row rows[] = {
      {SoundState::SFX_CUP_FILLING, 0, 2},
      {SoundState::SFX_CUP_FILLING, 14, 142},
      {SoundState::SFX_CUP_FILLING, 3, 34},
      {SoundState::SFX_CUP_FILLING, 19, 190},
      {SoundState::SFX_CUP_FILLING, 5, 2},
      {SoundState::SFX_CUP_FILLING, 13, 4},
      {SoundState::SFX_CUP_FILLING, 24, 204},
      {SoundState::SFX_CUP_FILLING, 7, 0},
      {SoundState::SFX_SIDE_BEVERAGE_FILLING, 9, 5},
      {SoundState::SFX_OVEN, 17, 170},
      {SoundState::SFX_OVEN, 6, 65},
      {SoundState::SFX_OVEN, 13, 3},
      {SoundState::SFX_OVEN, 24, 205},
      {SoundState::SFX_CHICKEN_WINGS_FRYING, 13, 141},
      {SoundState::SFX_FRY_MEX, 14, 141},
      {SoundState::SFX_SANDWICH_BEVERAGE_FILLING, 2, 10},
      {SoundState::SFX_CORN_DOG_FRY, 12, 121},
      {SoundState::SFX_CORN_DOG_FRY, 9, 0},
      {SoundState::SFX_WAFFLE_COOK, 20, 203},
      {SoundState::SFX_ICECREAM_POURING, 12, 121},
      {SoundState::SFX_ICECREAM_POURING, 20, 205},
      {SoundState::SFX_CANDYFLOSS_MAKING, 9, 91},
      {SoundState::SFX_NANSLICER_TANDOOR, 17, 171},
      {SoundState::SFX_POPCORN_MAKER, 19, 191},
      {SoundState::SFX_STRAWBERRY_SMOOTHIE_FILLING, 18, 180},
  };
  for (const auto& row : rows)
    EXPECT_EQ(Life(row.state, row.city), row.seconds) << ToString(row.state) << " on street " << row.city;
}

TEST_F(SoundLoopTest, DemoLevelUsesTheTopLevelTime) {
  // Without the demo the cup on street 0 takes 10*0 + 2 = 2; with it, the top level's 100 + 2.
  // Street 1 keeps 10*1 + 2 although the flag is still set.
  Install<RecordingSession>()->demo = true;
  EXPECT_EQ(Life(SoundState::SFX_CUP_FILLING, 0), 102.0f);
  EXPECT_EQ(Life(SoundState::SFX_BOILING, 0), 101.0f);
  EXPECT_EQ(Life(SoundState::SFX_CUP_FILLING, 1), 12.0f);
}

TEST_F(SoundLoopTest, SuperChefAndChefEventReplacements) {
  Global::isSuperChefGameMode = true;
  Global::superChefModeCookingTime = 7;
  EXPECT_EQ(Life(SoundState::SFX_OVEN, 6), 7.0f);
  EXPECT_EQ(Life(SoundState::SFX_SIDE_BEVERAGE_FILLING, 3), 7.0f);
  EXPECT_EQ(Life(SoundState::SFX_CUP_FILLING, 3), 34.0f);    // street 3 takes the chef event's time only
  EXPECT_EQ(Life(SoundState::SFX_CUP_FILLING, 24), 204.0f);  // festival times stay
  EXPECT_EQ(Life(SoundState::SFX_CUP_FILLING, 7), 0.0f);     // streets without the station stay 0

  // The barbecue street's bought auto-oven keeps the croquette time.
  Global::set_isAutoOvenEnabledForBBQ(true);
  times_->croquette = 9;
  EXPECT_EQ(Life(SoundState::SFX_OVEN, 6), 9.0f);
  // The barbecue switch doesn't reach street 13, where the usual 3 is still replaced by 7.
  EXPECT_EQ(Life(SoundState::SFX_OVEN, 13), 7.0f);

  // Both modes are on from here: street 3 takes the event's 11, while street 10 stays with 7.
  Global::isPelbinEventGameMode = true;
  Global::pelbinEventModeCookingTime = 11;
  EXPECT_EQ(Life(SoundState::SFX_CUP_FILLING, 3), 11.0f);
  EXPECT_EQ(Life(SoundState::SFX_WAFFLE_MAKER, 3), 11.0f);
  EXPECT_EQ(Life(SoundState::SFX_WAFFLE_MAKER, 10), 7.0f);

  // The alpine pourer without its auto-cooker and the ice-cream floss with it
  // keep their own times.
  EXPECT_EQ(Life(SoundState::SFX_ICECREAM_POURING, 12), 121.0f);
  Global::set_isAutoCookerEnabledForAlpine(true);
  EXPECT_EQ(Life(SoundState::SFX_ICECREAM_POURING, 12), 7.0f);
  Global::set_isAutoCookerEnabledForIceCream(true);
  EXPECT_EQ(Life(SoundState::SFX_CANDYFLOSS_MAKING, 9), 3.0f);
}

TEST_F(SoundLoopTest, TutorialTimesOverrideTheStation) {
  // The fraction is dropped, so 2.9 gives 2. Street 7 has no cup station and would give 0, so the
  // 2 can only be the tutorial's time.
  Global::ftueCookingTime = 2.9f;
  EXPECT_EQ(Life(SoundState::SFX_CUP_FILLING, 7, true), 2.0f);
  EXPECT_EQ(Life(SoundState::SFX_ICECREAM_POURING, 9, true), 2.0f);

  auto tutorial = Install<RecordingTutorial>();
  tutorial->step = 338;
  EXPECT_EQ(Life(SoundState::SFX_MEXICAN_RICEMAKER_TACO_COOKING, 16, true), 2.0f);  // step not playing
  tutorial->playing = true;
  EXPECT_EQ(Life(SoundState::SFX_MEXICAN_RICEMAKER_TACO_COOKING, 16, true), 0.5f);
  // The playing step decides alone: 0.5 comes back without the tutorial argument too.
  EXPECT_EQ(Life(SoundState::SFX_MEXICAN_RICEMAKER_TACO_COOKING, 16, false), 0.5f);
}

TEST_F(SoundLoopTest, WithoutKitchenLinkTimesAreZero) {
  engine().RemoveService<contracts::UpgradeCatalogue>();
  EXPECT_EQ(Life(SoundState::SFX_SAUCE_IN_PAN, 1), 0.0f);
  EXPECT_EQ(Life(SoundState::SFX_OVEN, 13), 3.0f);  // the croquette fryer's built-in time
}

TEST_F(SoundLoopTest, LoopsPlayOnAListedSourceUntilTheirTime) {
  Global::cityID = 7;
  manager_->PlaySFX(SoundState::SFX_CUP_FILLING, false);
  ASSERT_EQ(SoundManager::sfxSourceList.size(), 1u);
  AudioSource* cup = SoundManager::sfxSourceList[0].get();
  // The Ref turns false once the source is destroyed, so it can be tested after the step, when the
  // raw pointer must no longer be used.
  engine::Ref<AudioSource> cupRef(cup);
  EXPECT_TRUE(cup->loop());
  EXPECT_TRUE(cup->isPlaying());
  EXPECT_FLOAT_EQ(cup->volume(), 0.4f);
  Step(2, kFrame);  // a zero wait ends on the next frame
  EXPECT_FALSE(cupRef);

  Global::ftueCookingTime = 2.9f;
  manager_->PlaySFX(SoundState::SFX_CUP_FILLING, true);
  engine::Ref<AudioSource> ftue(SoundManager::sfxSourceList.back().get());
  // A frame is 1/64 s: 124 frames stop just short of the 2 s cut from 2.9, and six more reach
  // 130/64, about 2.03 s.
  Step(124, kFrame);  // 1.9375 s
  EXPECT_TRUE(ftue);
  Step(6, kFrame);
  EXPECT_FALSE(ftue);

  // The ice-cream street's pouring loop has no timer: it stays until the list is cleared.
  Global::cityID = 9;
  manager_->PlaySFX(SoundState::SFX_ICECREAM_POURING, false);
  engine::Ref<AudioSource> pour(SoundManager::sfxSourceList.back().get());
  EXPECT_FALSE(pour->playOnAwake());
  Step(640, kFrame);
  EXPECT_TRUE(pour);
  manager_->RemoveAllSFXFromList();
  Step(1, kFrame);
  EXPECT_FALSE(pour);
}

TEST_F(SoundLoopTest, StreetVariantsOfLoops) {
  // Clip and volume both depend on the street: the oven uses slot 160 at 0.8 here, and slot 18 at
  // 0.4 on street 1 below.
  Global::cityID = 17;
  manager_->PlaySFX(SoundState::SFX_OVEN, false);
  EXPECT_EQ(Newest()->clip(), manager_->ClipAt(160));
  EXPECT_FLOAT_EQ(Newest()->volume(), 0.8f);

  Global::cityID = 16;
  manager_->PlaySFX(SoundState::SFX_CORN_DOG_FRY, false);
  EXPECT_FLOAT_EQ(Newest()->pitch(), 1.6f);
  EXPECT_FLOAT_EQ(Newest()->volume(), 0.4f);
  manager_->PlaySFX(SoundState::SFX_HARD_SHELL_TACOMAKER_COOKING, false);
  EXPECT_FLOAT_EQ(Newest()->pitch(), 0.6f);
  EXPECT_EQ(manager_->_refAudioSource.get(), manager_->gameObject());

  Global::cityID = 1;
  manager_->PlaySFX(SoundState::SFX_OVEN, false);
  EXPECT_EQ(Newest()->clip(), manager_->ClipAt(18));
  EXPECT_FLOAT_EQ(Newest()->volume(), 0.4f);
}

}  // namespace
}  // namespace soundtest
