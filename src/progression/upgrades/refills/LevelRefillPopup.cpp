/*
 * Publishes the refill price and the tray limit as a contract service from Awake until OnDestroy,
 * and hands the two button clicks to SpecialItems.
 */
#include "progression/upgrades/refills/LevelRefillPopup.h"

#include <memory>

#include "contracts/UpgradeRefills.h"
#include "progression/upgrades/refills/SpecialItems.h"

namespace {

// Holds no state: answers are read at the time of the call, so changed prices or limits take
// effect without reinstalling it.
class RefillAnswers final : public contracts::UpgradeRefills {
 public:
  std::optional<int> RefillPrice(int street) override { return SpecialItems::RefillPrice(street); }
  int maxCountCheeseCake() override { return SpecialItemLimits::maxCountCheeseCake; }
};

}  // namespace

void LevelRefillPopup::Awake() { services_.Install<contracts::UpgradeRefills>(std::make_shared<RefillAnswers>()); }

void LevelRefillPopup::OnDestroy() { services_.RemoveAll(); }

void LevelRefillPopup::OnClickRefill() { SpecialItems::RefillSpecialItem2(); }

void LevelRefillPopup::OnClickRefillPlus() { SpecialItems::EnableRefillPopupForSpecialItem2(); }
