#pragma once
// The sprite holders of the street kitchens and their appliances, as the
// street sprite binding fills them at every level start.
//
// Each holder is a component link: the kitchen or appliance component of a
// street derives from its holder and keeps these fields under the game's
// names; the binding finds the component in the scene by the holder's type.
// Beside every sprite field sits the name (or the names, one per upgrade level)
// that the field is bound from. Names of the street's scene are plain members
// the scene builder fills; built-in names are class-wide tables whose values
// belong to the kitchen or appliance class (the ones given here are those the
// binding's tests and the dessert trays rely on; a kitchen fills the rest when
// it is built). The binding writes only sprites and never a name.
//
// Arrays are indexed by upgrade level 0 to 3 unless the field says otherwise.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

// --- Records -----------------------------------------------------------------------

// One picture with its name (the taco street's holders).
struct SpriteDetails {
  engine::SpritePtr sprite;
  std::string spriteName;
};

// The pictures of one frying-pan combination, each with its name.
struct FryingPanIngredientsCombinations {
  std::vector<engine::SpritePtr> sprite;
  std::vector<std::string> spriteName;
};

// One drink dispenser level: its glass pictures with their names. Entry 1 of
// sprites is the filled glass the tapas street's fresca callouts show.
struct ColaSprites {
  std::vector<engine::SpritePtr> sprites;
  std::vector<std::string> spriteName;
};

// The appetizer fryer's idle and frying pictures of one level.
struct FryerImages {
  engine::SpritePtr fryerIdle;
  std::string fryerIdleSpriteName;
  engine::SpritePtr fryerFrying;
  std::string fryerFryingSpriteName;
};

// One appetizer level: every entry of sprite shows the picture of spriteName
// (entry 0 is the callout picture); spriteRaw is not bound.
struct AppetizerUpgrade {
  std::vector<engine::SpritePtr> sprite;
  std::string spriteName;
  std::vector<engine::SpritePtr> spriteRaw;
};

// One dessert level of the tray: the pictures of its pieces and their name.
struct SpecialItem2Upgrade {
  std::vector<engine::SpritePtr> sprites;
  std::string spriteName;
};
struct SpecialItem2UpgradeSprites {
  std::vector<SpecialItem2Upgrade> specialItem2Upgrade;
};

// The fish-and-chips street's batter bowl of one level.
struct Beerbatter {
  std::vector<engine::SpritePtr> beerbatterSprite;
  std::vector<std::string> beerbatterSpriteName;
  std::vector<engine::SpritePtr> beerbatterSpriteWithCod;
  std::vector<std::string> beerbatterSpriteWithCodName;
};

// The donut street's cutter of one level.
struct DonutCutter {
  engine::SpritePtr donutCutterBottomSprite;
  std::string donutCutterBottomSpriteName;
  engine::SpritePtr donutCutterLidSprite;
  std::string donutCutterLidSpriteName;
  engine::SpritePtr donutCutterSpriteWithRawDonut;
  std::string donutCutterSpriteWithRawDonutName;
};

// The festival truck's oxtail of one phase.
struct OxtailSprite {
  engine::SpritePtr rawOxtail;
  std::string rawOxtailName;
  engine::SpritePtr cookedOxtail;
  std::string cookedOxtailName;
  engine::SpritePtr burntOxtail;
  std::string burntOxtailName;
  engine::SpritePtr mainDishPlating;
  std::string mainDishPlatingName;
};

// --- Holders -----------------------------------------------------------------------

// The drink dispenser (BeverageManager): one cola record per upgrade level.
// The tapas street has four more dispensers of this kind, held by its kitchen.
class BeverageManagerSprites : public engine::Behaviour {
 public:
  std::vector<ColaSprites> colaSprites;
};

// The appetizer appliance (PotatoWedgesManager): its callout pictures by
// upgrade level, its fryer images and, on the tandoor street, the base names of
// the naan appetizer (completed by the first ingredient's level).
class PotatoWedgesManagerSprites : public engine::Behaviour {
 public:
  std::vector<AppetizerUpgrade> appetizerUpgrade;
  std::vector<FryerImages> fryerSprite;
  std::vector<std::string> tandoorNaanAppatizerSpriteName;
};

// The street's dessert tray (SpecialItem2): the renderers of its pieces and
// one sprite list per dessert level.
class SpecialItem2Sprites : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::SpriteRenderer>> specialItem2SpriteRenderer;
  SpecialItem2UpgradeSprites specialItem2UpgradeSprites;
};

// The waffle street's waffle maker (WaffleMaker); built-in names.
class WaffleMakerSprites : public engine::Behaviour {
 public:
  std::vector<engine::SpritePtr> waffleOpenSprite;
  static inline std::vector<std::string> waffleOpenSpriteName;
  std::vector<engine::SpritePtr> waffleCloseSprite;
  static inline std::vector<std::string> waffleCloseSpriteName;
  std::vector<engine::SpritePtr> waffleBaseSprite;
  static inline std::vector<std::string> waffleBaseSpriteName;
  std::vector<engine::SpritePtr> wafflesOverSlabSprite;
  static inline std::vector<std::string> wafflesOverSlabSpriteName;
  std::vector<engine::SpritePtr> wafflesOverM_PlateSprite;
  static inline std::vector<std::string> cwafflesOverM_PlateSpriteName;

  // The built-in tables back to the values above.
  static void ResetForTests() {
    waffleOpenSpriteName = {};
    waffleCloseSpriteName = {};
    waffleBaseSpriteName = {};
    wafflesOverSlabSpriteName = {};
    cwafflesOverM_PlateSpriteName = {};
  }
};

// The bubble-tea street's juice maker (JuiceMaker); scene names.
class JuiceMakerSprites : public engine::Behaviour {
 public:
  std::vector<engine::SpritePtr> juicemakerbaseSprite;
  std::vector<std::string> juicemakerbaseSpriteName;
  std::vector<engine::SpritePtr> juicemakerEmptySprite;
  std::vector<std::string> juicemakerEmptySpriteName;
  std::vector<engine::SpritePtr> juicemakerFillSprite;
  std::vector<std::string> juicemakerFillSpriteName;
};

// The bubble-tea street's pretzel oven (PretzelOvenMaker); scene names. Its
// object stays inactive until the oven is unlocked, and only an active oven is
// bound.
class PretzelOvenMakerSprites : public engine::Behaviour {
 public:
  std::vector<engine::SpritePtr> pretzelSprite;
  std::vector<std::string> pretzelSpriteName;
};

// The bubble-tea street's boba steamer (BobaSteamer); scene names.
class BobaSteamerSprites : public engine::Behaviour {
 public:
  std::vector<engine::SpritePtr> bobaSteamerSprite;
  std::vector<std::string> bobaSteamerSpriteName;
  std::vector<engine::SpritePtr> bobaSteamerSwitchOFFSprite;
  std::vector<std::string> bobaSteamerSwitchOFFSpriteName;
  engine::SpritePtr autoCookerbobaSteamerSprite;
  std::string autoCookerbobaSteamerSpriteName;
  engine::SpritePtr bobaPicker;
  std::string bobaPickerName;
};

