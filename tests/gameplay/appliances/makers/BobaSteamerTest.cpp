// The boba steamer: its idle look, hand steaming on the driven clock (lights,
// portions, the one-press mission, full slots, the hold lesson), the
// auto-cooker's steps and their restarts, the portion slots and the steaming
// time a level starts with.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "MakerFixture.h"
#include "app/sound/SoundManager.h"
#include "engine/core/Log.h"

namespace makertest {
namespace {

// Builds a boba steamer on a driven clock and checks how it steams. A test sets the appliance row,
// builds the steamer with its lights, slots and sprites bound, then drives it and reads back what
// is shown, heard and counted. PrepareForLevel sets the steaming time for hand use, StartHolding
// and StopHolding bracket a hold, and StartAutomaticallyBobaSteamer starts the auto-cooker. The
// timers, the steaming time and the touch flag are static and outlive a steamer, so a test that
// builds several drops one before it makes the next. Step timing is counted in kStep.
constexpr float kStep = BobaSteamer::kStepSeconds;

class BobaSteamerTest : public MakerTest {
 protected:
  // The times are indexed by the zero-based bought level: level 1 with {2, 3, 4, 5} steams for 3
  // s, the figure the tests without a row of their own rely on.
  void SetUp() override {
    MakerTest::SetUp();
    Global::cityID = kBubbleTea;
    // Steaming 2 to 5 s by level; bought level 1.
    upgrades->SetAppliance(kBubbleTea, BobaSteamer::kApplianceRow, 1, {2, 3, 4, 5});
  }

  // The steamer as the street's scene builds it: the lights under two
  // inactive parents, the slots hidden, the sprites bound, run to its first
  // frame.
  BobaSteamer* MakeSteamer() {
    engine::GameObject* go = engine::GameObject::Create("BobaSteamer");
    steamer = go->AddComponent<BobaSteamer>();
    steamer->bobaSteamer = Piece("BobaSteamerBody", go);
    engine::GameObject* reds = engine::GameObject::Create("RedLights", go->transform());
    engine::GameObject* greens = engine::GameObject::Create("GreenLights", go->transform());
    reds->SetActive(false);
    greens->SetActive(false);
    for (int i = 0; i < BobaSteamer::kLights; ++i) {
      steamer->redLight.emplace_back(Piece("Red_" + std::to_string(i), reds));
      steamer->greenlight.emplace_back(Piece("Green_" + std::to_string(i), greens));
    }
    // Slot objects are named from 1 while slots are numbered from 0, so Boba_1 is slot 0. SlotOf
    // depends on this offset; the light names above do start at 0.
    for (int i = 1; i <= BobaSteamer::kSlots; ++i) {
      engine::GameObject* slot = Piece("Boba_" + std::to_string(i), go);
      EnableCollider(slot);
      steamer->boba.emplace_back(slot);
    }
    steamer->bobaSteamerSwitchOFF = Piece("SwitchOff", go);
    steamer->bobasteamparticle = appliancekit::StationBuilder::Effect("Steam", go);
    steamer->bobaSteamerSprite = Levels("Steamer_");
    steamer->bobaSteamerSwitchOFFSprite = Levels("Switch_");
    steamer->autoCookerbobaSteamerSprite = Art("AutoSteamer");
    // Everything is bound before this frame, since the idle look is read straight after
    // MakeSteamer returns.
    Frame();
    return steamer;
  }
  // Destroying the object does not clear the static members, so the reset goes with it. Without
  // both, a later row of a table test could start with the timer or instance of the row before.
  void DropSteamer() {
    engine::DestroyImmediate(steamer->gameObject());
    BobaSteamer::ResetForTests();
    steamer = nullptr;
  }
  // The collider is used without a null check, so the object passed in must already carry a
  // BoxCollider.
  static void EnableCollider(engine::GameObject* go) { go->GetComponent<engine::BoxCollider>()->set_enabled(true); }

