// The level start on the level screen's first frame: the level is read and
// labelled, the per-level counters are reset, the street's art is bound, the
// goal popup shows and hides, and play starts.
//
// The goal waits count game time (a zero time scale stalls them); only the
// popup's 2-second stay counts real time, one frame at a time.

#include <algorithm>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "app/localisation/Localization.h"
#include "app/menusystem/MenuSystem.h"
#include "app/menusystem/MenuSystemLinks.h"
#include "app/popups/PopupLinks.h"
#include "app/sound/StreetSounds.h"
#include "contracts/Analytics.h"
#include "contracts/Appliances.h"
#include "contracts/Contract.h"
#include "contracts/Leagues.h"
#include "contracts/LevelReplay.h"
#include "contracts/Missions.h"
#include "contracts/StreetIds.h"
#include "contracts/Tutorial.h"
#include "contracts/events/ChefEvent.h"
#include "contracts/events/Festival.h"
#include "contracts/events/PelbinEvent.h"
#include "contracts/events/SeasonalEvent.h"
#include "contracts/events/StreakEvent.h"
#include "contracts/events/SuperChef.h"
#include "contracts/kitchens/StreetKitchen.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/text/DateTime.h"
#include "engine/text/Format.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/customers/handler/CustomerHandler.h"
#include "gameplay/level/data/LevelData.h"
#include "gameplay/level/ingame/InGameState.h"
#include "gameplay/level/ingame/InGameStateDetail.h"
#include "gameplay/level/session/GameManager.h"
#include "state/experience/PlayerExperienceLinks.h"

using engine::GameObject;
using namespace ingame_detail;

namespace {

// InGameBoardingIDs of the steps the start of play shows.
constexpr InGameBoardingIDs kYouCanServeWhiteSaucePasta = InGameBoardingIDs::youCanServeWhiteSaucePasta;
constexpr InGameBoardingIDs kBasilIntro = InGameBoardingIDs::basilIntro;
constexpr InGameBoardingIDs kCanAddCheese = InGameBoardingIDs::canAddCheese;
constexpr InGameBoardingIDs kCanAddOlives = InGameBoardingIDs::canAddOlives;
constexpr InGameBoardingIDs kOnceCheeseCakeMsg = InGameBoardingIDs::onceCheeseCakeMsg;
constexpr InGameBoardingIDs kYouCanServeCheeseCake = InGameBoardingIDs::youCanServeCheeseCake;
constexpr InGameBoardingIDs kPeachTeaUnlocked = InGameBoardingIDs::peachTeaUnlocked;
constexpr InGameBoardingIDs kOnceBruschettaMsg = InGameBoardingIDs::onceBruschettaMsg;
constexpr InGameBoardingIDs kYouCanServeBruschetta = InGameBoardingIDs::youCanServeBruschetta;
constexpr InGameBoardingIDs kGrilledCornIntro = InGameBoardingIDs::grilledCornIntro;
constexpr InGameBoardingIDs kWeCanAddMeringue = InGameBoardingIDs::WeCanAddMeringue;
constexpr InGameBoardingIDs kDomePlate = InGameBoardingIDs::DomePlate;
constexpr InGameBoardingIDs kShowFridgeOnboarding = InGameBoardingIDs::ShowFridgeOnboarding;
constexpr InGameBoardingIDs kTapOnPretzelOven = InGameBoardingIDs::TapOnPretzelOven;
constexpr InGameBoardingIDs kBoildEggIntro = InGameBoardingIDs::boildEggIntro;
constexpr InGameBoardingIDs kPopcornPopcornWarmerPlate = InGameBoardingIDs::popcornPopcornWarmerPlate;
constexpr InGameBoardingIDs kDonutCanAddMarshmallow = InGameBoardingIDs::donutCanAddMarshmallow;
constexpr InGameBoardingIDs kDonutCanAddMacaron = InGameBoardingIDs::donutCanAddMacaron;

// The demo level's goal box: the coin icon goes and the box holds the goal's
// sentence in place of an amount, as wide as the goal's side of the panel so
// the longest translation keeps most of its size (in the amount's box it
// shrank to 15 of its 24 units).
constexpr engine::Vector2 kDemoTargetSize{330.0f, 56.0f};
constexpr engine::Vector2 kDemoTargetPosition{0.0f, -40.0f};

// Bubble tea and alpine auto-cookers start at full target.
constexpr float kAutoCookerTarget = 1.0f;

bool LeaderboardLevel() {
  contracts::Leagues& leagues = contracts::Get<contracts::Leagues>();
  return leagues.IsPlayingLeaderboardLevel() || leagues.IsPlayingRandomLeaderboardLevel();
}

bool AnyLeaderboardLevel() {
  return LeaderboardLevel() || contracts::Get<contracts::Leagues>().IsPlayingCarnivalLbLevel();
}

void DisableLeagueGoalPopup() { contracts::Get<contracts::Leagues>().DisableLbGoalPopUp(); }

void SendEvent(contracts::AnalyticsEventName eventName) {
  contracts::Get<contracts::Analytics>().SendAnalyticsEvent(eventName);
}

void SetText(const engine::Ref<engine::ui::Text>& label, const std::string& text) {
  if (label) label->set_text(text);
}

// The localised text of key with [X] replaced by the mode's total lives.
std::string LivesGoalText(contracts::ChefEvent& master) {
  return Localization::ReplaceLocalize("superChefEarnLikesDecs", "[X]", std::to_string(master.iTotalLives()));
}

// L is at least the unlock level; false when the catalogue has no entry.
bool AtLeast(std::optional<int> unlockLevel) { return unlockLevel && Global::levelNumber >= *unlockLevel; }

contracts::StreetKitchen& Kitchen() { return contracts::Get<contracts::StreetKitchen>(); }
void MainDrink() { Kitchen().StartPreparingMainBeverage(); }
void AutoCookers() { contracts::Get<contracts::AutoCookers>().StartBoth(); }

}  // namespace

