#pragma once
// One street kitchen's sprite holder, as the street sprite binding fills it
// at every level start. How holders keep their sprites and the names they are
// bound from is said in SpriteHolders.h, beside the records and appliance
// holders several streets share.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "gameplay/level/sprites/SpriteHolders.h"

// Street 7, the breakfast kitchen (BreakfastKitchenManager); scene names. After
// binding, the kitchen puts the bound sprites onto the ingredients on its slabs.
class BreakfastKitchenManagerSprites : public engine::Behaviour {
 public:
  engine::SpritePtr shadowGlassSprites;
  std::string shadowGlassSpritesName;
  engine::SpritePtr storageEggSprites;
  std::string storageEggSpritesName;
  std::vector<engine::SpritePtr> fryingPanSprites;
  std::vector<std::string> fryingPanSpritesName;
  std::vector<FryingPanIngredientsCombinations> fryingPanBaconCombination;
  std::vector<FryingPanIngredientsCombinations> fryingPanEggCombination;
  std::vector<FryingPanIngredientsCombinations> fryingPanSausageCombination;
  std::vector<engine::SpritePtr> foodWarmerSprites;
  std::vector<std::string> foodWarmerSpritesName;
  std::vector<engine::SpritePtr> pancakeDelivarySprite;
  std::vector<std::string> pancakeDelivarySpriteNames;
  std::vector<engine::SpritePtr> orangeJuiceDeliverySprite;
  std::vector<std::string> orangeJuiceDeliverySpriteNames;
  std::vector<engine::SpritePtr> danishPastryDeliverySprite;
  std::vector<std::string> danishPastryDeliverySpriteNames;
  std::vector<engine::SpritePtr> plateSprites;
  std::vector<std::string> plateSpritesNames;
  std::vector<engine::SpritePtr> breakfastEggSprites;
  std::vector<std::string> breakfastEggSpritesNames;
  std::vector<engine::SpritePtr> friedTomatoeskSprites;
  std::vector<std::string> friedTomatoesSpritesNames;
  std::vector<engine::SpritePtr> toastSprites;
  std::vector<std::string> toastSpritesNames;
  std::vector<engine::SpritePtr> sausageSprites;
  std::vector<std::string> sauasageSpritesNames;
  std::vector<engine::SpritePtr> baconSprites;
  std::vector<std::string> baconSpritesNames;
  std::vector<engine::SpritePtr> bakedBeansSprites;
  std::vector<std::string> bakedBeansSpritesNames;
  // Gives the ingredients on the slabs the bound sprite of their upgrade level.
  virtual void ChangeItemSpriteAccordingToUpgradeLevel() = 0;
};
