#pragma once
// What the plate record asks of the features built around it. Each owner
// installs its link as an engine service
// (engine::Engine::Current().SetService<...>(...)) while it exists; the plate
// looks it up at the moment of the call and skips it when absent. What a
// missing one counts as is noted on each.
//
// Also used, declared by other layers: IngredientDetailsLink
// (gameplay/customers/orders), the ingredient id of a plate piece; the
// customer handler's item templates (gameplay/customers/handler); the sound
// manager (app/sound); the barbecue, ramen and festival kitchens
// (contracts::BBQKitchen, RamenKitchen, FestivalKitchen in contracts/kitchens),
// told when an appetizer plate was emptied.

#include <vector>

#include "gameplay/kitchen/catalogue/UpgradeRecords.h"

namespace engine {
class GameObject;
}

// The upgrade catalogues (UpgradeManager.ingredientUpgardePerCity and
// applianceUpgradePerCity by street id; RVFUpgradeManager's festival truck
// tables). Each record as stored, its upgradeLevel the level bought, with no
// game mode applied. Missing link or record: null, and the plate counts the
// price, capacity or time it would have read as 0.
class PlateUpgradeLink {
 public:
  virtual ~PlateUpgradeLink() = default;
  // ingredientUpgardePerCity[street].ingredientUpgrade[entry].
  virtual const IngredientUpgrade* ingredientUpgrade(int street, int entry) = 0;
  // applianceUpgradePerCity[street].applianceUpgrade[entry].
  virtual const ApplianceUpgrade* applianceUpgrade(int street, int entry) = 0;
  // rvfApplianceUpgradePerCity[0].rvfApplianceUpgrade[entry], the festival
  // truck's appliances (the same fields as a street's).
  virtual const ApplianceUpgrade* festivalApplianceUpgrade(int entry) = 0;
};
