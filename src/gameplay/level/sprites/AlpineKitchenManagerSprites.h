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

// Street 12, the alpine kitchen (AlpineKitchenManager); built-in names, except
// the two pan records (scene). The tray pieces take the black-forest base name of
// the dessert's level followed by the piece's number.
class AlpineKitchenManagerSprites : public engine::Behaviour {
 public:
  engine::SpritePtr potatoSkinsPlateSprite;
  static inline std::string potatoSkinsPlateSpriteName{"Potato Skins_Plate"};
  engine::SpritePtr fonduePlateSprite;
  static inline std::string fonduePlateSpriteName{"Chocolate fondue_Plate"};
  std::vector<engine::SpritePtr> plateSprites;
  static inline std::vector<std::string> plateSpritesName;
  std::vector<engine::SpritePtr> potatoDeliverySprites;
  static inline std::vector<std::string> potatoDeliverySpritesName;
  std::vector<engine::SpritePtr> fryingPanSprites;
  static inline std::vector<std::string> fryingPanSpritesName;
  std::vector<engine::SpritePtr> pretzelBunTopDeliverySprite;
  static inline std::vector<std::string> pretzelBunTopDeliverySpriteName;
  std::vector<engine::SpritePtr> pretzelBunBottomDeliverySprite;
  static inline std::vector<std::string> pretzelBunBottomDeliverySpriteName;
  std::vector<engine::SpritePtr> rostiDeliverySprite;
  static inline std::vector<std::string> rostiDeliverySpriteName;
  std::vector<engine::SpritePtr> ketchupDeliverySprite;
  static inline std::vector<std::string> ketchupDeliverySpriteName;
  std::vector<engine::SpritePtr> mustardSauceDeliverySprite;
  static inline std::vector<std::string> mustardSauceDeliverySpriteName;
  std::vector<engine::SpritePtr> currySauceDeliverySprite;
  static inline std::vector<std::string> currySauceDeliverySpriteName;
  std::vector<engine::SpritePtr> ketchupOnTraySprite;
  static inline std::vector<std::string> ketchupOnTraySpriteName;
  std::vector<engine::SpritePtr> mustardSauceOnTraySprite;
  static inline std::vector<std::string> mustardSauceOnTraySpriteName;
  std::vector<engine::SpritePtr> currySauceOnTraySprite;
  static inline std::vector<std::string> currySauceOnTraySpriteName;
  std::vector<engine::SpritePtr> sauerkrautDeliverySprite;
  static inline std::vector<std::string> sauerkrautDeliverySpriteName;
  std::vector<engine::SpritePtr> sauerkrautSpoonDeliverySprite;
  static inline std::vector<std::string> sauerkrautSpoonDeliverySpriteName;
  std::vector<engine::SpritePtr> susageDeliverySprite;
  static inline std::vector<std::string> susageDeliverySpriteName;
  std::vector<engine::SpritePtr> chocolateFondueDeliverySprite;
  static inline std::vector<std::string> chocolateFondueDeliverySpriteName;
  std::vector<engine::SpritePtr> rostiPanSprites;
  static inline std::vector<std::string> rostiPanSpritesName;
  std::vector<engine::SpritePtr> sausageRawSprite;
  static inline std::vector<std::string> sausageRawSpriteName;
  std::vector<engine::SpritePtr> sausagePanSprite;
  static inline std::vector<std::string> sausagePanSpriteName;
  std::vector<engine::SpritePtr> sausageMakerSprite;
  static inline std::vector<std::string> sausageMakerSpriteName;
  std::vector<engine::SpritePtr> tableTopSprite;
  static inline std::vector<std::string> tableTopSpriteName;
  std::vector<engine::SpritePtr> plateStackSprite;
  static inline std::vector<std::string> plateStackSpriteName;
  std::vector<engine::SpritePtr> rostiPanSprite;
  static inline std::vector<std::string> rostiPanSpriteName;
  std::vector<engine::SpritePtr> sausageSprite;
  static inline std::vector<std::string> sausageSpriteName;
  std::vector<engine::SpritePtr> pretzelBunTopSprite;
  static inline std::vector<std::string> pretzelBunTopSpriteName;
  std::vector<engine::SpritePtr> pretzelBunBottomSprite;
  static inline std::vector<std::string> pretzelBunBottomSpriteName;
  std::vector<engine::SpritePtr> potatoSkinsSprite;
  static inline std::vector<std::string> potatoSkinsSpriteName;
  std::vector<engine::SpritePtr> ketchupSprite;
  static inline std::vector<std::string> ketchupSpriteName;
  std::vector<engine::SpritePtr> schorleSprite;
  static inline std::vector<std::string> schorleSpriteName;
  std::vector<engine::SpritePtr> mustardSprite;
  static inline std::vector<std::string> mustardSpriteName;
  std::vector<engine::SpritePtr> sauerkrautSprite;
  static inline std::vector<std::string> sauerkrautSpriteName;
  std::vector<engine::SpritePtr> rostiSprite;
  static inline std::vector<std::string> rostiSpriteName;
  std::vector<engine::SpritePtr> cheeseSprite;
  static inline std::vector<std::string> cheeseSpriteName;
  std::vector<engine::SpritePtr> cheeseDeliverySprite;
  static inline std::vector<std::string> cheeseDeliverySpriteName;
  std::vector<engine::SpritePtr> currySauceSprite;
  static inline std::vector<std::string> currySauceSpriteName;
  std::vector<engine::SpritePtr> fondueSprite;
  static inline std::vector<std::string> fondueSpriteName;
  static inline std::vector<std::string> blackForestCakeSpriteName{"Black forest cake_0_", "Black forest cake_1_",
                                                                   "Black forest cake_2_"};
  std::vector<engine::SpritePtr> blackForestDeliverySprite;
  static inline std::vector<std::string> blackForestDeliverySpriteName{
      "Black forest cake_Oncallout_0", "Black forest cake_Oncallout_1", "Black forest cake_Oncallout_2"};
  std::vector<FryingPanIngredientsCombinations> fryingPanSausageCombination;
  std::vector<FryingPanIngredientsCombinations> fryingPanRostiCombination;