// ------------------------------------------------------------------ preparation

void InGameState::Start() {
  set_enabled(true);
  SetShown(bgOverlay.get(), true);
  contracts::Get<contracts::Missions>().set_missionRelatedToLevelsInPerInGameSession(true);
  LevelData::ReadFromFile();
  SetGoalText();

  try {
    FillLevelLabels();
  } catch (const std::exception& e) {
    // The level still starts: counters reset and goals shown below.
    engine::Log::Error(std::string("Exception:  ") + e.what());
  }

  const int street = Street();
  if (StreetSoundsOf(street).gameplayMusicAtStart) {
    if (SoundManager* sound = SoundManager::instance()) sound->PlayBGSound(SoundState::BG_MUSIC_GAMEPLAY);
  }
  ResetLevelValues();

  // Read before the binding starts: a cloud transition set it while closing.
  const bool behindCurtain = MenuSystem::isBackDisabled;
  StartCoroutine(AssignSprites());

  float goalWait = kGoalWait;
  if (behindCurtain) {
    Invoke("SceneDisplay", kCurtainOpenDelay);
    goalWait = kGoalWaitAfterCurtain;
  } else if (MenuSystem* host = MenuSystem::instance()) {
    SetShownWithParent(host->cloudObject.get(), false);
  }
  displayGoal = StartCoroutine(DisplayLevelGoals(true, goalWait));

  if (street == contracts::kSeasonalEventStreet && SeasonalMode() && KitchenImage) {
    // The floor stays the street's own unless the event's art has one.
    contracts::SeasonalEvent& sprites = contracts::Get<contracts::SeasonalEvent>();
    if (engine::SpritePtr floor = sprites.spriteDictForEvent(SeasonalKitchenSpriteName))
      KitchenImage->set_sprite(floor);
  }
}

