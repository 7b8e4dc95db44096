// The callout art of the first seven streets (pasta to barbecue).

#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "gameplay/customers/orders/CalloutArt.h"
#include "gameplay/customers/orders/CalloutBlocks.h"
#include "gameplay/customers/orders/CalloutParts.h"
#include "gameplay/customers/orders/CustomerOrderBuilder.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"

using callouts::kAppliance;
using callouts::kIngredient;
using callouts::PartRule;
using callouts::Record;

namespace {

// Pasta: the pasta and its sauce both follow the pasta's record (the red and
// the white pasta), as the plates on the counter do, so a callout shows the
// dish the player will serve; the toppings always show their first look.
constexpr PartRule kPastaParts[] = {
    {0, kIngredient, 0, "redSauceBoiledPasta"},
    {1, kIngredient, 0, "redSauce"},
    {4, kIngredient, 4, "whiteSauceBoiledPasta"},
    {5, kIngredient, 4, "whiteSauce"},
    {2, Record::None, 0, "cheese"},
    {3, Record::None, 0, "olive"},
    {6, Record::None, 0, "tomato"},
};

// The ingredient entry is the id minus 14, so child 17 shows entry 3. The plate carries -1, an id
// that other streets' tables use for different parts, so a table only makes sense together with
// its own street number.
constexpr PartRule kTexMexParts[] = {
    {14, kIngredient, 0, "quesadillaSprites"},  {15, kIngredient, 1, "chickensteakSprites"},
    {16, kIngredient, 2, "chimichangaSprites"}, {17, kIngredient, 3, "sourcreamSprites"},
    {18, kIngredient, 4, "saladSprites"},       {19, kIngredient, 5, "riceSprites"},
    {-1, kAppliance, 3, "plateSprites"},
};

// The bottom slice of a sandwich follows the bread.
constexpr PartRule kSandwichParts[] = {
    {28, kIngredient, 0, "breadSpritesCooked"},   {29, kIngredient, 1, "cheeseSpritesCooked"},
    {30, kIngredient, 2, "avocadoSpritesCooked"}, {31, kIngredient, 3, "tomatoSpritesCooked"},
    {32, kIngredient, 4, "lettuceSpritesCooked"}, {33, kIngredient, 5, "hamSpritesCooked"},
    {34, kIngredient, 6, "onionSpritesCooked"},   {-1, kIngredient, 0, "downBreadSpritesCooked"},
};

// Ids 35 to 40 map to ingredient entries 0 to 5. The chopsticks have no rule here because
// PaintPart can only set art table fields, while their sprite is fetched by key.
constexpr PartRule kOrientalParts[] = {
    {35, kIngredient, 0, "tofuSprites"},     {36, kIngredient, 1, "fishSprites"},
    {37, kIngredient, 2, "steakSprites"},    {38, kIngredient, 3, "bokchoySprites"},
    {39, kIngredient, 4, "soygravySprites"}, {40, kIngredient, 5, "noodlesSprites"},
    {-1, kAppliance, 2, "plateSprites"},
};
// The chopsticks are one sprite of the street's bundle.
constexpr int kChopsticksId = -2;
constexpr const char* kChopstickKey = "Chopstick";

// The entry is the id minus 41, so 46 shows entry 5. Ids 45 and 47 have no rule, and children
// carrying them keep the art they came with.
constexpr PartRule kBarbecueParts[] = {
    {41, kIngredient, 0, "porkChopsSpritesCooked"}, {42, kIngredient, 1, "mashedPotatoSprites"},
    {43, kIngredient, 2, "hushPuppiesSprites"},     {44, kIngredient, 3, "grilledCornSprites"},
    {46, kIngredient, 5, "grilledZucchiniSprites"}, {48, kIngredient, 7, "breadSprites"},
    {49, kIngredient, 8, "bakedBeansSprites"},
};
// The barbecue serving dishes: the pork chops come on a plate, the rest on a tray.
constexpr int kPorkChopPlates = 2;
// Like kPorkChopPlates, this is an entry in the appliance list and not a quantity.
constexpr int kSideTrays = 3;

}  // namespace

// --- Street 0, pasta -------------------------------------------------------------------------

