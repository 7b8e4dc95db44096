/*
 * Holds the tapas street's sprites per object and their name tables per class. The sprite lists,
 * the fresca references and the pan records belong to one holder, while the name tables are
 * static, so a change made through one holder is seen by all of them and outlasts the object.
 * Apart from the two cake tables, the name tables start out empty. ResetForTests puts the static
 * tables back to their starting values and leaves the members of existing holders alone.
 */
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

// Street 13, the tapas kitchen (TapasKitchenManager); built-in names, except the
// fresca dispensers' records and the pan records (scene). Each of the four fresca
// dispensers is a drink dispenser of its own.
class TapasKitchenManagerSprites : public engine::Behaviour {
 public:
  std::vector<engine::SpritePtr> plateSprites;
  // The inline keyword lets this table be defined in the header and still exist once in the whole
  // program; without it, a separate definition in one source file would be needed.
  static inline std::vector<std::string> plateSpritesNames;
  std::vector<engine::SpritePtr> plateSpritesLeft;
  static inline std::vector<std::string> plateSpritesLeftNames;
  std::vector<engine::SpritePtr> foodWarmerSprites;
  static inline std::vector<std::string> foodWarmerSpritesNames;
  std::vector<engine::SpritePtr> calamariSprites;
  static inline std::vector<std::string> calamariSpritesNames;
  std::vector<engine::SpritePtr> padronPepperSprites;
  static inline std::vector<std::string> padronPepperSpritesNames;
  std::vector<engine::SpritePtr> patatasBravasSprites;
  static inline std::vector<std::string> patatasBravasSpritesNames;
  std::vector<engine::SpritePtr> chorizoSprites;
  static inline std::vector<std::string> chorizoSpritesNames;
  std::vector<engine::SpritePtr> lemonSliceSprites;
  static inline std::vector<std::string> lemonSliceSpritesNames;
  std::vector<engine::SpritePtr> chilliAioliSprites;
  static inline std::vector<std::string> chilliAioliSpritesNames;
  std::vector<engine::SpritePtr> croquetteSprites;
  static inline std::vector<std::string> croquetteSpritesNames;
  std::vector<engine::SpritePtr> bechamelSauceSprites;
  static inline std::vector<std::string> bechamelSauceSpritesNames;
  std::vector<engine::SpritePtr> marinatedOliveSprites;
  static inline std::vector<std::string> marinatedOliveSpritesNames;
  std::vector<engine::SpritePtr> fryingPanSprites;
  static inline std::vector<std::string> fryingPanSpritesNames;
  // No sprite list is declared for this table. Its entries end in an underscore, unlike the
  // delivery names below, but both tables run over indexes 0 to 2: index 1 gives Cake_1_ here and
  // CakeToServe_1 there.
  static inline std::vector<std::string> tresLechesCakeSpriteName{"Cake_0_", "Cake_1_", "Cake_2_"};
  std::vector<engine::SpritePtr> tresLechesCakeDeliverySprite;
  static inline std::vector<std::string> tresLechesCakeDeliverySpriteNames{"CakeToServe_0", "CakeToServe_1",
                                                                           "CakeToServe_2"};
  std::vector<engine::SpritePtr> cucumberFreskaDispenserSprite;
  static inline std::vector<std::string> cucumberFreskaDispenserSpriteName;
  std::vector<engine::SpritePtr> pineappleFreskaDispenserSprite;
  static inline std::vector<std::string> pineappleFreskaDispenserSpriteName;
  std::vector<engine::SpritePtr> tamarindFreskaDispenserSprite;
  static inline std::vector<std::string> tamarindFreskaDispenserSpriteName;
  std::vector<engine::SpritePtr> WatermelonFreskaDispenserSprite;
  // This table's name leaves out Freska, unlike those of the other three dispensers.
  static inline std::vector<std::string> WatermelonDispenserSpriteName;
  // The four dispensers are separate members, not a list, so code picks one by name and can't loop
  // over them by index.
  engine::Ref<BeverageManagerSprites> cucumberFrescaManager;
  engine::Ref<BeverageManagerSprites> pineappleFrescaManager;
  engine::Ref<BeverageManagerSprites> tamarindFrescaManager;
  engine::Ref<BeverageManagerSprites> watermelonFrescaManager;
  // The pan records are instance data: a new holder starts with these lists empty, and
  // ResetForTests does not touch them.
  std::vector<FryingPanIngredientsCombinations> fryingPanCalamariCombination;
  std::vector<FryingPanIngredientsCombinations> fryingPanPadronPepperCombination;
  std::vector<FryingPanIngredientsCombinations> fryingPanPatatasBravasCombination;
  std::vector<FryingPanIngredientsCombinations> fryingPanChickenChorizoCombination;

  // The built-in tables back to the values above.
  static void ResetForTests() {
    // Assigning empty braces leaves the table with size zero. References and iterators into its
    // old entries are no longer valid afterwards, so names must be read again after a reset.
    plateSpritesNames = {};
    plateSpritesLeftNames = {};
    foodWarmerSpritesNames = {};
    calamariSpritesNames = {};
    padronPepperSpritesNames = {};
    patatasBravasSpritesNames = {};
    chorizoSpritesNames = {};
    lemonSliceSpritesNames = {};
    chilliAioliSpritesNames = {};
    croquetteSpritesNames = {};
    bechamelSauceSpritesNames = {};
    marinatedOliveSpritesNames = {};
    fryingPanSpritesNames = {};
    // These values repeat the initialisers at the declarations. Change both places together, or
    // code run after a reset will see other names than code run in a fresh process.
    tresLechesCakeSpriteName = {"Cake_0_", "Cake_1_", "Cake_2_"};
    tresLechesCakeDeliverySpriteNames = {"CakeToServe_0", "CakeToServe_1", "CakeToServe_2"};
    cucumberFreskaDispenserSpriteName = {};
    pineappleFreskaDispenserSpriteName = {};
    tamarindFreskaDispenserSpriteName = {};
    WatermelonDispenserSpriteName = {};
  }
};
