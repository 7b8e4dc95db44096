#pragma once
// What the sound manager asks of features built after it: the street kitchens'
// cooking times (for how long a cooking loop sounds), the tutorial, the demo
// level flag and the screen host's busy flag.
//
// Each feature installs its link as an engine service when it comes up
// (engine::Engine::Current().SetService<KitchenSoundTimesLink>(...)) and
// removes it when it goes. The manager looks a link up at the moment it needs
// it; a missing link answers as listed below, so sound keeps working in
// scenes that do not have the feature.

#include "engine/core/Engine.h"

// The upgrade catalogues and kitchen timers that bound the cooking loops.
class KitchenSoundTimesLink {
 public:
  virtual ~KitchenSoundTimesLink() = default;
  // Entry upgradeLevel of preprationTime of appliance `appliance` of street
  // `city` (UpgradeManager.applianceUpgradePerCity[city].applianceUpgrade).
  // Missing link: 0.
  virtual int AppliancePreparationTime(int city, int appliance) = 0;
  // The same appliance's preprationTime at its maxUpgradeLevel. Missing link: 0.
  virtual int ApplianceTopPreparationTime(int city, int appliance) = 0;
  // The festival truck's appliance (RVFUpgradeManager.rvfApplianceUpgradePerCity
  // [city - 24].rvfApplianceUpgrade), at its upgrade level. Missing link: 0.
  virtual int FestivalPreparationTime(int city, int appliance) = 0;
  // PotatoWedgesManager.autoFryerCroquetteTimeTapas. Missing link: 3.
  virtual int autoFryerCroquetteTimeTapas() = 0;
  // TapasKitchenManager.instance.clipLength. Missing link: 0.
  virtual int tapasClipLength() = 0;
};
