#pragma once
// What the street sprite binding asks of features built later. Installed as an
// engine service by its owner while it exists, looked up at the moment of the
// call and skipped when absent.
//
// The binding also uses, directly: Game (content/bundles: the street sprite
// maps and the sprite swap of the street's tagged objects) and Global
// (cityID, BubbleTeaPretzelUnlock).

#include <optional>

// The upgrade catalogue's stored levels (UpgradeManager.productUpgradePerCity
// and ingredientUpgardePerCity), as saved, with no game mode applied. Nothing
// for a street or entry the catalogue does not have. Missing link: every level
// reads 0.
class StreetSpriteUpgradeLink {
 public:
  virtual ~StreetSpriteUpgradeLink() = default;
  // productUpgradePerCity[street].productUpgrade[index].upgradeLevel.
  virtual std::optional<int> productUpgradeLevel(int street, int index) = 0;
  // ingredientUpgardePerCity[street].ingredientUpgrade[index].upgradeLevel.
  virtual std::optional<int> ingredientUpgradeLevel(int street, int index) = 0;
};