  // The built-in tables back to the values above.
  static void ResetForTests() {
    potatoSkinsPlateSpriteName = "Potato Skins_Plate";
    fonduePlateSpriteName = "Chocolate fondue_Plate";
    plateSpritesName = {};
    potatoDeliverySpritesName = {};
    fryingPanSpritesName = {};
    pretzelBunTopDeliverySpriteName = {};
    pretzelBunBottomDeliverySpriteName = {};
    rostiDeliverySpriteName = {};
    ketchupDeliverySpriteName = {};
    mustardSauceDeliverySpriteName = {};
    currySauceDeliverySpriteName = {};
    ketchupOnTraySpriteName = {};
    mustardSauceOnTraySpriteName = {};
    currySauceOnTraySpriteName = {};
    sauerkrautDeliverySpriteName = {};
    sauerkrautSpoonDeliverySpriteName = {};
    susageDeliverySpriteName = {};
    chocolateFondueDeliverySpriteName = {};
    rostiPanSpritesName = {};
    sausageRawSpriteName = {};
    sausagePanSpriteName = {};
    sausageMakerSpriteName = {};
    tableTopSpriteName = {};
    plateStackSpriteName = {};
    rostiPanSpriteName = {};
    sausageSpriteName = {};
    pretzelBunTopSpriteName = {};
    pretzelBunBottomSpriteName = {};
    potatoSkinsSpriteName = {};
    ketchupSpriteName = {};
    schorleSpriteName = {};
    mustardSpriteName = {};
    sauerkrautSpriteName = {};
    rostiSpriteName = {};
    cheeseSpriteName = {};
    cheeseDeliverySpriteName = {};
    currySauceSpriteName = {};
    fondueSpriteName = {};
    blackForestCakeSpriteName = {"Black forest cake_0_", "Black forest cake_1_", "Black forest cake_2_"};
    blackForestDeliverySpriteName = {"Black forest cake_Oncallout_0", "Black forest cake_Oncallout_1",
                                     "Black forest cake_Oncallout_2"};
  }
};
