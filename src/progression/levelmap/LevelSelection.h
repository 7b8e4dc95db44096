#pragma once
// The level map of one street (StateID 3): a horizontal, scrollable row of
// level buttons with up to three stars and a locked, playable or won look,
// and a truck at the level the player reached that jumps one level forward
// after a win. One component on the screen host's object of the scene that
// holds the map; MenuSystem calls OnEnter when the map becomes the current
// screen and OnExit when another screen takes over. The component is
// disabled while the map is not shown, so its per-frame update (the back
// key, the scroll freeze of the level-2 tutorial step, the carnival
// countdown's text) runs exactly while the map is on screen.
//
// What it covers:
//   - entering and leaving the map, with the prompts of the features that
//     hang on it started in their fixed order;
//   - the normal track: each level's look and stars, the glow on the next
//     playable level, the truck and its jump, scrolling to a level;
//   - starting a level: numbering it for the shown track, the lock check,
//     the first-level tutorial steps, and the closing curtain after which
//     the screen host loads the street's scene "City" + (street + 1);
//   - the map's buttons (settings, upgrades, city map, quests, exterior),
//     the space-street and 30-gem tooltips, the exterior-upgrade mark, the
//     offer button and the back key's own rows.
//
// While it is the live instance it answers contracts::LevelMapLive (its
// quests panel, tooltips, buttons and countdowns); InstallRunLinks installs
// contracts::LevelMapStatics for the whole run, because it carries the static
// fromLevelResultState that the street scenes' result screen sets (its other
// parts answer the live map, or nothing). Everything it asks of later features goes through the
// contracts, its own later features through contracts::LevelMapLive.
//
// Deliberate choices:
//   - the seasonal track wins over the carnival track everywhere: a tap on
//     the seasonal track is numbered and lock-checked as a seasonal level
//     (numbering it as a carnival level while showing the seasonal track
//     would make the level read the seasonal file with a stale number);
//   - saved level pointers are held to the street's levels before they index
//     a table, a negative level index is never started, and star slots
//     outside the table read as not won: an old or tampered save never
//     crashes the map;
//   - whether every level is won is counted from the saved stars when the
//     track is drawn, not taken from the city map's count of its last stat
//     screen, which a cloud restore or another street could have left behind;
//   - only the levels that the city level data holds for the street are
//     shown on the row (levelPlaces), so a level that cannot be read is never
//     offered.

#include <memory>
#include <string>
#include <vector>

#include "app/menusystem/MenuState.h"
#include "contracts/Analytics.h"
#include "contracts/Social.h"
#include "contracts/TutorialSteps.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/MissingLookup.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Services.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "progression/levelmap/ItemUnlockBadges.h"
#include "progression/levelmap/LevelDetails.h"
#include "progression/levelmap/SeasonalTrack.h"

class LevelSelectionServices;

// A level tap the map holds back until its curtain lets taps through (level -1: none).
struct LevelMapHeldTap {
  int level = -1;
  int street = -1;
};

class LevelSelection : public MenuState {
  TRV_COMPONENT(LevelSelection, "LevelSelection")

 public:
  // --- Constants -----------------------------------------------------------------------------
  // The scene tag of the normal track's level buttons; the scene search
  // returns them in level order.
  static constexpr const char* kLevelButtonTag = "Level Button City 1";
  // The event track's buttons, the carnival's and the seasonal's alike.
  static constexpr const char* kChallengeLevelButtonTag = "Challange Level Button City 1";
  // How far above its truck the teleport puff stands (the balloon: higher).
  static constexpr float kTeleportRise = 26.0f;
  static constexpr float kTeleportRiseBalloon = 130.0f;
  // The balloon street's truck picture sits on this child of the truck.
  static constexpr const char* kBalloonChildName = "HotAir_Ballon_A";
  // The truck jump's waits, seconds of game time.
  static constexpr float kJumpStartDelay = 0.5f;
  static constexpr float kJumpSettleDelay = 0.2f;
  static constexpr float kJumpVanishSeconds = 1.2f;
  static constexpr float kJumpAppearSeconds = 0.1f;
  // After entering: the onboarding check, the refreshed quest panel, the
  // league's automatic entry popup (real seconds).
  static constexpr float kOnBoardingCheckDelay = 0.2f;
  static constexpr float kQuestRefreshDelay = 0.25f;
  static constexpr float kLeagueEntryPopupDelay = 3.0f;
  // AnalyticsManager.AnalyticsEventName load_time_measurement.
  static constexpr contracts::AnalyticsEventName kLoadTimeMeasurementEvent =
      contracts::AnalyticsEventName::load_time_measurement;

