#pragma once
// The upgrade catalogue (UpgradeManager, while it is the scene's catalogue):
// what the sound manager, the progress wipe, the screen host and the main
// menu ask of its records. Without the catalogue the cooking loops are
// timed from 0 (the tapas croquettes from 3 seconds), the wipe has nothing
// to reset or save, no exterior upgrade is started and no price is known.

#include "contracts/Defaults.h"

namespace contracts {

class UpgradeCatalogue {
 public:
  virtual ~UpgradeCatalogue() = default;

  // --- The cooking loops' times ---
  // Entry upgradeLevel of preprationTime of appliance `appliance` of street
  // `city` (applianceUpgradePerCity[city].applianceUpgrade).
  virtual int AppliancePreparationTime(int /*city*/, int /*appliance*/) {
    TARVELLO_DEFAULT_ANSWER();
    return 0;
  }
  // The same appliance's preprationTime at its maxUpgradeLevel.
  virtual int ApplianceTopPreparationTime(int /*city*/, int /*appliance*/) {
    TARVELLO_DEFAULT_ANSWER();
    return 0;
  }
  // The festival truck's appliance (rvfApplianceUpgradePerCity[city - 24]),
  // at its upgrade level.
  virtual int FestivalPreparationTime(int /*city*/, int /*appliance*/) {
    TARVELLO_DEFAULT_ANSWER();
    return 0;
  }
  // The tapas kitchen's auto-fryer croquette time and its clip length.
  virtual int autoFryerCroquetteTimeTapas() {
    TARVELLO_DEFAULT_ANSWER();
    return 3;
  }
  virtual int tapasClipLength() {
    TARVELLO_DEFAULT_ANSWER();
    return 0;
  }

  // --- The progress wipe's resets and saves ---
  virtual void ResetUpgradeLevel() { TARVELLO_DEFAULT_ANSWER(); }
  virtual void ResetInteriorUpgradeTimer() { TARVELLO_DEFAULT_ANSWER(); }
  virtual void ResetObject() { TARVELLO_DEFAULT_ANSWER(); }
  virtual void SaveUpgradeLevel() { TARVELLO_DEFAULT_ANSWER(); }
  virtual void SaveObject() { TARVELLO_DEFAULT_ANSWER(); }
  virtual void set_extraTipAmount(int /*amount*/) { TARVELLO_DEFAULT_ANSWER(); }

  // --- The screen host and the main menu ---
  // exteriorUpgradePerCity[city].interiorUpgrade[item].isUpgradeStarted;
  // false for an entry that does not exist.
  virtual bool isExteriorUpgradeStarted(int /*city*/, int /*item*/) {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  // applianceUpgradePerCity[city].applianceUpgrade[appliance].upgradeCostCoins[level];
  // -1 when there is no such entry.
  virtual int applianceUpgradeCostCoins(int /*city*/, int /*appliance*/, int /*level*/) {
    TARVELLO_DEFAULT_ANSWER();
    return -1;
  }
};

}  // namespace contracts
