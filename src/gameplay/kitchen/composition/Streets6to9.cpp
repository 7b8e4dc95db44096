// Plate composition of the barbecue, breakfast, waffle and ice-cream streets
// (6 to 9).

#include <algorithm>
#include <string>

#include "contracts/Contract.h"
#include "contracts/kitchens/BBQKitchen.h"
#include "engine/core/Transform.h"
#include "gameplay/kitchen/catalogue/Ingredients.h"
#include "gameplay/kitchen/composition/CompositionDetail.h"
#include "gameplay/kitchen/composition/PlateComposition.h"
#include "gameplay/level/sprites/IcecreamKitchenManagerSprites.h"
#include "state/global/Global.h"

using namespace composition;
using Tail = ProductManager::PlateTail;

namespace {

// ------------------------------------------------------------------ barbecue

constexpr int kPorkChops = Ingredients::Ingredient_BBQ_PorkChops;              // 41
constexpr int kMashedPotato = Ingredients::Ingredient_BBQ_MashedPotato;        // 42
constexpr int kHushPuppies = Ingredients::Ingredient_BBQ_HushPuppies;          // 43
constexpr int kGrilledCorn = Ingredients::Ingredient_BBQ_GrilledCorn;          // 44
constexpr int kRootBeer = Ingredients::Ingredient_BBQ_RootBeer;                // 45
constexpr int kGrilledZucchini = Ingredients::Ingredient_BBQ_GrilledZucchini;  // 46
constexpr int kMacCheese = Ingredients::Ingredient_BBQ_MacCheese;              // 47
constexpr int kArtisanBread = Ingredients::Ingredient_BBQ_ArtisanBread;        // 48
constexpr int kBackedBeans = Ingredients::Ingredient_BBQ_BackedBeans;          // 49
constexpr int kCornDog = Ingredients::Ingredient_BBQ_CornDog;                  // 50

void FlagBBQTutorialPiece(InGameBoardingIDs step) {
  if (!TutorialPlayingAt(step)) return;
  contracts::Get<contracts::BBQKitchen>().set_ingredientSetOnPlate(true);
}

// Puts the id on the plate when the slot takes it; false when it is refused.
bool TakeOnBBQSlot(ProductManager& plate, int id, int slot) {
  engine::GameObject* holder = plate.item.get();
  const bool shown = IsShown(holder);
  auto take = [&] {
    plate.ingredientIDs.push_back(id);
    ProductManager::added = true;
  };
  if (slot >= 6 && slot <= 8) {
    // Macaroni-and-cheese plates: the dish first, then its root beer.
    if (id == kMacCheese) {
      take();
      if (holder) holder->SetActive(true);
      return true;
    }
    if (id == kRootBeer && shown) {
      take();
      if (engine::GameObject* first = FirstChild(holder)) first->SetActive(true);
      FlagBBQTutorialPiece(CompositionSteps::rootBeerOnThePlate);
      return true;
    }
    return false;
  }
  if (slot >= 9 && slot <= 11) {
    // Corn-dog plates: the corn dog first, then the grilled zucchini.
    if (id == kCornDog) {
      take();
      if (holder) holder->SetActive(true);
      return true;
    }
    if (id == kGrilledZucchini && shown) {
      take();
      if (engine::GameObject* first = FirstChild(holder)) first->SetActive(true);
      FlagBBQTutorialPiece(CompositionSteps::dragGrilledPotatoOnCornDogPlate);
      return true;
    }
    return false;
  }
  if (slot >= 0 && slot <= 3) {
    // Main plates, once a plate stands on the slot: the pork chop and bread,
    // and one of grilled corn or grilled zucchini.
    if (!shown) return false;
    if (id == kPorkChops || id == kArtisanBread) {
      take();
      ShowEveryPiece(holder, id);
      PlaySFX(SoundState::SFX_BBQ_GRILLED_CHICKEN_ON_PLATE);
      if (id == kPorkChops && TutorialPlayingAt(CompositionSteps::dragPorkChopOnPlate))
        MoveStep(CompositionSteps::dragPorkChopOnPlate, CompositionSteps::servePorkChopToCustomer);
      return true;
    }
    if ((id == kGrilledZucchini && !plate.Contains(kGrilledCorn)) ||
        (id == kGrilledCorn && !plate.Contains(kGrilledZucchini))) {
      take();
      ShowEveryPiece(holder, id);
      return true;
    }
    return false;
  }
  if (slot == 4 || slot == 5) {
    // Side trays.
    if (id == kMashedPotato || id == kHushPuppies || id == kArtisanBread || id == kBackedBeans) {
      take();
      if (holder && !holder->activeSelf()) holder->SetActive(true);
      ShowEveryPiece(holder, id);
      if (id == kMashedPotato) FlagBBQTutorialPiece(CompositionSteps::dragMashPotatoToPlate);
      return true;
    }
    return false;
  }
  return false;
}

// ------------------------------------------------------------------ breakfast

bool IsBreakfastSide(int id) {
  return id == Ingredients::Ingredient_Breakfast_FriedTomatoes || id == Ingredients::Ingredient_Breakfast_Toast ||
         id == Ingredients::Ingredient_Breakfast_Bakedbeans;
}

void CountBreakfastSide() { Global::set_NoOfBreakfastIngredientsServed(Global::NoOfBreakfastIngredientsServed() + 1); }

// ------------------------------------------------------------------ waffle

constexpr int kWaffle = Ingredients::Ingredient_Waffle;      // 57
constexpr int kIcecream = Ingredients::Ingredient_Icecream;  // 64

bool IsWaffleBase(int id) { return id == kWaffle || id == kIcecream; }
bool IsSyrup(int id) {
  return id == Ingredients::Ingredient_ChocolateSyrup || id == Ingredients::Ingredient_Strawberry_Syrup ||
         id == Ingredients::Ingredient_Maple_Syrup || id == Ingredients::Ingredient_Blueberry_Syrup;
}
bool IsFruit(int id) { return id >= Ingredients::Ingredient_Banana && id <= Ingredients::Ingredient_Blackberries; }

void CountIcecreamDish() { Global::set_NoOfIceCreamDishesMade(Global::NoOfIceCreamDishesMade() + 1); }

// Stack 1: a piece on the waffle slab.
void BuildOnSlab(ProductManager& plate, int id) {
  if (id == -1 || plate.Contains(id)) return;
  if (!plate.ingredientIDs.empty()) {
    if (IsWaffleBase(id)) {
      PlaySFX(SoundState::SFX_DROP_WAFFLE_ICECREAM_ON_PLATE);
      if (id == kIcecream) CountIcecreamDish();
    } else {
      PlaySFX(SoundState::SFX_SYRUP_ON_WAFFLE_ICECREAM);
    }
    // The first hidden layer of this ingredient takes it; every layer passed
    // on the way clears the flags, so a stack without room for it refuses it.
    engine::GameObject* holder = plate.item.get();
    const int count = holder ? holder->transform()->childCount() : 0;
    for (int i = 0; i < count; ++i) {
      engine::GameObject* layer = ChildAt(holder, i);
      if (IngredientOf(layer) == id && !layer->activeSelf()) {
        layer->SetActive(true);
        plate.matched = true;
        ProductManager::added = true;
        plate.ingredientIDs.push_back(id);
        break;
      }
      plate.matched = false;
      ProductManager::added = false;
    }
  } else if (IsWaffleBase(id)) {
    // A stack starts with a waffle or an ice cream.
    PlaySFX(SoundState::SFX_DROP_WAFFLE_ICECREAM_ON_PLATE);
    if (id == kIcecream) CountIcecreamDish();
    plate.ingredientIDs.push_back(id);
    plate.matched = true;
    ProductManager::added = true;
    plate.ShowFirstPiece(id);
  }
  Tail tail;
  tail.pricedFrom = kWaffle;
  tail.pricedTo = Ingredients::Ingredient_Blueberry_Syrup;
  tail.entryBase = kWaffle;
  tail.outside = Tail::Outside::PreviousEntry;
  plate.RunCommonTail(tail, &ProductManager::CheckWaffleSlab);
}

// Stack 2: a finished stack parked in a storage place.
void ParkStack(ProductManager& plate, engine::GameObject* selectedItem) {
  if (NameContains(selectedItem, "Slab")) {
    PlaySFX(SoundState::SFX_DROP_WAFFLE_ICECREAM_ON_PLATE);
    if (plate.ingredientIDs.empty()) CopyShownContent(plate, selectedItem);
  }
  ProductManager::added = true;
  plate.matched = true;
  Tail tail;
  // The fruit goes on the serving plate, not in the stack: a fruit here is
  // priced like the id before it.
  tail.priceEntry = [](int id, int previousEntry) -> std::optional<int> {
    if (IsWaffleBase(id) || IsSyrup(id)) return id - kWaffle;
    return previousEntry;
  };
  plate.RunCommonTail(tail, &ProductManager::CheckWaffleSlab);
}

// Stack 0: a serving plate.
void ServeOnPlate(ProductManager& plate, int id, engine::GameObject* selectedItem) {
  if (!plate.canPutIngredients) return;
  // A serving plate starts from a fixed price in coins.
  constexpr int kServingPlatePrice = 7;
  if (NameContains(selectedItem, "Slab")) {
    PlaySFX(SoundState::SFX_DROP_WAFFLE_ICECREAM_ON_PLATE);
    const auto* stack = selectedItem->GetComponent<ProductManager>();
    const bool stackHasSyrup = stack && std::any_of(stack->ingredientIDs.begin(), stack->ingredientIDs.end(), IsSyrup);
    const bool plateReady =
        plate.ingredientIDs.empty() || std::any_of(plate.ingredientIDs.begin(), plate.ingredientIDs.end(), IsFruit);
    if (!stackHasSyrup || !plateReady) {
      // The kitchen sends the stack back.
      ProductManager::added = false;
      return;
    }
    CopyShownContent(plate, selectedItem);
    ProductManager::added = true;
    Tail tail;
    // The stack brings its own price; the plate adds none per ingredient.
    tail.startingPrice = kServingPlatePrice + stack->productPrice;
    tail.priceEntry = [](int, int) -> std::optional<int> { return std::nullopt; };
    plate.RunCommonTail(tail, &ProductManager::CheckProductWaffle);
    return;
  }
  if (id == -1 || plate.Contains(id)) return;
  // Waffles, ice cream and syrups belong on the stack.
  if (IsWaffleBase(id) || IsSyrup(id)) return;
  if (IsFruit(id)) PlaySFX(SoundState::SFX_TOPPING_ON_PLATE);
  engine::GameObject* piece = plate.FirstPieceCarrying(id);
  if (piece && !piece->activeSelf()) {
    piece->SetActive(true);
    plate.ingredientIDs.push_back(id);
    ProductManager::added = true;
  }
  Tail tail;
  tail.startingPrice = kServingPlatePrice;
  tail.priceEntry = [](int ingredient, int) -> std::optional<int> { return ingredient - kWaffle; };
  plate.RunCommonTail(tail, &ProductManager::CheckProductWaffle);
}

// ------------------------------------------------------------------ ice cream

constexpr int kCone = Ingredients::Ingredient_CandyFlossCone;  // 66

void ShowFlavour(engine::GameObject* holder, int flavour) {
  engine::GameObject* icecream = ChildNamed(holder, "IceCream");
  if (!icecream) return;
  icecream->SetActive(true);
  auto* sprites = FindHolder<IcecreamKitchenManagerSprites>();
  if (!sprites) return;
  // The street's ingredient list is not in id order: these are the entries
  // of the four flavours.
  switch (flavour) {
    case Ingredients::Ingredient_LavenderIcecream:
      SetPicture(icecream, sprites->lavenderIcecreamSprite, PictureLevel(1));
      break;
    case Ingredients::Ingredient_RaspberryIcecream:
      SetPicture(icecream, sprites->raspberryIcecreamSprite, PictureLevel(3));
      break;
    case Ingredients::Ingredient_MatchaIcecream:
      SetPicture(icecream, sprites->matchaIcecreamSprite, PictureLevel(7));
      break;
    case Ingredients::Ingredient_CaramelIcecream:
      SetPicture(icecream, sprites->caramelIcecreamSprite, PictureLevel(5));
      break;
    default:
      break;
  }
}

bool IsFlavour(int id) {
  return id >= Ingredients::Ingredient_LavenderIcecream && id <= Ingredients::Ingredient_CaramelIcecream;
}

}  // namespace