// The crumpet pan (CrumpetPanmaker) of the fish-and-chips street, which the
// Brazil street uses as its shrimp pot; built-in names, except the Brazil
// street's induction plate.
class CrumpetPanmakerSprites : public engine::Behaviour {
 public:
  std::vector<engine::SpritePtr> crumpetPanSprite;
  static inline std::vector<std::string> crumpetPanSpriteName{"CrumpetPan_0", "CrumpetPan_0", "CrumpetPan_1",
                                                              "CrumpetPan_2"};
  std::vector<engine::SpritePtr> crumpetSprite;
  static inline std::vector<std::string> crumpetSpriteName;
  std::vector<engine::SpritePtr> oneShrimpBatterEmpty;
  static inline std::vector<std::string> oneShrimpBatterEmptyName;
  std::vector<engine::SpritePtr> oneShrimpBatterFilled;
  static inline std::vector<std::string> oneShrimpBatterFilledName;
  std::vector<engine::SpritePtr> crumpetBowlSprite;
  static inline std::vector<std::string> crumpetBowlSpriteName;
  // The Brazil street's shrimp, bound into crumpetSprite there.
  static inline std::vector<std::string> oneShrimpSpriteName;
  // The Brazil street's induction plate, bound into crumpetPanSprite there.
  std::vector<std::string> brazilInductionSpriteName;

  // The built-in tables back to the values above.
  static void ResetForTests() {
    crumpetPanSpriteName = {"CrumpetPan_0", "CrumpetPan_0", "CrumpetPan_1", "CrumpetPan_2"};
    crumpetSpriteName = {};
    oneShrimpBatterEmptyName = {};
    oneShrimpBatterFilledName = {};
    crumpetBowlSpriteName = {};
    oneShrimpSpriteName = {};
  }
};

// The deep fryer (HandCutChipsFryer): hand-cut chips on the fish-and-chips
// street, acaraje on the Brazil street; built-in names.
class HandCutChipsFryerSprites : public engine::Behaviour {
 public:
  std::vector<engine::SpritePtr> handCutChipsSprite;
  static inline std::vector<std::string> handCutChipsSpriteName;
  std::vector<engine::SpritePtr> deepFryerOffSprite;
  static inline std::vector<std::string> deepFryerOffSpriteName;
  std::vector<engine::SpritePtr> deepFryerOnSprite;
  static inline std::vector<std::string> deepFryerOnSpriteName;
  static inline std::vector<std::string> AcarajeSpriteName{"AcarajeFried_2", "AcarajeFried_2", "AcarajeFried_2",
                                                           "AcarajeFried_2"};
  static inline std::vector<std::string> deepFryerAcarajeOffSpriteName{"FryerDisabled", "FryerDisabled",
                                                                       "FryerDisabled", "FryerDisabled"};
  static inline std::vector<std::string> deepFryerAcarajeOnSpriteName{"FryerEnabled_1", "FryerEnabled_1",
                                                                      "FryerEnabled_2", "FryerEnabled_3"};

  // The built-in tables back to the values above.
  static void ResetForTests() {
    handCutChipsSpriteName = {};
    deepFryerOffSpriteName = {};
    deepFryerOnSpriteName = {};
    AcarajeSpriteName = {"AcarajeFried_2", "AcarajeFried_2", "AcarajeFried_2", "AcarajeFried_2"};
    deepFryerAcarajeOffSpriteName = {"FryerDisabled", "FryerDisabled", "FryerDisabled", "FryerDisabled"};
    deepFryerAcarajeOnSpriteName = {"FryerEnabled_1", "FryerEnabled_1", "FryerEnabled_2", "FryerEnabled_3"};
  }
};

// The donut street's donut-hole fryer (DonutHoleFryer); built-in names.
class DonutHoleFryerSprites : public engine::Behaviour {
 public:
  std::vector<engine::SpritePtr> donutHolesBowlSprite;
  static inline std::vector<std::string> donutHolesBowlSpriteName;
  std::vector<engine::SpritePtr> donutHolesSprite;
  static inline std::vector<std::string> donutHolesSpriteName;
  std::vector<engine::SpritePtr> donutHolesCalloutSprite;
  static inline std::vector<std::string> donutHolesCalloutSpriteName;

  // The built-in tables back to the values above.
  static void ResetForTests() {
    donutHolesBowlSpriteName = {};
    donutHolesSpriteName = {};
    donutHolesCalloutSpriteName = {};
  }
};

// The donut street's hot chocolate dispenser (HotChocolateDispenser); built-in names.
class HotChocolateDispenserSprites : public engine::Behaviour {
 public:
  std::vector<engine::SpritePtr> hotChocolateMugSprite;
  static inline std::vector<std::string> hotChocolateMugSpriteName;
  std::vector<engine::SpritePtr> hotChocolateMugDeliverySprite;
  static inline std::vector<std::string> hotChocolateMugDeliverySpriteName;

  // The built-in tables back to the values above.
  static void ResetForTests() {
    hotChocolateMugSpriteName = {};
    hotChocolateMugDeliverySpriteName = {};
  }
};

// The popcorn street's popcorn maker (PopcornMaker); built-in names.
class PopcornMakerSprites : public engine::Behaviour {
 public:
  std::vector<engine::SpritePtr> popcornCloseSprite;
  static inline std::vector<std::string> popcornCloseSpriteName;
  std::vector<engine::SpritePtr> popcornBaseSprite;
  static inline std::vector<std::string> popcornBaseSpriteName;
  std::vector<engine::SpritePtr> PopcornRawSprite;
  static inline std::vector<std::string> popcornRawSpriteName;
  std::vector<engine::SpritePtr> popcornBowlSprite;
  static inline std::vector<std::string> popcornBowlSpriteName;
  std::vector<engine::SpritePtr> popcornOver_BowlSprite;
  static inline std::vector<std::string> popcornOver_BowlSpriteName;
  std::vector<engine::SpritePtr> popcornOver_MixBowlSprite;
  static inline std::vector<std::string> popcornOver_MixBowlSpriteName;
  std::vector<engine::SpritePtr> popcornOver_BagSprite;
  static inline std::vector<std::string> popcornOver_BagSpriteName;

  // The built-in tables back to the values above.
  static void ResetForTests() {
    popcornCloseSpriteName = {};
    popcornBaseSpriteName = {};
    popcornRawSpriteName = {};
    popcornBowlSpriteName = {};
    popcornOver_BowlSpriteName = {};
    popcornOver_MixBowlSpriteName = {};
    popcornOver_BagSpriteName = {};
  }
};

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

