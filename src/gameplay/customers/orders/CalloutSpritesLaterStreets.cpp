// The callout art of streets 7 to 20 and of the festival truck.

#include <cctype>
#include <iterator>
#include <span>
#include <string>
#include <string_view>

#include "contracts/Contract.h"
#include "contracts/UpgradeCatalogue.h"
#include "contracts/kitchens/BrazilKitchen.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "gameplay/customers/orders/CalloutArt.h"
#include "gameplay/customers/orders/CalloutParts.h"
#include "gameplay/customers/orders/CustomerOrderBuilder.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "state/global/Global.h"

using callouts::kAppliance;
using callouts::kIngredient;
using callouts::kProduct;
using callouts::PartRule;
using callouts::Record;

namespace {

// The pattern, then the item itself shows the plate of the current level once
// it has any part at all; an item without children keeps its template's plate.
void PaintPartsOnPlate(engine::Transform* item, std::span<const PartRule> rules, int street, const char* plateField,
                       int plateRecord) {
  // PaintParts returns the number of children, so an item whose two children match no rule still
  // gets its plate. A null item returns 0 and is never passed on to SetArt.
  if (callouts::PaintParts(item, rules, street) > 0)
    callouts::SetArt(item, street, plateField, callouts::DisplayLevel(kAppliance, plateRecord));
}

// Compares in lower case, so "Plate", "plate_M" and "ServingPlate" all match. The argument must
// not be null; the caller passes a child whose id has already been read.
bool NameContainsPlate(const engine::Transform* t) {
  std::string name = t->gameObject()->name();
  // The cast to unsigned char is required: std::tolower is undefined for negative values, which a
  // plain char can hold for non-ASCII bytes.
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return name.find("plate") != std::string::npos;
}

// Accepts null, so callers can pass the result of RendererOf unchecked. It switches the renderer
// off and leaves the sprite assigned.
void Hide(engine::SpriteRenderer* renderer) {
  if (renderer) renderer->set_enabled(false);
}

// Ingredient entries are the id minus 51. The plate is a child with id -1 here, so this street
// needs no separate plate step on the item.
constexpr PartRule kBreakfastParts[] = {
    {51, kIngredient, 0, "breakfastEggSprites"}, {52, kIngredient, 1, "friedTomatoeskSprites"},
    {53, kIngredient, 2, "toastSprites"},        {54, kIngredient, 3, "baconSprites"},
    {55, kIngredient, 4, "sausageSprites"},      {56, kIngredient, 5, "bakedBeansSprites"},
    {-1, kAppliance, 3, "plateSprites"},
};

// Entries are the id minus 57. Each syrup also paints its first child, the part lying on the ice
// cream, at the same level: child 62 at level 2 takes entry 2 of both strawberry syrup fields.
constexpr PartRule kWaffleParts[] = {
    {57, kIngredient, 0, "WaffleMaker.wafflesOverM_PlateSprite"},
    {58, kIngredient, 1, "chocolateSyrupSpriteOnWaffle", "chocolateSyrupSpriteOniceceam"},
    {59, kIngredient, 2, "bananaOverPlateSprite"},
    {60, kIngredient, 3, "strawberryOverPlateSprite"},
    {61, kIngredient, 4, "blackberryOverPlateSprite"},
    {62, kIngredient, 5, "strawberrySyrupSpriteOnWaffle", "strawberrySyrupSpriteOnIcecream"},
    {63, kIngredient, 6, "mappleSyrupSpriteOnWaffle", "mappleSyrupSpriteOnIcecream"},
    {64, kIngredient, 7, "icecreamSprite"},
    {65, kIngredient, 8, "blueberrySyrupSpriteOnWaffle", "blueberrySyrupSpriteOnIcecream"},
};
// An entry in the appliance list, not a number of plates.
constexpr int kWafflePlates = 2;

// The street's ingredient list is not in id order: each part names its own entry.
constexpr PartRule kIcecreamParts[] = {
    {66, kIngredient, 0, "candyFlossConeSprite", "flossOnConeSprite", true},
    {67, kIngredient, 1, "lavenderIcecreamSprite"},
    {68, kIngredient, 3, "raspberryIcecreamSprite"},
    {69, kIngredient, 7, "matchaIcecreamSprite"},
    {70, kIngredient, 5, "caramelIcecreamSprite"},
    {71, kIngredient, 2, "sourPatchSprite"},
    {72, kIngredient, 4, "toffeePopcornSprite"},
    {73, kIngredient, 6, "waferCigarSprite"},
    {74, kIngredient, 9, "crystalizedFlowerSprite"},
    {75, kIngredient, 8, "chocotaleCandySprite"},
};

// The tea layers follow the glass, not their flavour.
constexpr int kBubbleTeaGlass = 1;
// Ids 77 to 80, 82 and 83 share the appliance entry that the glass itself uses, so a new glass
// level changes glass and tea together. If one of them read an ingredient entry, its tea could be
// drawn for another glass. The boba (84) stays at level 0.
constexpr PartRule kBubbleTeaParts[] = {
    {76, kIngredient, 0, "whippedCreamWithTeaSprite"},
    {81, kIngredient, 5, "fruitgarnishWithTeaSprite"},
    {84, Record::None, 0, "bobaWithTeaSprite"},
    {77, kAppliance, kBubbleTeaGlass, "lime_MatchaSpriteTeaSprite"},
    {78, kAppliance, kBubbleTeaGlass, "taro_LavenderSpriteTeaSprite"},
    {79, kAppliance, kBubbleTeaGlass, "coconut_VanilaSpriteTeaSprite"},
    {80, kAppliance, kBubbleTeaGlass, "mango_PassionFruitSpriteTeaSprite"},
    {82, kAppliance, kBubbleTeaGlass, "blueberry_BlackberryTeaSprite"},
    {83, kAppliance, kBubbleTeaGlass, "strawberry_RaspberrySpriteTeaSprite"},
};

// The cod's shadow is a single sprite, hence the true at the end: with the cod at level 2 the fish
// takes entry 2 and the shadow still takes entry 0.
constexpr PartRule kFishAndChipsParts[] = {
    {85, kIngredient, 0, "ketchupDeliverySprite"},
    {86, kIngredient, 1, "codCookedSprites", "CodOnPlateShadow", true},
    {87, kIngredient, 2, "HandCutChipsFryer.handCutChipsSprite"},
    {88, kIngredient, 3, "mustaredDeliverySprites"},
    {89, kIngredient, 4, "mushyBeansDeliverySprites"},
};
constexpr int kFishAndChipsPlates = 1;

constexpr PartRule kTapasDishParts[] = {
    {99, kIngredient, 0, "calamariSprites"},        {100, kIngredient, 1, "patatasBravasSprites"},
    {101, kIngredient, 2, "marinatedOliveSprites"}, {102, kIngredient, 3, "lemonSliceSprites"},
    {103, kIngredient, 4, "chorizoSprites"},        {104, kIngredient, 5, "padronPepperSprites"},
    {105, kIngredient, 6, "chilliAioliSprites"},    {-1, kAppliance, 3, "plateSprites"},
};
// These continue the same ingredient list at entries 7 and 8. They sit in their own table because
// the caller picks a table by category.
constexpr PartRule kTapasCroquetteParts[] = {
    {106, kIngredient, 7, "bechamelSauceSprites"},
    {107, kIngredient, 8, "croquetteSprites"},
};

// Entries are the id minus 108, and the plate is the child with id -1.
constexpr PartRule kSpaceParts[] = {
    {108, kIngredient, 0, "starSteakSprites"},
    {109, kIngredient, 1, "GrilledSpaceCrabSprites"},
    {110, kIngredient, 2, "astroBurritoSprites"},
    {111, kIngredient, 3, "ranceSauceSprites"},
    {112, kIngredient, 4, "spaceSaladSprites"},
    {113, kIngredient, 5, "whiteRiceWithChopStickSprites"},
    {-1, kAppliance, 3, "plate_R"},
};

// Entries are the id minus 114. Ids 118 and 120 have no rule. The katsu (121) is left out because
// its field depends on the product, which a PartRule cannot express.
constexpr PartRule kRamenParts[] = {
    {114, kIngredient, 0, "noodlesSpritesCooked"}, {115, kIngredient, 1, "onigiriSprites"},
    {116, kIngredient, 2, "eggRollsSprites"},      {117, kIngredient, 3, "boiledEggSpritesOnRamen"},
    {119, kIngredient, 5, "noriSpritesForRamen"},  {122, kIngredient, 8, "soySauceSprites"},
};
constexpr int kRamenKatsu = 121;
constexpr int kRamenKatsuRecord = 7;

// Ids 125 to 130 read the entry id minus 124, without a rule for 129. Both shells, 132 and 133,
// share ingredient entry 0, and the chips (131) follow an appliance, so the entry cannot be worked
// out from the id alone.
constexpr PartRule kTacoParts[] = {
    {125, kIngredient, 1, "customer_Guacamole_SpriteDetails"},
    {126, kIngredient, 2, "customer_Cheese_SpriteDetails"},
    {127, kIngredient, 3, "customer_Salsa_SpriteDetails"},
    {128, kIngredient, 4, "customer_MexicanRice_SpriteDetails"},
    {130, kIngredient, 6, "customer_RefriedBeans_SpriteDetails"},
    {131, kAppliance, 1, "ingredient_Chips_SpriteDetails"},
    {132, kIngredient, 0, "ingredient_HardShellTaco_SpriteDetails"},
    {133, kIngredient, 0, "ingredient_BowlTaco_SpriteDetails"},
};

// A type of its own because each part also needs a sorting order, which PartRule does not hold.
// The record is always an ingredient entry.
struct TandoorPart {
  int id;
  int record;
  const char* field;
  int order;
};
// The food draws over the serving plate, which an order's callout raises to
// order 9 (at 4 to 7 it lay hidden under the plate, and the callout showed a
// bare plate); among themselves the chicken under the naan, the biryani over
// both and the curry and raita on top.
constexpr TandoorPart kTandoorParts[] = {
    {134, 0, "tandoorNanOnPlateSprite", 11},           {135, 1, "tandoorChickenOnPlateSprite", 10},
    {136, 2, "tandoorButterChickenOnPlateSprite", 13}, {137, 3, "tandoorRaitaOnPlateSprite", 13},
    {138, 4, "tandoorBiriyaniOnPlateSprite", 12},
};

// 145 and 146 follow the id minus 139, but 148 reads entry 5, so take the entry from the table and
// do not compute it.
constexpr PartRule kBrazilParts[] = {
    {139, kIngredient, 0, "orangesDeliverySprites"},
    {145, kIngredient, 6, "salsaDeliverySprite"},
    {146, kIngredient, 7, "chardDeliverySprites"},
    {148, kIngredient, 5, "AcarajeCooked"},
};
// Kept out of the table because its level comes from the kitchen contract and not from a Record.
constexpr int kBrazilFeijoada = 147;
constexpr int kBrazilPlates = 1;

// Entries are the id minus 151, starting at 152 with entry 1.
constexpr PartRule kPopcornParts[] = {
    {152, kIngredient, 1, "limeSugarPopcornOnBagSprite"}, {153, kIngredient, 2, "pretzelOverBagSprite"},
    {154, kIngredient, 3, "oreoOverBagSprite"},           {155, kIngredient, 4, "strawberrySugarPopcornOnBagSprite"},
    {156, kIngredient, 5, "umbrellaOverBagSprite"},       {157, kIngredient, 6, "pineappleSugarPopcornOnBagSprite"},
    {158, kIngredient, 7, "chocolateToppingOnBagSprite"}, {159, kIngredient, 8, "blueberrySugarPopcornOnBagSprite"},
};
// The bag plays the part of the plate: it is the item's own art, stored in the field
// "plateSprites".
constexpr int kPopcornBags = 2;

// The batter names its field twice, so the donut's first child shows the same sprite at the same
// level as the donut.
constexpr PartRule kDonutParts[] = {
    {160, kIngredient, 0, "sprinklesSprite"},
    {161, kIngredient, 1, "donutBatterCookedSprites", "donutBatterCookedSprites"},
    {162, kIngredient, 2, "HotChocolateDispenser.hotChocolateMugDeliverySprite"},
    {163, kIngredient, 3, "marshmallowSprites"},
    {164, kIngredient, 4, "macaronSprites"},
};
constexpr int kDonutPlates = 1;

}  // namespace