// ==================================================================== barbecue

void PlateComposition::SetPlateItemsForBBQStreet(ProductManager& plate, int ingredientId) {
  ProductManager::added = false;
  const int id = ingredientId;
  if (id == -1 || plate.Contains(id)) return;
  const int slot = SlotId(plate);
  // The pork chop makes its own grill sound when it is taken.
  if (id != kPorkChops) PlaySFX(SoundState::SFX_BBQ_ITEM_ON_PLATE);
  if (!TakeOnBBQSlot(plate, id, slot)) return;

  Tail tail;
  if (slot >= 0 && slot <= 3)
    tail.startingPrice = ProductManager::AppliancePreparationTime(2);
  else if (slot == 4 || slot == 5)
    tail.startingPrice = ProductManager::AppliancePreparationTime(3);
  tail.pricedFrom = kMashedPotato;
  tail.pricedTo = kCornDog;
  tail.entryBase = kPorkChops;
  tail.outside = Tail::Outside::EntryZero;
  // The barbecue street's pieces add no experience to a plate.
  tail.experience = [](int) { return 0; };
  plate.RunCommonTail(tail, &ProductManager::CheckProductBBQStreet);
}

// ==================================================================== breakfast

void PlateComposition::SetPlateItemsForBreakfastStreet(ProductManager& plate, int ingredientId) {
  ProductManager::added = false;
  const int id = ingredientId;
  if (id == -1 || !plate.canPutIngredients || plate.Contains(id)) return;
  PlaySFX(SoundState::SFX_PLATE_ON_PLATE);
  const int egg = Ingredients::Ingredient_Breakfast_Egg;
  const int bacon = Ingredients::Ingredient_Breakfast_Bacon;
  const int sausage = Ingredients::Ingredient_Breakfast_Sausage;

  if (plate.ingredientIDs.empty()) {
    ProductManager::added = id != egg && id != bacon && id != sausage;
    plate.ingredientIDs.push_back(id);
    if (plate.ShowFirstPiece(id) && IsBreakfastSide(id)) CountBreakfastSide();
  } else if (!IsBreakfastSide(id)) {
    // One main dish per plate (the waffle and popcorn kitchens' own ids count
    // as main dishes here).
    if (!ContainsAny(plate, {egg, bacon, sausage})) {
      plate.ingredientIDs.push_back(id);
      plate.ShowFirstPiece(id);
    }
  } else {
    ProductManager::added = true;
    plate.ingredientIDs.push_back(id);
    if (plate.ShowFirstPiece(id)) CountBreakfastSide();
  }

  Tail tail;
  tail.startingPrice = ProductManager::ApplianceCapacity(3);
  tail.pricedFrom = Ingredients::Ingredient_Breakfast_FriedTomatoes;
  tail.pricedTo = Ingredients::Ingredient_Breakfast_Bakedbeans;
  tail.entryBase = egg;
  tail.outside = Tail::Outside::EntryZero;
  plate.RunCommonTail(tail, &ProductManager::CheckProductBreakfast);
}

