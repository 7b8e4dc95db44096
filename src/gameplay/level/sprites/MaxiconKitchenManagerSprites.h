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

// Street 2, the tex-mex kitchen (MaxiconKitchenManager); scene names.
class MaxiconKitchenManagerSprites : public engine::Behaviour {
 public:
  engine::SpritePtr shadowGlassSprites;
  std::string shadowGlassSpritesName;
  engine::SpritePtr churrosShadowSprites;
  std::string churrosShadowSpritesName;
  std::vector<engine::SpritePtr> foodWarmerSprites;
  std::vector<std::string> foodWarmerSpritesNames;
  std::vector<engine::SpritePtr> fryingPanSprites;
  std::vector<std::string> fryingPanSpritesNames;
  std::vector<FryingPanIngredientsCombinations> fryingPanQuesadillaCombination;
  std::vector<FryingPanIngredientsCombinations> fryingPanChickenChimichangaCombination;
  std::vector<FryingPanIngredientsCombinations> fryingPanChickenSteakCombination;
  std::vector<engine::SpritePtr> cornDelivarySprite;
  std::vector<std::string> cornDelivarySpriteNames;
  std::vector<engine::SpritePtr> smoothieDeliverySprite;
  std::vector<std::string> smoothieDeliverySpriteNames;
  std::vector<engine::SpritePtr> plateSprites;
  std::vector<std::string> plateSpritesNames;
  std::vector<engine::SpritePtr> quesadillaSprites;
  std::vector<std::string> quesadillaSpritesNames;
  std::vector<engine::SpritePtr> chickensteakSprites;
  std::vector<std::string> chickensteakSpritesNames;
  std::vector<engine::SpritePtr> chimichangaSprites;
  std::vector<std::string> chimichangaSpritesNames;
  std::vector<engine::SpritePtr> sourcreamSprites;
  std::vector<std::string> sourcreamSpritesNames;
  std::vector<engine::SpritePtr> saladSprites;
  std::vector<std::string> saladSpritesNames;
  std::vector<engine::SpritePtr> riceSprites;
  std::vector<std::string> riceSpritesNames;
  std::vector<engine::SpritePtr> churrosDeliverySprite;
  std::vector<std::string> churrosDeliverySpriteNames;
};
