/*
 * Turns what happens in the kitchens into mission state: checks compare global counters and flags
 * with a mission's target, mark it completed through Complete, and save it through the core. Calls
 * from outside reach the state through core(), which parses the catalogue on first need; helpers
 * that run after it use core_ directly. Timed checks meet in TimedVariant, end-of-level checks in
 * EndOfLevel, and single events complete their mission at once. A claim goes through
 * ClaimMissionReward, then MissionRewardArrived once for the coins and once for the experience,
 * and ends in Settle, with flying_ holding what is still on its way. Streets and missions are
 * counted from 0 throughout.
 */
#include "progression/missions/MissionSystemManager.h"

#include <cctype>

#include "app/mainmenu/MainMenuState.h"
#include "app/sound/SoundManager.h"
#include "contracts/Achievements.h"
#include "contracts/Analytics.h"
#include "contracts/Contract.h"
#include "contracts/StreetIds.h"
#include "contracts/Tutorial.h"
#include "core/storage/BasicUtilities.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/storage/Resources.h"
#include "progression/citymap/CitySelectionState.h"
#include "progression/upgrades/catalogue/UpgradeManager.h"
#include "state/global/Global.h"
#include "ui/rewards/GenerateCollectableCoins.h"
#include "ui/rewards/RewardCredits.h"

namespace {

// Silent when no SoundManager exists, so claims also work in a scene without sound.
void PlaySfx(SoundState state) {
  if (SoundManager* sound = SoundManager::instance()) sound->PlaySFX(state, false);
}

}  // namespace

// --- The catalogue ------------------------------------------------------------------------

NewMissionManager& MissionSystemManager::core() {
  // Parsing happens on first access, so a method that may be the first one called must come
  // through here; core_ may be used directly only after that.
  EnsureParsed();
  return core_;
}

// Parses at once, without the parsed() test that EnsureParsed makes, so a caller can hand in text
// even when a catalogue has already been read.
void MissionSystemManager::ParseMissionData(const std::string& jsonString) { core_.ParsingJsonMissionData(jsonString); }

// The game data the loading scene read, else the copy on disk or the one
// packaged with the game, as the upgrade catalogue reads it.
void MissionSystemManager::EnsureParsed() {
  // The sources below are searched only until a parse has succeeded; afterwards this is a cheap
  // test on every core() call.
  if (core_.parsed()) return;
  // A copy, so the fallbacks below can fill it without changing Global::gameData.
  std::string text = Global::gameData;
  if (text.empty() && Utilities::BasicUtilities::CheckIfFileExist(UpgradeManager::kGameDataName))
    text = Utilities::BasicUtilities::ReadTextFile(UpgradeManager::kGameDataName, true);
  // A missing packaged file becomes empty text, which the next test treats the same as an empty
  // one.
  if (text.empty()) text = engine::Resources::LoadText(UpgradeManager::kGameDataName).value_or("");
  if (text.empty()) {
    // Nothing has been handed to the core at this point, so the next core() call searches all
    // three sources again and game data that arrives later is still picked up.
    engine::Log::Warning("Missions: no game data to read the missions from");
    return;
  }
  core_.ParsingJsonMissionData(text);
}

// An unknown street or mission gives nullopt. An empty title is left out of the grant rather than
// passed on as an empty string.
std::optional<contracts::RewardsGrant> MissionSystemManager::mission(int cityId, int missionId) {
  const MissionUI* m = core().Find(cityId, missionId);
  if (!m) return std::nullopt;
  contracts::RewardsGrant grant{m->coins, m->xp, std::nullopt};
  if (!m->title.empty()) grant.title = m->title;
  return grant;
}

// Nullopt means the street is unknown, which a caller can tell apart from 0, a known street with
// an empty list.
std::optional<int> MissionSystemManager::missionCount(int street) {
  const std::vector<MissionUI>* list = core().Street(street);
  if (!list) return std::nullopt;
  return static_cast<int>(list->size());
}

void MissionSystemManager::LoadMission(int street) { core().LoadMission(street); }
float MissionSystemManager::missionCompletedProgress() { return core().missionCompletedProgress; }
// This setter and the next write the same flag in the core, so the last call of either one wins.
void MissionSystemManager::set_MissionSystemManagerIsMissionLoaded(bool value) { core().isMissionLoaded = value; }
void MissionSystemManager::set_NewMissionManagerIsMissionLoaded(bool value) { core().isMissionLoaded = value; }

// Rewards in flight are forgotten first: one that lands after the reset finds no entry in
// MissionRewardArrived, so Settle doesn't save a claim over the fresh state.
void MissionSystemManager::ResetMissions() {
  flying_.clear();
  core().ResetMissions();
}