void InGameState::SetGoalText() {
  if (IsDemoLevel()) {
    if (levelGoalText && levelGoalText->transform()->childCount() > 0) {
      levelGoalText->transform()->GetChild(0)->gameObject()->SetActive(true);
      levelGoalText->set_text("");
    }
    SetShown(goalCaptionObj.get(), false);
  } else if (Global::isSuperChefGameMode) {
    SetText(levelGoalText, "");
    SetShown(superChefGoalObj.get(), true);
    contracts::SuperChef& master = contracts::Get<contracts::SuperChef>();
    if (master.HasMaster() && engine::IsAlive(superChefGoalObj.get()) &&
        superChefGoalObj->transform()->childCount() > 0) {
      auto* label = superChefGoalObj->transform()->GetChild(0)->gameObject()->GetComponent<engine::ui::Text>();
      if (label) label->set_text(LivesGoalText(master));
    }
    SetShown(normalGoalCoinObj.get(), false);
  } else if (Global::isPelbinEventGameMode) {
    contracts::PelbinEvent& master = contracts::Get<contracts::PelbinEvent>();
    if (master.HasMaster()) SetText(pelbinLevelGoalText, LivesGoalText(master));
  } else {
    SetText(levelGoalText, std::to_string(LevelData::levelTarget[0]));
  }
}

void InGameState::FillLevelLabels() {
  if (Street() > kLastNormalStreet) {
    // Starting a festival level costs its life here, before the goals show.
    contracts::Festival& festival = contracts::Get<contracts::Festival>();
    if (festival.HasLifeEnergy()) festival.LoseLifeEnergy();
    festival.SetUserAsParticipated();
  }
  SetLevelLabel();
  SetText(totalCustomerRemainingLabel, std::to_string(LevelData::maxCustomer));

  if (LevelData::levelTimer >= 0.0f) {
    const int t = static_cast<int>(LevelData::levelTimer);
    SetText(remainingTimeLabel, engine::Format("{0:00}:{1:00}", t / 60, t % 60));
    const std::string shown = remainingTimeLabel ? remainingTimeLabel->text() : std::string();
    if (Global::isSuperChefGameMode) {
      contracts::Get<contracts::SuperChef>().UpdateTimeInHUD(shown);
      contracts::Get<contracts::SuperChef>().ResetStrikeSystem();
    }
    if (Global::isPelbinEventGameMode) {
      contracts::Get<contracts::PelbinEvent>().UpdateTimeInHUD(shown);
      contracts::Get<contracts::PelbinEvent>().ResetStrikeSystem();
    }
  }
}

void InGameState::SetLevelLabel() {
  const std::string levelWord = Localization::Get("level") + " ";
  engine::ui::Text* label = levelNoText.get();
  std::string text;
  contracts::SeasonalEvent& seasonal = contracts::Get<contracts::SeasonalEvent>();

  if (IsDemoLevel()) {
    text = Localization::Get("tutorial");
    if (engine::IsAlive(coinImgFromLevelGoal.get()) && engine::IsAlive(targetObjFromLevelGoal.get())) {
      SetShown(pauseBtn.get(), false);
      SetShown(missionButton.get(), false);
      SetShown(coinImgFromLevelGoal.get(), false);
      if (auto* box = targetObjFromLevelGoal->GetComponent<engine::ui::RectTransform>()) {
        box->set_sizeDelta(kDemoTargetSize);
        box->set_anchoredPosition(kDemoTargetPosition);
      }
    }
  } else if (Street() > kLastNormalStreet) {
    contracts::Festival& festival = contracts::Get<contracts::Festival>();
    text = levelWord + std::to_string(festival.currentLevelNumber());
  } else if (LevelData::IsChallengeEnabled()) {
    text = levelWord + std::to_string(Global::challangeLevelNumber);
  } else if (seasonal.EventParticipated() && seasonal.isSeasonalEventRunning() && SeasonalMode()) {
    text = levelWord + std::to_string(Global::seasonalEventLevelNo);
  } else if (Global::isSuperChefGameMode) {
    text = levelWord + std::to_string(Global::superChefLevelNo());
  } else if (Global::isPelbinEventGameMode) {
    label = pelbinLevelNoText.get();
    text = levelWord + std::to_string(Global::PelbinEventLevelNo());
  } else {
    text = levelWord + std::to_string(Global::levelNumber);
  }

  if (!label) return;
  if (Global::oldLanguageSelected() == "Arabic") {
    text = Localization::ArabicFix(text, false);
    if (label->alignment() == engine::ui::TextAnchor::MiddleLeft)
      label->set_alignment(engine::ui::TextAnchor::MiddleRight);
  }
  label->set_text(text);
}

