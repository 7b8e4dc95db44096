#pragma once
// The result screen of a street level (StateID 6): entered when the level
// session ends a level, it counts the stars (or the ticket of an event
// level), records them with the street's progress, grants the event
// completion rewards, tells every feature that counts levels, shows the
// result panel, and leads to a retry, the next screen or the city map.
//
// One component on the screen host's object of each street scene; the
// component is created disabled and enabled while the result is the current
// screen (its per-frame update plays the failure sound and answers the back
// key). The entry can run again for the same finished level when a screen
// opened over the result returns to it: work that must happen once per
// result is guarded by the once-flags below.
//
// The class is one screen, split by concern over several files:
//   LevelResultState.cpp   creation, the entry sequence, records, progress,
//                          the event completion rewards, the small queries
//   LevelResultFeeds.cpp   what the result tells other features (leagues,
//                          events, quests, missions, achievements, offers,
//                          analytics, tickets, cloud)
//   LevelResultDisplay.cpp the panel, its texts, stars, sounds, streaks,
//                          the small offers and the per-frame update
//   LevelResultExits.cpp   retry, next, leaving for the city map, the
//                          city-map button, the back key, OnExit
//   LevelResultReplay.cpp  the star-level result and the street-completion
//                          events
// Everything it asks of later features goes through their contracts
// (ResultsLinks.h lists which file reaches which).

#include <memory>
#include <string>
#include <vector>

#include "app/menusystem/MenuState.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Services.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "progression/results/ResultsLinks.h"

class LevelResultStateLinks;

class LevelResultState : public MenuState {
  TRV_COMPONENT(LevelResultState, "LevelResultState")

 public:
  // ===== Scene references (set by the scene builder; any may be null) =========================
  // Shared by every file of the class; add a reference here only when no
  // entry below is the object you need. Held as handles: the screen outlives
  // many frames, and an object destroyed meanwhile (a scene change, a popup
  // torn down) must read as null, never as freed memory.
  engine::Ref<engine::GameObject> bgOverlay;
  engine::Ref<engine::GameObject> resultScreen;  // the panel, with an animator
  engine::Ref<engine::Animator> resultScreenAnimator;
  std::vector<engine::Ref<engine::GameObject>> resultScreenStars;  // 3, in order
  std::vector<engine::Ref<engine::ParticleSystem>> starParticles;  // one per result star
  engine::Ref<engine::GameObject> ChallengeResultTicketEnb;
  engine::Ref<engine::ParticleSystem> TicketParticles;
  std::vector<engine::Ref<engine::GameObject>> startDisable;  // star holders of a normal level
  std::vector<engine::SpritePtr> redStarSilheoute;            // one per startDisable entry
  engine::Ref<engine::GameObject> challengeStartTicketDisable;
  engine::SpritePtr redTicketSilheoute;
  engine::SpritePtr CandyBlank, CandyPrize, CandyRed;
  std::string CandyBlankName, CandyPrizeName, CandyRedName;
  engine::Ref<engine::ui::Image> BlankWinningPrize;
  engine::Ref<engine::ui::Image> WinningPrize;
  engine::Ref<engine::GameObject> Bonus;
  engine::Ref<engine::ui::Text> levelStatus;
  engine::Ref<engine::ui::Image> levelRibben;
  engine::SpritePtr levelRibbenRed;
  engine::Ref<engine::ui::Text> tipsEarned;
  engine::Ref<engine::ui::Text> customersServed;
  engine::Ref<engine::GameObject> buttonsParent;  // with an animator
  engine::Ref<engine::Animator> buttonsParentAnimator;
  engine::Ref<engine::ui::Button> resultScreenNextButton;
  engine::Ref<engine::ui::Button> missionButton;
  engine::Ref<engine::ui::Image> retryButton;
  engine::Ref<engine::ui::Image> homeButton;
  engine::SpritePtr greyButton;
  engine::Ref<engine::GameObject> bonusHelpButton;
  engine::Ref<engine::GameObject> menuHUD;
  engine::Ref<engine::GameObject> city15RewardScreen;
  engine::Ref<engine::GameObject> pitchOfferButton;  // found under resultScreen
  engine::Ref<engine::ParticleSystem> levelSuccessParticle;
  engine::Ref<engine::GameObject> bonusInfoPopup;
  engine::Ref<engine::GameObject> gameplay;  // the level behind the panel
  // Labels the level session and the earning booster fill; only mirrored here.
  engine::Ref<engine::ui::Text> scoreLabel;
  engine::Ref<engine::ui::Text> scoreText;
  engine::Ref<engine::ui::Text> totalBalanceLabel;
  engine::Ref<engine::ui::Text> totalBalanceText;
  engine::Ref<engine::ui::Text> youEarnedText;
  engine::Ref<engine::ui::Text> rewardAmount;
  engine::Ref<engine::ui::Text> bonusAmountLabel;
  engine::Ref<engine::ui::Text> bonusStatusLabel;
  engine::Ref<engine::ui::Text> tipsEarnedLable;
  engine::Ref<engine::ui::Text> customersServedLable;

