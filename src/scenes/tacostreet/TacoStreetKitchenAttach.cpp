// Where the taco kitchen joins its scene: its component goes on the record's
// kitchen object and takes every station list, sprite table and screen under
// its own field name. BuildTacoStreet calls this last, inside its
// construction scope, so the kitchen's Awake runs once everything below is
// in place. Each sprite table is named from the street's art table (its
// prefix and the level where the table has no entry), the names the level's
// binding finds the pictures by again; until it runs, and without a bundle,
// those pictures are the placeholders of the same names.
//
// The stations reach the kitchen through the touch router, which finds the
// street's registered kitchen (TouchKitchens::Find(kStreet)); nothing here
// wires a station to it by hand.

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "gameplay/appliances/appetizer/PotatoWedgesManager.h"
#include "gameplay/kitchen/taco/TacoKitchenManager.h"
#include "scenes/street/StreetParts.h"
#include "scenes/tacostreet/TacoStreet.h"

namespace tacostreet {

using street::Hand;
using K = TacoKitchenManagerSprites;

namespace {

// A sprite table of the kitchen and where its names come from: the art
// table's field (the table's own name), else prefix + level.
struct Table {
  std::vector<SpriteDetails> K::*table;
  const char* field;
  const char* prefix;
  int levels = street::parts::kLevels;
};
const Table kTables[] = {
    {&K::tabletop_PlateChunk_SpriteDetails, "tabletop_PlateChunk_SpriteDetails", "TacoPlateChunk_"},
    {&K::tabletop_Plate_SpriteDetails, "tabletop_Plate_SpriteDetails", "TacoPlate_"},
    {&K::chips_Plate_SpriteDetails, "chips_Plate_SpriteDetails", "ChipsPlate_"},
    {&K::ingredient_PlainTortilla_SpriteDetails, "ingredient_PlainTortilla_SpriteDetails", "PlainTortilla_Chunk_"},
    {&K::ingredient_Guacamole_SpriteDetails, "ingredient_Guacamole_SpriteDetails", "Guacamole_Chunk_"},
    {&K::ingredient_Cheese_SpriteDetails, "ingredient_Cheese_SpriteDetails", "Cheese_Chunk_"},
    {&K::ingredient_Salsa_SpriteDetails, "ingredient_Salsa_SpriteDetails", "Salsa_Chunk_"},
    {&K::ingredient_RefriedBeans_SpriteDetails, "ingredient_RefriedBeans_SpriteDetails", "RefriedBeans_Chunk_"},
    {&K::ingredient_Plate_SpriteDetails, "ingredient_Plate_SpriteDetails", "TacoPlate_Picker_"},
    {&K::ingredient_HardShellTaco_SpriteDetails, "ingredient_HardShellTaco_SpriteDetails", "HardShellTaco_OnPlate_"},
    {&K::ingredient_BowlTaco_SpriteDetails, "ingredient_BowlTaco_SpriteDetails", "BowlTaco_OnPlate_"},
    {&K::ingredient_Empadana_SpriteDetails, "ingredient_Empadana_SpriteDetails", "Empanada_OnPlate_"},
    {&K::ingredient_Chips_SpriteDetails, "ingredient_Chips_SpriteDetails", "TortillaChips_OnPlate_"},
    {&K::ingredient_MexicanRice_SpriteDetails, "ingredient_MexicanRice_SpriteDetails", "MexicanRice_Bowl_"},
    {&K::hardShellTaco_UnCook_SpriteDetails, "hardShellTaco_UnCook_SpriteDetails", "HardShellTaco_Raw_"},
    {&K::bowlTaco_UnCook_SpriteDetails, "bowlTaco_UnCook_SpriteDetails", "BowlTaco_Raw_"},
    {&K::hardShellTaco_Cook_SpriteDetails, "hardShellTaco_Cook_SpriteDetails", "HardShellTaco_Cooked_"},
    {&K::bowlTaco_Cook_SpriteDetails, "bowlTaco_Cook_SpriteDetails", "BowlTaco_Cooked_"},
    {&K::appliance_HardShellTacoMaker_SpriteDetails, "appliance_HardShellTacoMaker_SpriteDetails",
     "HardShellTacoMaker_"},
    {&K::appliance_HardShellTacoMaker_FrontLayer_SpriteDetails, "appliance_HardShellTacoMaker_FrontLayer_SpriteDetails",
     "HardShellTacoMaker_Front_"},
    {&K::appliance_BowlTacoMaker_Open_SpriteDetails, "appliance_BowlTacoMaker_Open_SpriteDetails",
     "BowlTacoMaker_Open_"},
    {&K::appliance_BowlTacoMaker_Close_SpriteDetails, "appliance_BowlTacoMaker_Close_SpriteDetails",
     "BowlTacoMaker_Close_"},
    {&K::appliance_MexicanRiceMaker_Open_SpriteDetails, "appliance_MexicanRiceMaker_Open_SpriteDetails",
     "MexicanRiceMaker_Open_"},
    {&K::appliance_MexicanRiceMaker_Close_SpriteDetails, "appliance_MexicanRiceMaker_Close_SpriteDetails",
     "MexicanRiceMaker_Close_"},
    {&K::appliance_ChipsMaker_SpriteDetails, "appliance_ChipsMaker_SpriteDetails", "ChipsMaker_"},
    {&K::appliance_EmpanadaOven_Open_SpriteDetails, "appliance_EmpanadaOven_Open_SpriteDetails", "EmpanadaOven_Open_"},
    {&K::appliance_EmpanadaOven_Close_SpriteDetails, "appliance_EmpanadaOven_Close_SpriteDetails",
     "EmpanadaOven_Close_"},
    {&K::appliance_Empanada_Plate_SpriteDetails, "appliance_Empanada_Plate_SpriteDetails", "EmpanadaPlate_"},
    {&K::customer_Guacamole_SpriteDetails, "customer_Guacamole_SpriteDetails", "Guacamole_OnTaco_"},
    {&K::customer_Cheese_SpriteDetails, "customer_Cheese_SpriteDetails", "Cheese_OnTaco_"},
    {&K::customer_Salsa_SpriteDetails, "customer_Salsa_SpriteDetails", "Salsa_OnTaco_"},
    {&K::customer_RefriedBeans_SpriteDetails, "customer_RefriedBeans_SpriteDetails", "RefriedBeans_OnTaco_"},
    {&K::customer_Plate_SpriteDetails, "customer_Plate_SpriteDetails", "TacoPlate_Delivery_"},
    {&K::customer_MexicanRice_SpriteDetails, "customer_MexicanRice_SpriteDetails", "MexicanRice_OnTaco_"},
    // The cheese picker is bound by the customer's cheese names.
    {&K::cheesePicker, "customer_Cheese_SpriteDetails", "Cheese_OnTaco_"},
    {&K::tortillaPicker, "tortillaPicker", "PlainTortilla_Picker_"},
    {&K::ingredient_TacoRawInHardShellTaco_SpriteDetails, "ingredient_TacoRawInHardShellTaco_SpriteDetails",
     "HardShellTaco_InMaker_Raw_"},
    {&K::ingredient_TacoCookedInHardShellTaco_SpriteDetails, "ingredient_TacoCookedInHardShellTaco_SpriteDetails",
     "HardShellTaco_InMaker_Cooked_"},
    {&K::ingredient_TacoCookedInBowlTaco_SpriteDetails, "ingredient_TacoCookedInBowlTaco_SpriteDetails",
     "BowlTaco_InMaker_Cooked_"},
    {&K::ingredient_TacoRawInBowlTaco_SpriteDetails, "ingredient_TacoRawInBowlTaco_SpriteDetails",
     "BowlTaco_InMaker_Raw_"},
    {&K::product_FlanCaramel_SpriteDetails, "product_FlanCaramel_SpriteDetails", "Flan_Caramel_", kFlanLevels},
    {&K::customer_FlanCake_SpriteDetails, "customer_FlanCake_SpriteDetails", "Flan_Delivery_", kFlanLevels},
};
// The single pictures.
struct Single {
  SpriteDetails K::*record;
  const char* name;
};
const Single kSingles[] = {
    {&K::ingredient_TacoBurnedInHardShellTaco_SpriteDetails, "HardShellTaco_Burned"},
    {&K::ingredient_TacoBurnedInBowlTaco_SpriteDetails, "BowlTaco_Burned"},
    {&K::bowlTacoBurnedPickerImg, "BowlTaco_Burned_Picker"},
};

// What a picture the scene has not drawn yet is drawn at, world units.
constexpr engine::Vector2 kPictureSize{0.8f, 0.6f};

void SpriteTables(TacoKitchenManager& k, int flanPieces) {
  for (const Table& t : kTables) {
    std::vector<SpriteDetails>& table = k.*t.table;
    table.clear();
    for (const std::string& name : street::parts::LevelNames(kStreet, t.field, t.prefix, t.levels))
      table.push_back({street::parts::BundleArt(kStreet, name, kPictureSize), name});
  }
  for (const Single& s : kSingles) k.*s.record = {street::parts::BundleArt(kStreet, s.name, kPictureSize), s.name};
  // A tray piece's picture is its level's name followed by "_Piece<j>".
  k.flanCakeUpgradeSpriteSequence.clear();
  for (int j = 1; j <= flanPieces; ++j) k.flanCakeUpgradeSpriteSequence.push_back("_Piece" + std::to_string(j));
}

}  // namespace

void AttachTacoKitchen(TacoStreet& street) {
  if (!street.kitchenObject) return;
  auto* k = street.kitchenObject->AddComponent<TacoKitchenManager>();

  // The sprite tables first: the kitchen's set-up reads them.
  SpriteTables(*k, static_cast<int>(street.flanPieces.size()));

  // --- Counter plates and the plate stack
  Hand(k->ingredient_Plate_Chunk, street.ingredient_Plate_Chunk);

  // --- Taco makers and the auto-cooker
  TARVELLO_HAND_SAME(*k, street, tacoMaker_FryingPanParentObj, appliance_HardShellTacoMaker, appliance_BowlTacoMaker,
                     autoCooker, autocookerAnimatorBowl, autocookerAnimatorHardShell);

  // --- Chips, rice and empanadas
  Hand(k->appliance_ChipsMaker, street.appliance_ChipsMaker);
  for (engine::GameObject* plate : street.chips_Appatizer_Plates)
    k->chips_Appatizer_Plates.emplace_back(plate->transform());
  TARVELLO_HAND_SAME(*k, street, chipsManager, appliance_MexicanaRiceMaker, mexicanaRice_Bowl, mexicanRiceManager,
                     appliance_EmpanadaOven, empanadaManager);

  // --- Tortilla and toppings
  TARVELLO_HAND_SAME(*k, street, ingredient_PlainTortilla_Chunk, ingredient_Guacamole_Chunk,
                     ingredient_Guacamole_Picker, ingredient_Cheese_Chunk, ingredient_Salsa_Chunk,
                     ingredient_Salsa_Picker, ingredient_RefriedBeans_Chunk, ingredient_Refriedbeans_Picker);

  // --- Flan and the bin
  TARVELLO_HAND_SAME(*k, street, flanTray, refillSpecialItem);

  // --- What every street hands its kitchen
  street::HandOverTheRecord(*k, street);
}

}  // namespace tacostreet