void InGameState::ResetLevelValues() {
  Global::isCustomerLost = false;
  Global::noOfCakeServedIn5Seconds = 0;
  Global::noOfCustomersLostInALevel = 0;
  Global::noOfCoffeeServedIn3Seconds = 0;
  Global::noOfCoffeeServedIn5Seconds = 0;
  Global::noOfPastaServedInALevel = 0;
  Global::noOfCustomerWhoPayedTipInALevel = 0;
  Global::noOfCustomerServedIn5SecondsInDonut = 0;
  Global::discardDishesIntoDustbinInALevel = 0;
  Global::isDishBurned = false;
  Global::noOfTofuServedIn7Seconds = 0;
  Global::noOfPuddingServedIn2Seconds = 0;
  Global::noOfWaffleMade3In7Seconds = 0;
  Global::noOfWaffleStreetWaffleServe3In3Seconds = 0;
  Global::noOfRedVelvetHotChocolateServe3In3Seconds = 0;
  // The saved counters are reset only when they count something: a new
  // profile's missing keys already read 0, and stay unwritten.
  if (Global::NoOf3SmoothiesIn15SecInIceCream() != 0) Global::set_NoOf3SmoothiesIn15SecInIceCream(0);
  if (Global::NoOfIceCreamIn10Seconds() != 0) Global::set_NoOfIceCreamIn10Seconds(0);
  Global::noOfServe3BubbleTeasIn5Seconds = 0;
  Global::isMake3PortionsOfBobaPearlsWithoutReleasingYourFinger = false;
}

void InGameState::OnClickStartLevel(bool tapInside) {
  Global::tapCount += 1;
  Global::tappedInside = tapInside;
}

// ------------------------------------------------------------------ the goal popup

engine::Routine InGameState::DisplayLevelGoals(bool isDisplay, float waitTime) {
  Global::totalXpEarnedPerLevel = 0;
  Global::dishServed = 0;
  Global::playSuperChefGirlAnimator = true;

  co_yield engine::WaitForSeconds(waitTime);

  ShowGoalPopup(isDisplay);
  if (!isDisplay) {
    StartOfPlay();
    co_return;
  }

  if (Global::levelNumber == 2 && !Global::IsFTUE021_SecondLevelStart()) {
    Global::set_IsFTUE021_SecondLevelStart(true);
    SendEvent(kFtueSecondLevelStartEvent);
  }
  SendEvent(kLevelStartEvent);
  PlaySfx(SoundState::SFX_GAME_START);

  co_yield engine::WaitForSeconds(kCelebrateWait);

  if (levelGoalPizzaGirl) levelGoalPizzaGirl->SetTrigger("IsCelebrate");
  StartCoroutine(PlayDisableLevelGoalAnimation(kGoalStay));
}

void InGameState::ShowGoalPopup(bool isDisplay) {
  auto streakHook = [] {
    contracts::StreakEvent& streak = contracts::Get<contracts::StreakEvent>();
    if (streak.currentState() != contracts::StreakEventState::Running || !MenuSystem::CheckInternetConnection()) return;
    streak.displayProgressOnNormalLevelGoal();
  };

  if (Global::isPelbinEventGameMode) {
    if (!isShow && engine::IsAlive(levelGoalPelbinObj.get())) {
      levelGoalPelbinObj->SetActive(true);
      SetShown(levelGoalDisplay.get(), false);
      isShow = true;
    }
  } else if (LeaderboardLevel()) {
    engine::Log::Info(std::string("-------enabling from script--- ") + TrueFalse(isDisplay));
    contracts::Leagues& popup = contracts::Get<contracts::Leagues>();
    if (isDisplay) {
      popup.SetgoalPopupForLB();
      streakHook();
    } else {
      popup.DisableLbGoalPopUp();
    }
  } else {
    if (engine::IsAlive(levelGoalPelbinObj.get())) {
      levelGoalPelbinObj->SetActive(false);
      SetShown(levelGoalDisplay.get(), true);
    }
    SetShown(levelGoalDisplay.get(), isDisplay);
    if (isDisplay) streakHook();
  }
}