// Street 3, the bakery (BakeryKitchenManager); built-in names.
class BakeryKitchenManagerSprites : public engine::Behaviour {
 public:
  engine::SpritePtr squareCakeBasePlate;
  static inline std::string squareCakeBasePlateSpriteName{"SquareCakeBasePlate"};
  engine::SpritePtr mSquareCakeBasePlate;
  static inline std::string mSquareCakeBasePlateSpriteName;
  engine::SpritePtr roundCakeBasePlate;
  static inline std::string roundCakeBasePlateSpriteName;
  engine::SpritePtr mRoundCakeBasePlate;
  static inline std::string mRoundCakeBasePlateSpriteName;
  engine::SpritePtr donutShadowSprite;
  static inline std::string donutShadowSpriteName;
  engine::SpritePtr cupShadowSprite;
  static inline std::string cupShadowSpriteName;
  engine::SpritePtr squareCakeBurntSprite;
  static inline std::string squareCakeBurntSpriteName{"Square_BurntCake"};
  engine::SpritePtr roundCakeBurntSprite;
  static inline std::string roundCakeBurntSpriteName;
  std::vector<engine::SpritePtr> donutDeliverySprite;
  static inline std::vector<std::string> donutDeliverySpriteName{"donut_0", "donut_1", "donut_2"};
  std::vector<engine::SpritePtr> hotChocolateDeliverySprite;
  static inline std::vector<std::string> hotChocolateDeliverySpriteName;
  std::vector<engine::SpritePtr> waffleDeliverySprite;
  static inline std::vector<std::string> waffleDeliverySpriteName;
  std::vector<engine::SpritePtr> squareCakeBaseSprite;
  static inline std::vector<std::string> squareCakeBaseSpriteName;
  std::vector<engine::SpritePtr> mSquareCakeBaseSprite;
  static inline std::vector<std::string> mSquareCakeBaseSpriteName;
  std::vector<engine::SpritePtr> roundCakeBaseSprite;
  static inline std::vector<std::string> roundCakeBaseSpriteName;
  std::vector<engine::SpritePtr> mRoundCakeBaseSprite;
  static inline std::vector<std::string> mRoundCakeBaseSpriteName;
  std::vector<engine::SpritePtr> squareCakeBaseCookedSprite;
  static inline std::vector<std::string> squareCakeBaseCookedSpriteName;
  std::vector<engine::SpritePtr> mSquareCakeBaseCookedSprite;
  static inline std::vector<std::string> mSquareCakeBaseCookedSpriteName;
  std::vector<engine::SpritePtr> roundCakeBaseCookedSprite;
  static inline std::vector<std::string> roundCakeBaseCookedSpriteName;
  std::vector<engine::SpritePtr> mRoundCakeBaseCookedSprite;
  static inline std::vector<std::string> mRoundCakeBaseCookedSpriteName;
  std::vector<engine::SpritePtr> butterCreamSquareSprite;
  static inline std::vector<std::string> butterCreamSquareSpriteName;
  std::vector<engine::SpritePtr> mButterCreamSquareSprite;
  static inline std::vector<std::string> mButterCreamSquareSpriteName;
  std::vector<engine::SpritePtr> glazeSquareSprite;
  static inline std::vector<std::string> glazeSquareSpriteName;
  std::vector<engine::SpritePtr> glazeSquareCookedSprite;
  static inline std::vector<std::string> glazeSquareCookedSpriteName;
  std::vector<engine::SpritePtr> mGlazeSquareSprite;
  static inline std::vector<std::string> mGlazeSquareSpriteName;
  std::vector<engine::SpritePtr> mGlazeSquareCookedSprite;
  static inline std::vector<std::string> mGlazeSquareCookedSpriteName;
  std::vector<engine::SpritePtr> strawberrySquareSprite;
  static inline std::vector<std::string> strawberrySquareSpriteName;
  std::vector<engine::SpritePtr> pineappleSprite;
  static inline std::vector<std::string> pineappleSpriteName;
  std::vector<engine::SpritePtr> roundPineappleSprite;
  static inline std::vector<std::string> roundPineappleSpriteName;
  std::vector<engine::SpritePtr> cherrySprite;
  static inline std::vector<std::string> cherrySpriteName;
  std::vector<engine::SpritePtr> kiwiSprite;
  static inline std::vector<std::string> kiwiSpriteName;
  std::vector<engine::SpritePtr> roundKiwiSprite;
  static inline std::vector<std::string> roundKiwiSpriteName;
  std::vector<engine::SpritePtr> butterCreamRoundSprite;
  static inline std::vector<std::string> butterCreamRoundSpriteName;
  std::vector<engine::SpritePtr> mButterCreamRoundSprite;
  static inline std::vector<std::string> mButterCreamRoundSpriteName;
  std::vector<engine::SpritePtr> glazeRoundSprite;
  static inline std::vector<std::string> glazeRoundSpriteName;
  std::vector<engine::SpritePtr> glazeRoundCookedSprite;
  static inline std::vector<std::string> glazeRoundCookedSpriteName;
  std::vector<engine::SpritePtr> mGlazeRoundSprite;
  static inline std::vector<std::string> mGlazeRoundSpriteName;
  std::vector<engine::SpritePtr> mGlazeRoundCookedSprite;
  static inline std::vector<std::string> mGlazeRoundCookedSpriteName;
  std::vector<engine::SpritePtr> strawberryRoundSprite;
  static inline std::vector<std::string> strawberryRoundSpriteName;

  // The built-in tables back to the values above.
  static void ResetForTests() {
    squareCakeBasePlateSpriteName = "SquareCakeBasePlate";
    mSquareCakeBasePlateSpriteName = {};
    roundCakeBasePlateSpriteName = {};
    mRoundCakeBasePlateSpriteName = {};
    donutShadowSpriteName = {};
    cupShadowSpriteName = {};
    squareCakeBurntSpriteName = "Square_BurntCake";
    roundCakeBurntSpriteName = {};
    donutDeliverySpriteName = {"donut_0", "donut_1", "donut_2"};
    hotChocolateDeliverySpriteName = {};
    waffleDeliverySpriteName = {};
    squareCakeBaseSpriteName = {};
    mSquareCakeBaseSpriteName = {};
    roundCakeBaseSpriteName = {};
    mRoundCakeBaseSpriteName = {};
    squareCakeBaseCookedSpriteName = {};
    mSquareCakeBaseCookedSpriteName = {};
    roundCakeBaseCookedSpriteName = {};
    mRoundCakeBaseCookedSpriteName = {};
    butterCreamSquareSpriteName = {};
    mButterCreamSquareSpriteName = {};
    glazeSquareSpriteName = {};
    glazeSquareCookedSpriteName = {};
    mGlazeSquareSpriteName = {};
    mGlazeSquareCookedSpriteName = {};
    strawberrySquareSpriteName = {};
    pineappleSpriteName = {};
    roundPineappleSpriteName = {};
    cherrySpriteName = {};
    kiwiSpriteName = {};
    roundKiwiSpriteName = {};
    butterCreamRoundSpriteName = {};
    mButterCreamRoundSpriteName = {};
    glazeRoundSpriteName = {};
    glazeRoundCookedSpriteName = {};
    mGlazeRoundSpriteName = {};
    mGlazeRoundCookedSpriteName = {};
    strawberryRoundSpriteName = {};
  }
};