// ==================================================================== waffle

void PlateComposition::SetPlateItemsForWaffle(ProductManager& plate, int ingredientId, int stackID,
                                              engine::GameObject* selectedItem) {
  ProductManager::added = false;
  switch (stackID) {
    case 0:
      ServeOnPlate(plate, ingredientId, selectedItem);
      break;
    case 1:
      BuildOnSlab(plate, ingredientId);
      break;
    case 2:
      ParkStack(plate, selectedItem);
      break;
    default:
      break;
  }
}

// ==================================================================== ice cream

namespace {

// The street's ingredient list is not in id order: the entry of each id.
int IcecreamPriceEntry(int id) {
  switch (id) {
    case Ingredients::Ingredient_LavenderIcecream:
      return 1;
    case Ingredients::Ingredient_SourPatch:
      return 2;
    case Ingredients::Ingredient_RaspberryIcecream:
      return 3;
    case Ingredients::Ingredient_ToffeePopcorn:
      return 4;
    case Ingredients::Ingredient_CaramelIcecream:
      return 5;
    case Ingredients::Ingredient_WaferCigar:
      return 6;
    case Ingredients::Ingredient_MatchaIcecream:
      return 7;
    case Ingredients::Ingredient_ChocolateCandy:
      return 8;
    case Ingredients::Ingredient_CrystalizedFlower:
      return 9;
    default:
      return 0;  // the cone, and any other id, at the cone's entry
  }
}

}  // namespace

