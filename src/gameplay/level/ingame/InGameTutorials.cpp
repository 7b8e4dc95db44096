// The street's tutorial decision on every entry to the level screen: which
// first-time step a level of the street opens with, and which flags the
// player's progress on the street makes obsolete.

#include <optional>
#include <string>

#include "contracts/Contract.h"
#include "contracts/StreetIds.h"
#include "contracts/Tutorial.h"
#include "contracts/UpgradeCatalogue.h"
#include "contracts/events/Festival.h"
#include "engine/core/Log.h"
#include "gameplay/level/ingame/InGameState.h"
#include "gameplay/level/ingame/InGameStateDetail.h"

using namespace ingame_detail;

namespace ingame_detail {

// The street and index go to the catalogue unchecked. An empty result means there is no such
// entry, which callers must not read as level 0.
std::optional<int> ApplianceUnlock(int street, int index) {
  return contracts::Get<contracts::UpgradeCatalogue>().applianceUnlockLevel(street, index);
}
std::optional<int> IngredientUnlock(int street, int index) {
  return contracts::Get<contracts::UpgradeCatalogue>().ingredientUnlockLevel(street, index);
}

}  // namespace ingame_detail

namespace {

// The street's highest unlocked level (Global.latestLevelUnlocked).
int Unlocked(int street) { return StreetCount(Global::latestLevelUnlocked, street); }

// L equals the unlock level of an upgrade entry; false when the catalogue has none.
bool AtUnlock(std::optional<int> unlockLevel) { return unlockLevel && Global::levelNumber == *unlockLevel; }

// Same lookup for products, kept local to this file, while the two above are declared in the
// shared header.
std::optional<int> ProductUnlock(int street, int index) {
  return contracts::Get<contracts::UpgradeCatalogue>().productUnlockLevel(street, index);
}

// Works one way: a false condition leaves the playing flag as it was. Calls can therefore follow
// one another, as on street 12, without a later one cancelling an earlier one.
void MarkPlayingWhen(bool condition) {
  if (condition) MarkTutorialPlaying();
}

}  // namespace

// Each street first raises the done flags that the player's progress has overtaken, then tests
// those flags against the level being entered. The order matters: tested first, a lesson could
// still open for a player replaying a level they passed long ago. Streets without a case open no
// lesson here.
void InGameState::DecideStreetTutorial() {
  const int street = Street();
  const int L = Global::levelNumber;
  switch (street) {
    case 0:
      // With no catalogue entry for product 1, AtUnlock is false and the lesson does not open.
      MarkPlayingWhen(!Global::isGarlicBreadOnBoardingDone() && AtUnlock(ProductUnlock(street, 1)));
      break;
    case 3: {
      // A player who is already past a step's level never sees it.
      const int U = Unlocked(street);
      // The comparison is strict, so a lesson stays available while its own level is the highest
      // unlocked. With U = 5, the level 1 and level 4 flags are raised, but the level 7 lesson can
      // still open.
      if (U > 1) Global::set_isBakerFirstOrderOnBoardingDone(true);
      if (U > 4) {
        Global::set_isBakerGlazeButterCakeOnBoardingDone(true);
        Global::set_IsGlazeUnlockingOnBoardingDone(true);
        Global::set_isBakerFirstOrderOnBoardingDone(true);
      }
      if (U > 7) {
        Global::set_IsMeringueForGarnishingOnBoardingDone(true);
        Global::set_isBakerGlazeButterCakeOnBoardingDone(true);
        Global::set_IsGlazeUnlockingOnBoardingDone(true);
        Global::set_isBakerFirstOrderOnBoardingDone(true);
      }
      // Level 4 has two flags, and either one still unset is enough to open the level with a
      // lesson.
      MarkPlayingWhen((!Global::isBakerFirstOrderOnBoardingDone() && L == 1) ||
                      (!Global::IsGlazeUnlockingOnBoardingDone() && L == 4) ||
                      (!Global::isBakerGlazeButterCakeOnBoardingDone() && L == 4) ||
                      (!Global::IsMeringueForGarnishingOnBoardingDone() && L == 7));
      break;
    }
    case 6:
      // The last two lessons follow the unlock levels of ingredients 6 and 9, so changing the
      // catalogue moves them to other levels.
      MarkPlayingWhen((!Global::isMashPotatoOnBoardingDone() && L == 1) ||
                      (!Global::isMacNCheeseOnBoardingDone() && AtUnlock(IngredientUnlock(street, 6))) ||
                      (!Global::isCornDogOnBoardingDone() && AtUnlock(IngredientUnlock(street, 9))));
      break;
    case 8: {
      // Level 5's lesson shows the dome plates, so it holds the level only
      // once they are unlocked by then (the level screen shows it on the same
      // condition): held with no step to show, the kitchen would refuse every
      // touch the level needs.
      const std::optional<int> domePlates = ApplianceUnlock(street, 4);
      // The optional is tested before it is read. At level 5, dome plates unlocking at 4 hold the
      // level, while plates unlocking at 6 do not.
      MarkPlayingWhen((!Global::isLevel_1_OnboardingInWaffleStreetDone() && L == 1) ||
                      (!Global::isLevel_5_OnboardingInWaffleStreetDone() && L == 5 && domePlates && L >= *domePlates) ||
                      (!Global::isLevel_15_OnboardingInWaffleStreetDone() && L == 15) ||
                      (!Global::isLevel_25_OnboardingInWaffleStreetDone() && L == 25));
      break;
    }
    case 9:
      if (Unlocked(street) > 1) Global::set_IsLevel1_IceCreamStreetOnboardinDone(true);
      MarkPlayingWhen(!Global::IsLevel1_IceCreamStreetOnboardinDone() && L == 1);
      break;
    case 10: {
      const int U = Unlocked(street);
      if (U > 1) Global::set_Islevel_1_BubbleteaOnboardingDone(true);
      if (U > 18) Global::set_Islevel_18_BubbleteaOnboardingDone(true);
      if (!Global::Islevel_1_BubbleteaOnboardingDone() && L == 1) {
        MarkTutorialPlaying();
      } else if (!Global::Islevel_18_BubbleteaOnboardingDone() && L == 18) {
        MarkTutorialPlaying();
        // Only the level 18 lesson also disables the timer; the level 1 lesson leaves that setting
        // alone.
        contracts::Get<contracts::Tutorial>().set_disableTimer(true);
      }
      break;
    }
    case 11:
      // Entering a level above 1 also counts as progress, so the flag is raised even when the
      // unlock table reads 0 for this street.
      if (Unlocked(street) > 1 || L > 1) Global::set_Islevel_1_FishAndOnboardingDone(true);
      MarkPlayingWhen(!Global::Islevel_1_FishAndOnboardingDone() && L == 1);
      break;
    case 12: {
      const int U = Unlocked(street);
      if (U > 1 || L > 1) Global::set_TeachBratwurstDone(true);
      MarkPlayingWhen(!Global::TeachBratwurstDone() && L == 1);
      // With U and L both 12 the flag stays as it was and the lesson can open; with U = 13, a
      // replay of level 12 goes without it.
      if (U > 12 || L > 12) Global::set_TeachRostiDone(true);
      MarkPlayingWhen(!Global::TeachRostiDone() && L == 12);
      break;
    }
    case 14:
      // Only the entered level counts here, not the highest unlocked one. Replaying level 1 with
      // the flag unset opens the lesson, while entering level 2 or later retires both the gameplay
      // and the result lesson.
      if (!Global::IsSpaceStreetGamePlayBoardingDone()) {
        if (L == 1) {
          MarkTutorialPlaying();
        } else if (L > 1) {
          Global::set_IsSpaceStreetGamePlayBoardingDone(true);
          Global::set_IsSpaceStreetLevelResultBoardingDone(true);
        }
      }
      break;
    case 17:
      // The second lesson takes a range, not one level: a player first arriving at level 12 with
      // its flag unset still gets it.
      MarkPlayingWhen((L == 1 && !Global::TandoorStreetNaanOnboardingDone()) ||
                      (L >= 9 && !Global::TandoorStreetTandoorOnboardingDone()));
      break;
    case contracts::kFestivalStreet:
      DecideFestivalTutorial();
      break;
    default:
      break;
  }
}