void MissionSystemManager::SaveMissions(int cityID, int missionId) { core().SaveMissions(cityID, missionId); }
// Overwrites both flags, also from true to false, and changes memory only; saving is left to the
// caller. A mission that is unlocked or claimed gets full progress, so the list never shows it
// completed with a half-filled bar; otherwise the progress is left as it was.
void MissionSystemManager::SetMissionFromCloud(int cityID, int missionId, bool isUnlocked, bool isClaimed) {
  MissionUI* found = core().Find(cityID, missionId);
  if (!found) return;
  MissionUI& m = *found;
  m.isUnlocked = isUnlocked;
  m.isClaimed = isClaimed;
  if (m.isUnlocked || m.isClaimed) m.currentProgress = m.targetProgress;
}
void MissionSystemManager::SetDataForMissionsOnSelectingDeviceData() {
  core().SetDataForMissionsOnSelectingDeviceData();
}

// Returns copies, so the screen can keep the list while the missions change. An unknown street
// gives an empty list.
std::vector<contracts::MissionEntry> MissionSystemManager::missionList(int street) {
  std::vector<contracts::MissionEntry> entries;
  if (const std::vector<MissionUI>* list = core().Street(street)) {
    entries.reserve(list->size());
    for (const MissionUI& m : *list)
      entries.push_back({static_cast<int>(m.MissionID), m.title, m.description, m.currentProgress, m.targetProgress,
                         m.coins, m.xp, m.isUnlocked, m.isClaimed});
  }
  return entries;
}

// --- Checks of the current street -----------------------------------------------------------

void MissionSystemManager::CheckMissions() {
  // The street is taken before the core's check and picks the rows of the window table at the end.
  const int street = Global::cityID;
  core().CheckMission(street);
  // The window missions are looked at only during play and only on streets numbered below the
  // festival street; the core's check above has run in either case.
  if (Global::cityID >= contracts::kFestivalStreet || !Global::isGamePlayState) return;
  // A check of the street in the middle of a window completes a window
  // mission that has reached its target, but leaves an open window alone:
  // only the window's own check, when its seconds are up, closes it.
  auto reached = [this](int mission, int counter) {
    // core_ is enough here because core() has already run above in the same call.
    MissionUI* m = core_.Find(Global::cityID, mission);
    // With a target of 3, a counter of 2 returns here and stays at 2, so the open window can go on
    // counting; a counter of 3 goes on to complete the mission.
    if (!m || m->isUnlocked || counter < m->targetProgress || Global::OpenDemoLevel()) return;
    // The counter is not cleared on completion. When the window's own check comes, it finds the
    // mission unlocked, clears the counter and reports nothing a second time.
    Complete(*m, mission);
    core_.SaveMissions(Global::cityID, mission);
  };
  // The streets' window missions (by index) and the counters they are judged on.
  struct WindowMission {
    // The counter is held as a pointer because the table is built once: each check then reads the
    // global's present value, not the one it had when the table was made.
    int street;
    int mission;
    int* counter;
  };
  // Each row must name the same street, mission and counter as that window's own timed check
  // further down, or the two would judge the mission differently.
  static const WindowMission kWindowMissions[] = {
      {6, 6, &Global::noOfBBQPork_N_ZucchiniServedIn10Seconds},
      {6, 11, &Global::noOfBBQRootBeersServe3In6Seconds},
      {6, 16, &Global::noOfBBQCornDogsServe3In6Seconds},
      {6, 17, &Global::noOfBBQMac_N_CheeseServe3In6Seconds},
      {0, 11, &Global::noOfCoffeeServedIn3Seconds},
      {0, 12, &Global::noOfCoffeeServedIn5Seconds},
  };
  // Several rows can belong to the current street, so the loop doesn't stop at the first match:
  // street 6 tries four missions, street 0 two, other streets none.
  for (const WindowMission& window : kWindowMissions)
    if (window.street == street) reached(window.mission, *window.counter);
}

void MissionSystemManager::CheckForMission(int missionId, int cityId) {
  // Both conditions together let through just one case: the mission asked for is on street 20 and
  // street 20 is the current one.
  if (cityId != Global::cityID || cityId != 20) return;
  const MissionUI* m = core().Find(cityId, missionId);
  // A completed mission is not checked again, and an unknown one is ignored.
  if (!m || m->isUnlocked) return;
  core_.CheckOneMission(cityId, missionId);
}

// Changes memory and reports, but doesn't save: the caller saves afterwards. Callers must also
// test isUnlocked first, since the clearing is reported on every call. The report counts from 1,
// so mission index 11 is reported as 12.
void MissionSystemManager::Complete(MissionUI& m, int mission) {
  m.isUnlocked = true;
  m.currentProgress = m.targetProgress;
  NewMissionManager::ReportMissionCleared(mission + 1, m.title);
}

