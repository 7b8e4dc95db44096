#pragma once
// Whether the kitchen upgrade screen's objects are made and filled: each row
// of the pasta street's equipment shows its item's name.

#include "progression/upgrades/catalogue/UpgradeManager.h"
#include "progression/upgrades/kitchen_screen/UpgradeMenuState.h"

namespace testing_support {

inline bool KitchenScreenRowsNamed() {
  UpgradeMenuState* screen = UpgradeMenuState::instance();
  const auto* appliances = UpgradeManager::Appliances(0);
  if (!screen || !appliances || appliances->empty() || screen->kitchenUpgradeDetails.size() < appliances->size())
    return false;
  for (size_t i = 0; i < appliances->size(); ++i)
    if (screen->kitchenUpgradeDetails[i].nameText->text().empty()) return false;
  return true;
}

}  // namespace testing_support