engine::Routine InGameState::PlayDisableLevelGoalAnimation(float delay) {
  co_yield engine::WaitForEndOfFrame{};
  counter += engine::Time::unscaledDeltaTime();

  if (delay > counter) {
    // One frame at a time, so a zero time scale does not hold the popup up.
    StartCoroutine(PlayDisableLevelGoalAnimation(delay));
  } else {
    if (AnyLeaderboardLevel()) DisableLeagueGoalPopup();
    if (Global::isPelbinEventGameMode) SetShown(levelGoalPelbinObj.get(), false);
    if (engine::IsAlive(levelGoalDisplay.get())) {
      if (auto* animator = levelGoalDisplay->GetComponent<engine::Animator>()) animator->SetTrigger("disable");
    }
    displayGoal = StartCoroutine(DisplayLevelGoals(false, kGoalHideWait));
    counter = 0.0f;
  }

  // The loops start only when not already playing, so asking every frame is harmless.
  if (SoundManager* sound = SoundManager::instance()) sound->PlayStreetPlayLoop(Street());
}

// ------------------------------------------------------------------ start of play

void InGameState::StartOfPlay() {
  SetShown(customerHandler.get(), true);
  SetShown(gameManager.get(), true);

  // Each chef event master only when it is in the scene: a lookup of an absent
  // one used to abort everything below, so no customer ever came.
  contracts::Get<contracts::SuperChef>().set_vedazaPartyClickable(true);
  contracts::Get<contracts::PelbinEvent>().set_vedazaPartyClickable(true);

  if (CustomerHandler* customers = CustomerHandler::instance()) customers->StartLevel();
  StartStreet();

  SetShown(bgOverlay.get(), false);
  Global::tapCount = 0;
  Global::tappedInside = false;
  Global::set_levelPlayedSincePlayerLevelUp(Global::levelPlayedSincePlayerLevelUp() + 1);

  // This routine itself; it still finishes this step.
  if (displayGoal) StopCoroutine(displayGoal);

  if (AnyLeaderboardLevel()) {
    DisableLeagueGoalPopup();
  } else if (engine::IsAlive(levelGoalDisplay.get())) {
    if (auto* animator = levelGoalDisplay->GetComponent<engine::Animator>()) animator->Rebind();
  }

  if (engine::IsAlive(pauseBtn.get())) {
    if (auto* button = pauseBtn->GetComponent<engine::ui::Button>()) button->set_interactable(true);
  }
  if (engine::IsAlive(missionButton.get()) && missionButton->transform()->childCount() > 0) {
    GameObject* first = missionButton->transform()->GetChild(0)->gameObject();
    if (auto* button = first->GetComponent<engine::ui::Button>()) button->set_interactable(true);
  }

  CountAttempt();
  Global::SaveCityDetails();
  Global::SaveChallengeCityDetails();
  RecordFirstPlayOnStreet();
}

void InGameState::CountAttempt() {
  // The demo is no level of the street: counted, its play stood as an
  // attempt at level 1, and the level map's prompt after it asked a player
  // who had never played level 1 to play it again.
  if (IsDemoLevel()) return;
  const int street = Street();
  if (contracts::Get<contracts::LevelReplay>().IsStarLevel(street, Global::levelNumber)) return;

  if (ChefMode()) return;
  auto counts = Global::levelAttemptCountPerCity.find(street);
  if (counts == Global::levelAttemptCountPerCity.end()) return;

  int index = 0;
  if (LevelData::IsChallengeEnabled()) {
    index = GameManager::challangeLevelNumber - street * StreetCount(Global::totalChallengeLevelsPerCity, street);
  } else if (IsSeasonalEventRunning() && SeasonalMode()) {
    index = GameManager::seasonalEventLevelNumber;
  } else {
    index = GameManager::levelNumber - street * StreetCount(Global::totalLevelsPerCity, street);
  }
  std::vector<int>& attempts = counts->second;
  if (index < 0 || index >= static_cast<int>(attempts.size())) {
    engine::Log::Warning("[InGameState] Attempt index " + std::to_string(index) + " is outside street " +
                         std::to_string(street) + "'s " + std::to_string(attempts.size()) + " levels; not counted");
    return;
  }
  attempts[static_cast<size_t>(index)] += 1;
}