  // The green lights as a row: '1' lit, '0' not.
  std::string Greens() const {
    std::string s;
    for (const auto& light : steamer->greenlight) s += Shown(light.get()) ? '1' : '0';
    return s;
  }
  int Lit() const {
    int n = 0;
    for (const auto& light : steamer->greenlight) n += Shown(light.get()) ? 1 : 0;
    return n;
  }
  int Portions() const { return steamer->PortionCount(); }
  // The steaming sound plays on the source named audiosourceForPretzelOven. With no manager or no
  // source this reads as silent, so a check for silence also passes when there is nothing to play
  // on.
  bool SteamSound() const {
    SoundManager* manager = sound.manager;
    return manager && manager->audiosourceForPretzelOven && manager->audiosourceForPretzelOven->isPlaying();
  }
  bool Steaming() const { return Shown(steamer->bobasteamparticle->gameObject()); }
  bool SwitchShown() const { return Shown(steamer->bobaSteamerSwitchOFF.get()); }

  // Runs the clock step by step of the steamer (the first step comes one
  // frame after the start, the others every 0.5 s) and writes what each step
  // left: the lights lit, or 'P' when a portion came.
  std::string StepsRead(int steps) {
    std::string s;
    for (int i = 0; i < steps; ++i) {
      // The count is taken before the clock moves, so a portion is credited to the step that made
      // it. A P takes the place of the light digit, which means the lights at that step go
      // unrecorded; one character per step is enough because there are five lights at most.
      const int before = Portions();
      if (i == 0)
        Frame();
      else
        RunGameSeconds(kStep);
      s += Portions() > before ? 'P' : static_cast<char>('0' + Lit());
    }
    return s;
  }

  // Seconds from now at which the portion count next rises, over `count` rises.
  std::vector<float> PortionTimes(int count, float limit = 10.0f) {
    std::vector<float> times;
    const float start = Now();
    int have = Portions();
    // The limit keeps a steamer that has stopped from looping forever. The result may then hold
    // fewer than count times, which is why callers assert its size before they index it.
    while (static_cast<int>(times.size()) < count && Now() - start <= limit) {
      Frame();
      if (Portions() > have) times.push_back(Now() - start);
      // The count is refreshed after each frame, so a portion that stays in its slot is timed
      // once. Two portions arriving in the same frame would give one entry.
      have = Portions();
    }
    return times;
  }