// --- Streets 7 to 11 ------------------------------------------------------------------------------

void CustomerOrderBuilder::ChangeCustomerCallOutItemSpriteAccordingToUpgradeLevelBreakfast(engine::Transform* item) {
  callouts::PaintParts(item, kBreakfastParts, 7);
}

void CustomerOrderBuilder::ChangeCustomerCallOutItemSpriteAccordingToUpgradeLevelWaffleStreet(engine::Transform* item) {
  // The plate is the item's own sprite here, so it is set on the item after its children, with
  // appliance entry 2.
  PaintPartsOnPlate(item, kWaffleParts, 8, "plateSprites", kWafflePlates);
}

void CustomerOrderBuilder::ChangeCustomerCallOutItemSpriteAccordingToUpgradeLevelIcecreamStreet(
    engine::Transform* item) {
  callouts::PaintParts(item, kIcecreamParts, 9);
}

void CustomerOrderBuilder::ChangeCustomerCallOutItemSpriteAccordingToUpgradeLevelBubbleTeaStreet(
    engine::Transform* item) {
  constexpr int kStreet = 10;
  // The item itself is the glass. It is painted whether or not there are children, unlike the
  // streets that use PaintPartsOnPlate.
  callouts::SetArt(item, kStreet, "glassfilledSprite", callouts::DisplayLevel(kAppliance, kBubbleTeaGlass));
  callouts::PaintParts(item, kBubbleTeaParts, kStreet);
}