// --- Timed checks ---------------------------------------------------------------------------

bool MissionSystemManager::CheckNumberofItemsServedInTime(int street, int mission, int& counter) {
  // The demo level judges the window without touching anything.
  if (Global::OpenDemoLevel()) return true;
  // Both lambdas hold the caller's counter by reference, so a missed window clears the global
  // itself and not a copy.
  return TimedVariant(
      street, mission, [&] { return counter; }, [&] { counter = 0; });
}

// The shared judgement of a window whose time is up. With a target of 3, a counter of 3 completes
// the mission, while 2 is cleared to 0 so that the next window starts afresh. The result tells
// whether the mission exists, not whether it was completed: a missed window also returns true.
template <class ReadCounter, class Clear>
bool MissionSystemManager::TimedVariant(int street, int mission, ReadCounter read, Clear clear,
                                        std::optional<int> fixedBound) {
  MissionUI* m = core().Find(street, mission);
  if (!m) return false;
  const int counter = read();
  const int bound = fixedBound.value_or(m->targetProgress);
  // A counter already at 0 (a new profile's missing key reads so) is left
  // unwritten.
  if (counter < bound || m->isUnlocked) {
    // Also reached when the mission was completed earlier, so a count left over from that window
    // is cleared here.
    if (counter != 0) clear();
  } else
    Complete(*m, mission);
  // A window must be met in one go, so partial progress from a missed one doesn't carry over. A
  // mission completed just above is unlocked by now and keeps its full progress.
  if (!m->isUnlocked && m->currentProgress < m->targetProgress) m->currentProgress = 0;
  // Saved after a miss as well, so the progress put back to 0 is what a later run loads.
  core_.SaveMissions(street, mission);
  return true;
}