  // ===== Entry, records and progress (LevelResultState.cpp) ===================================
  void Awake() override;
  void OnEnter() override;

  // Stores the daily-quest manager's "a quest of the current set moved".
  void IsQuestUpdated(bool isQuestUpdated);
  // CitySelectionState.levelCompleted = won slots of the current street.
  void CalculateLevelsCompleted();
  // Won normal slots over all streets.
  static int GetTotalLevelsCleared();
  // Won carnival slots over all streets.
  static int GetStarsPerChallengeLevel();

  int starAchieved = 0;
  bool isLevelFailed = true;
  bool isAnimatedOnce = false;
  bool isFireAnalytics = false;
  bool isQuestPresent = false;
  bool isLevelAttemptFired = false;
  bool isTOFLevelAttemptFiredForThisResult = false;
  bool checkOnce = true;
  bool is_LTD_OTD_Shown = false;
  bool isResultButtonAnimated = false;
  bool playSound = true;
  int countForNavigationToExteriorUpgradeScreen = 5;
  float saveDataTimeInterval = 2.0f;

  static inline bool isSoundPlayed = false;
  static inline bool shouldrateuspopupShown = false;
  static inline bool allowSuperChefResultScreen = false;
  static inline bool allowPelbinEventResultScreen = false;
  // Entering the city map or a level ends any chef event's result hand-over:
  // the next event level hands its result over again.
  void OnScreenChanged(StateID screen);

  // --- entry: helper-owned additions below this line (entry helper only) ---
  // Once-per-result guard for the blocks that must not repeat on a re-entry
  // (the levels-played counters, the level analytics, the random-league post,
  // the ticket grants, the win/lose streak count). Set at the start of every
  // OnEnter: true for the whole of the first entry of this result, false for
  // every later entry. isAnimatedOnce cannot serve: it is set half-way
  // through the first entry, before most of those blocks run. Feeds and
  // display read it; nobody else writes it.
  bool isFirstEntry = false;
  // Whether any entry of this result has begun; never cleared (a new level
  // reloads the scene and so starts with a fresh object).
  bool isResultEntered = false;
  // Scene references the level hand-over fills through the result's link.
  engine::Ref<engine::GameObject> bonusLockImage;
  engine::Ref<engine::ui::Text> bonusInfoPopupLabel;

  void OnDestroy() override;
  // The first-quest tutorial step, asked by the main menu's screen while the
  // result is up (contracts::LevelResult); defined with the display.
  void ShowQuestOnboarding();

  // Level kinds, evaluated afresh at each use; every file of the class uses these.
  static bool IsFestivalStreet();  // a street id above 23: the festival truck
  static bool IsStarLevel();       // a replayable level beyond the street's normal levels
  static bool IsSuperChefMode();
  static bool IsPelbinMode();
  static bool IsCarnivalLevel();  // entered through the carnival shortcut of an enabled, unlocked challenge
  static bool IsSeasonalLevel();  // the seasonal event runs and was clicked
  static bool IsTicketLevel();    // carnival or seasonal: won with one ticket
  static bool IsDemoLevel();

 protected:
  // The star-level route of the entry: SetLevelReplayData. Virtual so that a
  // test can see the route taken without the replay result's own work.
  virtual void RouteToStarLevelResult();

 private:
  // Records, progress and rewards of the entry, in their steps.
  void StopKitchenActivity();
  void CountStars();
  void RecordEarnings();
  void AddToThreeStarList();
  void RecordStars();
  void RecordSeasonalWin();
  void RecordCarnivalWin();
  void RecordNormalWin();
  void GrantSeasonalReward();
  void GrantCarnivalReward();
  void LockExits();
  void InstallLinks();
  void RemoveLinks();

  // The installed link adapter is never shared with a copy of the component.
  struct LinksSlot {
    std::shared_ptr<LevelResultStateLinks> links;
    engine::ServiceSet installed;
    LinksSlot() = default;
    LinksSlot(const LinksSlot&) {}
    LinksSlot& operator=(const LinksSlot&) { return *this; }
  };
  LinksSlot links_;
  // Global::totalXPEarned when the level started, read from earnedXP on the
  // first entry (the level session leaves the start total there).
  int xpTotalAtLevelStart_ = 0;

