// From the level map into a level: numbering the tapped level for the shown
// track, the lock check and the first-level tutorial steps, the closing
// curtain after which the screen host loads the street's scene; the truck
// tap; and the truck's jump after a win.

#include <functional>
#include <string>

#include "app/localisation/Localization.h"
#include "app/mainmenu/MainMenuState.h"
#include "app/menusystem/MenuSystem.h"
#include "app/menusystem/MenuSystemLinks.h"
#include "app/popups/PopUpManager.h"
#include "app/sound/SoundManager.h"
#include "app/splash/ServerDataHandler.h"
#include "contracts/Analytics.h"
#include "contracts/Contract.h"
#include "contracts/LevelScreen.h"
#include "contracts/Offers.h"
#include "contracts/Tutorial.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "gameplay/level/session/GameManager.h"
#include "progression/citymap/CitySelectionState.h"
#include "progression/levelmap/LevelMapDetail.h"
#include "progression/levelmap/LevelMapRules.h"
#include "progression/levelmap/LevelSelection.h"
#include "state/global/Global.h"

using namespace levelmap_detail;
using engine::GameObject;
using levelmap::LevelTrack;

namespace {

void ShowEffect(engine::ParticleSystem* effect) {
  if (!engine::IsAlive(effect)) return;
  effect->gameObject()->SetActive(true);
  effect->Play();
}

}  // namespace