void InGameState::RecordFirstPlayOnStreet() {
  const int street = Street();
  if (street < 0 || street >= contracts::kFestivalStreet || street >= static_cast<int>(Global::dailyBonusTimer.size()))
    return;
  std::string& firstPlay = Global::dailyBonusTimer[static_cast<size_t>(street)];
  if (!firstPlay.empty()) return;
  firstPlay = engine::DateTime::Now().ToString();
  Global::SaveDailyBonus(street);
}

// The street's start-up when play starts: its drinks, auto-cookers and the
// tutorial steps that begin with play. Streets 21 to 23 have none.
void InGameState::StartStreet() {
  const int street = Street();
  const int L = Global::levelNumber;
  const bool superChef = Global::isSuperChefGameMode;
  contracts::StreetKitchen& kitchen = Kitchen();

  switch (street) {
    case 0:
      StartPastaStreetTutorials();
      if (superChef || Global::isCoffeeOnBoardingDone()) MainDrink();
      if (!superChef && Global::isAutoCookerEnabledForPasta()) AutoCookers();
      break;
    case 1:
      MainDrink();
      if (!superChef && L == 1 && !Global::isPizzaFirstOrderOnBoardingDone()) MarkTutorialPlaying();
      break;
    case 2:
      MainDrink();
      if (!superChef && Global::isAutoCookerEnabledForMaxicon()) AutoCookers();
      break;
    case 3:
      MainDrink();
      if (!Global::isPelbinEventGameMode && !Global::IsMeringueForGarnishingOnBoardingDone() &&
          AtLeast(IngredientUnlock(street, 4))) {
        MarkTutorialPlaying();
        ShowTutorialStep(kWeCanAddMeringue);
      }
      break;
    case 4:
      MainDrink();
      break;
    case 5:
      MainDrink();
      if (!superChef && Global::isAutoCookerEnabledForAsian()) AutoCookers();
      break;
    case 6:
      MainDrink();
      if (!superChef) {
        // Shown without marking a tutorial as playing.
        if (!Global::isGrilledCornOnBoardingDone() && AtLeast(IngredientUnlock(street, 3)))
          ShowTutorialStep(kGrilledCornIntro);
        if (Global::isAutoOvenEnabledForBBQ()) StartCoroutine(kitchen.PrepareAppetizerAuto());
      }
      break;
    case 7:
      MainDrink();
      if (!superChef && Global::isAutoCookerEnabledForBreakfast()) AutoCookers();
      break;
    case 8:
      MainDrink();
      // The dome plates' lesson comes with the plates, at whatever level they unlock.
      if (!superChef && !Global::isLevel_5_OnboardingInWaffleStreetDone() && AtLeast(ApplianceUnlock(street, 4))) {
        MarkTutorialPlaying();
        ShowTutorialStep(kDomePlate);
      }
      break;
    case 9:
      if (!superChef) {
        if (!Global::IsIceCreamStreetFridgeOnboardingDone() && L == 3) ShowTutorialStep(kShowFridgeOnboarding);
        if (Global::isAutoCookerEnabledForIceCream()) kitchen.StartCandyFlossMaker();
      }
      break;
    case 10:
      if (!superChef) {
        if (!Global::Islevel_1_BubbleteaOnboardingDone() && L == 1) MarkTutorialPlaying();
        if (!Global::Islevel_18_BubbleteaOnboardingDone() && L == 18) {
          MarkTutorialPlaying();
          ShowTutorialStep(kTapOnPretzelOven);
        }
        if (Global::isAutoCookerEnabledForBubbleTea()) kitchen.StartAutomaticallyBobaSteamer();
      }
      break;
    case 11:
      if (!superChef && !Global::Islevel_1_FishAndOnboardingDone() && L == 1) MarkTutorialPlaying();
      MainDrink();
      break;
    case 12:
      if (!superChef && Global::isAutoCookerEnabledForAlpine()) {
        kitchen.set_targetSausageMaker(kAutoCookerTarget);
        contracts::AutoCookers& cookers = contracts::Get<contracts::AutoCookers>();
        cookers.StartAnimForRoller();
        for (int slot = 0; slot < 3; ++slot) cookers.StartAlpineSausage(slot);
      }
      break;
    case 13:
      MainDrink();
      if (!superChef && Global::isAutoCookerEnabledForTapas()) StartCoroutine(kitchen.PrepareAppetizerAuto());
      break;
    case 14:
      MainDrink();
      if (!superChef && Global::isAutoCookerEnabledForSpaceStreet()) AutoCookers();
      break;
    case 15:
      MainDrink();
      PlaySfx(SoundState::SFX_BROTHPOT_HEATING);
      if (!superChef) {
        if (!Global::isRamenStreetLevel3OnBoardingDone() && AtLeast(IngredientUnlock(street, 3))) {
          // Shown and saved at once; no other ramen step in this start.
          ShowTutorialStep(kBoildEggIntro);
          Global::set_isRamenStreetLevel3OnBoardingDone(true);
        } else {
          if (!Global::isRamenStreetLevel11OnBoardingDone() && AtLeast(IngredientUnlock(street, 6)))
            MarkTutorialPlaying();
          if (!Global::isRamenStreetLevel27OnBoardingDone() && AtLeast(IngredientUnlock(street, 9)))
            MarkTutorialPlaying();
          if (!Global::isRamenStreetLevel1OnBoardingDone() && L > 0) MarkTutorialPlaying();
        }
        if (Global::isAutoOvenEnabledForRamen()) {
          StartCoroutine(kitchen.PrepareAppetizerAuto());
          kitchen.PlayAutoCookerFryParticle();
        }
      }
      break;
    case 16:
      if (!superChef) {
        bool first = true;  // only the first pending taco step is marked
        if (!Global::isTacoStreetLevel1TacoOnBoardingDone() && L >= 0) {
          MarkTutorialPlaying();
          first = false;
        }
        if (!Global::tacoLevel7OnBoardingDone() && first && L > 6) {
          MarkTutorialPlaying();
          first = false;
        }
        if (!Global::isTacoStreetLevel14MexicanRiceOnBoardingDone() && first && AtLeast(IngredientUnlock(street, 4))) {
          MarkTutorialPlaying();
          first = false;
        }
        if (!Global::tacoLevel18OnBoardingDone() && first && AtLeast(IngredientUnlock(street, 5)))
          MarkTutorialPlaying();
        if (Global::IsAutoCookerEnabledForTacoStreet()) kitchen.StartTacoCookers();
      }
      break;
    case 17:
      MainDrink();
      break;
    case 18:
      MainDrink();
      if (!superChef) {
        if (L == 1 && !Global::BrazilStreetLv1OnboardingDone()) MarkTutorialPlaying();
        if (L == 3 && !Global::BrazilStreetLv3OnboardingDone()) MarkTutorialPlaying();
        if (L == 13 && !Global::BrazilStreetLv13OnboardingDone()) MarkTutorialPlaying();
      }
      break;
    case 19:
      MainDrink();
      if (!superChef) {
        if (L == 1 && !Global::PopcornStreetLv1OnboardingDone()) MarkTutorialPlaying();
        if (L == 5 && !Global::PopcornStreetLv5OnboardingDone()) {
          MarkTutorialPlaying();
          ShowTutorialStep(kPopcornPopcornWarmerPlate);
        }
        if (L == 15 && !Global::PopcornStreetLv15OnboardingDone()) MarkTutorialPlaying();
        if (L == 18 && !Global::PopcornStreetLv18OnboardingDone()) MarkTutorialPlaying();
      }
      break;
    case 20:
      MainDrink();
      if (!superChef) {
        if (L == 1 && !Global::Islevel_1_DonutOnboardingDone()) MarkTutorialPlaying();
        if (L == 3 && !Global::Islevel_3_DonutOnboardingDone()) MarkTutorialPlaying();
        if (L == 6 && !Global::Islevel_6_DonutOnboardingDone()) {
          MarkTutorialPlaying();
          ShowTutorialStep(kDonutCanAddMarshmallow);
        }
        if (L == 9 && !Global::Islevel_9_DonutOnboardingDone()) {
          MarkTutorialPlaying();
          ShowTutorialStep(kDonutCanAddMacaron);
        }
        if (L == 13 && !Global::Islevel_13_DonutOnboardingDone()) MarkTutorialPlaying();
      }
      break;
    case contracts::kFestivalStreet:
      MainDrink();
      break;
    default:
      break;
  }
}

