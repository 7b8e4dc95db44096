/*
 * Compares the table of self-ending tutorial steps with a hand-written copy in plain words.
 * Condition and Effects turn each TimedStep into two strings, which the first test matches against
 * kRows row by row and in order. The second test looks up each saved flag in the global state's
 * catalogue, and the third checks which clock a step's start time is taken on. No tutorial object
 * or scene is built: the tests read the table and its lookup functions directly.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "progression/tutorial/OnBoardingTimedSteps.h"
#include "state/global/Global.h"

// The steps that end by themselves, checked as data: every row's condition
// and effects written out in words, so a wrong clock, a missing gate, a
// swapped next step or a misspelt saved flag shows as a differing line.

namespace {

using onboarding::TimedClock;
using onboarding::TimedEffect;
using onboarding::TimedGate;
using onboarding::TimedNeed;
using onboarding::TimedOp;
using onboarding::TimedRule;
using onboarding::TimedStep;

// Gives the step's number and not its name, to match the numbers used in kRows.
std::string StepText(InGameBoardingIDs id) { return std::to_string(static_cast<int>(id)); }

// Short names for the kitchens whose dust bins the table opens. Any other kitchen is printed by
// number, so a row naming the wrong one still gives a readable difference.
std::string KitchenName(contracts::StreetKitchenId k) {
  switch (k) {
    case contracts::StreetKitchenId::WaffleKitchenManager:
      return "waffle";
    case contracts::StreetKitchenId::AlpineKitchenManager:
      return "alpine";
    case contracts::StreetKitchenId::TacoKitchenManager:
      return "taco";
    case contracts::StreetKitchenId::BrazilKitchenManager:
      return "brazil";
    case contracts::StreetKitchenId::PopcornKitchenManager:
      return "popcorn";
    case contracts::StreetKitchenId::RVFCaribbeanKitchenManager:
      return "caribbean";
    default:
      return "kitchen " + std::to_string(static_cast<int>(k));
  }
}

// The parts come in a fixed order: rule, clock, gate, need, diagnostics. The strings in kRows must
// follow it; step 12, for example, reads "tap, coffee filled" and step 358 "tap-wait, unscaled,
// cookbook icon".
std::string Condition(const TimedStep& row) {
  std::string text;
  switch (row.rule) {
    case TimedRule::Wait:
      text = "wait";
      break;
    // Kept apart from a plain wait and a plain tap, since in the table this rule comes with a
    // clock while "tap" rows have none.
    case TimedRule::TapWait:
      text = "tap-wait";
      break;
    case TimedRule::TimeOut:
      text = "time-out";
      break;
    case TimedRule::Tap:
      text = "tap";
      break;
    case TimedRule::EveryFrame:
      text = "every frame";
      break;
    // Rows with this rule have neither clock nor effects in kRows, so their whole text is
    // "waiting" and an empty string.
    case TimedRule::Waiting:
      text = "waiting";
      break;
  }
  switch (row.clock) {
    case TimedClock::Scaled:
      text += ", scaled";
      break;
    case TimedClock::Unscaled:
      text += ", unscaled";
      break;
    case TimedClock::Realtime:
      text += ", real-time";
      break;
    // Adds no words, so a tap row reads just "tap". A clock set there by mistake would lengthen
    // the text and fail the comparison.
    case TimedClock::None:
      break;
  }
  // Only a gate that restricts the step is written out. A row without these words is expected to
  // run with no such limit, so a lost gate shows as a missing phrase.
  if (row.gate == TimedGate::InLevel) text += ", in level";
  if (row.gate == TimedGate::Exterior) text += ", exterior";
  if (row.need == TimedNeed::CoffeeFilled) text += ", coffee filled";
  if (row.need == TimedNeed::NotPelbinMode) text += ", not pelbin";
  if (row.need == TimedNeed::CookbookIconShown) text += ", cookbook icon";
  // Set on one row of the expected table, step 387.
  if (row.diagnostics) text += ", diagnostics";
  return text;
}

// Each operation reads only the fields it needs: step, flag, kitchen or value. A field that is
// filled in but not used by its operation does not appear in the text and is not compared.
std::string Effect(const TimedEffect& e) {
  switch (e.op) {
    case TimedOp::Hide:
      return "hide " + StepText(e.step);
    case TimedOp::Show:
      return "show " + StepText(e.step);
    // Printed differently from a hide followed by a show, so the two ways of moving on cannot be
    // mixed up: step 2 is "-> 3", while step 42 is "hide 42; show 44".
    case TimedOp::Next:
      return "-> " + StepText(e.step);
    case TimedOp::ClearTap:
      return "clear tap";
    case TimedOp::SetFlag:
      return "set " + std::string(e.flag);
    case TimedOp::EndAndStartLevel:
      return "end and start level";
    case TimedOp::NoStep:
      return "no step";
    case TimedOp::Release:
      return "release";
    case TimedOp::PlayingOff:
      return "playing off";
    case TimedOp::PlayingOn:
      return "playing on";
    case TimedOp::TimerOff:
      return "timer off";
    case TimedOp::TimeScaleOne:
      return "time scale 1";
    case TimedOp::ResumeClock:
      return "resume clock";
    // A separate operation from the plain resume, which in kRows belongs to steps 35 and 51 only.
    // The words differ so that swapping the two fails the test.
    case TimedOp::ResumeClockLess2:
      return "resume clock -2";
    case TimedOp::OpenDustBin:
      return "open dust bin of " + KitchenName(e.kitchen);
    // The value is in seconds and is printed as whole milliseconds, with any fraction cut off: 0.5
    // on step 211 gives "show 212 after 500 ms".
    case TimedOp::ShowAfterDelay:
      return "show " + StepText(e.step) + " after " + std::to_string(static_cast<int>(e.value * 1000)) + " ms";
    case TimedOp::CollectAllCoins:
      return "collect all coins";
    case TimedOp::DailyQuestClick:
      return "daily quest click";
    case TimedOp::HeartLossFlag:
      return "heart loss flag";
    // The value is a whole number carried in the shared value field; step 398 prints 1 and step
    // 416 prints 6.
    case TimedOp::FestivalKitchenOnboarding:
      return "festival kitchen onboarding " + std::to_string(static_cast<int>(e.value));
    case TimedOp::FestivalImpatientDone:
      return "festival impatient done";
    case TimedOp::FestivalIndecisiveDone:
      return "festival indecisive done";
    case TimedOp::FestivalBoosterFtueDone:
      return "festival booster ftue";
    case TimedOp::PelbinLevelToPlayTapped:
      return "pelbin level to play tapped";
    case TimedOp::CollectHeartTapped:
      return "collect heart tapped";
    case TimedOp::RewardToGetStartedTapped:
      return "reward to get started tapped";
  }
  // Reached only if the operation is none of the cases above, for instance one newly added to the
  // enum. No expected row contains "?", so such an effect fails until it is given words here.
  return "?";
}

// Joins the effects in the order they are stored, so the comparison covers their order too: "clear
// tap; hide 46; no step" does not equal the same three in another order. The separator is left out
// before the first one, and a row without effects gives an empty string.
std::string Effects(const TimedStep& row) {
  std::string text;
  for (const TimedEffect& e : row.effects) text += (text.empty() ? "" : "; ") + Effect(e);
  return text;
}

// One expected line of the table. Adding, removing or changing a timed step means changing its
// entry here as well.
struct Row {
  // Step number, compared with the row's id; the entries run in rising order.
  int step;
  // Must equal the output of Condition exactly, commas and spaces included.
  const char* condition;
  // Must equal the output of Effects exactly; an empty string means the row does nothing by
  // itself.
  const char* effects;
};

// The game's list, with two changes of ours: the alpine and taco lessons give
// the level clock back as the other lessons do ("resume clock -2", where the
// game assigned the stop's length to the clock's start).
const Row kRows[] = {
    {2, "wait, scaled, in level", "-> 3"},
    {12, "tap, coffee filled", "-> 13"},
    {18, "wait, unscaled", "clear tap; -> 46"},
    {21, "waiting", ""},
    {24, "wait, unscaled", "hide 24; set isCheeseUnlockedOnBoardingDone; end and start level"},
    {25, "wait, unscaled", "hide 25; set isOlivesUnlockedOnBoardingDone; end and start level"},
    {32, "wait, unscaled, in level", "-> 33"},
    {33, "wait, unscaled, in level", "-> 34"},
    {34, "wait, unscaled", "hide 34; set isCheeseCakeOnBoardingDone; end and start level"},
    {35, "tap", "time scale 1; hide 35; resume clock; release; set isRanOutOfCheeseOnBoardingDone; no step"},
    {36, "wait, scaled", "hide 36; set isPeachTeaOnBoardingDone; end and start level"},
    {37, "wait, scaled", "hide 37; set isBruschettaOnBoardingDone; end and start level"},
    {38, "wait, unscaled", "hide 38; clear tap"},
    {42, "wait, scaled", "hide 42; show 44; clear tap"},
    {45, "tap", "collect all coins"},
    {46, "wait, unscaled", "clear tap; hide 46; no step"},
    {48, "wait, scaled, in level", "-> 49"},
    {49, "wait, scaled, in level", "-> 50"},
    {50, "wait, scaled", "hide 50; set isBruschettaOnBoardingDone; end and start level"},
    {51, "tap", "time scale 1; hide 51; resume clock; release; set isRanOutOfBruschettaOnBoardingDone; no step"},
    {52, "wait, scaled", "hide 52; set isCheeseCakeOnBoardingDone; end and start level"},
    {53, "wait, scaled", "hide 53; set isBruschettaOnBoardingDone; end and start level"},
    {55, "wait, scaled", "clear tap; -> 56"},
    {56, "wait, scaled", "clear tap; -> 57"},
    {57, "wait, scaled", "clear tap; hide 57; set isCheeseCakeOnBoardingDone; playing off; no step"},
    {59, "wait, scaled", "clear tap; -> 60"},
    {60, "wait, scaled", "clear tap; -> 61"},
    {61, "wait, scaled", "clear tap; hide 61; set isBruschettaOnBoardingDone; playing off; no step"},
    {62, "wait, scaled", "hide 62; set isCheeseCakeOnBoardingDone; clear tap; playing off; no step"},
    {63, "wait, scaled", "clear tap; hide 63; set isBruschettaOnBoardingDone; playing off; no step"},
    {67, "every frame", "playing on"},
    {68, "every frame", "playing on"},
    {77, "wait, unscaled", "hide 77; set isBasilUnlockedOnBoardingDone; end and start level"},
    {83, "wait, scaled, exterior", "-> 84"},
    {84, "wait, scaled, exterior", "set isExteriorUpgradeOnBoardingDone; playing off; hide 84"},
    {89, "wait, scaled, exterior", "hide 89"},
    {123, "wait, scaled, in level", "-> 124"},
    {127, "wait, scaled, in level", "-> 128"},
    {129, "waiting", ""},
    {133, "wait, scaled, in level", "hide 133"},
    {134, "wait, scaled, in level", "-> 135"},
    {136, "waiting", ""},
    {137, "wait, scaled, in level", "-> 138"},
    {141, "wait, scaled, in level", "-> 142"},
    {143, "waiting", ""},
    {152, "waiting", ""},
    {156, "wait, unscaled", "hide 156; show 157; set IsGlazeUnlockingOnBoardingDone"},
    {164, "waiting", ""},
    {167, "wait, unscaled, not pelbin", "hide 167; set IsMeringueForGarnishingOnBoardingDone; end and start level"},
    {168, "wait, scaled, in level", "-> 169"},
    {170, "waiting", ""},
    {175, "wait, scaled, in level", "-> 176"},
    {184, "wait, scaled, in level",
     "hide 184; timer off; playing off; set isLevel_5_OnboardingInWaffleStreetDone; open dust bin of waffle"},
    {187, "waiting", ""},
    {192, "wait, scaled, in level", "-> 193"},
    {197, "wait, unscaled", "-> 198"},
    {199, "wait, unscaled", "-> 200"},
    {200, "wait, unscaled",
     "hide 200; set IsQuestActivatedOnBoardingDone1; set IsQuestActivatedOnBoardingDone; end and start level"},
    {201, "wait, unscaled", "-> 202"},
    {203, "wait, unscaled", "hide 203"},
    {204, "wait, scaled, in level", "-> 205"},
    {206, "waiting", ""},
    {211, "wait, scaled, in level", "hide 211; show 212 after 500 ms"},
    {212, "wait, scaled, in level", "-> 213"},
    {213, "wait, scaled, in level", "-> 214"},
    {217, "wait, scaled, in level", "hide 217; set IsIceCreamStreetFridgeOnboardingDone"},
    {218, "wait, scaled, in level", "-> 219"},
    {220, "waiting", ""},
    {224, "wait, scaled, in level", "-> 225"},
    {233, "wait, scaled, in level", "-> 234"},
    {236, "waiting", ""},
    {239, "wait, unscaled", "-> 240"},
    {241, "waiting", ""},
    {243, "waiting", ""},
    {251, "wait, unscaled",
     "hide 251; set TeachBratwurstDone; resume clock -2; timer off; playing off; open dust bin of alpine; end and "
     "start level"},
    {252, "wait, unscaled", "-> 253"},
    {254, "waiting", ""},
    {258, "wait, unscaled",
     "hide 258; set TeachRostiDone; resume clock -2; timer off; playing off; open dust bin of alpine; end and start "
     "level"},
    {261, "wait, scaled", "-> 262"},
    {272, "wait, unscaled", "hide 272; set IsSpaceStreetLevelResultBoardingDone; playing off"},
    {274, "time-out, real-time", "daily quest click"},
    {275, "time-out, real-time", "daily quest click"},
    {276, "time-out, real-time", "daily quest click"},
    {277, "time-out, real-time", "daily quest click"},
    {281, "time-out, real-time", "daily quest click"},
    {282, "time-out, real-time", "daily quest click"},
    {286, "time-out, real-time", "daily quest click"},
    {287, "time-out, real-time", "daily quest click"},
    {289, "wait, scaled, in level", "-> 290"},
    {293, "wait, scaled, in level", "-> 294"},
    {295, "waiting", ""},
    {300, "wait, scaled, in level", "hide 300; set isRamenStreetLevel3OnBoardingDone"},
    {302, "waiting", ""},
    {303, "wait, scaled, in level", "-> 304"},
    {308, "waiting", ""},
    {309, "wait, scaled, in level", "-> 310"},
    {313, "wait, scaled", "-> 314"},
    {325, "wait, scaled", "-> 326"},
    {328, "wait, scaled", "-> 329"},
    {332, "wait, scaled", "-> 333"},
    {336, "wait, scaled",
     "hide 336; timer off; resume clock -2; no step; set tacoLevel7OnBoardingDone; open dust bin of taco"},
    {337, "wait, scaled", "-> 338"},
    {342, "wait, scaled",
     "hide 342; timer off; resume clock -2; playing off; set isTacoStreetLevel14MexicanRiceOnBoardingDone; open dust "
     "bin of taco"},
    {348, "tap-wait, unscaled", "hide 348; show 350"},
    {350, "tap-wait, unscaled", "hide 350; heart loss flag"},
    {352, "tap-wait, unscaled", "hide 352; show 353"},
    {353, "tap-wait, unscaled", "hide 353; show 358"},
    {356, "tap", "pelbin level to play tapped"},
    {358, "tap-wait, unscaled, cookbook icon", "hide 358; show 354"},
    {359, "tap-wait, unscaled", "hide 359"},
    {370, "wait, scaled, in level", "-> 371"},
    {379, "wait, scaled, in level", "-> 380"},
    {383, "waiting", ""},
    {384, "wait, scaled, in level", "-> 385"},
    {387, "wait, scaled, diagnostics",
     "resume clock -2; release; set BrazilStreetLv13OnboardingDone; open dust bin of brazil; hide 387; no step"},
    {388, "wait, scaled, in level", "-> 389"},
    {394, "wait, scaled, in level", "-> 396"},
    {398, "wait, scaled, in level",
     "resume clock -2; release; set CaribbeanLv1RiceOnboardingDone; open dust bin of caribbean; hide 398; no step; "
     "festival kitchen onboarding 1"},
    {399, "wait, scaled, in level", "-> 400"},
    {402, "wait, scaled, in level", "-> 404"},
    {406, "wait, scaled, in level", "-> 407"},
    {412, "wait, unscaled, in level", "collect heart tapped"},
    {413, "wait, scaled, in level",
     "resume clock -2; release; set CaribbeanImpatientCustomerOnboardingDone; hide 413; no step; festival impatient "
     "done"},
    {414, "wait, scaled, in level",
     "resume clock -2; release; set CaribbeanIndecisiveCustomerOnboardingDone; hide 414; no step; festival "
     "indecisive done"},
    {416, "wait, scaled, in level",
     "resume clock -2; release; set CaribbeanJukeBoxOnboardingDone; hide 416; no step; festival kitchen onboarding "
     "6; festival booster ftue"},
    {418, "wait, unscaled", "-> 419"},
    {421, "wait, unscaled", "-> 422"},
    {422, "wait, unscaled", "hide 422; playing off"},
    {424, "wait, unscaled", "reward to get started tapped"},
    {425, "wait, scaled, in level", "-> 426"},
    {426, "waiting", ""},
    {431, "wait, scaled, in level", "-> 432"},
    {434, "wait, scaled, in level",
     "resume clock -2; release; open dust bin of popcorn; set PopcornStreetLv5OnboardingDone; hide 434; no step"},
    {435, "wait, scaled, in level", "hide 435; show 426"},
    {447, "wait, scaled, in level", "-> 448"},
    {455, "wait, scaled, in level", "-> 456"},
};

// Rows are matched by position and not looked up by number, so a row inserted in the wrong place
// makes each one after it differ until the lists line up again.
TEST(OnBoardingTimedSteps, EveryRowEndsItsStepAsTheGameDoes) {
  const auto& rows = onboarding::TimedSteps();
  // A fixed count, so that dropping the same row from both tables does not go unnoticed. It has to
  // be changed along with them.
  ASSERT_EQ(std::size(kRows), 136u);
  // Stops the test on a difference in size, because the loop runs over rows and uses the same
  // index in kRows.
  ASSERT_EQ(rows.size(), std::size(kRows));
  for (size_t i = 0; i < rows.size(); ++i) {
    const Row& want = kRows[i];
    const TimedStep& got = rows[i];
    // Names the expected step, so when the id itself is wrong the message still tells which entry
    // of kRows was being checked.
    SCOPED_TRACE("step " + std::to_string(want.step));
    EXPECT_EQ(static_cast<int>(got.id), want.step);
    EXPECT_EQ(Condition(got), want.condition);
    EXPECT_EQ(Effects(got), want.effects);
    // Compares addresses, so the lookup must return this very row of the table. A copy, or another
    // row found under the same id, would fail.
    EXPECT_EQ(onboarding::FindTimedStep(got.id), &got);
  }
}

// Flags are stored in the table by name, which the compiler cannot check. Looking each one up ties
// the table to the real properties of Global.
TEST(OnBoardingTimedSteps, EverySavedFlagIsAFlagOfTheGlobalState) {
  std::set<std::string> seen;
  for (const TimedStep& row : onboarding::TimedSteps()) {
    for (const TimedEffect& e : row.effects) {
      if (e.op != TimedOp::SetFlag) continue;
      const GlobalCatalogueEntry* entry = Global::FindProperty(e.flag);
      // Must stop the test when the name is unknown, since the next line reads through the
      // pointer.
      ASSERT_NE(entry, nullptr) << e.flag;
      // A name that exists but belongs to a number or another kind of value is wrong here too: the
      // effect only marks something as done.
      EXPECT_EQ(entry->encoding, GlobalEncoding::Flag) << e.flag;
      seen.insert(std::string(e.flag));
    }
  }
  // Counts different names, not effects: isCheeseCakeOnBoardingDone is set by steps 34, 52, 57 and
  // 62 but counts once. A new flag in the table, or one no longer used, changes this number.
  EXPECT_EQ(seen.size(), 27u);
}

// Covers one step for each clock, then two groups that must answer None: steps timed from an
// earlier start, and steps that are not ended by a measured time. Taking a fresh start for the
// first group would make their wait begin again.
TEST(OnBoardingTimedSteps, StartTimerIsTakenOnTheRowsClockExceptWhereTheGameTakesNone) {
  struct Case {
    InGameBoardingIDs id;
    TimedClock clock;
  };
  // A sample, not the whole table. Steps named here are checked only for the clock their start is
  // read from, not for how long they last.
  const Case cases[] = {
      {InGameBoardingIDs::firstCustomerCameMsg, TimedClock::Scaled},
      {InGameBoardingIDs::levelUpMsg1, TimedClock::Unscaled},
      {InGameBoardingIDs::dailyQuestScroller, TimedClock::Realtime},
      // Measured from the step before.
      {InGameBoardingIDs::withMoneyYouCanUpgrade, TimedClock::None},
      {InGameBoardingIDs::AddSourPatch, TimedClock::None},
      // Ended by a tap or by the kitchen: nothing to measure.
      {InGameBoardingIDs::collectAllCoins, TimedClock::None},
      {InGameBoardingIDs::waitTillGarlicBreaReadyMsg, TimedClock::None},
      {InGameBoardingIDs::missionTapHereMsg1, TimedClock::None},
      {InGameBoardingIDs::tapOnPastaMsg, TimedClock::None},
  };
  // Uses EXPECT with the step number as its message, so one run reports every wrong clock in the
  // list.
  for (const Case& c : cases) EXPECT_EQ(onboarding::StartTimerClock(c.id), c.clock) << StepText(c.id);
}

}  // namespace
