#pragma once
// What the global state asks of the features that are built on top of it.
//
// Each feature installs its link as an engine service
// (Engine::Current().SetService<GlobalDailyQuestLink>(...)) when it comes up and
// removes it when it goes. Global looks the link up at the moment of the call and
// skips the call when there is none, just as the game skips a manager that does
// not exist yet. Only what Global itself needs is here; everything else about
// those features stays with them.

#include <optional>
#include <string>
#include <vector>

#include "engine/text/DateTime.h"

// The kinds of saved value the daily-quest manager mirrors into its own record.
enum class e_DailyQuest_PlayerPrefType { intVal = 0, StringVal = 1, BoolVal = 2, floatVal = 3 };

// The payer type by which the store chooses its offers.
enum class TypeOfPayer { NonPayer = 0, OfferConvertedPayer = 1, Payer = 2 };

// The daily-quest manager (DailyQuestManager.Instance).
class GlobalDailyQuestLink {
 public:
  virtual ~GlobalDailyQuestLink() = default;
  // Reads the value under key back from the preference store as the given kind,
  // records it in the manager's table of saved values and saves that record.
  virtual void SetPlayerPrefInDictionary(const std::string& key, e_DailyQuest_PlayerPrefType type) = 0;
};

// The analytics player-properties service (PropertiesManager.GetInstance).
class GlobalPlayerPropertiesLink {
 public:
  virtual ~GlobalPlayerPropertiesLink() = default;
  virtual void SetPlayerTotalConversions(int conversions) = 0;
  // Reports the highest unlocked street, which the service takes from
  // Global::citiesUnlocked itself.
  virtual void SetHighestCityUnlocked() = 0;
};

// The session handler (SessionHandler.instance).
class GlobalSessionLink {
 public:
  virtual ~GlobalSessionLink() = default;
  // The current time from the server time reply, or the device's local time
  // while no reply has arrived in this run.
  virtual engine::DateTime CurrentTimeFromServerViaTimestamp() = 0;
};

// The handler of the server-controlled store configuration (ServerIAPHandler).
class GlobalServerIAPLink {
 public:
  virtual ~GlobalServerIAPLink() = default;
  // Whether ServerIAPHandler.Instance exists.
  virtual bool HandlerExists() = 0;
  // Creates the handler's scene object "ServerIAPHandler", which starts loading.
  virtual void CreateHandler() = 0;
  // Clears the handler's running routine and restarts its processing from the
  // configuration saved on the device (StartProcessRef(true)).
  virtual void RestartFromLocal() = 0;
};

// The store's payer type (InAppPurchaseScript.typeOfPayer).
class GlobalPayerLink {
 public:
  virtual ~GlobalPayerLink() = default;
  virtual TypeOfPayer typeOfPayer() = 0;
  virtual void set_typeOfPayer(TypeOfPayer type) = 0;
};

// The carnival challenge's remote-configuration record.
struct CarnivalSwitchRecord {
  bool enableFeature = false;
  int unlockAtXp = 0;
};

// DataDependencies.CarnivalFirebaseDataHandler.
class GlobalCarnivalLink {
 public:
  virtual ~GlobalCarnivalLink() = default;
  // The handler's current record (carnivalFirebaseData), nothing before one arrived.
  virtual std::optional<CarnivalSwitchRecord> carnivalFirebaseData() = 0;
};

// The custom quests' manager (CustomQuestManager) and its static arrays, which
// Global saves, loads and resets.
class GlobalQuestManagerLink {
 public:
  virtual ~GlobalQuestManagerLink() = default;
  // The saved flag "isEligibleForQuest".
  virtual bool isEligibleForQuest() = 0;
  virtual std::vector<int>& currentRunningQuests() = 0;
  virtual std::vector<int>& currentRunningQuestType() = 0;
  virtual std::vector<int>& levelUnlocked() = 0;
  virtual std::vector<bool>& locationUnlockedForQuest() = 0;
  virtual std::vector<int>& specificQuestLocation() = 0;
  virtual std::vector<int>& completedClearCommonQuestID() = 0;
  virtual std::vector<int>& completedClearSpecificQuestID() = 0;
  virtual std::vector<int>& completedCollectCommonQuestID() = 0;
  virtual std::vector<int>& completedCollectSpecificQuestID() = 0;
  virtual std::vector<int>& completedServeCommonQuestID() = 0;
  virtual std::vector<int>& completedServeSpecificQuestID() = 0;
  // Number of entries of currentQuest.
  virtual int currentQuestCount() = 0;
  // Replaces currentQuest by count empty quests.
  virtual void ResetCurrentQuest(int count) = 0;
  // Sets the manager's saved quest counters to 0 and its saved texts to the
  // empty text (totalNoOfAngryCustServed ... tipsFromAllCustInLocUniqueLevel,
  // then strUniqueLevels ... strUniqueLevelsWith3Stars).
  virtual void ResetSavedCounters() = 0;
};

// The city map (CitySelectionState.instance).
class GlobalCityMapLink {
 public:
  virtual ~GlobalCityMapLink() = default;
  // Shows questCallout when the city map and its callout exist.
  virtual void ShowQuestCallout() = 0;
};

// The missions, achievements and quests screen (AchievementsState).
class GlobalAchievementsLink {
 public:
  virtual ~GlobalAchievementsLink() = default;
  virtual void set_waitForInitialization(bool value) = 0;
};
