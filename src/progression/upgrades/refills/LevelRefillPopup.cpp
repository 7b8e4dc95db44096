#include "progression/upgrades/refills/LevelRefillPopup.h"

#include <memory>

#include "gameplay/kitchen/trays/TraysLinks.h"
#include "progression/upgrades/refills/SpecialItems.h"

namespace {

class RefillLinkAnswers final : public SpecialItemRefillLink {
 public:
  std::optional<int> RefillPrice(int street) override { return SpecialItems::RefillPrice(street); }
};

}  // namespace

void LevelRefillPopup::Awake() { services_.Install<SpecialItemRefillLink>(std::make_shared<RefillLinkAnswers>()); }

void LevelRefillPopup::OnDestroy() { services_.RemoveAll(); }

void LevelRefillPopup::OnClickRefill() { SpecialItems::RefillSpecialItem2(); }

void LevelRefillPopup::OnClickRefillPlus() { SpecialItems::EnableRefillPopupForSpecialItem2(); }