// The wrappers from here on only tie a street, a mission index and a global counter together; all
// judging is in CheckNumberofItemsServedInTime. This mission and the next are also in
// kWindowMissions, so they may be complete before their window closes.
bool MissionSystemManager::ChecknoOfCoffeeServedIn3Seconds() {
  return CheckNumberofItemsServedInTime(0, 11, Global::noOfCoffeeServedIn3Seconds);
}
bool MissionSystemManager::ChecknoOfCoffeeServedIn5Seconds() {
  return CheckNumberofItemsServedInTime(0, 12, Global::noOfCoffeeServedIn5Seconds);
}
bool MissionSystemManager::CheckNoOfPizzaServedIn10Seconds() {
  return CheckNumberofItemsServedInTime(1, 2, Global::noOfPizzaServedIn10Seconds);
}
bool MissionSystemManager::ChecknoOfLemonIcedTeaServedIn7Seconds() {
  return CheckNumberofItemsServedInTime(1, 5, Global::noOfLemonIcedTeaServedIn7Seconds);
}
bool MissionSystemManager::ChecknoOfChickenWingsServedIn8Seconds() {
  return CheckNumberofItemsServedInTime(1, 14, Global::noOfChickenWingsServedIn8Seconds);
}
bool MissionSystemManager::ChecknoOfPizzaServedIn5Seconds() {
  return CheckNumberofItemsServedInTime(1, 18, Global::noOfPizzaServedIn5Seconds);
}
bool MissionSystemManager::ChecknoOfQuesadillaServedIn4Seconds() {
  return CheckNumberofItemsServedInTime(2, 4, Global::noOfQuesadillaServedIn4Seconds);
}
bool MissionSystemManager::CheckNoOfSmoothiesServedIn7Seconds() {
  return CheckNumberofItemsServedInTime(2, 7, Global::noOfSmoothiesServedIn7Seconds);
}
bool MissionSystemManager::ChecknoOfQuesadillaServedIn10Seconds() {
  return CheckNumberofItemsServedInTime(2, 11, Global::noOfQuesadillaServedIn10Seconds);
}
bool MissionSystemManager::CheckNoOfChimichangaServedIn6Seconds() {
  return CheckNumberofItemsServedInTime(2, 14, Global::noOfChimichangaServedIn6Seconds);
}
bool MissionSystemManager::Serve2CakesIn5Seconds() {
  return CheckNumberofItemsServedInTime(3, 1, Global::noOfCakeServedIn5Seconds);
}
bool MissionSystemManager::Serve2GlassesOfHotChocolateIn5seconds() {
  return CheckNumberofItemsServedInTime(3, 3, Global::noOfHotCholteServedIn5sec);
}
bool MissionSystemManager::Serve4cakesin8seconds() {
  return CheckNumberofItemsServedInTime(3, 12, Global::TotalNoOfCakesServedIn8Sec);
}
bool MissionSystemManager::Serve4ClientsIn3SecondsInSandwich() {
  return CheckNumberofItemsServedInTime(4, 18, Global::totalNoOfClientsServedIn3SecondsInSandwich);
}
bool MissionSystemManager::CheckNoOfGreenTeaServedIn8Seconds() {
  return CheckNumberofItemsServedInTime(5, 1, Global::noOfGreenTeaServedIn8Seconds);
}
bool MissionSystemManager::CheckNoOfTofuServedIn7Seconds() {
  return CheckNumberofItemsServedInTime(5, 5, Global::noOfTofuServedIn7Seconds);
}
bool MissionSystemManager::CheckNoOfPuddingServedIn2Seconds() {
  return CheckNumberofItemsServedInTime(5, 8, Global::noOfPuddingServedIn2Seconds);
}
// This check and the next three share their counters with the street 6 rows of kWindowMissions. If
// CheckMissions completed the mission in mid-window, the call here only clears the counter and
// saves.
bool MissionSystemManager::CheckNoOfBBQPork_N_ZucchiniServedIn10Seconds() {
  return CheckNumberofItemsServedInTime(6, 6, Global::noOfBBQPork_N_ZucchiniServedIn10Seconds);
}
bool MissionSystemManager::CheckNoOfBBQRootBeersServe3In6Seconds() {
  return CheckNumberofItemsServedInTime(6, 11, Global::noOfBBQRootBeersServe3In6Seconds);
}
bool MissionSystemManager::CheckNoOfBBQCornDogsServe3In6Seconds() {
  return CheckNumberofItemsServedInTime(6, 16, Global::noOfBBQCornDogsServe3In6Seconds);
}
bool MissionSystemManager::CheckNoOfBBQMac_N_CheeseServe3In6Seconds() {
  return CheckNumberofItemsServedInTime(6, 17, Global::noOfBBQMac_N_CheeseServe3In6Seconds);
}
bool MissionSystemManager::CheckNoOfBreakfastCustomerServeIn1Seconds() {
  return CheckNumberofItemsServedInTime(7, 1, Global::noOfBreakfastCustomerServeIn1Seconds);
}
bool MissionSystemManager::CheckNoOfBreakfastServe2EggIn3Seconds() {
  return CheckNumberofItemsServedInTime(7, 6, Global::noOfBreakfast2EggsServeIn3Seconds);
}
bool MissionSystemManager::CheckNoOfBreakfastServe2PancakeIn7Seconds() {
  return CheckNumberofItemsServedInTime(7, 8, Global::noOfBreakfast2PancakeServeIn7Seconds);
}
bool MissionSystemManager::CheckNoOfBreakfastServe2JuiceIn2Seconds() {
  return CheckNumberofItemsServedInTime(7, 9, Global::noOfBreakfast2JuiceServeIn2Seconds);
}
bool MissionSystemManager::CheckNoOfBreakfastServe4SausageIn6Seconds() {
  return CheckNumberofItemsServedInTime(7, 18, Global::noOfBreakfast4SausageServeIn6Seconds);
}
bool MissionSystemManager::CheckNoOfBreakfastCoinsCollectFrom5CustomerIn5Seconds() {
  return CheckNumberofItemsServedInTime(7, 22, Global::noOfBreakfastCoinsCollectFrom5CustomerIn5Seconds);
}
bool MissionSystemManager::Serve3WafflesIn3Seconds() {
  return CheckNumberofItemsServedInTime(8, 5, Global::noOfWaffleStreetWaffleServe3In3Seconds);
}
bool MissionSystemManager::Serve3RedVelvetHotChocolateIn3Seconds() {
  return CheckNumberofItemsServedInTime(8, 9, Global::noOfRedVelvetHotChocolateServe3In3Seconds);
}
bool MissionSystemManager::Make3WafflesIn7Seconds() {
  return CheckNumberofItemsServedInTime(8, 10, Global::noOfWaffleMade3In7Seconds);
}
bool MissionSystemManager::Serve3BubbleTeasOfAnyFlavourIn5Seconds() {
  return CheckNumberofItemsServedInTime(10, 4, Global::noOfServe3BubbleTeasIn5Seconds);
}
bool MissionSystemManager::ChecknoOfStarSteakServedIn4Seconds() {
  return CheckNumberofItemsServedInTime(14, 4, Global::noOfStartSteakServedIn4Seconds);
}
bool MissionSystemManager::CheckNoOfNeutronZingServedIn7Seconds() {
  return CheckNumberofItemsServedInTime(14, 7, Global::noOfNeutronZingServedIn7Seconds);
}
bool MissionSystemManager::ChecknoOfStarSteakServedIn10Seconds() {
  return CheckNumberofItemsServedInTime(14, 11, Global::noOfStartSteakServedIn10Seconds);
}
bool MissionSystemManager::CheckNoOfAstroBurritoServedIn6Seconds() {
  return CheckNumberofItemsServedInTime(14, 14, Global::noOfAstroBurritoServedIn6Seconds);
}
bool MissionSystemManager::CheckNoOframenGyozaServe3In6Seconds() {
  return CheckNumberofItemsServedInTime(15, 12, Global::noOframenGyozaServe3In6Seconds);
}
bool MissionSystemManager::Serve3dishesWithGlucamolein5secondsinTaco() {
  return CheckNumberofItemsServedInTime(16, 6, Global::TotalNoOfGlucamoleServedin5Second);
}