  // InGameBoardingIDs used by the map.
  static constexpr InGameBoardingIDs kTapLevel1Again = InGameBoardingIDs::LevelSelectionTapLevel1Again;
  static constexpr InGameBoardingIDs kTapLevel2 = InGameBoardingIDs::LevelSelectionTapLevel2;
  static constexpr InGameBoardingIDs kAchievementTapOnMissionBtn = InGameBoardingIDs::achievementTapOnMissionBtn;
  static constexpr InGameBoardingIDs kMissionTapHereMsg1 = InGameBoardingIDs::missionTapHereMsg1;
  static constexpr InGameBoardingIDs kTapHereForUpgrade = InGameBoardingIDs::tapHereForUpgrade;
  static constexpr InGameBoardingIDs kTapHereForExteriorUpgrade = InGameBoardingIDs::tapHereForExteriorUpgrade;
  static constexpr InGameBoardingIDs kTapOnTheTrohpyToSeeYourQuests = InGameBoardingIDs::TapOnTheTrohpyToSeeYourQuests;
  static constexpr InGameBoardingIDs kEachQuestBarShows = InGameBoardingIDs::EachQuestBarShows;
  static constexpr InGameBoardingIDs kTapOnTheTrophyToClaimYour1stQuest =
      InGameBoardingIDs::TapOnTheTrophyToClaimYour1stQuest;
  static constexpr InGameBoardingIDs kEachQuestBarShowsOffline = InGameBoardingIDs::EachQuestBarShowsOffline;
  static constexpr InGameBoardingIDs kDefaultBoardingID = InGameBoardingIDs::defaultID;

  // --- Statics (one set for the run) ---------------------------------------------------------
  // The normal track's buttons, found by kLevelButtonTag each time the track
  // is drawn; entry k belongs to level k + 1.
  static inline std::vector<engine::Ref<engine::GameObject>> levelButtons;
  static inline std::vector<engine::Ref<engine::GameObject>> levelButtonsChallenge;
  // The carnival countdown's text, written by the countdown, copied onto the map.
  static inline std::string challengeTimeRemaining;
  // The quests screen was opened by itself once in this run.
  static inline bool isQuestShownOnce = false;
  // The map is being entered straight after a level result.
  static inline bool fromLevelResultState = false;
  // A level tapped on the map shown under the city map's closing curtain,
  // carried over the menu scene's load to the new map.
  static inline LevelMapHeldTap carriedLevelTap;

  // The live map: the first one created, else the first found in the loaded
  // scenes (then kept); null without one.
  static LevelSelection* instance(const engine::SourceLocation& caller = engine::SourceLocation::current());
  // A level map is in the loaded scenes (asked without noting a missing one).
  static bool IsLoaded();
  // Installs contracts::LevelMapStatics for the run (see the top of this file);
  // a link already installed keeps its place.
  static void InstallRunLinks();
  static void ResetForTests();
  // Forgets the live map only, as a new scene's map is found afresh.
  static void ResetInstanceForTests() { _instance = nullptr; }