// Street 4, the sandwich kitchen (SandwichKitchenManager); built-in names.
class SandwichKitchenManagerSprites : public engine::Behaviour {
 public:
  engine::SpritePtr basePlateSprite;
  static inline std::string basePlateSpriteName{"EmptyPlate"};
  std::vector<engine::SpritePtr> cookiesDeliverySprite;
  static inline std::vector<std::string> cookiesDeliverySpriteName{"Cookie_0", "Cookie_1", "Cookie_2"};
  std::vector<engine::SpritePtr> grillSprites;
  static inline std::vector<std::string> grillSpritesName;
  std::vector<engine::SpritePtr> soupDeliverySprite;
  static inline std::vector<std::string> soupDeliverySpriteName;
  std::vector<engine::SpritePtr> colaDeliverySprite;
  static inline std::vector<std::string> colaDeliverySpriteName;
  std::vector<engine::SpritePtr> breadSprites;
  static inline std::vector<std::string> breadSpritesName;
  std::vector<engine::SpritePtr> breadSpritesCooked;
  static inline std::vector<std::string> breadSpritesCookedName;
  std::vector<engine::SpritePtr> breadSpritesBurnt;
  static inline std::vector<std::string> breadSpritesBurntName;
  std::vector<engine::SpritePtr> downBreadSprites;
  static inline std::vector<std::string> downBreadSpritesName;
  std::vector<engine::SpritePtr> downBreadSpritesCooked;
  static inline std::vector<std::string> downBreadSpritesCookedName;
  std::vector<engine::SpritePtr> downBreadSpritesBurnt;
  static inline std::vector<std::string> downBreadSpritesBurntName;
  std::vector<engine::SpritePtr> cheeseSprites;
  static inline std::vector<std::string> cheeseSpritesName;
  std::vector<engine::SpritePtr> cheeseSpritesCooked;
  static inline std::vector<std::string> cheeseSpritesCookedName;
  std::vector<engine::SpritePtr> cheeseSpritesBurnt;
  static inline std::vector<std::string> cheeseSpritesBurntName;
  std::vector<engine::SpritePtr> avocadoSprites;
  static inline std::vector<std::string> avocadoSpritesName;
  std::vector<engine::SpritePtr> avocadoSpritesCooked;
  static inline std::vector<std::string> avocadoSpritesCookedName;
  std::vector<engine::SpritePtr> avocadoSpritesBurnt;
  static inline std::vector<std::string> avocadoSpritesBurntName;
  std::vector<engine::SpritePtr> tomatoSprites;
  static inline std::vector<std::string> tomatoSpritesName;
  std::vector<engine::SpritePtr> tomatoSpritesCooked;
  static inline std::vector<std::string> tomatoSpritesCookedName;
  std::vector<engine::SpritePtr> tomatoSpritesBurnt;
  static inline std::vector<std::string> tomatoSpritesBurntName;
  std::vector<engine::SpritePtr> lettuceSprites;
  static inline std::vector<std::string> lettuceSpritesName;
  std::vector<engine::SpritePtr> lettuceSpritesCooked;
  static inline std::vector<std::string> lettuceSpritesCookedName;
  std::vector<engine::SpritePtr> lettuceSpritesBurnt;
  static inline std::vector<std::string> lettuceSpritesBurntName;
  std::vector<engine::SpritePtr> hamSprites;
  static inline std::vector<std::string> hamSpritesName;
  std::vector<engine::SpritePtr> hamSpritesCooked;
  static inline std::vector<std::string> hamSpritesCookedName;
  std::vector<engine::SpritePtr> hamSpritesBurnt;
  static inline std::vector<std::string> hamSpritesBurntName;
  std::vector<engine::SpritePtr> onionSprites;
  static inline std::vector<std::string> onionSpritesName;
  std::vector<engine::SpritePtr> onionSpritesCooked;
  static inline std::vector<std::string> onionSpritesCookedName;
  std::vector<engine::SpritePtr> onionSpritesBurnt;
  static inline std::vector<std::string> onionSpritesBurntName;
  engine::SpritePtr colaCupShadow;
  static inline std::string colaCupShadowname{"Shadow_CallOut"};

  // The built-in tables back to the values above.
  static void ResetForTests() {
    basePlateSpriteName = "EmptyPlate";
    cookiesDeliverySpriteName = {"Cookie_0", "Cookie_1", "Cookie_2"};
    grillSpritesName = {};
    soupDeliverySpriteName = {};
    colaDeliverySpriteName = {};
    breadSpritesName = {};
    breadSpritesCookedName = {};
    breadSpritesBurntName = {};
    downBreadSpritesName = {};
    downBreadSpritesCookedName = {};
    downBreadSpritesBurntName = {};
    cheeseSpritesName = {};
    cheeseSpritesCookedName = {};
    cheeseSpritesBurntName = {};
    avocadoSpritesName = {};
    avocadoSpritesCookedName = {};
    avocadoSpritesBurntName = {};
    tomatoSpritesName = {};
    tomatoSpritesCookedName = {};
    tomatoSpritesBurntName = {};
    lettuceSpritesName = {};
    lettuceSpritesCookedName = {};
    lettuceSpritesBurntName = {};
    hamSpritesName = {};
    hamSpritesCookedName = {};
    hamSpritesBurntName = {};
    onionSpritesName = {};
    onionSpritesCookedName = {};
    onionSpritesBurntName = {};
    colaCupShadowname = "Shadow_CallOut";
  }
};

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

// Street 7, the breakfast kitchen (BreakfastKitchenManager); scene names. After
// binding, the kitchen puts the bound sprites onto the ingredients on its slabs.
class BreakfastKitchenManagerSprites : public engine::Behaviour {
 public:
  engine::SpritePtr shadowGlassSprites;
  std::string shadowGlassSpritesName;
  engine::SpritePtr storageEggSprites;
  std::string storageEggSpritesName;
  std::vector<engine::SpritePtr> fryingPanSprites;
  std::vector<std::string> fryingPanSpritesName;
  std::vector<FryingPanIngredientsCombinations> fryingPanBaconCombination;
  std::vector<FryingPanIngredientsCombinations> fryingPanEggCombination;
  std::vector<FryingPanIngredientsCombinations> fryingPanSausageCombination;
  std::vector<engine::SpritePtr> foodWarmerSprites;
  std::vector<std::string> foodWarmerSpritesName;
  std::vector<engine::SpritePtr> pancakeDelivarySprite;
  std::vector<std::string> pancakeDelivarySpriteNames;
  std::vector<engine::SpritePtr> orangeJuiceDeliverySprite;
  std::vector<std::string> orangeJuiceDeliverySpriteNames;
  std::vector<engine::SpritePtr> danishPastryDeliverySprite;
  std::vector<std::string> danishPastryDeliverySpriteNames;
  std::vector<engine::SpritePtr> plateSprites;
  std::vector<std::string> plateSpritesNames;
  std::vector<engine::SpritePtr> breakfastEggSprites;
  std::vector<std::string> breakfastEggSpritesNames;
  std::vector<engine::SpritePtr> friedTomatoeskSprites;
  std::vector<std::string> friedTomatoesSpritesNames;
  std::vector<engine::SpritePtr> toastSprites;
  std::vector<std::string> toastSpritesNames;
  std::vector<engine::SpritePtr> sausageSprites;
  std::vector<std::string> sauasageSpritesNames;
  std::vector<engine::SpritePtr> baconSprites;
  std::vector<std::string> baconSpritesNames;
  std::vector<engine::SpritePtr> bakedBeansSprites;
  std::vector<std::string> bakedBeansSpritesNames;
  // Gives the ingredients on the slabs the bound sprite of their upgrade level.
  virtual void ChangeItemSpriteAccordingToUpgradeLevel() = 0;
};

