#pragma once
// The refill popup of a street's level screen, as the street scene builds it:
// its buy button refills the street's special item (SpecialItems), and while
// the component lives it answers contracts::UpgradeRefills, so the kitchen that
// opens the popup from its refill icon shows the refill's real price and the
// trays fill to the special items' limit.

#include "engine/core/Component.h"
#include "engine/core/Services.h"

class LevelRefillPopup : public engine::Behaviour {
  TRV_COMPONENT(LevelRefillPopup, "LevelRefillPopup")
 public:
  void Awake() override;
  void OnDestroy() override;

  // The popup's buy button.
  void OnClickRefill();
  // The level screen's refill plus button.
  void OnClickRefillPlus();

 private:
  engine::ComponentServices services_;
};