  // --- Scene fields --------------------------------------------------------------------------
  // index = 0-based level number.
  std::vector<LevelDetails> levelDetails;
  std::vector<LevelDetails> challengeLevelDetails;
  // Each level's place on the row (the level button's parent), index = level
  // number; places beyond the levels the data holds for the street are hidden.
  std::vector<engine::Ref<engine::GameObject>> levelPlaces;
  // The two tracks and the HUD, each shown together with its parent.
  engine::Ref<engine::GameObject> levelSelectScreen;
  engine::Ref<engine::GameObject> levelSelectChallangeScreen;
  engine::Ref<engine::GameObject> menuHUD;
  engine::Ref<engine::GameObject> dailyQuestSystemScreen;
  // Level button looks: locked, playable but not won, won.
  engine::SpritePtr disabledButtonSprite;
  engine::SpritePtr unlockedButtonSprite;
  engine::SpritePtr enabledButtonSprite;
  // The glow on the next playable level; the truck's exhaust smoke.
  engine::Ref<engine::GameObject> levelGlow;
  engine::Ref<engine::GameObject> smokeEffect;
  // The puff where the truck vanishes and appears.
  engine::Ref<engine::ParticleSystem> teleportEffect;
  engine::Ref<engine::ui::ScrollRect> levelSelectionScrollRect;
  // The row's content.
  engine::Ref<engine::ui::RectTransform> scrollGrid;
  engine::Ref<engine::ui::Text> levelSelectChallangerTimer;
  engine::Ref<engine::ui::Button> upgradeButton;
  // The trophy: the achievements, missions and quests screen (button 4).
  engine::Ref<engine::ui::Button> questsButton;
  engine::Ref<engine::ui::Button> exteriorUpgradeButton;
  // Affordability marks on the exterior upgrade button (normal, event track).
  engine::Ref<engine::GameObject> exteriorUpgradeButtonHighlightObject;
  engine::Ref<engine::GameObject> exteriorChallengeUpgradeButtonHighlightObject;
  engine::Ref<engine::ui::Text> exteriorUpgradeButtonHighlightObjectText;
  engine::Ref<engine::ui::Text> exteriorChallengeUpgradeButtonHighlightObjectText;
  engine::Ref<engine::ui::Text> tutorialExteriorUpgradeButtonHighlightObjectText;
  engine::Ref<engine::ui::Button> offerButton;
  engine::Ref<engine::ui::Button> offerChallengeButton;
  // The space street's star tooltip (its first child carries the animation).
  engine::Ref<engine::GameObject> spaceStreetToolTip;
  engine::Ref<engine::ui::Text> txt_ToolTipInSpaceSreetDescription;
  // Chef-event tooltips, each optional.
  engine::Ref<engine::GameObject> superChefToolTip;
  engine::Ref<engine::GameObject> superChefToolTipCarnival;
  engine::Ref<engine::GameObject> pelbinEventToolTip;
  engine::Ref<engine::GameObject> pelbinEventToolTipCarnival;
  engine::Ref<engine::GameObject> pelbinEvent_SuperChefToolTip;
  engine::Ref<engine::GameObject> pelbinEvent_SuperChefToolTipCarnival;
  engine::Ref<engine::Animator> Light1AnimatorForEvent;
  engine::Ref<engine::Animator> Light2AnimatorForEvent;
  // The 30-gem tooltip and the gift box.
  engine::Ref<engine::GameObject> gems30;
  engine::Ref<engine::GameObject> GiftBox;
  // Found when the truck's jump ends.
  engine::Ref<engine::GameObject> leaderBoardTargetIcon;

  // --- Flags of this object ------------------------------------------------------------------
  // An interstitial may still be shown from this object.
  bool canShow = true;
  // The row has not yet been frozen for the tutorial step that asks for level 2.
  bool setOnce = true;
  // A level tapped while the map's opening curtain held taps back, served
  // once they are let through (-1: none).
  int pendingLevelTap_ = -1;
  // A level-up owed on entering waits for the curtain to hand the taps over.
  bool levelUpWaitsForCurtain_ = false;
  // That level-up has not been collected yet: a level kept from the curtain
  // waits for it.
  bool levelUpOnEntry_ = false;
  bool isFriendSet = false;
  bool playParticleOnce = false;
  std::vector<float> scrollXPosCity14 = {1807, 1225, 624, -22, -693, -1382, -1807};
  std::vector<float> challangeScrollXPos = {727, 364, -171, -663};
  std::vector<int> textID;

  LevelSelection();