bool MissionSystemManager::ChecknoOfMangoLassiServedIn3Seconds() {
  return CheckNumberofItemsServedInTime(17, 10, Global::noOfMangoLassiServedIn3Seconds);
}

// Four sandwiches, whatever the target.
bool MissionSystemManager::Serve4SandwichIn3Seconds() {
  // Written out rather than sent through TimedVariant because the count of 4 is fixed here and the
  // mission's targetProgress is not consulted for it.
  MissionUI* m = core().Find(4, 17);
  if (!m) return false;
  // A count of 3 is cleared, a count of 4 completes the mission. After a completion the count
  // stays until the next call, which clears it because the mission is unlocked.
  if (Global::TotalNoOfSandWichServedIn3Sec < 4 || m->isUnlocked)
    Global::TotalNoOfSandWichServedIn3Sec = 0;
  else
    Complete(*m, 17);
  // The same fixed bound as above: a locked mission's progress of 0 to 3 goes back to 0.
  if (!m->isUnlocked && m->currentProgress <= 3) m->currentProgress = 0;
  core_.SaveMissions(4, 17);
  return true;
}

// This counter is reached through a getter and a setter, so it can't be bound to the int& of
// CheckNumberofItemsServedInTime; the two lambdas stand in for it.
bool MissionSystemManager::Serve4CustomerIn8SecondsTapas() {
  return TimedVariant(
      13, 12, [] { return Global::noOfCustomerServerdInTapasIn8Secs(); },
      [] { Global::set_noOfCustomerServerdInTapasIn8Secs(0); });
}
bool MissionSystemManager::Server4CroquetteWithBechamelSauceIn5Secs() {
  return TimedVariant(
      13, 11, [] { return Global::noOfCroquetteServerdWithBechamelSauce(); },
      [] { Global::set_noOfCroquetteServerdWithBechamelSauce(0); });
}
bool MissionSystemManager::Serve4CustomerIn8SecondsRamenStreet() {
  return TimedVariant(
      15, 10, [] { return Global::noOfCustomerServerdInRamenStreetIn8Secs(); },
      [] { Global::set_noOfCustomerServerdInRamenStreetIn8Secs(0); });
}
bool MissionSystemManager::Serve4ClientsIn7SecondsInAlpine() {
  return TimedVariant(
      12, 15, [] { return Global::NoOfCustomersServedIn7SecondsAlpine(); },
      [] { Global::set_NoOfCustomersServedIn7SecondsAlpine(0); });
}
bool MissionSystemManager::Serve4CustomerIn7SecondsTaco() {
  return TimedVariant(
      16, 16, [] { return Global::NoOfCustomersServedIn7SecondsTaco(); },
      [] { Global::set_NoOfCustomersServedIn7SecondsTaco(0); });
}
// The counter is a plain variable here, read and cleared through the same pair of lambdas, so the
// call behaves like the getter and setter ones above.
bool MissionSystemManager::Server2CustomerIn2SecsBrazil() {
  return TimedVariant(
      18, 5, [] { return Global::noOfCustomerServedIn2Seconds; }, [] { Global::noOfCustomerServedIn2Seconds = 0; });
}
bool MissionSystemManager::Serve2CustomerIn2SecsPopcorn() {
  return TimedVariant(
      19, 4, [] { return Global::noOfCustomerServedIn2SecondsInPopcorn; },
      [] { Global::noOfCustomerServedIn2SecondsInPopcorn = 0; });
}
bool MissionSystemManager::ServeAny4OrdersIn5SecondsInPopcorn() {
  return TimedVariant(
      19, 2, [] { return Global::noOfOrdersServedIn5Seconds; }, [] { Global::noOfOrdersServedIn5Seconds = 0; });
}
bool MissionSystemManager::Serve3SmoothiesIn15Sec() {
  return TimedVariant(
      9, 20, [] { return Global::NoOf3SmoothiesIn15SecInIceCream(); },
      [] { Global::set_NoOf3SmoothiesIn15SecInIceCream(0); });
}

// --- End-of-level checks ----------------------------------------------------------------------