void CustomerOrderBuilder::ChangeCustomerCallOutItemSpriteAccordingToUpgradeLevelFishAndChipsStreet(
    engine::Transform* item) {
  PaintPartsOnPlate(item, kFishAndChipsParts, 11, "plateSprites", kFishAndChipsPlates);
}

// --- Street 12, alpine ------------------------------------------------------------------------------

void CustomerOrderBuilder::ChangeCustomerCallOutItemSpriteAccordingToUpgradeLevelAlpineStreet(engine::Transform* item,
                                                                                              bool isPotatoSkin) {
  // Written out instead of using a rule table, because parts here also set sorting orders, hide
  // the item's own sprite or change their field with isPotatoSkin. Whole products come first, then
  // the children one by one.
  constexpr int kStreet = 12;
  constexpr int kPlates = 3;
  if (!item) return;
  // Fetched once, since several parts below switch it off. It may be null, which Hide accepts.
  engine::SpriteRenderer* own = callouts::RendererOf(item);
  // The item's own layer is 10. The product cases below place the first child behind it at 9 or in
  // front of it at 11.
  callouts::SetSortingOrder(item, 10);
  const auto L = [](Record record, int index) { return callouts::DisplayLevel(record, index); };

  // These three products are recognised by product id, and their level comes from the product
  // list. Other products fall through to the children below.
  if (auto* product = item->GetComponent<ProductDetails>()) {
    engine::Transform* first = callouts::ChildAt(item, 0);
    switch (product->ID) {
      case 592:  // black forest cake
        callouts::SetArt(item, kStreet, "blackForestDeliverySprite", L(kProduct, 2));
        break;
      case 591:  // schorle
        callouts::SetArt(item, kStreet, "schorleSprite", L(kProduct, 0));
        // At 9 the first child lies behind the drink, which stays at 10.
        callouts::SetSortingOrder(first, 9);
        break;
      case 590:  // fondue
        // The roles are swapped here: the first child shows the fondue at its level, while the
        // item shows the plate and is given no level.
        callouts::SetArt(first, kStreet, "chocolateFondueDeliverySprite", L(kProduct, 1));
        callouts::SetArt(item, kStreet, "fonduePlateSprite");
        callouts::SetSortingOrder(first, 11);
        break;
      default:
        break;
    }
  }

  bool plateDone = false;  // a potato-skin dish brings its own tray
  for (int i = 0; i < item->childCount(); ++i) {
    engine::Transform* child = item->GetChild(i);
    int id = 0;
    if (callouts::IngredientIdOf(child, id)) {
      switch (id) {
        case 90:
          callouts::SetArt(child, kStreet, "susageDeliverySprite", L(kIngredient, 0));
          callouts::SetSortingOrder(child, 14);
          break;
        case 91: {
          Hide(own);
          // Read once for both halves of the bun, so top and bottom always match.
          const int level = L(kIngredient, 1);
          callouts::SetArt(child, kStreet, "pretzelBunBottomDeliverySprite", level);
          // The bottom half lies at 13 and the top at 15, which leaves 14 for the sausage, the
          // sauces and the sauerkraut between them.
          callouts::SetSortingOrder(child, 13);
          engine::Transform* top = callouts::ChildAt(child, 0);
          callouts::SetArt(top, kStreet, "pretzelBunTopDeliverySprite", level);
          callouts::SetSortingOrder(top, 15);
          break;
        }
        case 92:
          Hide(own);
          // The tray goes on the item's first child, not on the child that carries id 92. It is
          // given no level.
          callouts::SetArt(callouts::ChildAt(item, 0), kStreet, "potatoSkinsPlateSprite");
          callouts::SetArt(child, kStreet, "potatoDeliverySprites", L(kIngredient, 2));
          callouts::SetSortingOrder(child, 13);
          // Set before the plate step at the end of the loop body, so that step is already skipped
          // in this child's own pass.
          plateDone = true;
          break;
        case 93:
          // The flag only changes the field. The level is that of ingredient entry 3 either way,
          // and the two other sauces work the same way.
          callouts::SetArt(child, kStreet, isPotatoSkin ? "ketchupOnTraySprite" : "ketchupDeliverySprite",
                           L(kIngredient, 3));
          callouts::SetSortingOrder(child, 14);
          break;
        case 94:
          callouts::SetArt(child, kStreet, isPotatoSkin ? "mustardSauceOnTraySprite" : "mustardSauceDeliverySprite",
                           L(kIngredient, 4));
          callouts::SetSortingOrder(child, 14);
          break;
        // Follows the same pattern as the other parts, entry equals id minus 90. Id 97 has no case
        // and is left alone.
        case 98:
          callouts::SetArt(child, kStreet, isPotatoSkin ? "currySauceOnTraySprite" : "currySauceDeliverySprite",
                           L(kIngredient, 8));
          callouts::SetSortingOrder(child, 14);
          break;
        case 95:
          Hide(own);
          callouts::SetArt(child, kStreet, "sauerkrautDeliverySprite", L(kIngredient, 5));
          callouts::SetSortingOrder(child, 14);
          break;
        case 96:
          Hide(own);
          callouts::SetArt(child, kStreet, "rostiDeliverySprite", L(kIngredient, 6));
          callouts::SetSortingOrder(child, 13);
          break;
        case -1:
          // Several kinds of part can carry -1, so the name decides. A plate goes to 10, below the
          // food at 13 to 15.
          if (NameContainsPlate(child)) callouts::SetSortingOrder(child, 10);
          break;
        default:
          break;
      }
    }
    // This stands outside the ingredient check, so it also runs for children without an id. An
    // item with a single child never gets its plate repainted. Repeating the step for later
    // children sets the same art again.
    if (plateDone || item->childCount() <= 1) continue;
    if (engine::Transform* plate = item->Find("Plate"))
      callouts::SetArt(plate, kStreet, "plateSprites", L(kAppliance, kPlates));
  }
}