void LevelSelection::SelectLevel(int levelNo) {
  const int street = Global::cityID;
  contracts::Get<contracts::Offers>().set_PiggyGemsAdded(false);

  const LevelTrack track = levelmap::ShownTrack(street);
  if (track != LevelTrack::Normal && !MenuSystem::CheckInternetConnection()) {
    CitySelectionState::challengeOfflinePopupActive = true;
    if (MainMenuState* menu = MainMenuState::instance())
      menu->DisplayNotificationPopUp(true, Localization::GetWithArabicFix("oops"),
                                     Localization::GetWithArabicFix("onlineToParticipateInChallenge"));
    return;
  }

  // A tap while the curtain runs is not taken now, unless the demo level is
  // being opened or a tutorial step leads the tap; a negative index never
  // starts.
  const bool demo = ServerDataHandler::OpenDemoLevel();
  if (levelNo < 0) return;
  const bool tapsHeld = MenuSystem::isBackDisabled || levelUpWaitsForCurtain_;
  if (!(demo || !tapsHeld || OnBoardingPlaying())) {
    // The map shows while its opening curtain still holds taps back (until
    // just before the clouds are gone): a tap on a level then is kept and
    // served as soon as taps are let through, instead of being lost. The
    // city map's way in shows the map under a closing curtain first, and the
    // menu scene is then loaded again onto a new map: that tap is carried
    // over to the new map, which serves it once its curtain has opened.
    // A curtain closing for any other reason (a level already chosen, the
    // map being left) keeps nothing.
    if (LevelMapIsCurrent() && !Global::isGamePlayState) {
      if (Global::loadLevelSelectionScreen) {
        carriedLevelTap = {levelNo, street};
      } else {
        pendingLevelTap_ = levelNo;
      }
    }
    return;
  }
  pendingLevelTap_ = -1;
  carriedLevelTap = {};

  MenuSystem::isLevelClicked = true;
  auto tellLeagues = [levelNo] { Leagues().SetSelectedLeaderboardLevel(levelNo); };
  if (Global::isPlayerLevelUp()) {
    PlaySfx(SoundState::SFX_BUTTON_TAP_DISABLE);
    return tellLeagues();
  }

  Global::tipEarnedInCurrentLevel = 0;
  Global::noOfCustomersServedInCurrentLevel = 0;
  SetShown(contracts::Get<contracts::LevelScreen>().bgOverlay(), true);

  const levelmap::LevelNumbers numbers = levelmap::NumberLevel(track, street, levelNo);
  switch (track) {
    case LevelTrack::Carnival:
      Global::challangeLevelNumber = numbers.challangeLevelNumber;
      GameManager::challangeLevelNumber = numbers.absoluteChallengeLevelNumber;
      break;
    case LevelTrack::Seasonal:
      Global::challangeLevelNumber = numbers.challangeLevelNumber;
      Global::seasonalEventLevelNo = numbers.seasonalEventLevelNo;
      GameManager::seasonalEventLevelNumber = numbers.absoluteSeasonalLevelNumber;
      break;
    case LevelTrack::Normal:
      Global::levelNumber = numbers.levelNumber;
      Global::set_levelNoForAnalytics(numbers.levelNumber);
      GameManager::levelNumber = numbers.absoluteLevelNumber;
      break;
  }

  // A street level the level data lacks (or holds a bad record for) starts
  // nothing, as a locked one does.
  if (track == LevelTrack::Normal && IsStreet(street) && !levelmap::LevelInData(street, levelNo)) {
    engine::Log::Warning("Level " + std::to_string(levelNo + 1) + " of street " + std::to_string(street) + " (\"" +
                         levelmap::LevelDataKey(street, levelNo) + "\") cannot be played: the level data lacks it");
    PlaySfx(SoundState::SFX_BUTTON_TAP_DISABLE);
    return tellLeagues();
  }
  if (track == LevelTrack::Carnival && IsStreet(street) && !levelmap::ChallengeLevelInData(street, levelNo)) {
    engine::Log::Warning("Carnival level " + std::to_string(levelNo + 1) + " of street " + std::to_string(street) +
                         " cannot be played: the level data lacks it");
    PlaySfx(SoundState::SFX_BUTTON_TAP_DISABLE);
    return tellLeagues();
  }

  contracts::Tutorial& tutorial = OnBoarding();
  if (levelNo == 0) {
    // The first level of every track is always playable.
    if (OnBoardingPlaying() && !OnBoardingAt(kTapLevel1Again)) return tellLeagues();
    PlaySfx(SoundState::SFX_BUTTON_TAP);
    if (OnBoardingAt(kTapLevel1Again)) {
      EnableRowScrolling();
      tutorial.HideInGameOnBoarding(kTapLevel1Again);
      Global::set_isWelcomingOnBoardingDone(true);
      tutorial.set_onBoardingPlaying(false);
    }
    // The demo level's own scene start covers it: no curtain, no fade here.
    StartLevel(!demo, !demo);
    return tellLeagues();
  }

  if (street >= 0 && street <= levelmap::kLastStreet && levelNo == 1 &&
      !(OnBoardingPlaying() && !OnBoardingAt(kTapLevel2))) {
    PlaySfx(SoundState::SFX_BUTTON_TAP);
    if (OnBoardingAt(kTapLevel2)) {
      tutorial.HideInGameOnBoarding(kTapLevel2);
      Global::set_isLetsStartCookingOnBoardingDone(true);
      tutorial.set_onBoardingPlaying(false);
      EnableRowScrolling();
    }
  }

  if (track != LevelTrack::Normal) {
    // An event level opens once the one before it has its ticket.
    const bool unlocked =
        track == LevelTrack::Seasonal
            ? At(Global::starsAchievedPerSeasonalEvent, GameManager::seasonalEventLevelNumber - 1, 0) >= 1
            : At(Global::starsAchievedPerChallangeLevel, GameManager::challangeLevelNumber - 1, 0) >= 1;
    if (unlocked) {
      PlaySfx(SoundState::SFX_BUTTON_TAP);
      StartLevel(true, true);
    } else {
      PlaySfx(SoundState::SFX_BUTTON_TAP_DISABLE);
    }
    return tellLeagues();
  }

  const bool festival = street > levelmap::kLastStreet;
  const int previousStars = levelmap::StarsAt(GameManager::levelNumber - 1);
  // Every festival level is open; a street level opens once the one before it has a star.
  const bool unlocked = festival ? previousStars >= 0 : previousStars > 0;
  const bool chefMode = Global::isSuperChefGameMode || Global::isPelbinEventGameMode;
  if (unlocked) {
    PlaySfx(SoundState::SFX_BUTTON_TAP);
    StartLevel(!chefMode, true);
  } else if (!(Global::isSuperChefGameMode && Global::isPelbinEventGameMode)) {
    PlaySfx(SoundState::SFX_BUTTON_TAP_DISABLE);
  }
  tellLeagues();
}

void LevelSelection::StartLevel(bool fadeMusic, bool closeCurtain) {
  Global::isGamePlayState = true;
  // The map's lessons are for the map: a level started before its check
  // came leaves none to show over the loading street.
  CancelInvoke("CheckForOnBoarding");
  // A level started from the map has sourced nothing yet; the last grant
  // (a daily reward, a bought pack) is none of its business.
  contracts::Get<contracts::Analytics>().Track_LevelAttempt_Event(0);
  if (closeCurtain)
    if (MenuSystem* host = MenuSystem::instance()) host->CloudStateTransition(0);
  if (fadeMusic)
    if (SoundManager* sound = SoundManager::instance()) sound->StartCoroutine(sound->GraduallyReduceBGVol());
  // The street scene's start turns this into the time the load took.
  Global::loadDelay = engine::Time::realtimeSinceStartup();
}