void MissionSystemManager::EndOfLevel(int street, int mission, const int (&table)[15], bool failed) {
  // The table is indexed by street and gives the mission index of this kind of goal on that
  // street. Only when it names the mission passed in can the level complete it or reset its
  // progress.
  MissionUI* m = core().Find(street, mission);
  if (!m) return;
  // The range test must come before the lookup, because the table has 15 entries while there are
  // streets numbered above 14.
  if (street >= 0 && street < 15 && table[street] == mission) {
    // One level without the failure is enough. A failed level leaves a completed mission alone and
    // falls through to the reset for a locked one.
    if (!failed && !m->isUnlocked) Complete(*m, mission);
    if (!m->isUnlocked && m->currentProgress < m->targetProgress) m->currentProgress = 0;
  }
  // Saves the mission even when the table names another one; it is then written just as it stands
  // in memory.
  core_.SaveMissions(street, mission);
}

// The flag is the failure, not the success: isCustomerWentSad being true keeps the mission locked.
// For this call to have an effect, entry 3 of the table must be 4.
void MissionSystemManager::CheckMissionForSadCustomer() {
  EndOfLevel(3, 4, NewMissionManager::arrayForSadCustomerTarget, Global::isCustomerWentSad);
}
// The city in the names of these methods counts from 1 and the street passed on from 0, so City5
// is street 4, City7 is street 6 and City8 is street 7.
void MissionSystemManager::CheckMissionForSadCustomerForCity5() {
  EndOfLevel(4, 10, NewMissionManager::arrayForSadCustomerTarget, Global::isCustomerWentSad);
}
void MissionSystemManager::CheckMissionForSadCustomerForCity7() {
  EndOfLevel(6, 0, NewMissionManager::arrayForSadCustomerTarget, Global::isCustomerWentSad);
}
void MissionSystemManager::CheckMissionForSadCustomerForCity8() {
  EndOfLevel(7, 13, NewMissionManager::arrayForSadCustomerTarget, Global::isCustomerWentSad);
}
void MissionSystemManager::CheckMissionForServeAllCustomerForCity8() {
  EndOfLevel(7, 2, NewMissionManager::arrayForServeallCustomerTarget, Global::isCustomerLost);
}
void MissionSystemManager::CheckMissionForEmptyGrill() {
  EndOfLevel(4, 1, NewMissionManager::arrayForEmptyGrillTarget, Global::isGrillEmptyFor5Sec);
}
// The caller supplies the mission index, and an index other than the table's entry for street 7 is
// only saved, not judged.
void MissionSystemManager::CheckMissionForEmptyEggPan(int mission) {
  EndOfLevel(7, mission, NewMissionManager::arrayForEmptyEggpanTarget, Global::isBreakfastEggPanEmptyFor6Sec);
}

// Five alpine levels in a row with every customer served: the text holds
// each level followed by "|", so its parts are one more than its levels.
void MissionSystemManager::CheckMissionForCustomerForAlpine() {
  MissionUI* m = core().Find(12, 6);
  if (!m) return;
  const std::string levels = Global::LevelsPlayedAlpine();
  int parts = 0;
  // Five levels stored as "1|2|3|4|5|" hold five bars and give 6 parts, which is more than 5 and
  // completes the mission. Empty text stays at 0 parts.
  if (!levels.empty()) {
    parts = 1;
    for (char ch : levels)
      if (ch == '|') ++parts;
    // With cheats enabled the bound is 2 parts, so two levels (3 parts) are enough.
    if (parts > (Global::isCheatEnabled ? 2 : 5) && !m->isUnlocked) Complete(*m, 6);
  }
  // Parts less one is the number of levels played: "1|2|" gives 3 parts and a progress of 2. Empty
  // text gives 0 rather than -1.
  if (!m->isUnlocked && m->currentProgress < m->targetProgress) m->currentProgress = parts > 0 ? parts - 1 : 0;
  core_.SaveMissions(12, 6);
}

// --- One-event completions ----------------------------------------------------------------------

void MissionSystemManager::ServeCodsandPotsIn5Seconds(int street, int mission, int CurrentProgress) {
  // The call is itself the event: a locked mission is completed straight away with no counter
  // compared. CurrentProgress is written only when the mission was already unlocked.
  MissionUI* m = core().Find(street, mission);
  if (!m) return;
  if (m->isUnlocked)
    m->currentProgress = CurrentProgress;
  else
    Complete(*m, mission);
  core_.SaveMissions(street, mission);
}