void PlateComposition::SetPlateItemsForIcecreamStreet(ProductManager& plate, int ingredientId, int index,
                                                      engine::GameObject* item) {
  ProductManager::added = false;
  const int id = ingredientId;
  if (index == 0) {
    if (id == -1 || plate.Contains(id)) return;
    if (id == kCone) {
      if (engine::GameObject* floss = FirstChild(ChildNamed(plate.gameObject(), "WaffleCone"))) floss->SetActive(true);
    }
    plate.ingredientIDs.push_back(id);
    plate.ShowFirstPiece(id);
    Tail tail;
    tail.priceEntry = [](int ingredient, int) -> std::optional<int> { return IcecreamPriceEntry(ingredient); };
    plate.RunCommonTail(tail, &ProductManager::CheckProductIcecreamStreet);
    return;
  }
  if (index != 1) return;

  // A finished cone moved to a serving place: the serving place's record
  // takes over the cone's values.
  if (!NameContains(item, "Item")) return;
  const auto* cone = item->GetComponent<ProductManager>();
  engine::GameObject* holder = plate.item.get();
  auto* serving = holder ? holder->GetComponent<ProductManager>() : nullptr;
  if (!cone || !serving) return;
  serving->productID = cone->productID;
  // Its own copy: the cone is reset once it is emptied, and the dish waiting
  // here must keep its ingredients.
  serving->ingredientIDs = cone->ingredientIDs;
  serving->isItemPrepared = cone->isItemPrepared;
  serving->ingredientContains = cone->ingredientContains;
  serving->canPutIngredients = cone->canPutIngredients;
  serving->spriteName = cone->spriteName;
  serving->matched = cone->matched;
  serving->XP = cone->XP;
  serving->productPrice = cone->productPrice;
  for (const int ingredient : serving->ingredientIDs) {
    if (IsFlavour(ingredient)) {
      ShowFlavour(holder, ingredient);
    } else {
      if (engine::GameObject* inner = FirstChild(FirstChild(holder))) inner->SetActive(true);
      ShowEveryPiece(holder, ingredient);
    }
  }
}
