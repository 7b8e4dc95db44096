#pragma once
// What the special-item trays ask of the features around them. Each owner
// installs its link as an engine service
// (engine::Engine::Current().SetService<...>(...)) while it exists; the tray
// looks it up at the moment of the call and skips it when absent. What a
// missing one counts as is noted on each.
//
// Also used, declared by other layers: InGameState (refill plus button,
// layout), ProductDetails (the pieces' price and experience), Global (the
// saved stocks and unlock flags), contracts::StreetKitchen (the kitchen of the
// street being played: its selection, refill buttons, dust bin and caramel).

#include <optional>

#include "engine/render/Sprite.h"
#include "gameplay/kitchen/catalogue/UpgradeRecords.h"

namespace engine {
class GameObject;
}

// The upgrade catalogue (UpgradeManager): product records as stored, their
// upgradeLevel the level bought with no game mode applied. Missing link or
// record: level 0 and price 0; the donut street's cap is then 8.
class TraysUpgradeLink {
 public:
  virtual ~TraysUpgradeLink() = default;
  // productUpgradePerCity[street].productUpgrade[entry]; null when absent.
  virtual const ProductUpgrade* productUpgrade(int street, int entry) = 0;
  // UpgradeManager.maxCountCheeseCake, the donut street's full tray.
  virtual int maxCountCheeseCake() { return 8; }
};

// The special-item refills (progression/upgrades/refills), answered while a
// street's level screen carries its refill popup. A kitchen that opens the
// popup from its own refill icon shows this price; missing, or no price for
// the item's level: the popup's price label keeps its text.
class SpecialItemRefillLink {
 public:
  virtual ~SpecialItemRefillLink() = default;
  // The gems one refill of the street's special item costs now.
  virtual std::optional<int> RefillPrice(int street) = 0;
};
