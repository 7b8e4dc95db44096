#pragma once
// One street kitchen's sprite holder, as the street sprite binding fills it
// at every level start. How holders keep their sprites and the names they are
// bound from is said in SpriteHolders.h, beside the records and appliance
// holders several streets share.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

// Street 10, the bubble-tea kitchen (BubbleTeaKitchenManager); scene names.
class BubbleTeaKitchenManagerSprites : public engine::Behaviour {
 public:
  // The pretzel oven's object, switched on at level start once the oven is unlocked.
  engine::Ref<engine::GameObject> pretzelOvenMaker;
  std::vector<engine::SpritePtr> blueberry_BlackberryJuiceSprite;
  std::vector<std::string> blueberry_BlackberryJuiceSpriteName;
  std::vector<engine::SpritePtr> coconut_VanilaSpriteJuiceSprite;
  std::vector<std::string> coconut_VanilaSpriteJuiceSpriteName;
  std::vector<engine::SpritePtr> strawberry_RaspberrySpriteJuiceSprite;
  std::vector<std::string> strawberry_RaspberrySpriteJuiceSpriteName;
  std::vector<engine::SpritePtr> taro_LavenderSpriteJuiceSprite;
  std::vector<std::string> taro_LavenderSpriteJuiceSpriteName;
  std::vector<engine::SpritePtr> lime_MatchaSpriteJuiceSprite;
  std::vector<std::string> lime_MatchaSpriteJuiceSpriteName;
  std::vector<engine::SpritePtr> mango_PassionFruitSpriteJuiceSprite;
  std::vector<std::string> mango_PassionFruitSpriteJuiceSpriteName;
  std::vector<engine::SpritePtr> blueberry_BlackberryTeaSprite;
  std::vector<std::string> blueberry_BlackberryTeaSpriteName;
  std::vector<engine::SpritePtr> coconut_VanilaSpriteTeaSprite;
  std::vector<std::string> coconut_VanilaSpriteTeaSpriteName;
  std::vector<engine::SpritePtr> strawberry_RaspberrySpriteTeaSprite;
  std::vector<std::string> strawberry_RaspberrySpriteTeaSpriteName;
  std::vector<engine::SpritePtr> taro_LavenderSpriteTeaSprite;
  std::vector<std::string> taro_LavenderSpriteTeaSpriteName;
  std::vector<engine::SpritePtr> lime_MatchaSpriteTeaSprite;
  std::vector<std::string> lime_MatchaSpriteTeaSpriteName;
  std::vector<engine::SpritePtr> mango_PassionFruitSpriteTeaSprite;
  std::vector<std::string> mango_PassionFruitSpriteTeaSpriteName;
  std::vector<engine::SpritePtr> bobaWithTeaSprite;
  std::vector<std::string> bobaWithTeaSpriteName;
  std::vector<engine::SpritePtr> whippedCreamWithTeaSprite;
  std::vector<std::string> whippedCreamWithTeaSpriteName;
  std::vector<engine::SpritePtr> fruitgarnishWithTeaSprite;
  std::vector<std::string> fruitgarnishWithTeaSpriteName;
  std::vector<engine::SpritePtr> cupsDeliverSprite;
  std::vector<std::string> cupsDeliverSpriteName;
  std::vector<engine::SpritePtr> balloonDeliverSprite;
  std::vector<std::string> balloonDeliverSpriteName;
  std::vector<engine::SpritePtr> lolipopDeliverySprite;
  std::vector<std::string> lolipopDeliverySpriteName;
  std::vector<engine::SpritePtr> popcornDeliverySprite;
  std::vector<std::string> popcornDeliverySpriteName;
  std::vector<engine::SpritePtr> glassEmptySprite;
  std::vector<std::string> glassEmptySpriteName;
  std::vector<engine::SpritePtr> glassfilledSprite;
  std::vector<std::string> glassfilledSpriteName;
  std::vector<engine::SpritePtr> fortuneCakeDeliverySprite;
  std::vector<std::string> fortuneCakeDeliverySpriteName;
};
