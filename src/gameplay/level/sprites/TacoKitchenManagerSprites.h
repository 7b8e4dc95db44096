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

// Street 16, the taco kitchen (TacoKitchenManager): every holder carries its own
// scene name. The dessert's tray pieces take the level's name followed by the
// piece's entry of flanCakeUpgradeSpriteSequence.
class TacoKitchenManagerSprites : public engine::Behaviour {
 public:
  SpriteDetails ingredient_TacoBurnedInBowlTaco_SpriteDetails;
  SpriteDetails bowlTacoBurnedPickerImg;
  SpriteDetails ingredient_TacoBurnedInHardShellTaco_SpriteDetails;
  std::vector<SpriteDetails> tabletop_PlateChunk_SpriteDetails;
  std::vector<SpriteDetails> tabletop_Plate_SpriteDetails;
  std::vector<SpriteDetails> chips_Plate_SpriteDetails;
  std::vector<SpriteDetails> ingredient_PlainTortilla_SpriteDetails;
  std::vector<SpriteDetails> ingredient_Guacamole_SpriteDetails;
  std::vector<SpriteDetails> ingredient_Cheese_SpriteDetails;
  std::vector<SpriteDetails> ingredient_Salsa_SpriteDetails;
  std::vector<SpriteDetails> ingredient_RefriedBeans_SpriteDetails;
  std::vector<SpriteDetails> ingredient_Plate_SpriteDetails;
  std::vector<SpriteDetails> ingredient_HardShellTaco_SpriteDetails;
  std::vector<SpriteDetails> ingredient_BowlTaco_SpriteDetails;
  std::vector<SpriteDetails> ingredient_Empadana_SpriteDetails;
  std::vector<SpriteDetails> ingredient_Chips_SpriteDetails;
  std::vector<SpriteDetails> ingredient_MexicanRice_SpriteDetails;
  std::vector<SpriteDetails> hardShellTaco_UnCook_SpriteDetails;
  std::vector<SpriteDetails> bowlTaco_UnCook_SpriteDetails;
  std::vector<SpriteDetails> hardShellTaco_Cook_SpriteDetails;
  std::vector<SpriteDetails> bowlTaco_Cook_SpriteDetails;
  std::vector<SpriteDetails> appliance_HardShellTacoMaker_SpriteDetails;
  std::vector<SpriteDetails> appliance_HardShellTacoMaker_FrontLayer_SpriteDetails;
  std::vector<SpriteDetails> appliance_BowlTacoMaker_Open_SpriteDetails;
  std::vector<SpriteDetails> appliance_BowlTacoMaker_Close_SpriteDetails;
  std::vector<SpriteDetails> appliance_MexicanRiceMaker_Open_SpriteDetails;
  std::vector<SpriteDetails> appliance_MexicanRiceMaker_Close_SpriteDetails;
  std::vector<SpriteDetails> appliance_ChipsMaker_SpriteDetails;
  std::vector<SpriteDetails> appliance_EmpanadaOven_Open_SpriteDetails;
  std::vector<SpriteDetails> appliance_EmpanadaOven_Close_SpriteDetails;
  std::vector<SpriteDetails> appliance_Empanada_Plate_SpriteDetails;
  std::vector<SpriteDetails> customer_Guacamole_SpriteDetails;
  std::vector<SpriteDetails> customer_Cheese_SpriteDetails;
  std::vector<SpriteDetails> customer_Salsa_SpriteDetails;
  std::vector<SpriteDetails> customer_RefriedBeans_SpriteDetails;
  std::vector<SpriteDetails> customer_Plate_SpriteDetails;
  std::vector<SpriteDetails> customer_MexicanRice_SpriteDetails;
  std::vector<SpriteDetails> cheesePicker;
  std::vector<SpriteDetails> tortillaPicker;
  std::vector<SpriteDetails> ingredient_TacoRawInHardShellTaco_SpriteDetails;
  std::vector<SpriteDetails> ingredient_TacoCookedInHardShellTaco_SpriteDetails;
  std::vector<SpriteDetails> ingredient_TacoCookedInBowlTaco_SpriteDetails;
  std::vector<SpriteDetails> ingredient_TacoRawInBowlTaco_SpriteDetails;
  std::vector<SpriteDetails> product_FlanCaramel_SpriteDetails;
  std::vector<SpriteDetails> customer_FlanCake_SpriteDetails;
  std::vector<std::string> flanCakeUpgradeSpriteSequence;
};
