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

// Street 14, the space-street kitchen (SpaceStreetKitchenManager); scene names.
class SpaceStreetKitchenManagerSprites : public engine::Behaviour {
 public:
  engine::SpritePtr shadowGlassSprites;
  std::string shadowGlassSpritesName;
  engine::SpritePtr churrosShadowSprites;
  std::string churrosShadowSpritesName;
  std::vector<engine::SpritePtr> foodWarmerSprites;
  std::vector<std::string> foodWarmerSpritesNames;
  std::vector<FryingPanIngredientsCombinations> fryingPanStarSteakCombination;
  std::vector<FryingPanIngredientsCombinations> fryingPanAstroBurritoCombination;
  std::vector<FryingPanIngredientsCombinations> fryingPanGrilledSpaceCrabCombination;
  std::vector<engine::SpritePtr> fryingPanSprites;
  std::vector<std::string> fryingPanSpritesNames;
  std::vector<engine::SpritePtr> tessaractChurrosDeliverySprite;
  std::vector<std::string> tessaractChurrosDeliverySpriteNames;
  std::vector<engine::SpritePtr> spaceKababDelivarySprite;
  std::vector<std::string> spaceKababDelivarySpriteNames;
  std::vector<engine::SpritePtr> neutronZingDeliverySprite;
  std::vector<std::string> neutronZingDeliverySpriteNames;
  std::vector<engine::SpritePtr> spacePlateSprites;
  std::vector<std::string> spacePlateSpritesNames;
  std::vector<engine::SpritePtr> starSteakSprites;
  std::vector<std::string> starSteakSpritesNames;
  std::vector<engine::SpritePtr> GrilledSpaceCrabSprites;
  std::vector<std::string> GrilledSpaceCrabSpritesNames;
  std::vector<engine::SpritePtr> astroBurritoSprites;
  std::vector<std::string> astroBurritoSpritesNames;
  std::vector<engine::SpritePtr> ranceSauceSprites;
  std::vector<std::string> ranceSauceSpritesNames;
  std::vector<engine::SpritePtr> spaceSaladSprites;
  std::vector<std::string> spaceSaladSpritesNames;
  std::vector<engine::SpritePtr> whiteRiceWithChopStickSprites;
  std::vector<std::string> whiteRiceWithChopStickSpritesNames;
  std::vector<engine::SpritePtr> plate_M;
  std::vector<std::string> plate_M_SpriteName;
  std::vector<engine::SpritePtr> plate_L;
  std::vector<std::string> plate_L_SpriteName;
  std::vector<engine::SpritePtr> plate_R;
  std::vector<std::string> plate_R_SpriteName;
};