void MissionSystemManager::Serve3PotSIn5Seconds() { ServeCodsandPotsIn5Seconds(12, 10, 0); }
// This event and the pork one below complete the same mission, index 11 on street 11; whichever
// comes first does it.
void MissionSystemManager::Serve3CodIn5Seconds() { ServeCodsandPotsIn5Seconds(11, 11, 1); }
void MissionSystemManager::Serve3PorkIn5Seconds() { ServeCodsandPotsIn5Seconds(11, 11, 1); }
void MissionSystemManager::ServeAllYourFlavoursOfIceCreamIn10Seconds(int no) { ServeCodsandPotsIn5Seconds(9, 7, no); }

void MissionSystemManager::BobaWithoutTakingFinger() {
  MissionUI* m = core().Find(10, 1);
  if (!m) return;
  if (!m->isUnlocked) {
    // Does by hand what Complete does, except that the progress is set to 1 instead of being
    // copied from the target. The 2 reported is index 1 counted from 1.
    m->isUnlocked = true;
    m->currentProgress = 1;
    NewMissionManager::ReportMissionCleared(2, m->title);
  }
  core_.SaveMissions(10, 1);
}

void MissionSystemManager::CheckFreeCoinsEarnedFromStore() {
  MissionUI* m = core().Find(0, 2);
  if (!m) return;
  // The flag says that something was earned in the store's free section. The missions onboarding
  // is switched on only by the call that completes the mission, not by later ones.
  if (Global::isEarnedFromStoreFreeSection() && !m->isUnlocked) {
    Complete(*m, 2);
    Global::set_showOnBoardingForMissions(true);
  }
  // While the mission is still locked its progress is held at 0, since this goal is met by a
  // single event and has no partial steps.
  if (!m->isUnlocked && m->targetProgress >= m->currentProgress) m->currentProgress = 0;
  // Saved at once, not at the street's next check: the completion is the
  // player's from the moment the reward was earned.
  core_.SaveMissions(0, 2);
}

void MissionSystemManager::CheckMissionForPurchaseUpgradeWortthAtleat4000CoinsPizza(int missionID) {
  MissionUI* m = core().Find(1, missionID);
  if (!m) return;
  // The core decides whether the upgrade counts. m points at the core's own record, so the test
  // below sees an unlock that this call has made to it.
  if (!m->isUnlocked) core_.UnlockCity2Mission(1, 8);
  if (!m->isUnlocked && m->currentProgress < m->targetProgress) m->currentProgress = 0;
  // The pizza street's mission, whatever street is current.
  core_.SaveMissions(1, missionID);
}

// --- The claim --------------------------------------------------------------------------------

bool MissionSystemManager::ClaimMissionReward(int missionSetID, engine::Vector3 coinStartPos,
                                              engine::Vector3 xpStartPos) {
  // A claim is refused while the level-up screen is showing. This comes before anything is
  // changed, so the player can claim the same mission once the screen is gone.
  if (Global::isPlayerLevelUp()) {
    MainMenuState* menu = MainMenuState::instance();
    if (menu && menu->playerLevelUpScreen && menu->playerLevelUpScreen->activeInHierarchy()) {
      PlaySfx(SoundState::SFX_BUTTON_TAP_DISABLE);
      return false;
    }
  }
  // Set for every tap that gets this far, including one refused below because the mission can't be
  // claimed.
  claimMissionRewardClicked_ = true;
  contracts::Tutorial& tutorial = contracts::Get<contracts::Tutorial>();
  // In this tutorial step the reward flies from the first row's stored points instead of the
  // caller's; with no stored rows the caller's points stand.
  if (tutorial.onBoardingPlaying() && tutorial.currentBoardingID() == InGameBoardingIDs::missionTapHereMsg2 &&
      !startMissionPosition.empty()) {
    coinStartPos = startMissionPosition[0].coin;
    xpStartPos = startMissionPosition[0].xp;
  }
  const int street = Global::cityID;
  MissionUI* m = core().Find(street, missionSetID);
  // A mission claimed already (its reward may still be flying) pays nothing
  // more.
  const bool claimable = m && m->isUnlocked && !m->isClaimed;
  // A missing, locked or already claimed mission goes to the else branch, which only plays the
  // disabled sound.
  if (claimable) {
    // The first claim on the first street is the missions lesson's, reported once.
    if (street == 0 && !Global::IsFTUENonLinear_MissionFTUE()) {
      Global::set_IsFTUENonLinear_MissionFTUE(true);
      contracts::Get<contracts::Analytics>().SendAnalyticsEvent(
          contracts::AnalyticsEventName::ftue_l1_nonLinear_mission);
    }
    m->isClaimed = true;
    // The entry must exist before a reward is sent off or settled, because MissionRewardArrived
    // ignores a mission that has none. Both halves start as still flying.
    flying_[{street, missionSetID}] = {true, true};
    if (GenerateCollectableCoins* spawner = GenerateCollectableCoins::instance()) {
      spawner->GenerateCoinsForMission(2, coinStartPos, coinTargetPos, 0, missionSetID);
      spawner->GenerateXPForMission(2, xpStartPos, xpTragetPos, 0, missionSetID);
    } else {
      // Nothing to fly with: the reward arrives at once.
      rewards::CarriedReward coins;
      // The experience reward is a copy of the coin one with isXP set, so both name the same
      // mission. The mission index goes in missionID here, not in missionSetID.
      coins.missionSetID = 0;
      coins.missionID = missionSetID;
      rewards::SettleCarriedReward(coins, true, false);
      rewards::CarriedReward xp = coins;
      xp.isXP = true;
      rewards::SettleCarriedReward(xp, true, false);
    }
    const std::string scene = engine::SceneManager::GetActiveScene().name();
    const size_t at = scene.find("City");
    if (at != std::string::npos) {
      std::string digits;
      // Reads only the digits directly after "City", so a name such as "City12_Night" gives "12".
      // The cast is needed because isdigit is undefined for negative char values.
      for (size_t i = at + 4; i < scene.size() && std::isdigit(static_cast<unsigned char>(scene[i])); ++i)
        digits += scene[i];
      // Scene names count from 1 and city ids from 0, so "12" is stored as 11. Without digits
      // std::stoi would throw, so the last played city is then left unchanged.
      if (!digits.empty()) CitySelectionState::set_LastPlayedCityID(std::stoi(digits) - 1);
    }
    PlaySfx(SoundState::SFX_REWARD_CLAIM);
    if (!Global::isMissionOnBoardingDone()) Global::set_isMissionOnBoardingDone(true);
  } else {
    PlaySfx(SoundState::SFX_BUTTON_TAP_DISABLE);
  }
  // Refreshed after refused claims too; only the level-up refusal at the top returns before this.
  contracts::Get<contracts::Achievements>().UpdateUI();
  return claimable;
}

