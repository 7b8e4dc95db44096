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
//
// This header holds what several streets share: the records and the appliance
// holders. Each street kitchen's own holder lives in a header of its own,
// named after its class (BakeryKitchenManagerSprites.h, ...), so a change to
// one street's art table rebuilds only that street's users.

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
