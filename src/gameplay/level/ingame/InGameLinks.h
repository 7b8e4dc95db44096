#pragma once
// What the level screen asks of the features around it that are built later:
// the result and missions screens on its object, the tutorial, the boosters,
// the leagues, the chef events, the festival, the street kitchens and their
// appliances, the upgrade catalogue, the event bundle and the partner daily
// challenge.
//
// Each feature installs its link as an engine service
// (engine::Engine::Current().SetService<InGameBoostLink>(...)) while it
// exists; the level screen looks a link up at the moment of the call and skips
// the call when there is none, as the game skips a manager that is not in the
// scene. What a missing link counts as is noted on each. A link that carries a
// feature's statics has to be installed for the whole run.
//
// The partner's two objects are the exception: the game resolves them from
// its own registry, so the partner feature registers them in
// ::DependencyResolver under DailyChallengeLiveOpsInGameLink and
// DailyChallengeManagerInGameLink.
//
// Links declared elsewhere that the level screen also uses:
//   MenuCitySelectionLink::menuHUD, MenuCityMapStaticsLink::isPlayButtonClicked,
//   MenuLevelSelectionLink::menuHUD, MenuSeasonalEventLink, MenuExtraTimeBoosterLink,
//   contracts::Leagues, MenuLTDPopupLink, MenuSuperChefLink
//   (app/menusystem/MenuSystemLinks.h);
//   MainMenuOnBoardingLink (app/mainmenu/MainMenuLinks.h);
//   PauseOnBoardingLink::currentBoardingIDName, PauseCollectablesLink::parentObj,
//   PauseDailyChallengeUILink::OnBack, PauseRvfUiLink::OnBack,
//   PauseSuperChefLink / PausePelbinEventLink::shoudShowPause (app/pause/PauseLinks.h);
//   ShellsMiniStoreLink (app/shells/ShellsLinks.h);
//   StreakEventPopupLink::currentState (app/popups/PopupLinks.h);
//   AnalyticsManagerLink (state/experience/PlayerExperienceLinks.h);
//   contracts::LevelReplay::IsStarLevel, LevelFestivalLink::currentLevelNumber
//   (gameplay/level/data/LevelDataLinks.h);
//   contracts::Leagues, GameManagerSuperChefHudLink,
//   GameManagerPelbinEventHudLink (gameplay/level/session/GameManagerLinks.h);
//   CustomersUpgradeLink::ingredientUnlockLevel (gameplay/customers/handler/CustomersLinks.h).

#include <optional>
#include <string>

#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"

namespace engine {
class GameObject;
}  // namespace engine

// --- Screens on the level screen's object --------------------------------------------------

// The result screen (LevelResultState). Missing: skipped.
class InGameLevelResultLink {
 public:
  virtual ~InGameLevelResultLink() = default;
  // The result screen's next button (ends the demo level's result-hand step).
  virtual void ExitInGame() = 0;
};

// The missions panel (AchievementsState). Missing: skipped.
class InGameAchievementsLink {
 public:
  virtual ~InGameAchievementsLink() = default;
  virtual void UpdateUI() = 0;
  virtual void SetQuestUI() = 0;
};

// --- City map ---------------------------------------------------------------------------------

// The city map's saved CitySelectionState.LastPlayedCityID, whose setter also
// hands the value to the cloud save; installed for the whole run. Missing:
// not recorded.
class InGameCityMapLink {
 public:
  virtual ~InGameCityMapLink() = default;
  virtual void set_LastPlayedCityID(int street) = 0;
};

// --- Tutorial ------------------------------------------------------------------------------------

// The in-game tutorial (OnBoarding.instance), beyond MainMenuOnBoardingLink
// and PauseOnBoardingLink. Missing: nothing skippable, no step objects.
class InGameOnBoardingLink {
 public:
  virtual ~InGameOnBoardingLink() = default;
  virtual bool onBoardingIsSkippable() = 0;
  // The step holds the level clock and every customer's patience.
  virtual void set_disableTimer(bool value) = 0;
  // inGameOnBoardingObjs[id], the scene object of a step; null when unset or
  // outside the array.
  virtual engine::GameObject* inGameOnBoardingObj(int id) = 0;
};