void CustomerOrderBuilder::ChangeCustomerCallOutItemSpriteAccordingToUpgradeLevelForPasta(engine::Transform* item) {
  // A child with id 1 gets "redSauce" at the level of ingredient entry 0, and one with id 5 gets
  // "whiteSauce" at that of entry 4. The toppings skip the level lookup and take 0.
  callouts::PaintParts(item, kPastaParts, 0);
}

// --- Street 1, pizza -------------------------------------------------------------------------

void CustomerOrderBuilder::ChangeCustomerCallOutItemSpriteAccordingToUpgradeLevelForPizza(engine::Transform* item) {
  // On this street the item itself is the pizza base and carries an ingredient id. Its shape
  // becomes the start of every field name, so one topping table serves all three shapes.
  constexpr int kStreet = 1;
  int base = 0;
  // This also covers a null item, for which IngredientIdOf returns false, so the code below can
  // use the item without another check.
  if (!callouts::IngredientIdOf(item, base)) return;
  const char* shape = base == 7 ? "round" : base == 8 ? "square" : base == 9 ? "triangle" : nullptr;
  // An id other than 7, 8 or 9 leaves the whole callout untouched, toppings included.
  if (!shape) return;
  // A std::string is needed because the names below are joined with +, which does not work on two
  // plain character pointers.
  const std::string prefix(shape);
  callouts::SetArt(item, kStreet, prefix + "PizzaBaseCookedSprites", 0);
  // The base lies at 3, below the toppings at 4 to 7.
  callouts::SetSortingOrder(item, 3);

  struct Topping {
    int id;
    const char* name;
    int record;
    int order;
  };
  // The drawing order differs from the id order: cheese 4, pepperoni 5, jalapeno 6 and olive 7, so
  // the olives end up on top.
  static constexpr Topping kToppings[] = {
      {10, "Cheese", 3, 4}, {11, "Olive", 4, 7}, {12, "Pepperoni", 5, 5}, {13, "Jalapeno", 6, 6}};
  for (int i = 0; i < item->childCount(); ++i) {
    engine::Transform* child = item->GetChild(i);
    int id = 0;
    if (!callouts::IngredientIdOf(child, id)) continue;
    for (const Topping& topping : kToppings) {
      if (topping.id != id) continue;
      // A square base (8) with a pepperoni child (12) gives "squarePizzaPepperoniCookedSprites" at
      // the level of ingredient entry 5.
      callouts::SetArt(child, kStreet, prefix + "Pizza" + topping.name + "CookedSprites",
                       callouts::DisplayLevel(kIngredient, topping.record));
      callouts::SetSortingOrder(child, topping.order);
    }
  }
}

// --- Street 2, tex-mex -----------------------------------------------------------------------

void CustomerOrderBuilder::ChangeCustomerCallOutItemSpriteAccordingToUpgradeLevel(engine::Transform* item) {
  // No mode is passed, so PaintParts uses its default, Override::SuperChef.
  callouts::PaintParts(item, kTexMexParts, 2);
}

// --- Street 3, bakery ------------------------------------------------------------------------