// Replaces the points of an earlier call completely, so no rows of a previous screen remain. The
// first pair is the one the tutorial claim uses.
void MissionSystemManager::SetMissionRewardPoints(engine::Vector3 coinTarget, engine::Vector3 xpTarget,
                                                  std::vector<std::pair<engine::Vector3, engine::Vector3>> rowStarts) {
  coinTargetPos = coinTarget;
  xpTragetPos = xpTarget;
  startMissionPosition.clear();
  for (const auto& [coin, xp] : rowStarts) startMissionPosition.push_back({coin, xp});
}

// Called once for each half of a reward, in either order; the claim is settled by the second
// arrival. An arrival for a mission with no entry in flying_ is ignored.
void MissionSystemManager::MissionRewardArrived(int missionId, bool isXP) {
  auto found = flying_.find({Global::cityID, missionId});
  if (found == flying_.end()) {
    // The player may have changed street while the reward was flying, so the mission index alone
    // is matched. The map is ordered by street and the loop runs to its end, so if several streets
    // have that index in flight, the highest street is taken.
    for (auto it = flying_.begin(); it != flying_.end(); ++it)
      if (it->first.second == missionId) found = it;
  }
  if (found == flying_.end()) return;
  (isXP ? found->second.second : found->second.first) = false;
  // One half is still in the air, so the entry stays and nothing is saved yet.
  if (found->second.first || found->second.second) return;
  // The key is copied out before the erase, which destroys the entry that found refers to.
  const auto [street, slot] = found->first;
  flying_.erase(found);
  Settle(street, slot);
}

// Both halves of the reward are in the wallet: now the claim is saved.
void MissionSystemManager::Settle(int street, int slot) {
  // core_ can be used directly because a flying entry is made only by a claim, which has already
  // gone through core().
  MissionUI* m = core_.Find(street, slot);
  if (!m) return;
  // Only the coins count towards this total, not the experience. It is raised once per claim,
  // because the entry was erased before this call.
  Global::set_totalCoinsCollectedByCompletingTask(Global::totalCoinsCollectedByCompletingTask() + m->coins);
  core_.SaveMissions(street, slot);
  contracts::Achievements& achievements = contracts::Get<contracts::Achievements>();
  achievements.CheckGPAchievement(contracts::GPAchievementID::earn1000CoinsFromCompletedTasks);
  achievements.CheckGPAchievement(contracts::GPAchievementID::Earn20000Coins);
  achievements.CheckGPAchievement(contracts::GPAchievementID::Earn10000CoinsForCompletedMissions);
}

// The engine's service and the returned pointer are the same manager. The catalogue isn't read
// here but on the first call that needs it, so this can run before the game data is loaded.
std::shared_ptr<MissionSystemManager> MissionSystemManager::InstallForRun(engine::Engine& engine) {
  auto manager = std::make_shared<MissionSystemManager>();
  engine.SetService<contracts::Missions>(manager);
  return manager;
}