  // --- Screen --------------------------------------------------------------------------------
  void OnEnter() override;
  void OnExit() override;
  void OnBack() override;
  // The map's buttons: 0 settings, 1 kitchen upgrades, 2 nothing, 3 the
  // city map, 4 quests and achievements, 5 exterior upgrades.
  void OnClickLevelSelectionEvents(int buttonIndex);

  // --- HUD pieces --------------------------------------------------------------------------------
  void SetToolTipValue();
  void ShowToolTip();
  void SetExteriorUpgradeButtonIndicator();
  void EnableOfferButton();
  void OnTap30LevelToolTip();
  // A developer control of the scene: coins, gems and experience to 0, level 1.
  void ResetSomeDatas();

  // --- The normal track ------------------------------------------------------------------------
  void CheckLevelProgression();
  static void SetScrollPosition(int levelIndex);
  void SetScrollPositionFor14(int levelIndex);

  // --- Item-unlock badges of the normal track ----------------------------------------------------
  ItemUnlockDetails itemUnlockDetails;
  // The callout the auto-cooker's badge wears.
  engine::SpritePtr autoCookerCallOutImg;
  // Hangs the street's badges on the buttons just collected; the last step of drawing the track.
  void SetItemUnlockUI(int cityID);
  // Each slot picture's place and size inside its badge.
  void SetUnlockImagePosition();

  // --- The event track's shared parts: the carnival and the seasonal track draw on them ----------
  // The event track's content, scrolled to one of challangeScrollXPos.
  engine::Ref<engine::ui::RectTransform> challangeScrollGrid;
  // The fireworks over a completed track and the product picture of its reward popup.
  engine::Ref<engine::ParticleSystem> challengeCompletedParticle;
  engine::Ref<engine::GameObject> productObject;
  // The fireworks wait and play this long (seconds); a claimed reward popup closes after the last.
  static constexpr float kChallengeParticleDelay = 0.5f;
  static constexpr float kChallengeParticleSeconds = 3.0f;
  static constexpr float kChallengeRewardCloseDelay = 0.5f;
  // Scrolls the event track's row to the stop that shows levelID (CarnivalTrack.cpp).
  void SetScrollPositionForChallangeLevel(int levelID);
  // The fireworks over a completed event track (CarnivalTrack.cpp): after
  // kChallengeParticleDelay, while `completed` still holds, they play with
  // their sound for kChallengeParticleSeconds, then the track's reward popup
  // shows.
  engine::Routine EventTrackFireworks(bool (*completed)(), void (LevelSelection::*rewardPopup)());

  // --- The seasonal event track ----------------------------------------------------------------
  LevelButtonSpriteForEvent levelButtonSpriteForEvent;
  std::vector<LevelImageForChangeColorForEvent> levelImageForChangeColorForEvent;
  // The candy marker of an unwon and of a won level.
  engine::SpritePtr SeasonalEventCandyGrey;
  std::string SeasonalEventCandyGreyName;
  engine::SpritePtr SeasonalEventCandyCol;
  std::string SeasonalEventCandyColName;
  // The map's lights while the seasonal track shows.
  engine::AnimatorControllerPtr seasonalEventAnimator;
  engine::Ref<engine::GameObject> SeasonalEventRewardPopup;
  engine::Ref<engine::ui::Text> seasonalEventRewardCoinText;
  engine::Ref<engine::ui::Text> seasonalEventRewardGemText;
  // On entering while the seasonal event is chosen: lights, colours, the saved
  // stars and truck, the screen, the drawing and the fireworks when due.
  void ShowSeasonalTrack();
  void ChangeBgColorForSeasonalEvent();
  void CheckSeasonalEventLevelProgression();
  engine::Routine SeasonalEventTruckTeleportEffect();
  engine::Routine EnableSeasonalEventCompletedParticle();
  void CallSeasonalEventParticleCoroutine();
  // The fireworks of a seasonal reward the result screen paid while no map
  // was there, on whichever track this map shows (the seasonal track plays
  // its own).
  void PlayOwedSeasonalFireworks();
  static inline bool seasonalFireworksOwed = false;
  void EnableSeasonalEventRewardPopup();
  void ClaimSeasonalReward();
  void DisableSeasonalRewardPopup();