// --- Street 13, tapas ----------------------------------------------------------------------------------

void CustomerOrderBuilder::ChangeCustomerCallOutItemSpriteAccordingToUpgradeLevelForTapasStreet(engine::Transform* item,
                                                                                                int catagory,
                                                                                                int FrescaID) {
  constexpr int kStreet = 13;
  // The category picks the layout: 0 is a dish, 1 a drink and 2 the croquettes. Other values leave
  // the item as it is.
  switch (catagory) {
    case 0:
      callouts::PaintParts(item, kTapasDishParts, kStreet);
      return;
    case 2:
      callouts::PaintParts(item, kTapasCroquetteParts, kStreet);
      return;
    case 1: {
      // The order must match the product ids from 643 to 646, because the index is computed from
      // the id.
      static constexpr const char* kDispensers[] = {
          "cucumberFrescaManager.colaSprites", "pineappleFrescaManager.colaSprites",
          "tamarindFrescaManager.colaSprites", "watermelonFrescaManager.colaSprites"};
      // Product 645 gives 2, which picks the tamarind dispenser and entry 2 of the product list.
      const int fresca = FrescaID - 643;
      // Guards the array index: product 642 would give -1 and 647 would give 4, one past the end.
      if (fresca < 0 || fresca > 3) return;
      // The filled glass is the dispenser's second look at the drink's level.
      const int level = callouts::DisplayLevel(kProduct, fresca);
      callouts::SetArt(item, kStreet, kDispensers[fresca], level, 1);
      // The first child repeats the same art at the same level, so both must be changed together.
      callouts::SetArt(callouts::ChildAt(item, 0), kStreet, kDispensers[fresca], level, 1);
      return;
    }
    default:
      return;
  }
}

