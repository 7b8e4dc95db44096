#pragma once
// The level session: one component on a scene object of every street scene.
//
// Once per frame (its tick in the level's steps while enabled, LevelTicks.h) it runs the
// level clock, feeds customer spawning, keeps the in-level labels (time left,
// customers still to come, coins or hearts earned), turns the coins into the
// progress bar and the three stars (the ticket in challenges, the heart on
// the festival street) and decides when the level ends. At the end it opens
// at most one offer (the in-level booster, the extra-time offer, the league's
// extra-time offer) or hands over to the result sequence. The coins earned
// are the run's LevelEarnings; its statics carry the level's other running
// totals and the play switch canGoInside, which the kitchens, appliances and
// boosters read and write. The wallet (TC, TG, TB) comes from
// GameManagerWallet.
//
// Deliberate choices:
//  - the partner daily challenge hears "WON" only when the coins (hearts on
//    the festival street) reach the one-star target, so a level whose
//    customers all went below the target is not reported as won;
//  - the demo level ends once: its result keeps play on for the tutorial that
//    follows, which must not run the end of the level again on every frame;
//  - a level whose data could not be read (LevelData::IsLevelReady false)
//    starts with play off, so no clock runs and no empty table ends it;
//  - an offer whose popup is not in the scene is skipped, so the level end
//    goes on to the next choice instead of stopping play with nothing shown.
// Main thread only.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "contracts/TutorialSteps.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/MissingLookup.h"
#include "engine/core/Services.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gameplay/level/session/CoinPieces.h"
#include "state/wallet/GameManagerWallet.h"

class GameManagerHostLinks;

class GameManager : public engine::Behaviour, public GameManagerWallet {
  TRV_COMPONENT(GameManager, "GameManager")
 public:
  // StateID numbers the session tests.
  static constexpr int kInGameStateID = 4;
  static constexpr int kLevelResultStateID = 6;
  // The tutorial steps shown when the demo level has ended (InGameBoardingIDs):
  // "Well done!" over a won demo, "Tap here to try again." over a lost one.
  static constexpr InGameBoardingIDs kLevelResultHandOnBoarding = InGameBoardingIDs::LevelResultHandOnBoarding;
  static constexpr InGameBoardingIDs kLevelResultRetryOnBoarding = InGameBoardingIDs::LevelResultHandOnBoardingRetry;
  // The step for the demo's end as it stands: won once its earnings reach
  // the first star's target.
  static InGameBoardingIDs DemoEndStep();
  // On the demo level the bar is full at 29 coins, except on this street.
  static constexpr int kDemoBarTarget = 29;
  static constexpr int kDemoBarExceptionStreet = 14;
  // Streets above this one are the festival street.
  static constexpr int kLastNormalStreet = 23;
  // The bar climbs this much per frame while it lags behind (about 200 frames
  // from empty to full).
  static constexpr float kBarStep = 0.005f;

  // --- Statics: they outlive the street scene --------------------------------------
  static inline int bonus = 0;  // progression bonus of the level just finished
  // The level's index over all streets (see LevelSelection.SelectLevel).
  static inline int levelNumber = 0;
  static inline int challangeLevelNumber = 0;
  static inline int seasonalEventLevelNumber = 0;
  // Coins to take off at the next frame; the kitchens' dust bins add to it.
  static inline int coinsLost = 0;
  // Play is on: the clock runs, customers come and the kitchens take input.
  static inline bool canGoInside = true;
  static inline bool isChangeDone = false;  // not used by the level session

  // The stored manager; when none is stored, the first one in the scene.
  static GameManager* instance(const engine::SourceLocation& caller = engine::SourceLocation::current());
  // The stored manager, without a search when none is (a manager is stored
  // as it wakes): for a caller that asks at every frame, also at the frames
  // of a level's start before its session wakes.
  static GameManager* awake() { return _instance.get(); }
  static void ResetForTests();