void LevelSelection::EnableRowScrolling() {
  if (levelSelectionScrollRect) levelSelectionScrollRect->set_enabled(true);
}

void LevelSelection::OnClickTruck() {
  const int street = Global::cityID;
  if (street < 0 || street > levelmap::kLastStreet) return;
  switch (levelmap::ShownTrack(street)) {
    case LevelTrack::Carnival:
      SelectLevel(Global::latestChallangeLevelUnlocked[street] - 1);
      break;
    case LevelTrack::Seasonal:
      SelectLevel(Global::LatestSeasonalEventLevelUnlocked() - 1);
      break;
    case LevelTrack::Normal:
      SelectLevel(Global::latestLevelUnlocked[street] - 1);
      break;
  }
}

engine::Routine LevelSelection::TruckTeleportEffect() {
  const int street = Global::cityID;
  const std::function<GameObject*(int)> truckAt = [this](int level) -> GameObject* {
    return level >= 0 && level < static_cast<int>(levelDetails.size()) ? levelDetails[level].truckObj.get() : nullptr;
  };

  co_yield engine::WaitForSeconds(kJumpStartDelay);
  if (!OnBoardingPlaying()) {
    const engine::WaitUntil backEnabled([] { return !MenuSystem::isBackDisabled; });
    co_yield backEnabled;
  }
  co_yield engine::WaitForSeconds(kJumpSettleDelay);

  if (street < 0 || street >= static_cast<int>(Global::currentLevelNo.size())) co_return;
  // A drawing since the jump began may have moved the pointers out of the row.
  if (!truckAt(Global::nextLevelNo[street])) co_return;

  ShowEffect(teleportEffect.get());
  PlayPoof();
  SetShown(truckAt(Global::currentLevelNo[street]), false);
  co_yield engine::WaitForSeconds(kJumpVanishSeconds);

  Global::currentLevelNo[street] = Global::nextLevelNo[street];
  const int current = Global::currentLevelNo[street];
  GameObject* truck = truckAt(current);
  if (!truck) co_return;
  PlaceTeleportOver(street, truck);
  if (teleportEffect) {
    teleportEffect->gameObject()->SetActive(true);
    teleportEffect->Stop();
    teleportEffect->Play();
  }
  PlayPoof();
  co_yield engine::WaitForSeconds(kJumpAppearSeconds);

  AttachSmokeTo(truck);
  truck->SetActive(true);
  AskDailyChallengeEligibility();
  if (street == levelmap::kBalloonStreet) SetShown(smokeEffect.get(), false);
  PutTruckPicture(street, current);
  co_yield engine::WaitForSeconds(teleportEffect ? teleportEffect->main().duration : 0.0f);

  if (teleportEffect) {
    teleportEffect->Stop();
    teleportEffect->gameObject()->SetActive(false);
  }
  // At most one other truck is left over from the jump.
  for (int level = 0; level < static_cast<int>(levelDetails.size()); ++level) {
    GameObject* other = levelDetails[level].truckObj.get();
    if (level != current && ShownSelf(other)) {
      other->SetActive(false);
      break;
    }
  }
  if (street > levelmap::kLastStreet) {
    Global::SaveCurrentRVFLevel();
  } else {
    Global::SaveCurrentLevelOfCities();
  }

  co_yield LeagueStarAfterJump(&LevelSelection::levelDetails, 1);
}

engine::Routine LevelSelection::LeagueStarAfterJump(std::vector<LevelDetails> LevelSelection::*track, size_t star) {
  co_yield engine::WaitUntil(LevelMapIsCurrent);
  const engine::WaitUntil noPopup([] {
    PopUpManager* popups = PopUpManager::Instance();
    return !popups || !popups->isAnyPopupActive;
  });
  co_yield noPopup;
  const engine::WaitUntil noTutorial([] { return !OnBoardingPlaying(); });
  co_yield noTutorial;

  contracts::Leagues& leagues = Leagues();
  GameObject* icon = leagues.FindLeaderboardIcon();
  if (!icon) co_return;
  leaderBoardTargetIcon = icon;
  const std::vector<LevelDetails>& levels = this->*track;
  const int level = leagues.StarAnimationLevel(icon);
  if (level < 0 || level >= static_cast<int>(levels.size())) co_return;
  const auto& stars = levels[static_cast<size_t>(level)].starsAchieved;
  if (star < stars.size() && stars[star]) leagues.EnableStarAnimation(icon, stars[star]->transform(), 0.0f);
}