// --- Street 14, space street ---------------------------------------------------------------------------

void CustomerOrderBuilder::ChangeCustomerCallOutItemSpriteAccordingToUpgradeLevelSpaceStreet(engine::Transform* item) {
  // The plate is a child with id -1, so the item's own sprite is not touched.
  callouts::PaintParts(item, kSpaceParts, 14);
}

// --- Street 15, ramen ---------------------------------------------------------------------------------

void CustomerOrderBuilder::ChangeCustomerCallOutItemSpriteAccordingToUpgradeLevelForRamenStreet(
    engine::Transform* item) {
  // Works in separate passes: the ids are logged, then the food is painted by ingredient id, then
  // the crockery by object name.
  constexpr int kStreet = 15;
  if (!item) return;
  for (int i = 0; i < item->childCount(); ++i) {
    int id = 0;
    if (callouts::IngredientIdOf(item->GetChild(i), id))
      engine::Log::Info("item.GetComponent<ProductDetails>().ID" + std::to_string(id));
  }
  auto* product = item->GetComponent<ProductDetails>();
  // Without ProductDetails the id becomes -1, which matches no bowl, so the katsu takes its tray
  // art.
  const int productId = product ? product->ID : -1;
  // Products 683, 692 and 693 serve the katsu in a bowl of ramen. Another bowl with katsu must be
  // added here to get "katsuSpritesOnRamen".
  const bool katsuBowl = productId == 683 || productId == 692 || productId == 693;

  for (int i = 0; i < item->childCount(); ++i) {
    engine::Transform* child = item->GetChild(i);
    int id = 0;
    if (!callouts::IngredientIdOf(child, id)) continue;
    // Handled before the table lookup, as kRamenParts has no rule for 121.
    if (id == kRamenKatsu) {
      callouts::SetArt(child, kStreet, katsuBowl ? "katsuSpritesOnRamen" : "katsuSpritesOnTray",
                       callouts::DisplayLevel(kIngredient, kRamenKatsuRecord));
    } else if (const PartRule* rule = callouts::FindRule(kRamenParts, id)) {
      callouts::PaintPart(child, *rule, kStreet, callouts::Override::SuperChef);
    }
  }

  // The bowls, pots and trays are named parts.
  for (int i = 0; i < item->childCount(); ++i) {
    engine::Transform* child = item->GetChild(i);
    int id = 0;
    // All these parts share id -1, for which kRamenParts has no rule, so the pass above left them
    // alone. Only the name tells them apart.
    if (!callouts::IngredientIdOf(child, id) || id != -1) continue;
    const std::string& name = child->gameObject()->name();
    // The comparison is exact and case-sensitive, so renaming one of these objects in a template
    // leaves it with its old art.
    if (name == "Tray") {
      callouts::SetArt(child, kStreet, "TraySprite", callouts::DisplayLevel(kAppliance, 3));
      // Only the tray gets a sorting order; the other named parts keep their own.
      callouts::SetSortingOrder(child, 1);
    } else if (name == "Pot" || name == "Pot_Shadow") {
      // The pot and its shadow share one field and one level, so their outlines stay the same.
      callouts::SetArt(child, kStreet, "ramenPotSprites", callouts::DisplayLevel(kAppliance, 1));
    } else if (name == "Soup") {
      callouts::SetArt(child, kStreet, "ramenBowlSoupSprites", callouts::DisplayLevel(kAppliance, 2));
    } else if (name == "KombuchaTea_Shadow") {
      callouts::SetArt(child, kStreet, "kombuchaTeaDeliverySprite", callouts::DisplayLevel(kAppliance, 4));
    }
  }
}