  // --- Scene settings ------------------------------------------------------------------
  // The street's customer characters, in the order of the customer handler's.
  std::vector<engine::Ref<engine::GameObject>> customersObj;
  // Per character, its sprite renderers; filled at level start.
  std::vector<CustomerSpriteHandler> customerSpriteHandler;
  engine::Ref<engine::ui::Image> progressBar;             // fill 0..1 toward the top target
  std::vector<engine::Ref<engine::GameObject>> goldStar;  // 3, index 0 the first star
  engine::Ref<engine::GameObject> goldTicketDisable;
  engine::Ref<engine::GameObject> goldTicketEnable;
  // One coin stack per counter place, each carrying a CoinValue; index i
  // belongs to place i.
  std::vector<engine::Ref<engine::GameObject>> coins;
  engine::Ref<engine::ui::Text> totalCustomerRemainingLabel;
  engine::Ref<engine::ui::Text> remainingTimeLabel;
  engine::Ref<engine::ui::Text> currentEarnLabel;
  engine::Ref<engine::GameObject> earnedCoinIcon;  // beside the label; hidden where hearts are played for
  engine::Ref<engine::GameObject> greyHeart;
  engine::Ref<engine::GameObject> redHeart;
  engine::Ref<InGameCoinHitAnimation> inGameCoinHitAnimation;  // found at level start

  // --- Level state -------------------------------------------------------------------------
  bool allCustDone = false;  // the demo level has ended
  // Ids of the customers placed so far, as the last non-empty answer of
  // GetCustomerToBeCome gave them.
  std::vector<int> currentCustomerDetails;
  bool isInterruptable = true;     // false once the result sequence has started
  float levelTimeCounter = 0.0f;   // unscaled seconds, except on the result screen
  int totalCustomerRemaining = 0;  // customers not yet come, never below 0
  std::array<bool, 3> isStarSoundPlayed{};
  bool canEndLevel = false;     // forced win requested
  float timeRemaining = 0.0f;   // seconds left, as of the last running frame
  float heartsProgress = 0.0f;  // festival hearts
  int preCoinsCollected = 0;    // the coins the bar and stars last settled on
  int preHeartCollected = 0;    // the hearts the bar last settled on
  int customersWentForShowResult = 0;
  int preSec = 0;            // seconds digit of the last clock tick; 0: none captured
  int noOfGoldAchieved = 0;  // stars reached, 0..3 (the ticket counts 1)

  // --- Operations ------------------------------------------------------------------------------
  // Shows LevelData::maxCustomer as the customers still to come.
  static void UpdateTextOnLevelLoad();
  // The per-frame step.
  void GameManagerUpdate();
  // The end-of-level decision.
  void EndLevel(int customersWent);
  // The forced win: three stars in the first levels of the first street end the level.
  void CheckLevelEndScenario();
  // Books every coin stack still on the counter (before the league's offer).
  void CollectCoinForETbooster();
  // The kitchens' 50 % choices.
  static bool RandomBoolean();
  // Closes the booster branch of EndLevel for the new level.
  void SetBoosterStatusOnStart();
  // Hands the level to the result sequence (built with the result screen).
  void ShowResultSreen(int customersWent);

  // Coins, stars and hearts.
  void ResetCoinLabel();
  void UpdateCoins(int coinsAmount);
  void UpdateChallengeCoins(int coinsAmount);
  void UpdateHearts(int heartAmount);
  void SetHeartIcon(bool isGreyHeart);

  // --- Life cycle ----------------------------------------------------------------------------------
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnApplicationQuit() override;

 private:
  // An installed adapter is never shared with a copy of the manager.
  struct LinksSlot {
    std::shared_ptr<GameManagerHostLinks> links;
    engine::ServiceSet installed;
    LinksSlot() = default;
    LinksSlot(const LinksSlot&) {}
    LinksSlot& operator=(const LinksSlot&) { return *this; }
  };

  void RunClock();
  int CountCustomersGone();
  // The shared fill step; false while the bar still climbs toward target.
  bool StepBar(int amount, int divisor);
  void CommonCoinSteps(int coinsAmount);
  bool IsChallengeLevel() const;
  void InstallLinks();
  void RemoveLinks();

  LinksSlot links_;
  // The demo level's end has been handled; its result keeps play on.
  bool demoLevelEnded_ = false;
  // The clock's text of the last running frame, so the 00:10 alert shows on arrival only.
  std::string lastClockText_;

  static inline engine::Ref<GameManager> _instance;
};

// Raises scaledTimerEvent once per second of scaled game time; the taco
// cookers count their burn time on it.
class GamePlayTimer : public engine::Behaviour {
  TRV_COMPONENT(GamePlayTimer, "GamePlayTimer")
 public:
  static inline engine::Event<> scaledTimerEvent;

  // One more ticking loop; each call adds one.
  void StartTimer();
  void Start() override;

  static void ResetForTests() { scaledTimerEvent.Clear(); }

 private:
  engine::Routine Tick();
};
