#pragma once
// What the global state asks of the features that are built on top of it.
//
// Each feature installs its link as an engine service
// (Engine::Current().SetService<GlobalPlayerPropertiesLink>(...)) when it comes up and
// removes it when it goes. Global looks the link up at the moment of the call and
// skips the call when there is none, just as the game skips a manager that does
// not exist yet. Only what Global itself needs is here; everything else about
// those features stays with them.

#include <optional>
#include <string>
#include <vector>

#include "engine/text/DateTime.h"



// The payer type by which the store chooses its offers.
enum class TypeOfPayer { NonPayer = 0, OfferConvertedPayer = 1, Payer = 2 };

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

// The leagues module's server clock (LLUtilities.ServerDateTime).
class GlobalLeaguesClockLink {
 public:
  virtual ~GlobalLeaguesClockLink() = default;
  virtual engine::DateTime ServerDateTimeNow() = 0;
};

// The city map (CitySelectionState.instance).
class GlobalCityMapLink {
 public:
  virtual ~GlobalCityMapLink() = default;
  // Shows questCallout when the city map and its callout exist.
  virtual void ShowQuestCallout() = 0;
};