namespace {

// The pasta street's first-time steps of the new items after the basil,
// in the chain's order: each whose item is unlocked and whose lesson is
// still to come (the first three not in the chef modes).
std::vector<InGameBoardingIDs> PastaStreetStepsDue() {
  std::vector<InGameBoardingIDs> due;
  if (!ChefMode()) {
    if (Global::Ingredient2Unlocked() == 1 && !Global::isCheeseUnlockedOnBoardingDone()) due.push_back(kCanAddCheese);
    if (Global::Ingredient3Unlocked() == 1 && !Global::isOlivesUnlockedOnBoardingDone()) due.push_back(kCanAddOlives);
    if (Global::IsSpecialItem_2_Unlocked() == 1 && !Global::isCheeseCakeOnBoardingDone())
      due.push_back(Global::isBruschettaOnBoardingDone() ? kOnceCheeseCakeMsg : kYouCanServeCheeseCake);
  }
  if (Global::SideBeverage2Unlocked() == 1 && !Global::isPeachTeaOnBoardingDone()) due.push_back(kPeachTeaUnlocked);
  if (Global::IsSpecialItem_1_Unlocked() == 1 && !Global::isBruschettaOnBoardingDone())
    due.push_back(Global::isCheeseCakeOnBoardingDone() ? kOnceBruschettaMsg : kYouCanServeBruschetta);
  return due;
}

void ShowPlaying(InGameBoardingIDs step) {
  MarkTutorialPlaying();
  ShowTutorialStep(step);
}

}  // namespace

