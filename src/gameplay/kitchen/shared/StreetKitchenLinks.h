#pragma once
// What every street kitchen asks of features outside the kitchens, each
// looked up at call time with engine::FindCurrentService and skipped when
// absent (as a kitchen skips a manager that is not in the scene). Tests
// install recording implementations.
//
// These were first written for the pasta kitchen (gameplay/kitchen/pasta/
// KitchenLinks.h includes this header, so its users see them as before); a
// street kitchen's own links stay in its own folder.

#include <vector>

#include "contracts/TutorialSteps.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "gameplay/kitchen/catalogue/UpgradeRecords.h"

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
