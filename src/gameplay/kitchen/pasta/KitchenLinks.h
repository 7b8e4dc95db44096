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

#include "contracts/Analytics.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "gameplay/kitchen/catalogue/UpgradeRecords.h"
#include "gameplay/kitchen/shared/StreetKitchenLinks.h"
#include "progression/tutorial/InGameBoardingIDs.h"

// --- Shared ----------------------------------------------------------------
//
// KitchenUpgradeLink (the upgrade catalogue), KitchenOnBoardingLink (the
// tutorial), contracts::SuperChef (the super-chef challenge) and the
// achievement numbers KitchenGPAchievement and KitchenCustomAchievement are
// every street kitchen's: gameplay/kitchen/shared/StreetKitchenLinks.h.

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

// --- KitchenDrag.cpp --------------------------------------------------------

// --- KitchenRelease.cpp -----------------------------------------------------
//
// The release and the fly-back also use links declared elsewhere for the same
// features: LevelMissionsLink (gameplay/level/handover: the street's mission
// check), GPAchievementManagerLink and AnalyticsManagerLink (state/experience).

// The GPAchievementID the release checks.
struct KitchenReleaseNumbers {
  static constexpr int playFor1HourStraight = 6;  // checked at every release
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

// Numbers the serve and the dust bin send: e_QUEST_TYPE / e_QUEST_SUB_TYPE and
// AnalyticsManager.AnalyticsEventName (the achievement numbers are in the
// shared links).
struct KitchenQuestType {
  static constexpr int None = 0;  // e_QUEST_SUB_TYPE
  static constexpr int Dishes = 1;
  static constexpr int Beverages = 2;
  static constexpr int SpecialItems = 3;
  static constexpr int TipsCollect = 7;
};
using KitchenAnalyticsEvent = contracts::AnalyticsEventName;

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
// The dust bin also uses AnalyticsManagerLink (state/experience),
// CompositionSideMachineLink (the appetizer machine's reset) and the numbers
// of the serve's section; the shared charge (kitchen/shared/DustBinCharge.h)
// takes the super-chef like and checks the discard achievements
// (GPAchievementManagerLink, CustomAchievementsLink).
