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

// Street 11, the fish-and-chips kitchen (FishAndChipsKitchenManager); built-in
// names, except the batter and pan records, which carry scene names.
class FishAndChipsKitchenManagerSprites : public engine::Behaviour {
 public:
  std::vector<engine::SpritePtr> fryingPanSprites;
  static inline std::vector<std::string> fryingPanSpritesName;
  std::vector<engine::SpritePtr> ketchupDeliverySprite;
  static inline std::vector<std::string> ketchupDeliverySpriteName;
  std::vector<engine::SpritePtr> codCookedSprites;
  static inline std::vector<std::string> codCookedSpritesName;
  std::vector<engine::SpritePtr> plateSprites;
  static inline std::vector<std::string> plateSpritesName;
  std::vector<engine::SpritePtr> mustaredDeliverySprites;
  static inline std::vector<std::string> mustaredDeliverySpritesName;
  std::vector<engine::SpritePtr> mushyBeansDeliverySprites;
  static inline std::vector<std::string> mushyBeansDeliverySpritesName;
  std::vector<engine::SpritePtr> ciderDeliverySprites;
  static inline std::vector<std::string> ciderDeliverySpritesName;
  std::vector<engine::SpritePtr> ketchupSprite;
  static inline std::vector<std::string> ketchupSpriteName;
  std::vector<engine::SpritePtr> mustaredSprites;
  static inline std::vector<std::string> mustaredSpritesName;
  std::vector<engine::SpritePtr> cherryTratDeliverySprite;
  static inline std::vector<std::string> cherryTratDeliverySpriteName{"CherryTart_0", "CherryTart_1", "CherryTart_2"};
  std::vector<Beerbatter> beerbatter;
  engine::SpritePtr crumpetShadow;
  static inline std::string crumpetShadowName{"Empty_Plate"};
  engine::SpritePtr ciderShadow;
  static inline std::string ciderShadowName{"GlassShadow"};
  engine::SpritePtr CodOnPlateShadow;
  static inline std::string codOnPlateShadowName{"CODOnPlate_Shadow"};
  engine::SpritePtr ciderShadowCallout;
  static inline std::string ciderShadowNameCallout{"CallOutGlassShadow"};
  engine::SpritePtr cherryTartShadow;
  static inline std::string cherryTartShadowName{"Tart_Shadow"};
  std::vector<FryingPanIngredientsCombinations> fryingPanCodCombination;

  // The built-in tables back to the values above.
  static void ResetForTests() {
    fryingPanSpritesName = {};
    ketchupDeliverySpriteName = {};
    codCookedSpritesName = {};
    plateSpritesName = {};
    mustaredDeliverySpritesName = {};
    mushyBeansDeliverySpritesName = {};
    ciderDeliverySpritesName = {};
    ketchupSpriteName = {};
    mustaredSpritesName = {};
    cherryTratDeliverySpriteName = {"CherryTart_0", "CherryTart_1", "CherryTart_2"};
    crumpetShadowName = "Empty_Plate";
    ciderShadowName = "GlassShadow";
    codOnPlateShadowName = "CODOnPlate_Shadow";
    ciderShadowNameCallout = "CallOutGlassShadow";
    cherryTartShadowName = "Tart_Shadow";
  }
};
