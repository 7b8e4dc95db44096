#pragma once
// What the pasta kitchen asks of features outside the kitchen, each looked up
// at call time with engine::FindCurrentService and skipped when absent (as
// the kitchen skips a manager that is not in the scene). Tests install
// recording implementations.
//
// One section per kitchen file; a link is declared once, in the section of
// the file that first needs it, and reused by the others.

#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "gameplay/kitchen/catalogue/UpgradeRecords.h"
#include "progression/tutorial/InGameBoardingIDs.h"

// --- Shared ----------------------------------------------------------------

// The upgrade catalogue of a street (UpgradeManager.ingredientUpgardePerCity,
// applianceUpgradePerCity and productUpgradePerCity), each record as stored:
// its upgradeLevel is the level bought, with no game mode applied. Missing
// link or record: null; the kitchen then reads level 0, unlock level 0 and
// capacity 0.
class KitchenUpgradeLink {
 public:
  virtual ~KitchenUpgradeLink() = default;
  virtual const IngredientUpgrade* ingredientUpgrade(int street, int entry) = 0;
  virtual const ApplianceUpgrade* applianceUpgrade(int street, int entry) = 0;
  virtual const ProductUpgrade* productUpgrade(int street, int entry) = 0;
};

// The tutorial engine (OnBoarding.instance): what the kitchen reads and
// writes of it. Missing link: no tutorial is running (onBoardingPlaying
// false, every first-time flag false, current step defaultID), and the
// kitchen's writes go nowhere.
class KitchenOnBoardingLink {
 public:
  virtual ~KitchenOnBoardingLink() = default;
  virtual bool onBoardingPlaying() = 0;
  virtual void set_onBoardingPlaying(bool value) = 0;
  virtual InGameBoardingIDs currentBoardingID() = 0;
  virtual bool disableTimer() = 0;
  virtual void set_disableTimer(bool value) = 0;
  // Game time (seconds) at which the running lesson began.
  virtual float timeBeforeOnBoarding() = 0;
  virtual void set_timeBeforeOnBoarding(float value) = 0;
  virtual bool orderedPastaFirstTime() = 0;
  virtual void set_orderedPastaFirstTime(bool value) = 0;
  virtual bool orderedCoffeeFirstTime() = 0;
  virtual void set_orderedCoffeeFirstTime(bool value) = 0;
  virtual bool orderedGarlicBreadFirstTime() = 0;
  virtual void set_orderedGarlicBreadFirstTime(bool value) = 0;
  virtual bool burnedPastaFirstTime() = 0;
  virtual void set_burnedPastaFirstTime(bool value) = 0;
  virtual bool spawnSecondCustomerForOnBoarding() = 0;
  virtual void set_spawnSecondCustomerForOnBoarding(bool value) = 0;
  // The steps' scene objects, indexed by step number (null entries allowed).
  virtual std::vector<engine::GameObject*> inGameOnBoardingObjs() = 0;
  virtual engine::GameObject* hourGlassObject() = 0;
  virtual void DisplayInGameOnBoarding(InGameBoardingIDs id) = 0;
  // Ends a step, records it done and may chain to the next one.
  virtual void HideInGameOnBoarding(InGameBoardingIDs id) = 0;
  // Shows the step after `delay` seconds; the caller starts the routine.
  virtual engine::Routine DisplayOnBoardingAfterDelay(InGameBoardingIDs id, float delay) = 0;
  // Switches the current step's hint between the tap hand and the drag animation.
  virtual void ToggleDragAnimation() = 0;
};

// --- KitchenManager.cpp -----------------------------------------------------
//
// The life cycle declares no link of its own. While it is the live kitchen
// it answers, as engine services, the links that name "the current street's
// kitchen": InGameKitchenLink (gameplay/level/ingame), LevelStreetKitchenLink
// (gameplay/level/handover), CustomerKitchensLink (gameplay/customers/
// character; only for StreetKitchen::KitchenManager) and TraysKitchenLink
// (gameplay/kitchen/trays).

// --- KitchenTouchDown.cpp ---------------------------------------------------