  // --- Friends, the league marker and the golden key ------------------------------------------------
  // Where the league marker sits on the level button, in the row's units.
  static constexpr float kLeagueMarkerX = 7.0f;
  static constexpr float kLeagueMarkerY = 42.0f;
  // How far back the golden key moves a running exterior install's start.
  static constexpr int kGoldenKeyDaysBack = 5;
  // The league marker, hung on the button of the level the league asks for.
  engine::Ref<engine::GameObject> leaderboardIcon;
  // Regroups the current street's friends by the level they reached, for the career screen.
  void SetFriendUI();
  void SortPlayerListAccordingToLevelReached(int levelReached, const contracts::PlayerFbData& playerFBData);
  // The map places no friend pictures itself.
  void SetFriendPictures() {}
  void SetLeaderboardIcon();
  // Finishes the street's running exterior installs for a festival-pass owner.
  void OnGoldenKeyPurchased();

  // --- The carnival track (CarnivalTrack.cpp) ----------------------------------------------------
  // The carnival's reward popup with its coin and gem texts.
  engine::Ref<engine::GameObject> challengeRewardPopup;
  engine::Ref<engine::ui::Text> challengeRewardCoinText;
  engine::Ref<engine::ui::Text> challengeRewardGemText;
  // The reward popup's canvas order over the map.
  static constexpr int kChallengeRewardSortingOrder = 53;
  // The street's carnival track on entering: its stars and truck, the
  // event-track screen, the drawing and, once per map, the fireworks.
  void ShowChallengeTrack(int street);
  void CheckChallengeLevelProgression();
  engine::Routine ChallangeTruckTeleportEffect();
  // On every entry: the reward once every level of the running challenge is won.
  void CheckChallengeCompleted();
  engine::Routine EnableChallengeCompletedParticle();
  void CallChallengeParticleCoroutine();
  void EnableChallangeRewardPopup();
  void ClaimChallangeReward();
  void DisableChallangeRewardPopup();
  bool IsChallengeRewardPopupShown() const;
  engine::Coroutine challengeTruckJump_;

  // --- Starting a level ------------------------------------------------------------------------
  void SelectLevel(int levelNo);
  void OnClickTruck();
  // The truck's jump from the current to the next level; started by
  // CheckLevelProgression on this object.
  engine::Routine TruckTeleportEffect();
  // The end of a truck's jump on the normal or the carnival track: once the
  // map shows with no popup and no lesson over it, the league marker's star
  // flies from the level the marker stands at on that track, from the
  // level's star `star`.
  engine::Routine LeagueStarAfterJump(std::vector<LevelDetails> LevelSelection::*track, size_t star);

  // --- Handlers reached by name or by signal ----------------------------------------------------
  void CheckForOnBoarding();
  // The first street's prompt to the kitchen screen, by the map's one rule (a
  // player past level 2 on the street's own track, who has not done the
  // kitchen screen's lesson and can pay its first upgrade), its button shown
  // with it; false where the rule does not hold or the prompt cannot show.
  bool ShowKitchenPrompt();
  // The back key or the screen's own button ended the kitchen or decor
  // prompt: its button follows the map's rule again.
  void EndUpgradePrompt(InGameBoardingIDs step);
  // Ends the level-2 prompt as the back key does, giving back the key it held.
  void EndLevel2Prompt();
  void ShowQuestUIOnRefresh();
  void DisableLbIcon();
  void ChekForLevelReplayabilityPopups();
  void SetDailyChallengeUI(bool isEligible);