// Street 8, the waffle kitchen (WaffleKitchenManager); built-in names.
class WaffleKitchenManagerSprites : public engine::Behaviour {
 public:
  std::vector<engine::SpritePtr> redVelvetChocolateDeliverySprite;
  static inline std::vector<std::string> redVelvetChocolateDeliverySpriteName;
  std::vector<engine::SpritePtr> cupCakeDeliverySprite;
  static inline std::vector<std::string> cupCakeDeliverySpriteName;
  std::vector<engine::SpritePtr> vanilaDeliverySprite;
  static inline std::vector<std::string> vanilaDeliverySpriteName;
  std::vector<engine::SpritePtr> chocolateDeliverySprite;
  static inline std::vector<std::string> chocolateDeliverySpriteName;
  std::vector<engine::SpritePtr> plateSprites;
  static inline std::vector<std::string> plateSpritesName;
  std::vector<engine::SpritePtr> strawberrySprite;
  static inline std::vector<std::string> strawberrySpriteName;
  std::vector<engine::SpritePtr> strawberryOverPlateSprite;
  static inline std::vector<std::string> strawberryOverPlateSpriteName;
  std::vector<engine::SpritePtr> bananaSprite;
  static inline std::vector<std::string> bananaSpriteName;
  std::vector<engine::SpritePtr> bananaOverPlateSprite;
  static inline std::vector<std::string> bananaOverPlateSpriteName;
  std::vector<engine::SpritePtr> blackberrySprite;
  static inline std::vector<std::string> blackberrySpriteName;
  std::vector<engine::SpritePtr> blackberryOverPlateSprite;
  static inline std::vector<std::string> blackberryOverPlateSpriteName;
  std::vector<engine::SpritePtr> icecreamSprite;
  static inline std::vector<std::string> icecreamSpriteName;
  std::vector<engine::SpritePtr> strawberrySyrupSpriteOnWaffle;
  static inline std::vector<std::string> strawberrySyrupSpriteOnWaffleName;
  std::vector<engine::SpritePtr> strawberrySyrupSpriteOnIcecream;
  static inline std::vector<std::string> strawberrySyrupSpriteOnIcecreamName;
  std::vector<engine::SpritePtr> strawberrySyrupPickerSprite;
  static inline std::vector<std::string> strawberrySyrupPickerSpriteName;
  std::vector<engine::SpritePtr> blueberrySyrupSpriteOnWaffle;
  static inline std::vector<std::string> blueberrySyrupSpriteOnWaffleName;
  std::vector<engine::SpritePtr> blueberrySyrupSpriteOnIcecream;
  static inline std::vector<std::string> blueberrySyrupSpriteOnIcecreamName;
  std::vector<engine::SpritePtr> blueberrySyrupPickerSprite;
  static inline std::vector<std::string> blueberrySyrupPickerSpriteName;
  std::vector<engine::SpritePtr> chocolateSyrupSpriteOnWaffle;
  static inline std::vector<std::string> chocolateSyrupSpriteOnWaffleName;
  std::vector<engine::SpritePtr> chocolateSyrupSpriteOniceceam;
  static inline std::vector<std::string> chocolateSyrupSpriteOniceceamName;
  std::vector<engine::SpritePtr> chocolateSyrupPickerSprite;
  static inline std::vector<std::string> chocolateSyrupPickerSpriteName;
  std::vector<engine::SpritePtr> mappleSyrupSpriteOnWaffle;
  static inline std::vector<std::string> mappleSyrupSpriteOnWaffleName;
  std::vector<engine::SpritePtr> mappleSyrupSpriteOnIcecream;
  static inline std::vector<std::string> mappleSyrupSpriteOnIcecreamName;
  std::vector<engine::SpritePtr> mappleSyrupPickerSprite;
  static inline std::vector<std::string> mappleSyrupPickerSpriteName;
  std::vector<engine::SpritePtr> storageTopSprite;
  static inline std::vector<std::string> storageTopSpriteName;
  std::vector<engine::SpritePtr> storageBaseSprite;
  static inline std::vector<std::string> storageBaseSpriteName;
  engine::SpritePtr wafflecupcakeShadow;
  static inline std::string cupcakeShadow{"CupcakeShadow"};
  engine::SpritePtr wafflegalassShade;
  static inline std::string galassShade{"GlassShadow"};

  // The built-in tables back to the values above.
  static void ResetForTests() {
    redVelvetChocolateDeliverySpriteName = {};
    cupCakeDeliverySpriteName = {};
    vanilaDeliverySpriteName = {};
    chocolateDeliverySpriteName = {};
    plateSpritesName = {};
    strawberrySpriteName = {};
    strawberryOverPlateSpriteName = {};
    bananaSpriteName = {};
    bananaOverPlateSpriteName = {};
    blackberrySpriteName = {};
    blackberryOverPlateSpriteName = {};
    icecreamSpriteName = {};
    strawberrySyrupSpriteOnWaffleName = {};
    strawberrySyrupSpriteOnIcecreamName = {};
    strawberrySyrupPickerSpriteName = {};
    blueberrySyrupSpriteOnWaffleName = {};
    blueberrySyrupSpriteOnIcecreamName = {};
    blueberrySyrupPickerSpriteName = {};
    chocolateSyrupSpriteOnWaffleName = {};
    chocolateSyrupSpriteOniceceamName = {};
    chocolateSyrupPickerSpriteName = {};
    mappleSyrupSpriteOnWaffleName = {};
    mappleSyrupSpriteOnIcecreamName = {};
    mappleSyrupPickerSpriteName = {};
    storageTopSpriteName = {};
    storageBaseSpriteName = {};
    cupcakeShadow = "CupcakeShadow";
    galassShade = "GlassShadow";
  }
};

// Street 9, the ice-cream kitchen (IcecreamKitchenManager); built-in names.
// overflowIcecreamSprites holds the melt sprite of each flavour, not one per level.
class IcecreamKitchenManagerSprites : public engine::Behaviour {
 public:
  engine::SpritePtr flossOnConeSprite;
  static inline std::string flossOnConeSpriteName{"FlossOnCone"};
  engine::SpritePtr candyFlossmakerAutocooker;
  static inline std::string candyFlossmakerAutocookerName{"AutoCandyFlossmaker"};
  std::vector<engine::SpritePtr> candyFlossMakerSprite;
  static inline std::vector<std::string> candyFlossMakerSpriteName;
  std::vector<engine::SpritePtr> candyFlossConeSprite;
  static inline std::vector<std::string> candyFlossConeSpriteName;
  std::vector<engine::SpritePtr> IcecreamMakerTwoUnlockUpgradeSprite;
  static inline std::vector<std::string> IcecreamMakerTwoUnlockUpgradeSpriteName;
  std::vector<engine::SpritePtr> IcecreamMakerThreeUnlockUpgradeSprite;
  static inline std::vector<std::string> IcecreamMakerThreeUnlockUpgradeSpriteName;
  std::vector<engine::SpritePtr> IcecreamMakerFourUnlockUpgradeSprite;
  static inline std::vector<std::string> IcecreamMakerFourUnlockUpgradeSpriteName;
  std::vector<engine::SpritePtr> overflowIcecreamSprites;
  static inline std::vector<std::string> overflowIcecreamSpriteName{"LavenderIcecream_Melt", "RaspberryIcecream_Melt",
                                                                    "CaramelIcecream_Melt", "MatchaIcecream_Melt"};
  std::vector<engine::SpritePtr> lavenderIcecreamSprite;
  static inline std::vector<std::string> lavenderIcecreamSpriteName;
  std::vector<engine::SpritePtr> raspberryIcecreamSprite;
  static inline std::vector<std::string> raspberryIcecreamSpriteName;
  std::vector<engine::SpritePtr> matchaIcecreamSprite;
  static inline std::vector<std::string> matchaIcecreamSpriteName;
  std::vector<engine::SpritePtr> caramelIcecreamSprite;
  static inline std::vector<std::string> caramelIcecreamSpriteName;
  std::vector<engine::SpritePtr> sourPatchSprite;
  static inline std::vector<std::string> sourPatchSpriteName;
  std::vector<engine::SpritePtr> toffeePopcornSprite;
  static inline std::vector<std::string> toffeePopcornSpriteName;
  std::vector<engine::SpritePtr> waferCigarSprite;
  static inline std::vector<std::string> waferCigarSpriteName;
  std::vector<engine::SpritePtr> crystalizedFlowerSprite;
  static inline std::vector<std::string> crystalizedFlowerSpriteName;
  std::vector<engine::SpritePtr> chocotaleCandySprite;
  static inline std::vector<std::string> chocotaleCandySpriteName;
  std::vector<engine::SpritePtr> spearmintSmoothieSprite;
  static inline std::vector<std::string> spearmintSmoothieSpriteName;
  std::vector<engine::SpritePtr> forestBerrySmoothieSprite;
  static inline std::vector<std::string> forestBerrySmoothieSpriteName;
  std::vector<engine::SpritePtr> roseSmoothieSprite;
  static inline std::vector<std::string> roseSmoothieSpriteName;
  std::vector<engine::SpritePtr> cakepopDeliverySprite;
  static inline std::vector<std::string> cakepopDeliverySpriteName;
  std::vector<engine::SpritePtr> smoothiDispneser;
  static inline std::vector<std::string> smoothiDispneserName;