void InGameState::DecideFestivalTutorial() {
  // A tutorial already playing is left alone, which also keeps the heart coroutine below from
  // being started on top of it.
  if (TutorialPlaying()) return;
  contracts::Festival& levels = contracts::Get<contracts::Festival>();
  contracts::Festival& festival = contracts::Get<contracts::Festival>();
  const int N = levels.currentLevelNumber();
  const int K = festival.CompletedKitchenOnboarding();

  if (N == 1) {
    // Saved progress outranks the local flag. Without it, the heart explanation comes first, and
    // the kitchen lesson is marked only in a pass that finds the heart flag already set.
    if (K >= 1) {
      Global::set_CaribbeanInfoHeartCollectOnboardingDone(true);
    } else if (!Global::CaribbeanInfoHeartCollectOnboardingDone()) {
      StartCoroutine(ShowInfoCollectHeartOnboarding());
    } else if (!Global::CaribbeanLv1OnboardingDone()) {
      MarkTutorialPlaying();
    }
  } else if (N == 2) {
    // Both records must agree that the step is open: at level 2, K = 1 with the flag unset opens
    // it, and K = 2 does not. Levels 3 and 4 raise the limit by one each.
    MarkPlayingWhen(K <= 1 && !Global::CaribbeanLv2OnboardingDone());
  } else if (N == 3) {
    MarkPlayingWhen(K <= 2 && !Global::CaribbeanLv3OnboardingDone());
  } else if (N == 4) {
    // The fourth kitchen step is saved under the level-5 flag.
    MarkPlayingWhen(K <= 3 && !Global::CaribbeanLv5OnboardingDone());
  } else if (N >= 6) {
    const bool impatient = festival.CompletedRVFImpatientCustomerOnboarding();
    const bool indecisive = festival.CompletedRVFIndecisiveCusomerOnboarding();
    engine::Log::Warning(
        std::string("OB:: RvfDependencies.RvfManager.RVFUserData.CompletedRVFImpatientCustomerOnboarding > ") +
        TrueFalse(impatient));
    engine::Log::Warning(
        std::string("OB:: RvfDependencies.RvfManager.RVFUserData.CompletedRVFIndecisiveCusomerOnboarding > ") +
        TrueFalse(indecisive));
    // Saved completion is copied into the local flags in one direction: a false value does not
    // clear a flag already set.
    if (impatient) Global::set_CaribbeanImpatientCustomerOnboardingDone(true);
    if (indecisive) Global::set_CaribbeanIndecisiveCustomerOnboardingDone(true);
  }
}