  // Null until MakeSteamer has run and again after DropSteamer. The helpers above follow it
  // unchecked, so they may be called only in between.
  BobaSteamer* steamer = nullptr;
};

TEST_F(BobaSteamerTest, TheIdleLookFollowsTheBoughtLevelOrTheAutoCooker) {
  const struct {
    const char* name;
    bool autoCooker;
    bool superChef;
    int level;
    const char* body;
    bool touchable;
    bool switchShown;
    const char* switchSprite;
  } rows[] = {
      {"by hand", false, false, 1, "Steamer_1", true, true, "Switch_1"},
      {"by hand, super-chef mode keeps the bought level", false, true, 2, "Steamer_2", true, true, "Switch_2"},
      {"auto-cooker", true, false, 1, "AutoSteamer", false, false, nullptr},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    Global::set_isAutoCookerEnabledForBubbleTea(row.autoCooker);
    Global::isSuperChefGameMode = row.superChef;
    // The level is set before the steamer is built, because the sprites are checked without any
    // later refresh. Level 2 in the super-chef row must give Steamer_2 and Switch_2.
    upgrades->SetAppliance(kBubbleTea, BobaSteamer::kApplianceRow, row.level, {2, 3, 4, 5});
    MakeSteamer();
    EXPECT_EQ(BobaSteamer::instance(), steamer);
    EXPECT_EQ(SpriteName(steamer->bobaSteamer.get()), row.body);
    EXPECT_EQ(ColliderOn(steamer->bobaSteamer.get()), row.touchable);
    EXPECT_EQ(SwitchShown(), row.switchShown);
    if (row.switchSprite) {
      EXPECT_EQ(SpriteName(steamer->bobaSteamerSwitchOFF.get()), row.switchSprite);
    }
    // MakeSteamer left both light parents inactive, so these two checks show that the steamer
    // switched them on itself.
    EXPECT_TRUE(Shown(steamer->redLight[0]->transform()->parent()->gameObject()));
    EXPECT_TRUE(Shown(steamer->greenlight[0]->transform()->parent()->gameObject()));
    for (const auto& red : steamer->redLight) EXPECT_TRUE(Shown(red.get()));
    EXPECT_EQ(Greens(), "00000");
    EXPECT_EQ(Portions(), 0);
    if (!row.autoCooker) {
      EXPECT_FALSE(Steaming());
    }
    DropSteamer();
  }
}

TEST_F(BobaSteamerTest, HeldByHandTheLightsFillAndAPortionComesEachTimeTheSteamingTimeHasPassed) {
  // After each step: the lights lit, or P for a portion. The first portion
  // comes with step 2T, T - 0.5 s after the touch; the next one starts at once.
  const struct {
    int seconds;
    const char* steps;
  } rows[] = {
      {1, "5P5P"},
      {2, "455P4"},
      {3, "24455P2"},
      {5, "002344444P0"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.seconds);
    // The wanted time sits at level 0 and the other levels hold 9, so reading the wrong level
    // would miss the expected target. For 3 s the steps fall at about 0, 0.5, 1, 1.5, 2 and 2.5 s:
    // five light readings, then the portion.
    upgrades->SetAppliance(kBubbleTea, BobaSteamer::kApplianceRow, 0, {row.seconds, 9, 9, 9});
    MakeSteamer();
    steamer->PrepareForLevel();
    ASSERT_EQ(BobaSteamer::targetBobaSteamer, static_cast<float>(row.seconds));
    sound.Clear();
    steamer->StartHolding();
    EXPECT_TRUE(BobaSteamer::istapOnBobaSteamer);
    EXPECT_FALSE(SwitchShown());
    EXPECT_TRUE(Steaming());
    EXPECT_TRUE(SteamSound());
    EXPECT_EQ(StepsRead(static_cast<int>(std::string(row.steps).size())), row.steps);
    // The expected number of drop sounds is taken from the same string, one for each P, so a new
    // row needs no separate count.
    const auto portions = static_cast<int>(std::count(row.steps, row.steps + std::string(row.steps).size(), 'P'));
    EXPECT_EQ(sound.Count(SoundState::SFX_DROP_WAFFLE_ICECREAM_ON_PLATE), portions);
    steamer->StopHolding();
    DropSteamer();
  }
}

TEST_F(BobaSteamerTest, LiftingTheFingerBeforeThePortionGivesNothingAndClearsTheLights) {
  MakeSteamer();
  steamer->PrepareForLevel();  // 3 s
  steamer->StartHolding();
  // Two seconds is short of the 2.5 s at which a 3 s portion arrives, yet late enough for all five
  // lights to be on.
  ASSERT_TRUE(RunGameSeconds(2.0f));
  ASSERT_EQ(Lit(), 5);
  steamer->StopHolding();
  EXPECT_FALSE(BobaSteamer::istapOnBobaSteamer);
  EXPECT_EQ(Greens(), "00000");
  EXPECT_EQ(BobaSteamer::bobaSteamerTimer, 0.0f);
  EXPECT_EQ(BobaSteamer::bobatimerForLight, 0.0f);
  EXPECT_TRUE(SwitchShown());
  EXPECT_FALSE(Steaming());
  EXPECT_FALSE(SteamSound());
  // Four more seconds would be ample for a 3 s portion if the steps were still running.
  ASSERT_TRUE(RunGameSeconds(4.0f));
  EXPECT_EQ(Portions(), 0) << "no step runs after the release";
  EXPECT_EQ(BobaSteamer::bobaSteamerTimer, 0.0f);

  // Held again, the partly steamed time is gone: the portion takes T - 0.5 s again.
  steamer->StartHolding();
  const std::vector<float> times = PortionTimes(1);
  ASSERT_EQ(times.size(), 1u);
  EXPECT_NEAR(times[0], 2.5f, appliancekit::kFrame);
}

TEST_F(BobaSteamerTest, ThreePortionsInOneHoldCompleteTheMissionOnceAndFullSlotsAddNothing) {
  upgrades->SetAppliance(kBubbleTea, BobaSteamer::kApplianceRow, 0, {1, 1, 1, 1});
  MakeSteamer();
  steamer->PrepareForLevel();
  sound.Clear();
  steamer->StartHolding();
  // With a steaming time of 1 s, portions come about 0.5, 1.5 and 2.5 s into the hold. The third
  // one fires the mission and puts bobaTimerCounter back to zero.
  ASSERT_EQ(PortionTimes(3).size(), 3u);
  EXPECT_EQ(calls.Count("mission:boba"), 1);
  EXPECT_EQ(steamer->bobaTimerCounter, 0.0f);

  // Still held with the three slots full: the lights go on cycling, but no
  // portion, sound or mission comes at the ends of the cycles.
  bool lightsCycled = false;
  for (int i = 0; i < 4 * 64; ++i) {
    Frame();
    // Lit lights in any one frame are enough, so the check does not depend on where in a cycle the
    // loop ends.
    lightsCycled = lightsCycled || Lit() > 0;
  }
  EXPECT_TRUE(lightsCycled);
  EXPECT_EQ(Portions(), 3);
  EXPECT_EQ(sound.Count(SoundState::SFX_DROP_WAFFLE_ICECREAM_ON_PLATE), 3);
  EXPECT_EQ(calls.Count("mission:boba"), 1);
  steamer->StopHolding();

  // Two portions, a release, then one more: no mission.
  steamer->HidePortions();
  calls.Clear();
  steamer->StartHolding();
  ASSERT_EQ(PortionTimes(2).size(), 2u);
  steamer->StopHolding();
  steamer->StartHolding();
  ASSERT_EQ(PortionTimes(1).size(), 1u);
  steamer->StopHolding();
  EXPECT_EQ(Portions(), 3);
  EXPECT_EQ(calls.Count("mission:boba"), 0);
}

TEST_F(BobaSteamerTest, TheHoldLessonEndsTheHoldAtTheFirstPortionAndALiftBeforeItGoesBackAStep) {
  MakeSteamer();
  steamer->PrepareForLevel();
  tutorial->Play(InGameBoardingIDs::WhileHolding);
  steamer->StartHolding();
  ASSERT_EQ(PortionTimes(1).size(), 1u);
  EXPECT_TRUE(calls.Has("hide:WhileHolding"));
  EXPECT_EQ(tutorial->step, InGameBoardingIDs::DragBobaToGlass);
  EXPECT_TRUE(SwitchShown());
  EXPECT_FALSE(SteamSound());
  // At 3 s a portion, a hold that was still running would have delivered another one within these
  // 5 s.
  ASSERT_TRUE(RunGameSeconds(5.0f));
  EXPECT_EQ(Portions(), 1) << "the hold ended by itself";
  // The finger comes up later: the lesson stays where it is.
  steamer->StopHolding();
  EXPECT_EQ(tutorial->step, InGameBoardingIDs::DragBobaToGlass);

  calls.Clear();
  tutorial->Play(InGameBoardingIDs::WhileHolding);
  steamer->StartHolding();
  // One second is well before the first portion, so this release counts as a lift made too early
  // and the lesson returns to the tap-and-hold step.
  ASSERT_TRUE(RunGameSeconds(1.0f));
  steamer->StopHolding();
  EXPECT_TRUE(calls.Has("hide:WhileHolding"));
  EXPECT_EQ(tutorial->step, InGameBoardingIDs::TapAndHoldOnBoba);
  EXPECT_EQ(Portions(), 1);
}

TEST_F(BobaSteamerTest, TheAutoCookerFillsTheThreeSlotsInOneSecondStepsAndStops) {
  Global::set_isAutoCookerEnabledForBubbleTea(true);
  MakeSteamer();
  // An arbitrary value that the level start must not touch. StartAutomaticallyBobaSteamer then
  // replaces it with 1 s.
  BobaSteamer::targetBobaSteamer = 7;
  steamer->PrepareForLevel();
  EXPECT_EQ(BobaSteamer::targetBobaSteamer, 7.0f) << "the level start leaves the auto-cooker's time alone";
  steamer->StartAutomaticallyBobaSteamer();
  EXPECT_EQ(BobaSteamer::targetBobaSteamer, 1.0f);
  EXPECT_TRUE(Steaming());
  EXPECT_TRUE(SteamSound());
  Frame();
  EXPECT_EQ(Lit(), 5) << "all five lights from the first step of a portion";
  // One frame has already gone by since the start. A portion due 0.5 s after the start is
  // therefore measured as 0.5 s less one frame, and the next two follow 1 s apart.
  std::vector<float> times = PortionTimes(3);
  ASSERT_EQ(times.size(), 3u);
  // Measured from the first step, one frame after the start.
  EXPECT_NEAR(times[0], 0.5f - appliancekit::kFrame, 1e-4f);
  EXPECT_NEAR(times[1], 1.5f - appliancekit::kFrame, 1e-4f);
  EXPECT_NEAR(times[2], 2.5f - appliancekit::kFrame, 1e-4f);
  EXPECT_FALSE(steamer->IsInvoking("StartBobaSteamerAutocooker"));
  EXPECT_FALSE(Steaming());
  EXPECT_FALSE(SteamSound());
  EXPECT_EQ(Greens(), "00000");
  EXPECT_EQ(sound.Count(SoundState::SFX_DROP_WAFFLE_ICECREAM_ON_PLATE), 0);
  EXPECT_EQ(calls.Count("mission:boba"), 0);
}

TEST_F(BobaSteamerTest, PortionsUsedInQuickSuccessionRestartTheAutoCookerOnceNotTwiceAsFast) {
  Global::set_isAutoCookerEnabledForBubbleTea(true);
  MakeSteamer();
  steamer->StartAutomaticallyBobaSteamer();
  ASSERT_EQ(PortionTimes(3).size(), 3u);

  // Two portions taken from their slots and used in the same frame.
  for (int slot : {0, 1}) {
    engine::GameObject* portion = steamer->Slot(slot);
    Dragged(portion);
    // The portion is left as a drag leaves it, with its collider off too. PortionUsed hides the
    // slot but must restore renderer and collider, or the refilled portion could not be seen or
    // touched.
    portion->GetComponent<engine::BoxCollider>()->set_enabled(false);
    steamer->PortionUsed(slot);
    EXPECT_FALSE(Shown(portion));
    EXPECT_TRUE(RendererOn(portion));
    EXPECT_TRUE(ColliderOn(portion));
  }
  EXPECT_TRUE(steamer->IsInvoking("StartBobaSteamerAutocooker"));
  // Timed from the restart itself, with no frame in between, so the first portion is due at a full
  // 0.5 s. A second repeating step would move the timer twice as often and bring the next portion
  // before 1.5 s.
  const std::vector<float> times = PortionTimes(2);
  ASSERT_EQ(times.size(), 2u);
  EXPECT_NEAR(times[0], 0.5f, 1e-4f);
  EXPECT_NEAR(times[1], 1.5f, 1e-4f) << "one repeating step, not one per restart";
  EXPECT_EQ(Portions(), 3);
  EXPECT_FALSE(steamer->IsInvoking("StartBobaSteamerAutocooker"));
  // With the slots full, the timer staying at zero for 2 s shows that no step is still running.
  ASSERT_TRUE(RunGameSeconds(2.0f));
  EXPECT_EQ(BobaSteamer::bobaSteamerTimer, 0.0f);
}

TEST_F(BobaSteamerTest, PortionSlotsByNameAndWhatAFlyBackOrAUseLeaves) {
  const struct {
    const char* name;
    int slot;
  } names[] = {{"Boba_1", 0}, {"Boba_2(Clone)", 1}, {"Boba_3", 2}, {"Boba_32", 1}, {"Boba_", -1}, {"Boba_0", -1}};
  // A suffix after the number, as in a cloned object, does not matter. Boba_32 gives slot 1, so
  // the digit right after the underscore is not what decides. A missing number or a 0 gives -1.
  for (const auto& row : names) EXPECT_EQ(BobaSteamer::SlotOf(row.name), row.slot) << row.name;

  MakeSteamer();
  EXPECT_EQ(steamer->Slot(-1), nullptr);
  EXPECT_EQ(steamer->Slot(BobaSteamer::kSlots), nullptr);
  engine::GameObject* portion = steamer->Slot(2);
  Dragged(portion);
  portion->GetComponent<engine::BoxCollider>()->set_enabled(false);
  // A portion that flies back keeps its slot filled, so it must be visible and touchable again.
  steamer->ReturnPortion(2);
  EXPECT_TRUE(Shown(portion));
  EXPECT_TRUE(RendererOn(portion));
  EXPECT_TRUE(ColliderOn(portion));

  // Without the auto-cooker a used portion only frees its slot.
  steamer->PortionUsed(2);
  EXPECT_FALSE(Shown(portion));
  EXPECT_FALSE(steamer->IsInvoking());
  EXPECT_FALSE(SteamSound());
  // Slot numbers outside the range are ignored, so a -1 from SlotOf can be passed on without harm.
  steamer->PortionUsed(-1);
  steamer->ReturnPortion(7);
  EXPECT_EQ(Portions(), 0);
}

TEST_F(BobaSteamerTest, ALevelStartsWithTheSteamingTimeOfTheBoughtLevelOrTheSuperChefIndex) {
  const struct {
    const char* name;
    bool superChef;
    int superChefIndex;
    std::vector<int> times;
    float expected;
    bool warned;
  } rows[] = {
      {"bought level 1", false, 0, {2, 3, 4, 5}, 3.0f, false},
      {"super-chef index", true, 0, {2, 3, 4, 5}, 2.0f, false},
      {"super-chef index past the table", true, 9, {2, 3, 4, 5}, 5.0f, false},
      {"no time in the row", false, 0, {0, 0, 0, 0}, 1.0f, true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // The capture lives for one row, so a warning from one row cannot satisfy or spoil the check
    // of another.
    engine::LogCapture log;
    Global::isSuperChefGameMode = row.superChef;
    Global::superChefModeCookingTime = row.superChefIndex;
    upgrades->SetAppliance(kBubbleTea, BobaSteamer::kApplianceRow, 1, row.times);
    MakeSteamer();
    // Time left over from an earlier hold, which the level start has to clear. The index rows show
    // the choice: super-chef index 0 gives 2 s although level 1 is bought, index 9 falls back to
    // the last entry, 5 s, and a zero time becomes 1 s with a warning.
    BobaSteamer::bobaSteamerTimer = 1.5f;
    steamer->PrepareForLevel();
    EXPECT_EQ(BobaSteamer::targetBobaSteamer, row.expected);
    EXPECT_EQ(BobaSteamer::bobaSteamerTimer, 0.0f);
    EXPECT_EQ(log.Contains(engine::LogType::Warning, "[BobaSteamer]"), row.warned);
    DropSteamer();
  }
}

}  // namespace
}  // namespace makertest