// The street's appetizer machine (PotatoWedgesManager.instance; garlic bread
// on the pasta street), started by a tap on its button; its reset is
// CompositionSideMachineLink's. Missing: the machine is not in the scene and
// the tap starts nothing.
class KitchenAppetizerMachineLink {
 public:
  virtual ~KitchenAppetizerMachineLink() = default;
  // Switches the machine on and starts a batch for its capacity at its level.
  virtual void StartNow() = 0;
  // The serve: the portions (potatoWedges) of the machine carried by
  // `machine`; nothing when that object carries no machine.
  virtual std::optional<std::vector<engine::GameObject*>> potatoWedges(engine::GameObject* machine) {
    return std::nullopt;
  }
};

// The super-chef event's screens (SuperChefMaster.Instance.superChefUIHandler),
// installed while that handler exists. Missing: no super-chef screen is up.
class KitchenSuperChefUILink {
 public:
  virtual ~KitchenSuperChefUILink() = default;
  // Hides the tasty-party booster's buy popup when it is shown.
  virtual void DisableVedazaPartyBuyPopUp() = 0;
};

// --- KitchenDrag.cpp --------------------------------------------------------

// --- KitchenRelease.cpp -----------------------------------------------------
//
// The release and the fly-back also use links declared elsewhere for the same
// features: LevelMissionsLink (gameplay/level/handover: the street's mission
// check), GPAchievementManagerLink and AnalyticsManagerLink (state/experience).

// Numbers the release sends: GPAchievementID and
// AnalyticsManager.AnalyticsEventName.
struct KitchenReleaseNumbers {
  static constexpr int playFor1HourStraight = 6;  // GPAchievementID, checked at every release
  static constexpr int ftue_l1_mix_done = 9;      // the first red sauce poured in the tutorial
};

// The dessert refill's gem price (UpgradeManager.refillCostSI2) by the
// cheesecake's product level. Missing, or no price for that level: the
// popup's price label keeps its text.
class KitchenRefillCostLink {
 public:
  virtual ~KitchenRefillCostLink() = default;
  virtual std::optional<int> refillCostSI2(int level) = 0;
};

// The tutorial's lemon-tea first-time flag
// (OnBoarding.instance.orderedLemonTeaFirstTime), which KitchenOnBoardingLink
// does not carry. Missing: false.
class KitchenLemonTeaOnBoardingLink {
 public:
  virtual ~KitchenLemonTeaOnBoardingLink() = default;
  virtual bool orderedLemonTeaFirstTime() = 0;
};

// --- KitchenFlyBack.cpp -----------------------------------------------------

// --- KitchenServe.cpp -------------------------------------------------------
//
// The serve also uses links declared elsewhere for the same features:
// CustomersDailyQuestLink (gameplay/customers/handler: OnEventForQuest),
// CustomersCustomQuestLink (the tip quest counters), GlobalQuestManagerLink
// (state/global: isEligibleForQuest, specificQuestLocation),
// GPAchievementManagerLink and AnalyticsManagerLink (state/experience),
// CustomerSpecialLink (gameplay/customers/character: the dessert callout, by
// way of MoveCustomer), CompositionSideMachineLink (gameplay/kitchen/
// composition: the appetizer machine's reset) and KitchenAppetizerMachineLink
// (the touch down's section: the machine's portions).

// Numbers the serve and the dust bin send: e_QUEST_TYPE / e_QUEST_SUB_TYPE,
// GPAchievementID, CustomAchievementsIDs and AnalyticsManager.AnalyticsEventName.
struct KitchenQuestType {
  static constexpr int None = 0;  // e_QUEST_SUB_TYPE
  static constexpr int Dishes = 1;
  static constexpr int Beverages = 2;
  static constexpr int SpecialItems = 3;
  static constexpr int TipsCollect = 7;
};
struct KitchenGPAchievement {
  static constexpr int earn1000CoinsInTips = 3;
  static constexpr int discardAnyDishWhileYouHave0CoinsInALevel = 7;
  static constexpr int serveACustomers = 8;
  static constexpr int earn3000CoinsInTips = 10;
  static constexpr int serve200CupsOfCoffee = 11;
  static constexpr int serve700Customers = 12;
  static constexpr int serve500CupsOfCoffee = 13;
  static constexpr int serve1500Customers = 15;
  static constexpr int Earn20000Coins = 27;
  static constexpr int discard10DishesIntoTheRecycleBinInOneLevel = 29;
};
struct KitchenCustomAchievement {
  static constexpr int discard10DishesIntoTheRecycleBinInOneLevel = 29;
};
struct KitchenAnalyticsEvent {
  static constexpr int ftue_l1_nonLinear_sauce_burnt_completed = 55;
  static constexpr int special_item_sold = 153;
};

