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

// Street 24, the festival truck (RVFCaribbeanKitchenManager); scene names. Its
// lists are read at the festival's current phase, not at an upgrade level.
class RVFCaribbeanKitchenManagerSprites : public engine::Behaviour {
 public:
  std::vector<OxtailSprite> oxtailSprite;
  std::vector<engine::SpritePtr> juicerTapSprite;
  std::vector<std::string> juicerTapSpriteName;
  std::vector<engine::SpritePtr> barbieFrySprites;
  std::vector<std::string> barbieFryName;
  std::vector<engine::SpritePtr> jerkFishSprite;
  std::vector<std::string> jerkFishName;
  std::vector<engine::SpritePtr> mannishWaterSprites;
  std::vector<std::string> mannishWaterName;
  std::vector<engine::SpritePtr> callalooSprites;
  std::vector<std::string> callalooName;
  std::vector<engine::SpritePtr> fishTeaSprites;
  std::vector<std::string> fishTeaName;
  std::vector<engine::SpritePtr> riceSprites;
  std::vector<std::string> riceName;
  std::vector<engine::SpritePtr> jerkSauceSprites;
  std::vector<std::string> jerkSauceName;
  std::vector<engine::SpritePtr> jerkSauceBarbieSprites;
  std::vector<std::string> jerkSauceBarbieName;
  std::vector<engine::SpritePtr> butterBeanSprites;
  std::vector<std::string> butterBeanName;
  std::vector<engine::SpritePtr> gummyFishPickerSprites;
  std::vector<std::string> gummyFishPickerName;
  std::vector<engine::SpritePtr> candyStickPickerSprites;
  std::vector<std::string> candyStickPickerName;
  std::vector<engine::SpritePtr> ackeePickerSprites;
  std::vector<std::string> ackeePickerName;
  std::vector<engine::SpritePtr> cherriomayoPickerSprites;
  std::vector<std::string> cherriomayoPickerName;
  std::vector<engine::SpritePtr> SorrelDeliverySprites;
  std::vector<std::string> SorrelDeliveryName;
};