  // The built-in tables back to the values above.
  static void ResetForTests() {
    flossOnConeSpriteName = "FlossOnCone";
    candyFlossmakerAutocookerName = "AutoCandyFlossmaker";
    candyFlossMakerSpriteName = {};
    candyFlossConeSpriteName = {};
    IcecreamMakerTwoUnlockUpgradeSpriteName = {};
    IcecreamMakerThreeUnlockUpgradeSpriteName = {};
    IcecreamMakerFourUnlockUpgradeSpriteName = {};
    overflowIcecreamSpriteName = {"LavenderIcecream_Melt", "RaspberryIcecream_Melt", "CaramelIcecream_Melt",
                                  "MatchaIcecream_Melt"};
    lavenderIcecreamSpriteName = {};
    raspberryIcecreamSpriteName = {};
    matchaIcecreamSpriteName = {};
    caramelIcecreamSpriteName = {};
    sourPatchSpriteName = {};
    toffeePopcornSpriteName = {};
    waferCigarSpriteName = {};
    crystalizedFlowerSpriteName = {};
    chocotaleCandySpriteName = {};
    spearmintSmoothieSpriteName = {};
    forestBerrySmoothieSpriteName = {};
    roseSmoothieSpriteName = {};
    cakepopDeliverySpriteName = {};
    smoothiDispneserName = {};
  }
};

// Street 10, the bubble-tea kitchen (BubbleTeaKitchenManager); scene names.
class BubbleTeaKitchenManagerSprites : public engine::Behaviour {
 public:
  // The pretzel oven's object, switched on at level start once the oven is unlocked.
  engine::Ref<engine::GameObject> pretzelOvenMaker;
  std::vector<engine::SpritePtr> blueberry_BlackberryJuiceSprite;
  std::vector<std::string> blueberry_BlackberryJuiceSpriteName;
  std::vector<engine::SpritePtr> coconut_VanilaSpriteJuiceSprite;
  std::vector<std::string> coconut_VanilaSpriteJuiceSpriteName;
  std::vector<engine::SpritePtr> strawberry_RaspberrySpriteJuiceSprite;
  std::vector<std::string> strawberry_RaspberrySpriteJuiceSpriteName;
  std::vector<engine::SpritePtr> taro_LavenderSpriteJuiceSprite;
  std::vector<std::string> taro_LavenderSpriteJuiceSpriteName;
  std::vector<engine::SpritePtr> lime_MatchaSpriteJuiceSprite;
  std::vector<std::string> lime_MatchaSpriteJuiceSpriteName;
  std::vector<engine::SpritePtr> mango_PassionFruitSpriteJuiceSprite;
  std::vector<std::string> mango_PassionFruitSpriteJuiceSpriteName;
  std::vector<engine::SpritePtr> blueberry_BlackberryTeaSprite;
  std::vector<std::string> blueberry_BlackberryTeaSpriteName;
  std::vector<engine::SpritePtr> coconut_VanilaSpriteTeaSprite;
  std::vector<std::string> coconut_VanilaSpriteTeaSpriteName;
  std::vector<engine::SpritePtr> strawberry_RaspberrySpriteTeaSprite;
  std::vector<std::string> strawberry_RaspberrySpriteTeaSpriteName;
  std::vector<engine::SpritePtr> taro_LavenderSpriteTeaSprite;
  std::vector<std::string> taro_LavenderSpriteTeaSpriteName;
  std::vector<engine::SpritePtr> lime_MatchaSpriteTeaSprite;
  std::vector<std::string> lime_MatchaSpriteTeaSpriteName;
  std::vector<engine::SpritePtr> mango_PassionFruitSpriteTeaSprite;
  std::vector<std::string> mango_PassionFruitSpriteTeaSpriteName;
  std::vector<engine::SpritePtr> bobaWithTeaSprite;
  std::vector<std::string> bobaWithTeaSpriteName;
  std::vector<engine::SpritePtr> whippedCreamWithTeaSprite;
  std::vector<std::string> whippedCreamWithTeaSpriteName;
  std::vector<engine::SpritePtr> fruitgarnishWithTeaSprite;
  std::vector<std::string> fruitgarnishWithTeaSpriteName;
  std::vector<engine::SpritePtr> cupsDeliverSprite;
  std::vector<std::string> cupsDeliverSpriteName;
  std::vector<engine::SpritePtr> balloonDeliverSprite;
  std::vector<std::string> balloonDeliverSpriteName;
  std::vector<engine::SpritePtr> lolipopDeliverySprite;
  std::vector<std::string> lolipopDeliverySpriteName;
  std::vector<engine::SpritePtr> popcornDeliverySprite;
  std::vector<std::string> popcornDeliverySpriteName;
  std::vector<engine::SpritePtr> glassEmptySprite;
  std::vector<std::string> glassEmptySpriteName;
  std::vector<engine::SpritePtr> glassfilledSprite;
  std::vector<std::string> glassfilledSpriteName;
  std::vector<engine::SpritePtr> fortuneCakeDeliverySprite;
  std::vector<std::string> fortuneCakeDeliverySpriteName;
};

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

// Street 13, the tapas kitchen (TapasKitchenManager); built-in names, except the
// fresca dispensers' records and the pan records (scene). Each of the four fresca
// dispensers is a drink dispenser of its own.
class TapasKitchenManagerSprites : public engine::Behaviour {
 public:
  std::vector<engine::SpritePtr> plateSprites;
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
  static inline std::vector<std::string> WatermelonDispenserSpriteName;
  engine::Ref<BeverageManagerSprites> cucumberFrescaManager;
  engine::Ref<BeverageManagerSprites> pineappleFrescaManager;
  engine::Ref<BeverageManagerSprites> tamarindFrescaManager;
  engine::Ref<BeverageManagerSprites> watermelonFrescaManager;
  std::vector<FryingPanIngredientsCombinations> fryingPanCalamariCombination;
  std::vector<FryingPanIngredientsCombinations> fryingPanPadronPepperCombination;
  std::vector<FryingPanIngredientsCombinations> fryingPanPatatasBravasCombination;
  std::vector<FryingPanIngredientsCombinations> fryingPanChickenChorizoCombination;

  // The built-in tables back to the values above.
  static void ResetForTests() {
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
    tresLechesCakeSpriteName = {"Cake_0_", "Cake_1_", "Cake_2_"};
    tresLechesCakeDeliverySpriteNames = {"CakeToServe_0", "CakeToServe_1", "CakeToServe_2"};
    cucumberFreskaDispenserSpriteName = {};
    pineappleFreskaDispenserSpriteName = {};
    tamarindFreskaDispenserSpriteName = {};
    WatermelonDispenserSpriteName = {};
  }
};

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

