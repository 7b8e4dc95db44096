/*
 * Builds the table that says when a shown tutorial step ends by itself and what its ending does,
 * and answers lookups in it. Small helpers turn an operation and its arguments into an effect, Row
 * joins effects with a rule, clock, gate and need, and Build gathers the rows and sorts them by
 * id. The table is built once, on the first lookup, and the binary search relies on that order.
 * OnBoarding::Update looks up the current step and runs its row's effects in the order listed
 * here. The clock functions let a step's start and its elapsed time be read on the same clock.
 */
#include "progression/tutorial/OnBoardingTimedSteps.h"

#include <algorithm>
#include <utility>

#include "engine/core/Time.h"

namespace onboarding {
namespace {

using contracts::StreetKitchenId;
using S = InGameBoardingIDs;
using enum TimedRule;
using enum TimedGate;
using enum TimedNeed;

// Scaled time stands still while the time scale is 0, so neither the wait nor the time-out of a
// Scaled row can pass in a paused game. Steps shown during such a pause need an unscaled clock or
// a rule that reads no time.
constexpr TimedClock kScaled = TimedClock::Scaled;
constexpr TimedClock kUnscaled = TimedClock::Unscaled;
constexpr TimedClock kRealtime = TimedClock::Realtime;
// Fits only the rules that decide without elapsed time: Tap, EveryFrame and Waiting. With Wait,
// TapWait or TimeOut the elapsed time would be 0 less startTimer, and the waits would mean
// nothing.
constexpr TimedClock kNoClock = TimedClock::None;

// Fields an operation does not use keep their defaults; the default kitchen is such a filler,
// since RunEffects reads the kitchen only for OpenDustBin. The flag is held as a view, not a copy,
// so its text has to outlive the table, as the string literals in Build do.
TimedEffect Effect(TimedOp op, S step = S::defaultID, std::string_view flag = {},
                   StreetKitchenId kitchen = StreetKitchenId::KitchenManager, float value = 0) {
  TimedEffect e{};
  e.op = op;
  e.step = step;
  e.flag = flag;
  e.kitchen = kitchen;
  e.value = value;
  return e;
}
TimedEffect Op(TimedOp op) { return Effect(op); }
// Hides exactly the step named, which need not be the row's own. A row that changes its id must
// change this argument too, or the old message is the one hidden.
TimedEffect Hide(S step) { return Effect(TimedOp::Hide, step); }
// Leaves the message now on screen alone, so rows that use it hide their own step first.
TimedEffect Show(S step) { return Effect(TimedOp::Show, step); }
// Takes the step to show, not the one to hide. In the row of firstCustomerCameMsg,
// Next(tapOnPastaMsg) hides firstCustomerCameMsg and then shows tapOnPastaMsg.
TimedEffect Next(S step) { return Effect(TimedOp::Next, step); }
// Can only set a flag to true; no row clears one. The spelling has to match the entry in Global's
// catalogue, and first letters vary: isCheeseUnlockedOnBoardingDone but
// IsGlazeUnlockingOnBoardingDone.
TimedEffect Set(std::string_view flag) { return Effect(TimedOp::SetFlag, S::defaultID, flag); }
// The bin is looked up by kitchen, so the row has to name the kitchen its lesson is played in.
TimedEffect DustBin(StreetKitchenId kitchen) { return Effect(TimedOp::OpenDustBin, S::defaultID, {}, kitchen); }
TimedEffect ShowAfterDelay(S step, float seconds) {
  return Effect(TimedOp::ShowAfterDelay, step, {}, StreetKitchenId::KitchenManager, seconds);
}
// The count shares the float value field and RunEffects casts it back to int. Small whole numbers
// such as the 1 and 6 used below survive that unchanged.
TimedEffect FestivalKitchenOnboarding(int count) {
  return Effect(TimedOp::FestivalKitchenOnboarding, S::defaultID, {}, StreetKitchenId::KitchenManager,
                static_cast<float>(count));
}

// Rule, clock, gate and need must fit together, as nothing checks them here. The need has to be
// met and the gate open in the same frame in which the rule holds. Diagnostics writes several log
// lines on every frame the step is current, so it is off unless a row asks for it.
TimedStep Row(S id, TimedRule rule, TimedClock clock, TimedGate gate, TimedNeed need, std::vector<TimedEffect> effects,
              bool diagnostics = false) {
  TimedStep row{};
  row.id = id;
  row.rule = rule;
  row.clock = clock;
  row.gate = gate;
  row.need = need;
  // The list arrived by value, so its storage can be handed to the row instead of being copied
  // again.
  row.effects = std::move(effects);
  row.diagnostics = diagnostics;
  return row;
}

// Its place in a row matters, because showing a step may itself set or reset the tap flag
// (kTapSet, kTapReset). Cleared before Next, the flag ends up as the new step wants it; cleared
// after Show, as in the row of withMoneyYouCanUpgrade, it ends up false whatever the new step did.
const TimedEffect kClearTap = Op(TimedOp::ClearTap);
// Stands last in each row that uses it, so the message is hidden and the lesson's flag is set
// before the level is started.
const TimedEffect kEndAndStartLevel = Op(TimedOp::EndAndStartLevel);
// Only forgets the current step and hides nothing, so it follows the Hide in its row. With the
// default id current, Update finds no row and does nothing until another step is shown.
const TimedEffect kNoStep = Op(TimedOp::NoStep);
// Does the work of kTimerOff and kPlayingOff together, so a row needs either this or those two.
const TimedEffect kRelease = Op(TimedOp::Release);
// Used without kTimerOff by rows that give no level time back, such as youGotCheeseCakeFreeUI.
const TimedEffect kPlayingOff = Op(TimedOp::PlayingOff);
// Sets disableTimer_ to false, which lifts the hold on the timer; it does not switch a timer off.
const TimedEffect kTimerOff = Op(TimedOp::TimerOff);
// The rows that use this end on Tap, which reads no clock, so they can still end while the game's
// time stands at 0.
const TimedEffect kTimeScaleOne = Op(TimedOp::TimeScaleOne);
// Gives back the whole stop. If the level clock stood from second 100 to second 106 of game time,
// the level's start moves 6 seconds later and none of the stop counts as played.
const TimedEffect kResumeClock = Op(TimedOp::ResumeClock);
// For the same stop from 100 to 106 the start moves only 4 seconds, so 2 count as played. A stop
// of 1 second moves the start back by 1, and the level clock still gains 2 in all.
const TimedEffect kResumeClockLess2 = Op(TimedOp::ResumeClockLess2);

// A step that waits for food to cook.
TimedStep WaitingForFood(S id) { return Row(id, TimedRule::Waiting, kNoClock, Anywhere, Nothing, {}); }

// The daily quests' explanation steps move on by themselves after the time-out.
TimedStep DailyQuest(S id) { return Row(id, TimeOut, kRealtime, Anywhere, Nothing, {Op(TimedOp::DailyQuestClick)}); }

// The end of the taco and alpine lessons. The game wrote the level clock's
// start as the length of the stop less 2 seconds (an assignment), which
// throws the level's elapsed time to the session clock of the stop: the
// customers' schedule jumps by the time spent before the level. These rows
// give the clock back as every other row does, with 2 seconds counted.
const TimedEffect kRestartClockLess2 = kResumeClockLess2;

// Rows may be written in any order, since the sort at the end puts them in place. To add a step,
// give it one row here or one entry in the list of cooking steps, never both.
std::vector<TimedStep> Build() {
  // Lessons are chains of rows: youCanServeCheeseCake leads to servingCheeseCakeIsOptional, that
  // to youGotCheeseCakeFree, and only this last row sets isCheeseCakeOnBoardingDone and starts the
  // level. A chain broken off halfway therefore leaves the flag unset by these rows. Wait rows
  // move on without a tap after the longest wait; TapWait rows, such as the superChef and most
  // pelbin ones, stay until the player taps. InLevel rows hold back while another screen is open.
  std::vector<TimedStep> rows = {
      Row(S::firstCustomerCameMsg, Wait, kScaled, InLevel, Nothing, {Next(S::tapOnPastaMsg)}),
      Row(S::customerWantsCoffeeMsg, Tap, kNoClock, Anywhere, CoffeeFilled, {Next(S::coffeeReadyTapAndHandOverMsg)}),
      Row(S::levelUpMsg1, Wait, kUnscaled, Anywhere, Nothing, {kClearTap, Next(S::levelUpMsg2)}),
      Row(S::canAddCheese, Wait, kUnscaled, Anywhere, Nothing,
          {Hide(S::canAddCheese), Set("isCheeseUnlockedOnBoardingDone"), kEndAndStartLevel}),
      Row(S::canAddOlives, Wait, kUnscaled, Anywhere, Nothing,
          {Hide(S::canAddOlives), Set("isOlivesUnlockedOnBoardingDone"), kEndAndStartLevel}),
      Row(S::youCanServeCheeseCake, Wait, kUnscaled, InLevel, Nothing, {Next(S::servingCheeseCakeIsOptional)}),
      Row(S::servingCheeseCakeIsOptional, Wait, kUnscaled, InLevel, Nothing, {Next(S::youGotCheeseCakeFree)}),
      Row(S::youGotCheeseCakeFree, Wait, kUnscaled, Anywhere, Nothing,
          {Hide(S::youGotCheeseCakeFree), Set("isCheeseCakeOnBoardingDone"), kEndAndStartLevel}),
      Row(S::ranOutOfCheeseCakes, Tap, kNoClock, Anywhere, Nothing,
          {kTimeScaleOne, Hide(S::ranOutOfCheeseCakes), kResumeClock, kRelease, Set("isRanOutOfCheeseOnBoardingDone"),
           kNoStep}),
      Row(S::peachTeaUnlocked, Wait, kScaled, Anywhere, Nothing,
          {Hide(S::peachTeaUnlocked), Set("isPeachTeaOnBoardingDone"), kEndAndStartLevel}),
      Row(S::bruschettaUnlocked, Wait, kScaled, Anywhere, Nothing,
          {Hide(S::bruschettaUnlocked), Set("isBruschettaOnBoardingDone"), kEndAndStartLevel}),
      // Hiding 38 shows 39 (ourFirstStop).
      Row(S::welcomeToRuvaneStory, Wait, kUnscaled, Anywhere, Nothing, {Hide(S::welcomeToRuvaneStory), kClearTap}),
      Row(S::withMoneyYouCanUpgrade, Wait, kScaled, Anywhere, Nothing,
          {Hide(S::withMoneyYouCanUpgrade), Show(S::tapOnTheUpgradeBtn), kClearTap}),
      Row(S::collectAllCoins, Tap, kNoClock, Anywhere, Nothing, {Op(TimedOp::CollectAllCoins)}),
      Row(S::levelUpMsg2, Wait, kUnscaled, Anywhere, Nothing, {kClearTap, Hide(S::levelUpMsg2), kNoStep}),
      Row(S::youCanServeBruschetta, Wait, kScaled, InLevel, Nothing, {Next(S::servingBruschettaIsOptional)}),
      Row(S::servingBruschettaIsOptional, Wait, kScaled, InLevel, Nothing, {Next(S::youGotBruschettaFree)}),
      Row(S::youGotBruschettaFree, Wait, kScaled, Anywhere, Nothing,
          {Hide(S::youGotBruschettaFree), Set("isBruschettaOnBoardingDone"), kEndAndStartLevel}),
      Row(S::ranOutOfBruschetta, Tap, kNoClock, Anywhere, Nothing,
          {kTimeScaleOne, Hide(S::ranOutOfBruschetta), kResumeClock, kRelease,
           Set("isRanOutOfBruschettaOnBoardingDone"), kNoStep}),
      Row(S::onceCheeseCakeMsg, Wait, kScaled, Anywhere, Nothing,
          {Hide(S::onceCheeseCakeMsg), Set("isCheeseCakeOnBoardingDone"), kEndAndStartLevel}),
      Row(S::onceBruschettaMsg, Wait, kScaled, Anywhere, Nothing,
          {Hide(S::onceBruschettaMsg), Set("isBruschettaOnBoardingDone"), kEndAndStartLevel}),
      Row(S::youCanServeCheeseCakeUI, Wait, kScaled, Anywhere, Nothing,
          {kClearTap, Next(S::servingCheeseCakeIsOptionalUI)}),
      Row(S::servingCheeseCakeIsOptionalUI, Wait, kScaled, Anywhere, Nothing,
          {kClearTap, Next(S::youGotCheeseCakeFreeUI)}),
      Row(S::youGotCheeseCakeFreeUI, Wait, kScaled, Anywhere, Nothing,
          {kClearTap, Hide(S::youGotCheeseCakeFreeUI), Set("isCheeseCakeOnBoardingDone"), kPlayingOff, kNoStep}),
      Row(S::youCanServeBruschettaUI, Wait, kScaled, Anywhere, Nothing,
          {kClearTap, Next(S::servingBruschettaIsOptionalUI)}),
      Row(S::servingBruschettaIsOptionalUI, Wait, kScaled, Anywhere, Nothing,
          {kClearTap, Next(S::youGotBruschettaFreeUI)}),
      Row(S::youGotBruschettaFreeUI, Wait, kScaled, Anywhere, Nothing,
          {kClearTap, Hide(S::youGotBruschettaFreeUI), Set("isBruschettaOnBoardingDone"), kPlayingOff, kNoStep}),
      Row(S::onceCheeseCakeMsgUI, Wait, kScaled, Anywhere, Nothing,
          {Hide(S::onceCheeseCakeMsgUI), Set("isCheeseCakeOnBoardingDone"), kClearTap, kPlayingOff, kNoStep}),
      Row(S::onceBruschettaMsgUI, Wait, kScaled, Anywhere, Nothing,
          {kClearTap, Hide(S::onceBruschettaMsgUI), Set("isBruschettaOnBoardingDone"), kPlayingOff, kNoStep}),
      Row(S::missionTapHereMsg1, EveryFrame, kNoClock, Anywhere, Nothing, {Op(TimedOp::PlayingOn)}),
      Row(S::missionTapHereMsg2, EveryFrame, kNoClock, Anywhere, Nothing, {Op(TimedOp::PlayingOn)}),
      Row(S::basilIntro, Wait, kUnscaled, Anywhere, Nothing,
          {Hide(S::basilIntro), Set("isBasilUnlockedOnBoardingDone"), kEndAndStartLevel}),
      Row(S::waitForExteriorItemDelivery, Wait, kScaled, Exterior, Nothing, {Next(S::instantExteriorItemDelivery)}),
      Row(S::instantExteriorItemDelivery, Wait, kScaled, Exterior, Nothing,
          {Set("isExteriorUpgradeOnBoardingDone"), kPlayingOff, Hide(S::instantExteriorItemDelivery)}),
      Row(S::buyExteriorUpgrades, Wait, kScaled, Exterior, Nothing, {Hide(S::buyExteriorUpgrades)}),
      Row(S::customerOrderMashPotato, Wait, kScaled, InLevel, Nothing, {Next(S::tapOnMashPotato)}),
      Row(S::timeToBBQ, Wait, kScaled, InLevel, Nothing, {Next(S::tapOnPorkChop)}),
      Row(S::grilledCornIntro, Wait, kScaled, InLevel, Nothing, {Hide(S::grilledCornIntro)}),
      Row(S::macNCheeseOvenReady, Wait, kScaled, InLevel, Nothing, {Next(S::tapOnOven)}),
      Row(S::canPutRootBeerOnMacNCheese, Wait, kScaled, InLevel, Nothing, {Next(S::tapOnRootBeer)}),
      Row(S::cornDogFryerAvailable, Wait, kScaled, InLevel, Nothing, {Next(S::tapOnCornDogFryer)}),
      Row(S::CanAddGlazeOnCake, Wait, kUnscaled, Anywhere, Nothing,
          {Hide(S::CanAddGlazeOnCake), Show(S::TapOnSquareBaseCakeAgain), Set("IsGlazeUnlockingOnBoardingDone")}),
      Row(S::WeCanAddMeringue, Wait, kUnscaled, Anywhere, NotPelbinMode,
          {Hide(S::WeCanAddMeringue), Set("IsMeringueForGarnishingOnBoardingDone"), kEndAndStartLevel}),
      Row(S::FirstCustomerInWaffleStreet, Wait, kScaled, InLevel, Nothing, {Next(S::TapOnWaffleMaker)}),
      Row(S::WaffleIsReady, Wait, kScaled, InLevel, Nothing, {Next(S::TapOnWafflePlate)}),
      Row(S::DomePlate, Wait, kScaled, InLevel, Nothing,
          {Hide(S::DomePlate), kTimerOff, kPlayingOff, Set("isLevel_5_OnboardingInWaffleStreetDone"),
           DustBin(StreetKitchenId::WaffleKitchenManager)}),
      Row(S::DishReady_level15, Wait, kScaled, InLevel, Nothing, {Next(S::TapOnPlateChuck_level15)}),
      Row(S::YouWillGet3QuestsEveryday, Wait, kUnscaled, Anywhere, Nothing, {Next(S::TapOnTheTrohpyToSeeYourQuests)}),
      Row(S::EachQuestBarShows, Wait, kUnscaled, Anywhere, Nothing, {Next(S::QuestResetsAfter24hr)}),
      Row(S::QuestResetsAfter24hr, Wait, kUnscaled, Anywhere, Nothing,
          {Hide(S::QuestResetsAfter24hr), Set("IsQuestActivatedOnBoardingDone1"), Set("IsQuestActivatedOnBoardingDone"),
           kEndAndStartLevel}),
      Row(S::GreatWorkCompletedFirstQuest, Wait, kUnscaled, Anywhere, Nothing,
          {Next(S::TapOnTheTrophyToClaimYour1stQuest)}),
      Row(S::EachQuestBarShowsOffline, Wait, kUnscaled, Anywhere, Nothing, {Hide(S::EachQuestBarShowsOffline)}),
      Row(S::WelcomeToTheFloatingIslands, Wait, kScaled, InLevel, Nothing, {Next(S::TapOnTheCandyFlossIceCreamMaker)}),
      Row(S::ShowIceCreamOverflowMsg, Wait, kScaled, InLevel, Nothing,
          {Hide(S::ShowIceCreamOverflowMsg), ShowAfterDelay(S::ShowIceCreamMeltMsg, 0.5f)}),
      Row(S::ShowIceCreamMeltMsg, Wait, kScaled, InLevel, Nothing, {Next(S::AddSourPatch)}),
      Row(S::AddSourPatch, Wait, kScaled, InLevel, Nothing, {Next(S::PickTheSourPatch)}),
      Row(S::ShowFridgeOnboarding, Wait, kScaled, InLevel, Nothing,
          {Hide(S::ShowFridgeOnboarding), Set("IsIceCreamStreetFridgeOnboardingDone")}),
      Row(S::LetsmakeBubbleTea, Wait, kScaled, InLevel, Nothing, {Next(S::TapOnLimematcha)}),
      Row(S::CustomerWantsSomeBoba, Wait, kScaled, InLevel, Nothing, {Next(S::TapAndHoldOnBoba)}),
      Row(S::FirstCustomerFishAndChips, Wait, kScaled, InLevel, Nothing, {Next(S::TapOnCod)}),
      Row(S::HelloWillTeachHowToMakeBratwurst, Wait, kUnscaled, Anywhere, Nothing,
          {Next(S::WeWillNeedToPrepareSausage)}),
      Row(S::BratwurstIsReadyToServe, Wait, kUnscaled, Anywhere, Nothing,
          {Hide(S::BratwurstIsReadyToServe), Set("TeachBratwurstDone"), kRestartClockLess2, kTimerOff, kPlayingOff,
           DustBin(StreetKitchenId::AlpineKitchenManager), kEndAndStartLevel}),
      Row(S::YouHaveUnlockedRosti, Wait, kUnscaled, Anywhere, Nothing, {Next(S::TapaOnGratedPotatoToStartCooking)}),
      Row(S::RostiIsReadyToServe, Wait, kUnscaled, Anywhere, Nothing,
          {Hide(S::RostiIsReadyToServe), Set("TeachRostiDone"), kRestartClockLess2, kTimerOff, kPlayingOff,
           DustBin(StreetKitchenId::AlpineKitchenManager), kEndAndStartLevel}),
      Row(S::LevelSelectionTapLevel1, Wait, kScaled, Anywhere, Nothing, {Next(S::LevelSelectionTapLevel1Again)}),
      Row(S::levelResultExplanation, Wait, kUnscaled, Anywhere, Nothing,
          {Hide(S::levelResultExplanation), Set("IsSpaceStreetLevelResultBoardingDone"), kPlayingOff}),
      DailyQuest(S::dailyQuestScroller),
      DailyQuest(S::dailyQuestRewardSection),
      DailyQuest(S::dailyQuestGrandRewardSection),
      DailyQuest(S::dailyQuestTimer),
      DailyQuest(S::dailyQuestClaim_ins1),
      DailyQuest(S::dailyQuestClaim_ins2),
      DailyQuest(S::dailyQuestGrandRewardIns_2),
      DailyQuest(S::dailyQuestGrandRewardInstruction),
      Row(S::ramenStreetFirstCusmtomer, Wait, kScaled, InLevel, Nothing, {Next(S::dragOnigiri)}),
      Row(S::ramenIntro, Wait, kScaled, InLevel, Nothing, {Next(S::tapOnNoodles)}),
      Row(S::boildEggIntro, Wait, kScaled, InLevel, Nothing,
          {Hide(S::boildEggIntro), Set("isRamenStreetLevel3OnBoardingDone")}),
      Row(S::canPlaceKombuchaTeaOnGyoza, Wait, kScaled, InLevel, Nothing, {Next(S::grabKombuchaTea)}),
      Row(S::addNoriToTakoyaki, Wait, kScaled, InLevel, Nothing, {Next(S::grabNori)}),
      Row(S::LetsStartCookingTaco, Wait, kScaled, Anywhere, Nothing, {Next(S::DragPlainTortilla)}),
      Row(S::LetsMakeSomeChips, Wait, kScaled, Anywhere, Nothing, {Next(S::TapOnChipsMaker)}),
      Row(S::AddGuacamoleOnChips, Wait, kScaled, Anywhere, Nothing, {Next(S::DragGuacamoleOnChips)}),
      Row(S::customerOrderedBowlTaco, Wait, kScaled, Anywhere, Nothing, {Next(S::dragPlainTortillaOnBowlTacoMaker)}),
      Row(S::tacoBowlMakerEnding, Wait, kScaled, Anywhere, Nothing,
          {Hide(S::tacoBowlMakerEnding), kTimerOff, kRestartClockLess2, kNoStep, Set("tacoLevel7OnBoardingDone"),
           DustBin(StreetKitchenId::TacoKitchenManager)}),
      Row(S::LetsCookSomeMexicanRice, Wait, kScaled, Anywhere, Nothing, {Next(S::TapOnRiceCookerToStartCooking)}),
      Row(S::NowYouCanServeRiceWithTaco, Wait, kScaled, Anywhere, Nothing,
          {Hide(S::NowYouCanServeRiceWithTaco), kTimerOff, kRestartClockLess2, kPlayingOff,
           Set("isTacoStreetLevel14MexicanRiceOnBoardingDone"), DustBin(StreetKitchenId::TacoKitchenManager)}),
      Row(S::superChefLikeGainFtue1, TapWait, kUnscaled, Anywhere, Nothing,
          {Hide(S::superChefLikeGainFtue1), Show(S::superChefHeartLossFtue1)}),
      Row(S::superChefHeartLossFtue1, TapWait, kUnscaled, Anywhere, Nothing,
          {Hide(S::superChefHeartLossFtue1), Op(TimedOp::HeartLossFlag)}),
      Row(S::pelbinHelloChef, TapWait, kUnscaled, Anywhere, Nothing,
          {Hide(S::pelbinHelloChef), Show(S::PelbinWelcome2TRV)}),
      Row(S::PelbinWelcome2TRV, TapWait, kUnscaled, Anywhere, Nothing,
          {Hide(S::PelbinWelcome2TRV), Show(S::Pelbincookbook)}),
      Row(S::pelbinPickALevel2Begin, Tap, kNoClock, Anywhere, Nothing, {Op(TimedOp::PelbinLevelToPlayTapped)}),
      Row(S::Pelbincookbook, TapWait, kUnscaled, Anywhere, CookbookIconShown,
          {Hide(S::Pelbincookbook), Show(S::PelbinTapOnMyIcon)}),
      Row(S::PelbinReminder, TapWait, kUnscaled, Anywhere, Nothing, {Hide(S::PelbinReminder)}),
      Row(S::brazilStreetLv1FirstCustomer, Wait, kScaled, InLevel, Nothing, {Next(S::brazilStreetTapOnBroth)}),
      Row(S::brazilStreetLv3FirstCustomer, Wait, kScaled, InLevel, Nothing, {Next(S::brazilStreetTapOnFryer)}),
      // The acaraje step waits for its drag; the kitchen ends the lesson there.
      WaitingForFood(S::brazilStreetDragVattapaToPlate),
      Row(S::brazilStreetLv13FirstCustomer, Wait, kScaled, InLevel, Nothing,
          {Next(S::brazilStreetTapOnInductionCooker)}),
      Row(S::brazilStreetDragShrimpToCustomer, Wait, kScaled, Anywhere, Nothing,
          {kResumeClockLess2, kRelease, Set("BrazilStreetLv13OnboardingDone"),
           DustBin(StreetKitchenId::BrazilKitchenManager), Hide(S::brazilStreetDragShrimpToCustomer), kNoStep},
          true),
      Row(S::caribbeanLv1TimeToOxtail, Wait, kScaled, InLevel, Nothing, {Next(S::caribbeanTapOnOxtail)}),
      // 395 is passed over.
      Row(S::caribbeanLv2CustomerOrderedMannishWater, Wait, kScaled, InLevel, Nothing,
          {Next(S::caribbeanReleaseMannishWaterToThePlate)}),
      Row(S::caribbeanLv3RiceIntro, Wait, kScaled, InLevel, Nothing,
          {kResumeClockLess2, kRelease, Set("CaribbeanLv1RiceOnboardingDone"),
           DustBin(StreetKitchenId::RVFCaribbeanKitchenManager), Hide(S::caribbeanLv3RiceIntro), kNoStep,
           FestivalKitchenOnboarding(1)}),
      Row(S::caribbeanLv5FishOvenReady, Wait, kScaled, InLevel, Nothing, {Next(S::caribbeanTapOnOven)}),
      // 403 is passed over.
      Row(S::caribbeanCanPutSorrel, Wait, kScaled, InLevel, Nothing, {Next(S::caribbeanSorrelOnThePlate)}),
      Row(S::caribbeanLv5BarbieChickenFryerAvailable, Wait, kScaled, InLevel, Nothing,
          {Next(S::caribbeanTapOnBarbieChickenFryer)}),
      Row(S::caribbeanCollectHearts, Wait, kUnscaled, InLevel, Nothing, {Op(TimedOp::CollectHeartTapped)}),
      Row(S::caribbeanInpatientCustomer, Wait, kScaled, InLevel, Nothing,
          {kResumeClockLess2, kRelease, Set("CaribbeanImpatientCustomerOnboardingDone"),
           Hide(S::caribbeanInpatientCustomer), kNoStep, Op(TimedOp::FestivalImpatientDone)}),
      Row(S::caribbeanIndecisiveCustomer, Wait, kScaled, InLevel, Nothing,
          {kResumeClockLess2, kRelease, Set("CaribbeanIndecisiveCustomerOnboardingDone"),
           Hide(S::caribbeanIndecisiveCustomer), kNoStep, Op(TimedOp::FestivalIndecisiveDone)}),
      Row(S::caribbeanJukeBox, Wait, kScaled, InLevel, Nothing,
          {kResumeClockLess2, kRelease, Set("CaribbeanJukeBoxOnboardingDone"), Hide(S::caribbeanJukeBox), kNoStep,
           FestivalKitchenOnboarding(6), Op(TimedOp::FestivalBoosterFtueDone)}),
      Row(S::caribbeanWelcomeRuvane, Wait, kUnscaled, Anywhere, Nothing,
          {Next(S::caribbeanGoldenKeyAndUnlockedFridge)}),
      Row(S::caribbeanFestivalBegins, Wait, kUnscaled, Anywhere, Nothing, {Next(S::caribbeanAllLevelComplete)}),
      // Hiding 422 shows 424 with the golden key, else 423.
      Row(S::caribbeanAllLevelComplete, Wait, kUnscaled, Anywhere, Nothing,
          {Hide(S::caribbeanAllLevelComplete), kPlayingOff}),
      Row(S::caribbeanRewardToGetStart, Wait, kUnscaled, Anywhere, Nothing, {Op(TimedOp::RewardToGetStartedTapped)}),
      Row(S::popcornLv1FirstCustomer, Wait, kScaled, InLevel, Nothing, {Next(S::popcornTapOnPopcornMaker)}),
      Row(S::popcornAddToppingOnPopcorn, Wait, kScaled, InLevel, Nothing, {Next(S::popcornDragPretzelToBucket)}),
      Row(S::popcornPopcornWarmerPlate, Wait, kScaled, InLevel, Nothing,
          {kResumeClockLess2, kRelease, DustBin(StreetKitchenId::PopcornKitchenManager),
           Set("PopcornStreetLv5OnboardingDone"), Hide(S::popcornPopcornWarmerPlate), kNoStep}),
      // Back to the popcorn maker step that the first lesson also leads to.
      Row(S::popcornLv15FirstCustomerAddOnChocolate, Wait, kScaled, InLevel, Nothing,
          {Hide(S::popcornLv15FirstCustomerAddOnChocolate), Show(S::popcornTapOnPopcornMaker)}),
      Row(S::donutLv1FirstCustomer, Wait, kScaled, InLevel, Nothing, {Next(S::donutTapOnDonutBatter)}),
      Row(S::donutLv3FirstCustomer, Wait, kScaled, InLevel, Nothing, {Next(S::donutTapOnHotChocolateMachine)}),
  };
  // These steps have no ending in this table; their rows exist so that Update can show the hour
  // glass on a tap. What matters is that the step waits for the kitchen, not how its id reads:
  // popcornTapOnPopcornMaker belongs here too.
  for (S id : {S::waitTillGarlicBreaReadyMsg, S::porkChopCooking, S::waitForMacNCheeseCooking, S::waitForCornDogCooking,
               S::WaitForCakeToBake, S::WaitForCakeToBakeAgain, S::WaitForWaffleToCook, S::WaitWaffleForCooking_Level15,
               S::WaitForCandyFloss, S::WaitForLimeJuice, S::WaitForFryCod, S::ItWillTakeAMoment,
               S::WaitUntilItIsRoasted, S::ItWillBeCookedInFewSeconds, S::waitForNoodlesToBoil,
               S::waitForGyozaPanToCook, S::waitForTakoyakiToCook, S::popcornTapOnPopcornMaker})
    rows.push_back(WaitingForFood(id));
  // Has to run after the last push_back, because FindTimedStep's binary search needs ascending
  // ids. std::sort does not keep the order of equal elements, so with two rows for one id it would
  // be left open which of them is found.
  std::sort(rows.begin(), rows.end(), [](const TimedStep& a, const TimedStep& b) { return a.id < b.id; });
  return rows;
}

}  // namespace

// Callers get a reference to the one shared table, which is not changed after it is built, so
// pointers to its rows stay valid while the program runs.
const std::vector<TimedStep>& TimedSteps() {
  // Built on the first call, by which time the shared effects above must be initialised, since
  // Build copies them into the rows. Start-up code of another source file should therefore not ask
  // for the table.
  static const std::vector<TimedStep> rows = Build();
  return rows;
}

// Returns null for a step without a row, which is an ordinary answer: Update then leaves the step
// alone, and it ends by other means.
const TimedStep* FindTimedStep(InGameBoardingIDs id) {
  const std::vector<TimedStep>& rows = TimedSteps();
  // Finds the first row whose id is not below the one asked for, which may be a later step's or
  // the end. With rows for 10 and 14, a search for 12 lands on 14, and the equality test below
  // turns that into null.
  auto it = std::lower_bound(rows.begin(), rows.end(), id, [](const TimedStep& r, S s) { return r.id < s; });
  return it != rows.end() && it->id == id ? &*it : nullptr;
}

// Taking the clock from the row keeps the start time and the elapsed time comparable: changing a
// row's clock in Build changes both at once.
TimedClock StartTimerClock(InGameBoardingIDs id) {
  // Both steps have Scaled rows, yet None is reported for them. None here therefore does not prove
  // that a step lacks a timed ending; FindTimedStep answers that.
  if (id == S::withMoneyYouCanUpgrade || id == S::AddSourPatch) return kNoClock;
  const TimedStep* row = FindTimedStep(id);
  // None stands both for a step without a row and for one whose rule reads no time.
  return row ? row->clock : kNoClock;
}

// The one place that turns a clock into a reading. ConditionHolds uses it for the elapsed time, so
// a start time to be compared with it should be read through the same mapping.
float ClockNow(TimedClock clock) {
  switch (clock) {
    case TimedClock::Scaled:
      return engine::Time::time();
    case TimedClock::Unscaled:
      return engine::Time::unscaledTime();
    case TimedClock::Realtime:
      return engine::Time::realtimeSinceStartup();
    case TimedClock::None:
      break;
  }
  // ConditionHolds asks for a reading before it looks at the rule, so a row without a clock needs
  // some value too; its rule never uses it.
  return 0;
}

}  // namespace onboarding