// --- Street 16, taco ----------------------------------------------------------------------------------

void CustomerOrderBuilder::ChangeCustomerCallOutItemSpriteAccordingToUpgradeLevelTacoStreet(engine::Transform* item) {
  constexpr int kStreet = 16;
  if (!item) return;
  if (auto* product = item->GetComponent<ProductDetails>()) {
    // The product id decides which plate to look for: 710 repaints "Plate" from appliance entry 4,
    // and 725 repaints "ChipsPlate" from entry 1. Other products, and items without
    // ProductDetails, keep their plate and only have their parts painted.
    if (product->ID >= 704 && product->ID <= 723) {
      if (engine::Transform* plate = item->Find("Plate"))
        callouts::SetArt(plate, kStreet, "tabletop_Plate_SpriteDetails", callouts::DisplayLevel(kAppliance, 4));
    } else if (product->ID >= 724 && product->ID <= 726) {
      if (engine::Transform* plate = item->Find("ChipsPlate"))
        callouts::SetArt(plate, kStreet, "chips_Plate_SpriteDetails", callouts::DisplayLevel(kAppliance, 1));
    }
  }
  for (int i = 0; i < item->childCount(); ++i) {
    engine::Transform* child = item->GetChild(i);
    int id = 0;
    if (!callouts::IngredientIdOf(child, id)) continue;
    const int records =
        contracts::Get<contracts::UpgradeCatalogue>().ingredientUpgradeCount(Global::cityID).value_or(0);
    engine::Log::Info("Length of ingredient Upgrades" + std::to_string(records));
    // Plates are not in this table; they were handled above by product id.
    if (const PartRule* rule = callouts::FindRule(kTacoParts, id))
      callouts::PaintPart(child, *rule, kStreet, callouts::Override::SuperChef);
  }
}