// The pasta street's chain of first-time steps at the start of play; none
// run in the demo level. One step at a time: where one takes the start (the
// basil's, or the first due of the later ones), the steps due after it come
// as it ends, in the same start. They waited for another level, whose orders
// could ask for their items before their lessons, as an order for cheese
// came while the cheese lesson waited for a later level.
void InGameState::StartPastaStreetTutorials() {
  if (IsDemoLevel()) return;
  bool taken = false;
  if (!ChefMode()) {
    if (Global::WhiteSaucePastaUnlocked() == 1 && !Global::isWhitePastaOnBoardingDone()) {
      contracts::Get<contracts::Tutorial>().set_disableTimer(true);
      ShowPlaying(kYouCanServeWhiteSaucePasta);
      Kitchen().DisableDustBinCollider();
    }
    if (Global::isBasilUnlocked() && !Global::isBasilUnlockedOnBoardingDone()) {
      ShowPlaying(kBasilIntro);
      taken = true;
    }
  }
  std::vector<InGameBoardingIDs> due = PastaStreetStepsDue();
  if (!taken && !due.empty()) {
    ShowPlaying(due.front());
    due.erase(due.begin());
  }
  if (!due.empty()) StartCoroutine(ShowPastaStreetStepsDue());
}

engine::Routine InGameState::ShowPastaStreetStepsDue() {
  std::vector<InGameBoardingIDs> shown;
  contracts::Tutorial& tutorial = contracts::Get<contracts::Tutorial>();
  const engine::WaitWhile stepShows{[&tutorial] { return tutorial.onBoardingPlaying(); }};
  for (;;) {
    co_yield stepShows;
    std::vector<InGameBoardingIDs> due = PastaStreetStepsDue();
    // Each once in a level: a lesson that ends without its flag is not shown again.
    std::erase_if(
        due, [&shown](InGameBoardingIDs step) { return std::find(shown.begin(), shown.end(), step) != shown.end(); });
    if (due.empty()) co_return;
    shown.push_back(due.front());
    ShowPlaying(due.front());
  }
}
