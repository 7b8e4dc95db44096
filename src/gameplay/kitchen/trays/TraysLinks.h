#pragma once
// What the special-item trays ask of the features around them. Each owner
// installs its link as an engine service
// (engine::Engine::Current().SetService<...>(...)) while it exists; the tray
// looks it up at the moment of the call and skips it when absent. What a
// missing one counts as is noted on each.
//
// Also used, declared by other layers: InGameState (refill plus button,
// layout), ProductDetails (the pieces' price and experience), Global (the
// saved stocks and unlock flags).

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

// The kitchen of the street being played, as the trays see it; every street
// kitchen installs it while it exists (only one street scene is loaded at a
// time). Missing: no selection to fall back on, no refill button, nothing to
// switch.
class TraysKitchenLink {
 public:
  virtual ~TraysKitchenLink() = default;
  // The kitchen's itemSelected: the piece taken when the tray lost track of
  // its own pick.
  virtual engine::GameObject* itemSelected() = 0;
  // The kitchen's special-item refill button: refillSpecialItem, on the
  // tandoor street refillSpecialItem2; null when it has none.
  virtual engine::GameObject* refillSpecialItem() { return nullptr; }
  // The pizza kitchen's refillSpecialItem2, shown when its tray runs out.
  virtual engine::GameObject* refillSpecialItem2() { return nullptr; }
  // The ramen, taco and tandoor kitchens' EnableDustBinCollider.
  virtual void EnableDustBinCollider() {}
  // The taco kitchen's product_FlanCaramel_SpriteDetails[level].sprite; null
  // when absent.
  virtual engine::SpritePtr flanCaramelSprite(int level) { return nullptr; }
};