// --- Boosters -------------------------------------------------------------------------------------

// The one-time booster popup (BoostUIHandler.instance). Missing: not shown.
class InGameBoostLink {
 public:
  virtual ~InGameBoostLink() = default;
  // The popup object; null when unset.
  virtual engine::GameObject* BoostPopUp() = 0;
  virtual void DisableBoostPopUp() = 0;
};

// The extra-time offer's popup (ExtraTimeBooster.Instance.extraTimeBoosterUI),
// beyond MenuExtraTimeBoosterLink::boosterMainPopUp. Missing: skipped.
class InGameExtraTimeBoosterLink {
 public:
  virtual ~InGameExtraTimeBoosterLink() = default;
  virtual void CloseExtraTimeBoosterPopUp() = 0;
};

// --- Leagues ---------------------------------------------------------------------------------------

// --- Timed events ------------------------------------------------------------------------------------

// The streak event's goal-popup hook (StreakEventManager.displayProgressOnNormalLevelGoal),
// beyond StreakEventPopupLink::currentState. Missing: skipped.
class InGameStreakEventLink {
 public:
  virtual ~InGameStreakEventLink() = default;
  // Invokes the action when it is set.
  virtual void displayProgressOnNormalLevelGoal() = 0;
};

// --- Chef challenge events ---------------------------------------------------------------------------

// One chef event's master: SuperChefMaster.Instance with superChefUIHandler, or
// PelbinEventMaster.Instance with pelbinEventUIHandler. Missing: the mode's
// goal text, strike reset and pastry button are skipped.
class InGameChefEventLink {
 public:
  virtual ~InGameChefEventLink() = default;
  // The level's total lives (iTotalLivesForSuperChef / iTotalLivesForPelbinEvent).
  virtual int iTotalLives() = 0;
  // Refills the level's lives, clears the popup-seen and pastry flags, updates the HUD.
  virtual void ResetStrikeSystem() = 0;
  // The handler's vedazaPartyClickable: the pastry booster can be tapped.
  virtual void set_vedazaPartyClickable(bool value) = 0;
};
class InGameSuperChefLink : public InGameChefEventLink {};
class InGamePelbinEventLink : public InGameChefEventLink {};

// --- Festival -------------------------------------------------------------------------------------------

// The festival manager (RvfDependencies.RvfManager, kept for the whole run)
// beyond LevelFestivalLink. Missing: no life is taken, no progress counted.
class InGameFestivalLink {
 public:
  virtual ~InGameFestivalLink() = default;
  virtual bool HasLifeEnergy() = 0;
  // Takes one life, saves and restarts the life timer.
  virtual void LoseLifeEnergy() = 0;
  virtual void SetUserAsParticipated() = 0;
  // RVFUserData: kitchen tutorial steps completed, and the two special-customer steps.
  virtual int CompletedKitchenOnboarding() = 0;
  virtual bool CompletedRVFImpatientCustomerOnboarding() = 0;
  virtual bool CompletedRVFIndecisiveCusomerOnboarding() = 0;
};

// --- Missions ---------------------------------------------------------------------------------------------

// The mission manager (MissionSystemManager.instance). Missing: skipped.
class InGameMissionLink {
 public:
  virtual ~InGameMissionLink() = default;
  virtual void set_missionRelatedToLevelsInPerInGameSession(bool value) = 0;
};

// --- Content -------------------------------------------------------------------------------------------------

// The event bundle's sprites (BundleScript.spriteDictForEvent), installed for
// the whole run. Missing: no sprite.
class InGameEventSpritesLink {
 public:
  virtual ~InGameEventSpritesLink() = default;
  // The sprite stored under name; null when the map lacks it.
  virtual engine::SpritePtr spriteDictForEvent(const std::string& name) = 0;
};

// --- Upgrades -----------------------------------------------------------------------------------------------------

