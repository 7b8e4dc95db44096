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

// Street 20, the donut kitchen (DonutStreetKitchenManager); built-in names,
// except the cutters and pan records (scene).
class DonutStreetKitchenManagerSprites : public engine::Behaviour {
 public:
  std::vector<engine::SpritePtr> fryingPanSprites;
  static inline std::vector<std::string> fryingPanSpritesName;
  std::vector<engine::SpritePtr> fryingPanOpenLidSprites;
  static inline std::vector<std::string> fryingPanOpenLidSpritesName;
  std::vector<engine::SpritePtr> fryingPanCloseLidSprites;
  static inline std::vector<std::string> fryingPanCloseLidSpritesName;
  std::vector<engine::SpritePtr> sprinklesDeliverySprite;
  static inline std::vector<std::string> sprinklesDeliverySpriteName;
  std::vector<engine::SpritePtr> donutBatterCookedSprites;
  static inline std::vector<std::string> donutBatterCookedSpritesName;
  std::vector<engine::SpritePtr> plateSprites;
  static inline std::vector<std::string> plateSpritesName;
  std::vector<engine::SpritePtr> marshmallowDeliverySprites;
  static inline std::vector<std::string> marshmallowDeliverySpritesName;
  std::vector<engine::SpritePtr> macaronDeliverySprites;
  static inline std::vector<std::string> macaronDeliverySpritesName;
  std::vector<engine::SpritePtr> strawberrySmoothieDeliverySprites;
  static inline std::vector<std::string> strawberrySmoothieDeliverySpritesName;
  std::vector<engine::SpritePtr> sprinklesSprite;
  static inline std::vector<std::string> sprinklesSpriteName;
  std::vector<engine::SpritePtr> marshmallowSprites;
  static inline std::vector<std::string> marshmallowSpritesName;
  std::vector<engine::SpritePtr> macaronSprites;
  static inline std::vector<std::string> macaronSpritesName;
  std::vector<engine::SpritePtr> cheesecakeBarsDeliverySprite;
  static inline std::vector<std::string> cheesecakeBarsDeliverySpriteName{"CheeseCake_0", "CheeseCake_1",
                                                                          "CheeseCake_2", "CheeseCake_3"};
  std::vector<DonutCutter> donutCutter;
  std::vector<FryingPanIngredientsCombinations> fryingPanDonutBatterCombination;

  // The built-in tables back to the values above.
  static void ResetForTests() {
    fryingPanSpritesName = {};
    fryingPanOpenLidSpritesName = {};
    fryingPanCloseLidSpritesName = {};
    sprinklesDeliverySpriteName = {};
    donutBatterCookedSpritesName = {};
    plateSpritesName = {};
    marshmallowDeliverySpritesName = {};
    macaronDeliverySpritesName = {};
    strawberrySmoothieDeliverySpritesName = {};
    sprinklesSpriteName = {};
    marshmallowSpritesName = {};
    macaronSpritesName = {};
    cheesecakeBarsDeliverySpriteName = {"CheeseCake_0", "CheeseCake_1", "CheeseCake_2", "CheeseCake_3"};
  }
};