 public:
  // ===== Feeds to other features (LevelResultFeeds.cpp) =======================================
  // Each runs at its fixed point of OnEnter; none decides the outcome.
  void RefreshPiggyBank();                       // piggy-bank refresh
  void CountLevelEntry();                        // announcement, league icon, levels played
  void SendFirstWinAnalytics();                  // first-win and milestone events
  void SendCarnivalCompleted();                  // carnival's last level, first entry
  void SendCarnivalLocationCompleted();          // carnival branch of the records
  void SendStarHaulStarted();                    // normal branch, before the best check
  void SendStreetCompletion(int previousBest);   // normal level that beat its best
  void SendLevelLostAnalytics();                 // failure
  void SendLevelWonAnalytics();                  // win
  void ReportLevelAttempt();                     // once per object
  void ReportTowerAttemptOfFailure();            // failure
  void PostCarnivalLeagueStars();                // carnival level won for the first time
  void PostPickedLeagueStars(int newStars);      // normal level that beat its best
  void PostRandomLeagueStars();                  // every normal level
  void RefreshStarJar();                         // before the level attempt
  void UpdateStreakEvent();                      // normal branch, every entry
  void UpdateStarJarWithNewStars(int newStars);  // normal level that beat its best
  void CheckStarEventTrigger();                  // near the end
  void ReportStarsQuest(int newStars);           // normal level that beat its best
  void ClearContinuousLevelsQuest();             // failure of a normal level
  void ReportLevelQuests(int value);             // win of a normal or carnival level
  void CheckMissionsOnEntry();                   // street missions at entry
  void CheckLeftoverFood();                      // leftover-food flags, Brazil tip count
  void CheckCustomerMissions();                  // won levels
  void CountThreeStarStreak();                   // after the three-star list
  void CountFailure();                           // failure counter
  void CountWin();                               // win counters
  void CountTipsAndNoLoss();                     // every level
  void CheckPlayHourAchievement();               // at entry
  void CheckLoseStreakAchievement();             // failure
  void CheckNoBurnAchievements();                // won without a burnt dish
  void CheckAllAchievements();                   // in-game and store achievements
  void DecideRateUs();                           // sets shouldrateuspopupShown
  void ShowRateUs();                             // the rate-us popup
  void AddPiggyBankGems();                       // win
  void ProcessStarterPackData();                 // near the end
  void GrantEventTickets();                      // super-chef and Pelbin tickets
  void PostSocialScore();                        // social score post
  void SaveToCloud();                            // cloud copy, last step

  // --- feeds: helper-owned additions below this line (feeds helper only) ---

  // ===== Display (LevelResultDisplay.cpp) =====================================================
  void SetUpAnimatorAndMirroring();       // animator, mirroring, re-entry buttons
  void AttempCountInSession();            // session attempts, interstitial preload
  void ShowTrackObjects();                // ticket levels' objects
  void ShowResultPanel();                 // panel variant, street completion
  void ShowTipsAndCustomers();            // tips and customers texts
  void ShowFailure();                     // failure texts and silhouettes
  void ShowLevelStatus(int number);       // "level N completed" / tutorial
  void DisplayStars(int starsAchieved);   // starts the star routine
  void CheckPitchButtonState(int stars);  // win/lose streaks, holiday offer
  void ShowLeagueStarsAndButtons();       // league stars, buttons animator
  void StartStarterPackOffer();           // starter-pack offer routine
  void ShowSpaceStreetReward();           // space street's reward screen
  void UpdateAchievementsScreen();        // AchievementsState.UpdateUI
  void ShowQuestTutorial();               // quest and result tutorials
  void Update() override;                 // failure sound, back key

  // --- display: helper-owned additions below this line (display helper only) ---
  // The display's own entry points are public: the scene binds the reward
  // screen's claim button and the result tutorial to them, the offer routine
  // and the streaks are read by the tests and the pitch offers.
 public:
  // Runs of won and lost results, saved as plain ints ("PitchWinStreak",
  // "PitchLoseStreak"); each resets the other and both reset at the offer.
  static int WinStreak();
  static void set_WinStreak(int value);
  static int LoseStreak();
  static void set_LoseStreak(int value);
  // Wins and losses in a row that surface the holiday offer.
  static constexpr int kWinStreakForOffer = 5;
  static constexpr int kLoseStreakForOffer = 2;
  // The space street's reward: the screen, and its claim button (20 gems).
  void Show30GemsReward();
  void Claim30GemsReward();
  static constexpr int kSpaceStreetRewardGems = 20;
  // Bound by the scene: the result tutorial's explanation step.
  void CheckForLevelResultOnBoarding();
  // The last level of the street (or its last star level) won with a first
  // star: the home button's parent hides so only the way on remains.
  void CheckforCityCompletion();

 private:
  engine::Routine StarRoutine(int starsAchieved);
  engine::Routine StarterPackOfferRoutine();
  // The holiday offer button's listener; one delegate, added once.
  void OpenHolidayOffer();
  bool holidayOfferListenerAdded_ = false;

 public:
  // ===== Exits (LevelResultExits.cpp) =========================================================
  void Retry();
  void ExitInGame();
  void CitySelectionStateButton();
  void OnClickCitySelectionButton();
  void OnBack() override;
  void OnExit() override;

  // --- exits: helper-owned additions below this line (exits helper only) ---
  // Run by name one second after the demo level's next button: wipes the
  // demo's local progress (never the cloud save) and opens the first street.
  void GotoLevelSection();
  // The bonus help button: 1 opens the bonus popup, 0 closes it, any other
  // value only plays the tap sound.
  void OnClickBonusHelp(int i);

  // ===== Star levels and street completion (LevelResultReplay.cpp) ============================
  void SetLevelReplayData();
  void FireAdditionalStreetCompletedEvents();
  void TrackAdditionalPastaStreetLevelCompleteEvents();

  // --- replay: helper-owned additions below this line (exits helper only) ---
};