  // --- Interstitials and onboarding prompts (LevelMapPrompts.cpp) -------------------------------
  bool CanShowInterstitial();
  void TryShowInterstitalAds();
  void CheckForLevel2OnBoarding();
  // A control of the scene; nothing in the game calls it.
  void InvokeOnBoarding();
  // The automatic popups and processes of other features, asked on entering.
  void CheckForStreakEventPopup();
  void CheckForRollingOfferEventRunning();
  void HandleRateUsPopUpByLevelFrequency();
  // A random number from min up to max (excluded) that was not handed out
  // since the round began (textID); once all were, a new round from 0
  // (LevelMapPick.cpp).
  int GetRandomNo(int min, int max);
  // The partner daily challenge and the party bus's banner.
  void CheckForDailyChallengeRunning();
  void CheckForConverterTimerEnd();
  // The party bus's banner (with its audio source), the bus picture on it,
  // and the bus sprites, one per party-bus level.
  engine::Ref<engine::GameObject> partyBusBanner;
  engine::Ref<engine::ui::Image> partyBusRewardCameRefTruckImg;
  std::vector<engine::SpritePtr> cityMapTruckSprite;

  // --- Map countdowns (LevelMapCountdowns.cpp) -------------------------------------------------
  // The location discount's popup (under a parent of its own) and its countdown text.
  engine::Ref<engine::GameObject> locationDiscountPopUp;
  engine::Ref<engine::ui::Text> locationDiscountPopUpTimer;
  // Offers the discount of the street at locationIndex on the first street's
  // map: once ever, to a player of its unlock level while it is locked and
  // discounts are on; the countdown runs from then on.
  void ShowLocationDiscountPopUp(int locationIndex);
  void DisableLocationDiscountPopUp();
  engine::Routine LocationDiscountTimer();
  // The carnival countdown of the current street, when a street's challenge
  // is bought in with its start stored (the countdown keeps one copy itself).
  void StartChallengeCountdowns();

  // --- Life cycle -------------------------------------------------------------------------------
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnApplicationFocus(bool focused) override;
  void Update() override;

 private:
  // Entering, by part.
  void EnterServices(int street);
  void ShowTrack(int street);
  void EnterPrompts(int street);
  void WriteEarlyUnlockPrices();
  void ShowChefEventTooltips();
  void ShowStreetLevels(int street);
  // Drawing.
  void DrawLevel(int street, int base, int k);
  void PlaceTruck(int street);
  void MoveGlowOnto(engine::GameObject* button);
  void AttachSmokeTo(engine::GameObject* truck);
  void PutTruckPicture(int street, int level);
  void PlaceTeleportOver(int street, engine::GameObject* truck);
  void AskDailyChallengeEligibility();
  void ParkTeleportEffect(int street);
  // Starting.
  void StartLevel(bool fadeMusic, bool closeCurtain);
  void EnableRowScrolling();
  // Prompts: the decisions on entering; a step shown through the tutorial
  // (false, with a log line, when its screen is not built); the quests
  // button during the achievement step.
  void OnEnterOnBoardingDecisions(int street);
  bool ShowPrompt(InGameBoardingIDs step);
  // The kitchen or decor prompt with its button shown; false (the button
  // back to the map's rule) where the prompt cannot show.
  bool PromptAt(InGameBoardingIDs step, engine::Component* button);
  void OnAchievementTutorialButton();
  // This entry came straight from a level's result.
  bool enteredFromResult_ = false;
  // Signals.
  void Subscribe();
  void Unsubscribe();
  engine::Routine ShowLeagueEntryPopupLater();
  // The level-up owed on entering, shown as the opening curtain hands the
  // taps to the map.
  engine::Routine ShowLevelUpAsTapsHandedOver();

  // What belongs to this object alone: a copy made by Instantiate starts
  // without the original's services.
  struct PerObject {
    std::shared_ptr<LevelSelectionServices> services;
    engine::ServiceSet installed;
    PerObject() = default;
    PerObject(const PerObject&) {}
    PerObject& operator=(const PerObject&) { return *this; }
  };
  PerObject own_;
  // The running truck jump; a new drawing replaces it.
  engine::Coroutine truckJump_;

  static inline engine::Ref<LevelSelection> _instance;
};

// Registers the map's operations that buttons, invokes and animation events
// reach by name ("CheckForOnBoarding", "OnClickTruck", ...). The map also
// calls it when it wakes; calling it again is harmless.
void RegisterLevelSelectionMethods();