// The upgrade catalogue's unlock levels (UpgradeManager), beyond
// CustomersUpgradeLink::ingredientUnlockLevel. Missing, or nothing for an
// entry that does not exist: a tutorial rule that needs the level does not apply.
class InGameUpgradeLink {
 public:
  virtual ~InGameUpgradeLink() = default;
  // productUpgradePerCity[street].productUpgrade[index].unlockLevel.
  virtual std::optional<int> productUnlockLevel(int street, int index) = 0;
  // applianceUpgradePerCity[street].applianceUpgrade[index].unlockLevel.
  virtual std::optional<int> applianceUnlockLevel(int street, int index) = 0;
};

// --- Street kitchens and appliances
// ------------------------------------------------------------------------------------

// The current street's kitchen (KitchenManager.instance on street 0, the
// street kitchen's instance elsewhere); installed while it exists. Missing:
// skipped. The street-specific calls below do nothing by default; each
// kitchen overrides those of its street.
class InGameKitchenLink {
 public:
  virtual ~InGameKitchenLink() = default;
  // Starts every shown main-beverage dispenser.
  virtual void StartPreparingMainBeverage() = 0;
  // The dust bin takes thrown-away items again.
  virtual void EnableDustBinCollider() = 0;
  // Street 0: the box collider of the pasta kitchen's dust bin off (white-sauce tutorial).
  virtual void DisableDustBinCollider() {}
  // The auto variant of the appetizer appliance, run on the level screen:
  // street 6 MacNCheeseManager.PrepareMacNCheeseAuto, street 13
  // croquetteFyerManager.PrepareCroquetteAuto, street 15 gyozaManager.PrepareGyozaAuto.
  virtual engine::Routine PrepareAppetizerAuto() { return {}; }
  // Street 15: shows and plays the particle effect on GyozaAutoCookerFryParticle.
  virtual void PlayAutoCookerFryParticle() {}
  // Street 9: IcecreamKitchenManager.startCandyFlossMaker = true, then
  // CandyFlossMaker.instance.StartNow().
  virtual void StartCandyFlossMaker() {}
  // Street 10: BubbleTeaKitchenManager.targetBobaSteamer = 1.0, then StartAutomaticallyBobaSteamer.
  virtual void StartAutomaticallyBobaSteamer() {}
  // Street 12: the static AlpineKitchenManager.targetSausageMaker.
  virtual void set_targetSausageMaker(float) {}
  // Street 16: TacoCooking.StartCooking on children 1 and 2 of autoCooker.
  virtual void StartTacoCookers() {}
};

// The auto-cookers (AutoCookerManager.instance). Missing: skipped.
class InGameAutoCookerLink {
 public:
  virtual ~InGameAutoCookerLink() = default;
  virtual void StartBoth() = 0;
  virtual void StartAnimForRoller() = 0;
  virtual void StartAlpineSausage(int slot) = 0;
};

// --- Partner daily challenge
// ------------------------------------------------------------------------------------------

// The live-ops record of the daily challenge; only its kill switch is read.
struct DailyChallengeLiveOpsData {
  bool isActive = false;
};

// IDailyChallengeLiveOpsManager, resolved from ::DependencyResolver under this
// type when the level screen is created.
class DailyChallengeLiveOpsInGameLink {
 public:
  virtual ~DailyChallengeLiveOpsInGameLink() = default;
  // The record; nothing while none has arrived.
  virtual std::optional<DailyChallengeLiveOpsData> LiveOpsData() = 0;
};

// DailyChallengeManager with its progression manager, resolved from
// ::DependencyResolver under this type. Missing: no partner call.
class DailyChallengeManagerInGameLink {
 public:
  virtual ~DailyChallengeManagerInGameLink() = default;
  // The static isKGenAPIInitiated: the partner call of this run has started.
  virtual bool isKGenAPIInitiated() = 0;
  virtual void set_isKGenAPIInitiated(bool value) = 0;
  // progressionManager.ProgressionData.transactionDetails.isTransactionInProgress.
  virtual bool isTransactionInProgress() = 0;
  virtual bool IsLevelRewardable() = 0;
  // progressionManager.SaveData(SynToCloud).
  virtual void SaveProgression(bool synToCloud) = 0;
};