// The daily quests' last served customer (the static
// DailyQuestManager.iCurrentCustomerServed). Missing: not recorded.
class KitchenDailyQuestLink {
 public:
  virtual ~KitchenDailyQuestLink() = default;
  virtual void set_iCurrentCustomerServed(int customerDailyQuestID) = 0;
};

// The custom quests' serve counters (CustomQuestManager, saved ints under
// their own names), beyond the tip counters of CustomersCustomQuestLink.
enum class KitchenQuestCounter {
  totalDrinksServed,
  totalDrinksServedInLoc,
  totalCustServed,
  totalCustServedInLoc,
  served2orMoreOrder,
  served2orMoreOrderInLoc,
  servedWithin3Sec,
  servedWithin3SecInLoc,
  totalNoOfAngryCustServed,
  totalNoOfAngryCustServedInLoc,
};
// Missing: not counted.
class KitchenCustomQuestLink {
 public:
  virtual ~KitchenCustomQuestLink() = default;
  // The counter grows by 1 and is saved.
  virtual void Increment(KitchenQuestCounter counter) = 0;
};

// What the serve reads and runs of the achievements beyond
// GPAchievementManagerLink: GPAchievementManager.gpAchievement[id].isUnlocked
// and CustomAchievementsManager.instance.CheckCustomerServedIn3Sec().
// Missing: nothing is unlocked, and the three-second window closes unjudged
// (Global::noOfCustomerServedIn3Seconds back to 0, so the next serve opens a
// new one).
class KitchenAchievementsLink {
 public:
  virtual ~KitchenAchievementsLink() = default;
  virtual bool isGPAchievementUnlocked(int id) = 0;
  virtual void CheckCustomerServedIn3Sec() = 0;
};

// The coffee missions of the street (MissionSystemManager.instance):
// missions 12 and 13 judged on Global::noOfCoffeeServedIn3Seconds and
// noOfCoffeeServedIn5Seconds. Missing: the window closes unjudged (its
// counter back to 0).
class KitchenMissionsLink {
 public:
  virtual ~KitchenMissionsLink() = default;
  virtual void ChecknoOfCoffeeServedIn3Seconds() = 0;
  virtual void ChecknoOfCoffeeServedIn5Seconds() = 0;
};

// --- KitchenTapServe.cpp ----------------------------------------------------

// The tap-mechanics remote switch: the shared TapMechanicsFirebaseDataHandler
// of the live-ops configuration (DataDependencies.TapMechanicsFirebaseDataHandler),
// installed over that handler by the live-ops feature. Missing: there is no
// handler, and tap-serve is off.
class KitchenTapMechanicsLink {
 public:
  virtual ~KitchenTapMechanicsLink() = default;
  // Makes the saved copy of the configuration equal the live one (the
  // default record when none was received); `reason` only goes to the log.
  virtual void EnsurePersistentCacheSynced(const std::string& reason) = 0;
  // The record exists, its tapMechanics flag is set and the street's flag
  // (city0 for the pasta street) is 1.
  virtual bool IsTapEnabledForCity(int cityID) = 0;
};

// --- KitchenDustBin.cpp -----------------------------------------------------
//
// The dust bin also uses: GPAchievementManagerLink, AnalyticsManagerLink
// (state/experience), CustomAchievementsLink (state/experience/
// ProgressionLinks.h: CheckAchievements), CompositionSideMachineLink (the
// appetizer machine's reset) and the numbers of the serve's section.

// The super-chef challenge (SuperChefMaster.Instance with its HUD handler).
// Missing: no like is lost and no animation plays.
class KitchenSuperChefLink {
 public:
  virtual ~KitchenSuperChefLink() = default;
  // SuperChefMaster.e_superChefModeType: 0, 1, 2 for 1x, 2x, 3x.
  virtual int modeType() = 0;
  // Takes count likes off Global::SuperChefLikesCollectedInLevel while it is above 0.
  virtual void DecreaseLikeForFoodItemsThrown(int count) = 0;
  // Switches superChefUIHandler.inGame_minusLikesAnim on.
  virtual void EnableMinusLikesAnim() = 0;
};