// Street 15, the ramen kitchen (RamenStreetKitchenManager); scene names. Its two
// appetizer appliances are its own references.
class RamenStreetKitchenManagerSprites : public engine::Behaviour {
 public:
  std::vector<engine::SpritePtr> kombuchaTeaDeliverySprite;
  std::vector<std::string> kombuchaTeaDeliverySpriteName;
  std::vector<engine::SpritePtr> chocolateSticksDeliverySprite;
  std::vector<std::string> chocolateSticksDeliverySpriteName;
  std::vector<engine::SpritePtr> kawaiiPlushiesDeliverySprite;
  std::vector<std::string> kawaiiPlushiesDeliverySpriteName;
  std::vector<engine::SpritePtr> japaneseFanDeliverySprite;
  std::vector<std::string> japaneseFanDeliverySpriteName;
  std::vector<engine::SpritePtr> kitsuneMaskDeliverySprite;
  std::vector<std::string> kitsuneMaskDeliverySpriteName;
  std::vector<engine::SpritePtr> ramenPotSprites;
  std::vector<std::string> ramenPotSpritesName;
  std::vector<engine::SpritePtr> ramenPotLeftSprites;
  std::vector<std::string> ramenPotLeftSpritesName;
  std::vector<engine::SpritePtr> brothPotStackSprites;
  std::vector<std::string> brothPotStackSpritesName;
  std::vector<engine::SpritePtr> plateSprites;
  std::vector<std::string> plateSpritesName;
  std::vector<engine::SpritePtr> noodlesSpritesRaw;
  std::vector<std::string> noodlesSpritesRawName;
  std::vector<engine::SpritePtr> noodlesSpritesCooked;
  std::vector<std::string> noodlesSpritesCookedName;
  std::vector<engine::SpritePtr> noodlesSpritesBurnt;
  std::vector<std::string> noodlesSpritesBurntName;
  std::vector<engine::SpritePtr> onigiriSprites;
  std::vector<std::string> onigiriSpritesName;
  std::vector<engine::SpritePtr> eggRollsSprites;
  std::vector<std::string> eggRollsSpritesName;
  std::vector<engine::SpritePtr> boiledEggSprites;
  std::vector<std::string> boiledEggSpritesName;
  std::vector<engine::SpritePtr> noriSprites;
  std::vector<std::string> noriSpritesName;
  std::vector<engine::SpritePtr> noriSpritesFortakoyaki;
  std::vector<std::string> noriSpritesFortakoyakiName;
  std::vector<engine::SpritePtr> gyozaSprites;
  std::vector<std::string> gyozaSpritesName;
  std::vector<engine::SpritePtr> katsuSprites;
  std::vector<std::string> katsuSpritesName;
  std::vector<engine::SpritePtr> katsuSpritesOnRamen;
  std::vector<std::string> katsuSpritesOnRamenName;
  std::vector<engine::SpritePtr> katsuSpritesOnTray;
  std::vector<std::string> katsuSpritesOnTrayName;
  std::vector<engine::SpritePtr> soySauceSprites;
  std::vector<std::string> soySauceSpritesName;
  std::vector<engine::SpritePtr> takoyakiSprites;
  std::vector<std::string> takoyakiSpritesName;
  std::vector<engine::SpritePtr> ramenBowlSoupSprites;
  std::vector<std::string> ramenBowlSoupSpritesName;
  std::vector<engine::SpritePtr> TraySprite;
  std::vector<std::string> TraySpriteName;
  std::vector<engine::SpritePtr> TraySpriteRight;
  std::vector<std::string> TraySpriteRightName;
  std::vector<engine::SpritePtr> noriSpritesForRamen;
  std::vector<std::string> noriSpritesNameForRamen;
  std::vector<engine::SpritePtr> boiledEggSpritesOnRamen;
  std::vector<std::string> boiledEggSpritesOnRamenName;
  std::vector<engine::SpritePtr> TakoyakiPlateSprite;
  std::vector<std::string> TakoyakiPlateSpriteName;
  std::vector<engine::SpritePtr> kombuchaTeaDispenserSprite;
  std::vector<std::string> kombuchaTeaDispenserSpriteName;
  // The tray's mochi by level.
  std::vector<std::string> mochiDeliverySpriteName;
  engine::SpritePtr kombuchaTeaShadowSprite;
  std::string kombuchaTeaShadowSpriteName;
  engine::Ref<PotatoWedgesManagerSprites> gyozaManager;
  engine::Ref<PotatoWedgesManagerSprites> takoyakiManager;
};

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

// Street 17, the tandoor kitchen (TandoorKitchenManager); scene names.
class TandoorKitchenManagerSprites : public engine::Behaviour {
 public:
  std::vector<engine::SpritePtr> lassiDeliverySprite;
  std::vector<std::string> lassiDeliverySpriteName;
  std::vector<engine::SpritePtr> nanSlicerPrepSprite;
  std::vector<std::string> nanSlicerPrepSpriteName;
  std::vector<engine::SpritePtr> singleNanBaseSprite;
  std::vector<std::string> singleNanBaseSpriteName;
  std::vector<engine::SpritePtr> nanBaseSprite;
  std::vector<std::string> nanBaseSpriteName;
  std::vector<engine::SpritePtr> chickenBaseSprite;
  std::vector<std::string> chickenBaseSpritesName;
  std::vector<engine::SpritePtr> tandoorPlateSprite;
  std::vector<std::string> tandoorPlateSpriteName;
  std::vector<engine::SpritePtr> tandoorSlicerCutNaanSprite;
  std::vector<std::string> tandoorSlicerCutNaanSpriteName;
  std::vector<engine::SpritePtr> tandoorServingPlateSprite;
  std::vector<std::string> tandoorServingPlateSpriteName;
  std::vector<engine::SpritePtr> tandoorBiriyaniSprites;
  std::vector<std::string> tandoorBiriyaniSpritesName;
  std::vector<engine::SpritePtr> tandoorButterChickenSprite;
  std::vector<std::string> tandoorButterChickenSpriteName;
  std::vector<engine::SpritePtr> tandoorRaitaSprite;
  std::vector<std::string> tandoorRaitaSpriteName;
  std::vector<engine::SpritePtr> chickenCookedSprite;
  std::vector<std::string> chickenCookedSpriteName;
  std::vector<engine::SpritePtr> nanCookedSprite;
  std::vector<std::string> nanCookedSpriteName;
  std::vector<engine::SpritePtr> chickenBurntSprite;
  std::vector<std::string> chickenBurntSpriteName;
  std::vector<engine::SpritePtr> nanBurntSprite;
  std::vector<std::string> nanBurntSpriteName;
  std::vector<engine::SpritePtr> tandoorChickenOnPlateSprite;
  std::vector<std::string> tandoorChickenOnPlateSpriteName;
  std::vector<engine::SpritePtr> tandoorNanOnPlateSprite;
  std::vector<std::string> tandoorNanOnPlateSpriteName;
  std::vector<engine::SpritePtr> tandoorButterChickenOnPlateSprite;
  std::vector<std::string> tandoorButterChickenOnPlateSpriteName;
  std::vector<engine::SpritePtr> tandoorBiriyaniOnPlateSprite;
  std::vector<std::string> tandoorBiriyaniOnPlateSpriteName;
  std::vector<engine::SpritePtr> tandoorRaitaOnPlateSprite;
  std::vector<std::string> tandoorRaitaOnPlateSpriteName;
  std::vector<engine::SpritePtr> tandoorButterChickenPickerSprite;
  std::vector<std::string> tandoorButterChickenPickerSpriteName;
  std::vector<engine::SpritePtr> tandoorBiryaniPickerSprite;
  std::vector<std::string> tandoorBiryaniPickerSpriteName;
  std::vector<engine::SpritePtr> tandoorRaitaPickerSprite;
  std::vector<std::string> tandoorRaitaPickerSpriteName;
  std::vector<engine::SpritePtr> tandoorChickenPickerSprite;
  std::vector<std::string> tandoorChickenPickerSpriteName;
  std::vector<engine::SpritePtr> tandoorChickenBurntPickerSprite;
  std::vector<std::string> tandoorChickenBurntPickerSpriteName;
  std::vector<engine::SpritePtr> halwaDeliverySprite;
  std::vector<std::string> halwaDeliverySpriteName;
};

