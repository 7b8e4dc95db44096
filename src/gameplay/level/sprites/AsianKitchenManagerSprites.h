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

// Street 5, the oriental kitchen (AsianKitchenManager); built-in names. After
// binding, the kitchen puts the bound sprites onto the ingredients on its slabs.
class AsianKitchenManagerSprites : public engine::Behaviour {
 public:
  std::vector<engine::SpritePtr> fryingPanSprites;
  static inline std::vector<std::string> fryingPanSpritesName;
  std::vector<FryingPanIngredientsCombinations> fryingPanTofuCombination;
  std::vector<FryingPanIngredientsCombinations> fryingPanFishCombination;
  std::vector<FryingPanIngredientsCombinations> fryingPanSteakCombination;
  std::vector<engine::SpritePtr> dumplingDelivarySprite;
  static inline std::vector<std::string> dumplingDelivarySpriteName;
  std::vector<engine::SpritePtr> greenTeaDeliverySprite;
  static inline std::vector<std::string> greenTeaDeliverySpriteName;
  std::vector<engine::SpritePtr> plateSprites;
  static inline std::vector<std::string> plateSpritesName;
  std::vector<engine::SpritePtr> tofuSprites;
  static inline std::vector<std::string> tofuSpritesName;
  std::vector<engine::SpritePtr> fishSprites;
  static inline std::vector<std::string> fishSpritesName;
  std::vector<engine::SpritePtr> steakSprites;
  static inline std::vector<std::string> steakSpritesName;
  std::vector<engine::SpritePtr> teaPotSprites;
  static inline std::vector<std::string> teaPotSpritesName;
  std::vector<engine::SpritePtr> bokchoySprites;
  static inline std::vector<std::string> bokchoySpritesName;
  std::vector<engine::SpritePtr> soygravySprites;
  static inline std::vector<std::string> soygravySpritesName;
  std::vector<engine::SpritePtr> noodlesSprites;
  static inline std::vector<std::string> noodlesSpritesName;
  std::vector<engine::SpritePtr> puddingDeliverySprite;
  static inline std::vector<std::string> puddingDeliverySpriteName{"PuddingUpgrade_0", "PuddingUpgrade_1",
                                                                   "PuddingUpgrade_2"};
  // The tray's pudding by level (not the delivery table above).
  static inline std::vector<std::string> puddingSpriteName{"Pudding_0", "Pudding_1", "Pudding_2"};
  engine::SpritePtr shadow;
  static inline std::string shadowName{"PuddingShadow"};
  // Gives the ingredients on the slabs the bound sprite of their upgrade level.
  virtual void ChangeItemSpriteAccordingToUpgradeLevel() = 0;

  // The built-in tables back to the values above.
  static void ResetForTests() {
    fryingPanSpritesName = {};
    dumplingDelivarySpriteName = {};
    greenTeaDeliverySpriteName = {};
    plateSpritesName = {};
    tofuSpritesName = {};
    fishSpritesName = {};
    steakSpritesName = {};
    teaPotSpritesName = {};
    bokchoySpritesName = {};
    soygravySpritesName = {};
    noodlesSpritesName = {};
    puddingDeliverySpriteName = {"PuddingUpgrade_0", "PuddingUpgrade_1", "PuddingUpgrade_2"};
    puddingSpriteName = {"Pudding_0", "Pudding_1", "Pudding_2"};
    shadowName = "PuddingShadow";
  }
};