// --- Street 17, tandoor -----------------------------------------------------------------------------

void CustomerOrderBuilder::ChangeCustomerCallOutItemSpriteAccordingToUpgradeLevelTandoorStreet(
    engine::Transform* item) {
  constexpr int kStreet = 17;
  // A null item and an item without ProductDetails end the same way, with nothing repainted, since
  // the product id selects the whole layout.
  auto* product = item ? item->GetComponent<ProductDetails>() : nullptr;
  if (!product) return;
  const int id = product->ID;
  // The serving plate, halwa and lassi show the player's own level in every mode.
  if (id >= 729 && id <= 744) {
    callouts::SetArt(item, kStreet, "tandoorServingPlateSprite", callouts::SavedLevel(kAppliance, 4));
    // The food starts at 10, so it stays in front both at this order and when the plate is raised
    // to 9.
    callouts::SetSortingOrder(item, 3);
    for (int i = 0; i < item->childCount(); ++i) {
      engine::Transform* child = item->GetChild(i);
      int part = 0;
      if (!callouts::IngredientIdOf(child, part)) continue;
      for (const TandoorPart& p : kTandoorParts) {
        if (p.id != part) continue;
        // The food uses the display level while the plate uses the saved one, so the two can
        // differ when a mode overrides levels.
        callouts::SetArt(child, kStreet, p.field, callouts::DisplayLevel(kIngredient, p.record));
        callouts::SetSortingOrder(child, p.order);
      }
    }
  } else if (id == 746) {
    // The entries run opposite to the ids: 746 reads product entry 0 and 745 reads entry 1.
    callouts::SetArt(item, kStreet, "halwaDeliverySprite", callouts::SavedLevel(kProduct, 0));
    callouts::SetSortingOrder(item, 3);
  } else if (id == 745) {
    callouts::SetArt(item, kStreet, "lassiDeliverySprite", callouts::SavedLevel(kProduct, 1));
    callouts::SetSortingOrder(item, 3);
  }
}