// Street 18, the Brazil kitchen (BrazilKitchenManager); scene names. Its deep
// fryer and pot are the shared HandCutChipsFryer and CrumpetPanmaker.
class BrazilKitchenManagerSprites : public engine::Behaviour {
 public:
  // The feijoada pot's pictures by level, each with its name list.
  struct PorkingSprite {
    std::vector<engine::SpritePtr> broth;
    std::vector<std::string> brothName;
    std::vector<engine::SpritePtr> broth_beans;
    std::vector<std::string> broth_beansName;
    std::vector<engine::SpritePtr> broth_Pork;
    std::vector<std::string> broth_PorkName;
    std::vector<engine::SpritePtr> broth_Beans_Pork;
    std::vector<std::string> broth_Beans_PorkName;
    std::vector<engine::SpritePtr> cookedFejioada;
    std::vector<std::string> cookedFejioadaName;
    std::vector<engine::SpritePtr> burntFejioada;
    std::vector<std::string> burntFejioadaName;
    std::vector<engine::SpritePtr> fejioadaServing;
    std::vector<std::string> fejioadaServingName;
  };
  std::vector<engine::SpritePtr> orangesChunkSprite;
  std::vector<std::string> orangesChunkSpriteName;
  std::vector<engine::SpritePtr> chardChunkSprite;
  std::vector<std::string> chardChunkSpriteName;
  std::vector<engine::SpritePtr> salsaChunkSprite;
  std::vector<std::string> salsaChunkSpriteName;
  std::vector<engine::SpritePtr> porkChunkSprite;
  std::vector<std::string> porkChunkSpriteName;
  std::vector<engine::SpritePtr> beansChunkSprite;
  std::vector<std::string> beansChunkSpriteName;
  std::vector<engine::SpritePtr> brothChunkSprite;
  std::vector<std::string> brothChunkSpriteName;
  std::vector<engine::SpritePtr> lemonadeDeliverySprites;
  std::vector<std::string> lemonadeDeliverySpritesName;
  std::vector<engine::SpritePtr> orangesDeliverySprites;
  std::vector<std::string> orangesDeliverySpritesName;
  std::vector<engine::SpritePtr> chardDeliverySprites;
  std::vector<std::string> chardDeliverySpritesName;
  std::vector<engine::SpritePtr> salsaDeliverySprite;
  std::vector<std::string> salsaDeliverySpriteName;
  std::vector<engine::SpritePtr> plateSprites;
  std::vector<std::string> plateSpritesName;
  std::vector<engine::SpritePtr> stoveSprite;
  std::vector<std::string> stoveSpriteName;
  std::vector<engine::SpritePtr> AcarajeCooked;
  std::vector<std::string> cookedAcarajeSpriteName;
  std::vector<engine::SpritePtr> storageSprite;
  std::vector<std::string> storageSpriteName;
  std::vector<engine::SpritePtr> papayaCreamDeliverySprite;
  std::vector<std::string> papayaCreamDeliverySpriteName;
  std::vector<engine::SpritePtr> prepPanSprites;
  std::vector<std::string> prepPanSpritesName;
  PorkingSprite porkDishSprite;
};

// Street 19, the popcorn kitchen (PopcornKitchenManager); built-in names.
class PopcornKitchenManagerSprites : public engine::Behaviour {
 public:
  std::vector<engine::SpritePtr> beverageDispenserSprite;
  static inline std::vector<std::string> beverageDispenserSpriteName;
  std::vector<engine::SpritePtr> beverageMachineSprite;
  static inline std::vector<std::string> beverageMachineSpriteName;
  std::vector<engine::SpritePtr> colaDeliverySprite;
  static inline std::vector<std::string> colaDeliverySpriteName;
  std::vector<engine::SpritePtr> caramelPopcornBrownieDeliverySprite;
  static inline std::vector<std::string> caramelPopcornBrownieDeliverySpriteName;
  std::vector<engine::SpritePtr> mentheIceCreamDeliverySprite;
  static inline std::vector<std::string> mentheIceCreamDeliverySpriteName;
  std::vector<engine::SpritePtr> cassisIceCreamDeliverySprite;
  static inline std::vector<std::string> cassisIceCreamDeliverySpriteName;
  std::vector<engine::SpritePtr> plateSprites;
  static inline std::vector<std::string> plateSpritesName;
  std::vector<engine::SpritePtr> oreoOverBagSprite;
  static inline std::vector<std::string> oreoOverBagSpriteName;
  std::vector<engine::SpritePtr> pretzelOverBagSprite;
  static inline std::vector<std::string> pretzelOverBagSpriteName;
  std::vector<engine::SpritePtr> umbrellaOverBagSprite;
  static inline std::vector<std::string> umbrellaOverBagSpriteName;
  std::vector<engine::SpritePtr> chocolateToppingSprite;
  static inline std::vector<std::string> chocolateToppingSpriteName;
  std::vector<engine::SpritePtr> chocolateToppingOnBagSprite;
  static inline std::vector<std::string> chocolateToppingOnBagSpriteName;
  std::vector<engine::SpritePtr> strawberrySugarPopcornOnBagSprite;
  static inline std::vector<std::string> strawberrySugarPopcornOnBagSpriteName;
  std::vector<engine::SpritePtr> strawberrySugarSpriteOnPopcorn;
  static inline std::vector<std::string> strawberrySugarSpriteOnPopcornName;
  std::vector<engine::SpritePtr> blueberrySugarSpriteOnPopcorn;
  static inline std::vector<std::string> blueberrySugarSpriteOnPopcornName;
  std::vector<engine::SpritePtr> blueberrySugarPopcornOnBagSprite;
  static inline std::vector<std::string> blueberrySugarPopcornOnBagSpriteName;
  std::vector<engine::SpritePtr> limeSugarSpriteOnPopcorn;
  static inline std::vector<std::string> limeSugarSpriteOnPopcornName;
  std::vector<engine::SpritePtr> limeSugarPopcornOnBagSprite;
  static inline std::vector<std::string> limeSugarPopcornOnBagSpriteName;
  std::vector<engine::SpritePtr> pineappleSugarSpriteOnPopcorn;
  static inline std::vector<std::string> pineappleSugarSpriteOnPopcornName;
  std::vector<engine::SpritePtr> pineappleSugarPopcornOnBagSprite;
  static inline std::vector<std::string> pineappleSugarPopcornOnBagSpriteName;

  // The built-in tables back to the values above.
  static void ResetForTests() {
    beverageDispenserSpriteName = {};
    beverageMachineSpriteName = {};
    colaDeliverySpriteName = {};
    caramelPopcornBrownieDeliverySpriteName = {};
    mentheIceCreamDeliverySpriteName = {};
    cassisIceCreamDeliverySpriteName = {};
    plateSpritesName = {};
    oreoOverBagSpriteName = {};
    pretzelOverBagSpriteName = {};
    umbrellaOverBagSpriteName = {};
    chocolateToppingSpriteName = {};
    chocolateToppingOnBagSpriteName = {};
    strawberrySugarPopcornOnBagSpriteName = {};
    strawberrySugarSpriteOnPopcornName = {};
    blueberrySugarSpriteOnPopcornName = {};
    blueberrySugarPopcornOnBagSpriteName = {};
    limeSugarSpriteOnPopcornName = {};
    limeSugarPopcornOnBagSpriteName = {};
    pineappleSugarSpriteOnPopcornName = {};
    pineappleSugarPopcornOnBagSpriteName = {};
  }
};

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