void CustomerOrderBuilder::ChangeCustomerCallOutItemSpriteAccordingToUpgradeLevelForBakery(engine::Transform* item) {
  constexpr int kStreet = 3;
  // The toppings ask for their level in this mode, where the streets that go through PaintParts
  // use SuperChef. The base and its plate do not depend on it.
  constexpr auto kMode = callouts::Override::PelbinEvent;
  int base = 0;
  // Only 20 (square) and 21 (round) are cake bases; with another id, or a null item, nothing is
  // changed.
  if (!callouts::IngredientIdOf(item, base) || (base != 20 && base != 21)) return;
  const bool round = base == 21;

  callouts::SetArt(item, kStreet, round ? "mRoundCakeBaseCookedSprite" : "mSquareCakeBaseCookedSprite", 0);
  // The layers are the plate at 10, the base at 11 and the toppings from 12 to 17.
  callouts::SetSortingOrder(item, 11);
  // The plate is found by name and differs per shape. A template without that child just skips
  // this step.
  if (engine::Transform* plate = item->Find(round ? "RoundCakeBasePlate_M" : "SquareCakeBasePlate_M")) {
    callouts::SetArt(plate, kStreet, round ? "mRoundCakeBasePlate" : "mSquareCakeBasePlate");
    callouts::SetSortingOrder(plate, 10);
  }

  struct Topping {
    int id;
    int record;  // -1: the butter cream, which has no art of its own here
    const char* square;
    const char* roundField;
    int order;
  };
  // The record is the id minus 20, so kiwi (27) reads entry 7. The cherry names the same field for
  // both shapes; the other fruits and the glaze have one field per shape.
  static constexpr Topping kToppings[] = {
      {22, -1, nullptr, nullptr, 12},
      {23, 3, "mGlazeSquareCookedSprite", "mGlazeRoundCookedSprite", 13},
      {24, 4, "strawberrySquareSprite", "strawberryRoundSprite", 15},
      {25, 5, "pineappleSprite", "roundPineappleSprite", 14},
      {26, 6, "cherrySprite", "cherrySprite", 17},
      {27, 7, "kiwiSprite", "roundKiwiSprite", 16},
  };
  // The last child is not a topping.
  for (int i = 0; i < item->childCount() - 1; ++i) {
    engine::Transform* child = item->GetChild(i);
    int id = 0;
    if (!callouts::IngredientIdOf(child, id)) continue;
    for (const Topping& topping : kToppings) {
      if (topping.id != id) continue;
      // This test must come before the fields are used, since they are null in the butter cream's
      // row. On a square cake the butter cream keeps its sprite and only gets its sorting order.
      if (topping.record < 0) {
        // A round cake's butter cream is drawn by its base.
        if (round)
          if (auto* renderer = callouts::RendererOf(child)) renderer->set_sprite(nullptr);
      } else {
        callouts::SetArt(child, kStreet, round ? topping.roundField : topping.square,
                         callouts::DisplayLevel(kIngredient, topping.record, kMode));
      }
      // Applies to the butter cream too, which skips the art step but still needs its place at 12,
      // between the base and the glaze.
      callouts::SetSortingOrder(child, topping.order);
    }
  }
}

// --- Street 4, sandwich ----------------------------------------------------------------------

void CustomerOrderBuilder::ChangeCustomerCallOutItemSpriteAccordingToUpgradeLevelForSandWich(engine::Transform* item) {
  // Here -1 is the bottom slice and not a plate. It reads ingredient entry 0 like child 28, so
  // both slices change level together.
  callouts::PaintParts(item, kSandwichParts, 4);
}

// --- Street 5, oriental ----------------------------------------------------------------------

void CustomerOrderBuilder::ChangeCustomerCallOutItemSpriteAccordingToUpgradeLevelForAsianCafe(engine::Transform* item) {
  // The walk is written out because of the chopsticks; the remaining children go through the same
  // FindRule and PaintPart steps as in PaintParts.
  constexpr int kStreet = 5;
  if (!item) return;
  for (int i = 0; i < item->childCount(); ++i) {
    engine::Transform* child = item->GetChild(i);
    int id = 0;
    if (!callouts::IngredientIdOf(child, id)) continue;
    if (id == kChopsticksId) {
      // The renderer is checked first, so the sprite is not looked up for a child that cannot show
      // it.
      if (callouts::RendererOf(child)) callouts::SetSprite(child, callouts::SpriteNamed(kStreet, kChopstickKey));
      continue;
    }
    if (const PartRule* rule = callouts::FindRule(kOrientalParts, id))
      callouts::PaintPart(child, *rule, kStreet, callouts::Override::SuperChef);
  }
}

// --- Street 6, barbecue ----------------------------------------------------------------------

void CustomerOrderBuilder::ChangeCustomerCallOutItemSpriteAccordingToUpgradeLevelForBBQ(engine::Transform* item) {
  constexpr int kStreet = 6;
  if (!item) return;
  // An item without ProductDetails keeps its own dish art, but its parts are still painted below.
  if (auto* product = item->GetComponent<ProductDetails>()) {
    // Product 222 is in the list and takes "plateSprites" at appliance entry 2, while 217 is not
    // and takes "traySprites" at entry 3. A new pork chop dish must be added here or it will
    // appear on a tray.
    const bool porkChops = callouts::OneOf(product->ID, {216, 222, 223, 224, 233, 234});
    callouts::SetArt(item, kStreet, porkChops ? "plateSprites" : "traySprites",
                     callouts::DisplayLevel(kAppliance, porkChops ? kPorkChopPlates : kSideTrays));
  }
  callouts::PaintParts(item, kBarbecueParts, kStreet);
}