// --- Streets 18 to 20 ----------------------------------------------------------------------------------

void CustomerOrderBuilder::ChangeCustomerCallOutItemSpriteAccordingToUpgradeLevelBrazilStreet(engine::Transform* item) {
  // The walk is written out because the feijoada takes its level from a contract; the other parts
  // use the table as usual.
  constexpr int kStreet = 18;
  if (!item) return;
  for (int i = 0; i < item->childCount(); ++i) {
    engine::Transform* child = item->GetChild(i);
    int id = 0;
    if (!callouts::IngredientIdOf(child, id)) continue;
    if (id == kBrazilFeijoada) {
      // The feijoada shows the kitchen's own stage, not an upgrade level.
      callouts::SetArt(child, kStreet, "porkDishSprite.fejioadaServing",
                       contracts::Get<contracts::BrazilKitchen>().fejioadaLevel());
    } else if (const PartRule* rule = callouts::FindRule(kBrazilParts, id)) {
      callouts::PaintPart(child, *rule, kStreet, callouts::Override::SuperChef);
    }
  }
  // Same rule as PaintPartsOnPlate, tested directly because this method does its own walk: an item
  // without children keeps its plate.
  if (item->childCount() > 0)
    callouts::SetArt(item, kStreet, "plateSprites", callouts::DisplayLevel(kAppliance, kBrazilPlates));
}

void CustomerOrderBuilder::ChangeCustomerCallOutItemSpriteAccordingToUpgradeLevelPopcornStreet(
    engine::Transform* item) {
  // The item's own sprite is the bag, set from appliance entry 2 after the toppings.
  PaintPartsOnPlate(item, kPopcornParts, 19, "plateSprites", kPopcornBags);
}

void CustomerOrderBuilder::ChangeCustomerCallOutItemSpriteAccordingToUpgradeLevelDonutStreet(engine::Transform* item) {
  // Uses appliance entry 1 for the plate. A donut callout without children keeps the plate it came
  // with.
  PaintPartsOnPlate(item, kDonutParts, 20, "plateSprites", kDonutPlates);
}

// --- The festival truck ------------------------------------------------------------------------------

void CustomerOrderBuilder::ChangeCustomerCallOutItemSpriteAccordingToUpgradeLevelRVFCaribbeanStreet(
    engine::Transform* item) {
  constexpr int kStreet = 24;
  if (!item) return;
  struct Dish {
    const char* plateKey;  // the item's plate, a sprite of the truck's bundle; null: unchanged
    const char* field;
  };
  // The position in this array is the ingredient id, so a new dish has to go at the index of its
  // id and the rows cannot be reordered.
  static constexpr Dish kDishes[] = {
      {"MainDishPlate", "oxtailSprite.mainDishPlating"},
      {"SideDishPlate", "mannishWaterSprites"},
      {"SideDishPlate", "callalooSprites"},
      {"MainDishPlate", "butterBeanSprites"},
      {"MainDishPlate", "jerkSauceSprites"},
      {nullptr, "riceSprites"},
      {"SideDishPlate", "fishTeaSprites"},
  };
  // Read once and used as the level for all the dishes, in place of the upgrade records the other
  // streets use.
  const int phase = callouts::FestivalPhase();
  for (int i = 0; i < item->childCount(); ++i) {
    engine::Transform* child = item->GetChild(i);
    int id = 0;
    // The range check comes before the array access. It drops parts with a negative id such as -1,
    // and ids from 7 up. The cast keeps the comparison between signed values.
    if (!callouts::IngredientIdOf(child, id) || id < 0 || id >= static_cast<int>(std::size(kDishes))) continue;
    const Dish& dish = kDishes[id];
    // The plate belongs to the item, so with several dishes the last one that names a plate
    // decides: children 0 and then 1 end on "SideDishPlate". The rice (5) names none and leaves
    // the plate as it is.
    if (dish.plateKey && callouts::RendererOf(item))
      callouts::SetSprite(item, callouts::SpriteNamed(kStreet, dish.plateKey));
    callouts::SetArt(child, kStreet, dish.field, phase);
  }
}
