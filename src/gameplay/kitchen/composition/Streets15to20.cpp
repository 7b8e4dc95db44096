// Plate composition of the ramen, taco, tandoor, Brazil, popcorn and donut
// streets (15 to 20) and of the festival truck (24). Every level is read as
// stored here, also in super-chef mode.

#include <algorithm>
#include <string>

#include "contracts/Appliances.h"
#include "contracts/Contract.h"
#include "contracts/events/Festival.h"
#include "contracts/kitchens/RamenKitchen.h"
#include "contracts/kitchens/TacoKitchen.h"
#include "engine/core/Log.h"
#include "engine/text/Format.h"
#include "gameplay/kitchen/catalogue/Ingredients.h"
#include "gameplay/kitchen/catalogue/UpgradeRecords.h"
#include "gameplay/kitchen/composition/CompositionDetail.h"
#include "gameplay/kitchen/composition/PlateComposition.h"
#include "gameplay/level/sprites/TandoorKitchenManagerSprites.h"
#include "state/global/Global.h"

using namespace composition;
using Tail = ProductManager::PlateTail;

namespace {

// Shows every piece carrying the id, with the sound once per piece shown.
void ShowEveryPieceWithSound(const engine::GameObject* holder, int id, SoundState sound) {
  // Three pieces with the same id play the sound three times; a holder that is null or has no such
  // piece plays nothing.
  const int shown = ShowEveryPiece(holder, id);
  for (int i = 0; i < shown; ++i) PlaySFX(sound);
}

// ------------------------------------------------------------------ ramen

constexpr int kNoodles = Ingredients::Ingredient_Ramen_Noodles;          // 114
constexpr int kOnigiri = Ingredients::Ingredient_Ramen_Onigiri;          // 115
constexpr int kEggRolls = Ingredients::Ingredient_Ramen_EggRolls;        // 116
constexpr int kBoiledEggs = Ingredients::Ingredient_Ramen_BoiledEggs;    // 117
constexpr int kKombuchaTea = Ingredients::Ingredient_Ramen_KombuchaTea;  // 118
constexpr int kNori = Ingredients::Ingredient_Ramen_Nori;                // 119
constexpr int kGyoza = Ingredients::Ingredient_Ramen_Gyoza;              // 120
constexpr int kKatsu = Ingredients::Ingredient_Ramen_Katsu;              // 121
constexpr int kSoySauce = Ingredients::Ingredient_Ramen_SoySauce;        // 122
constexpr int kTakoyaki = Ingredients::Ingredient_Ramen_Takoyaki;        // 123

void FlagRamenTutorialPiece(InGameBoardingIDs step) {
  // Outside the given step the kitchen's flag is left as it is; nothing here sets it back to
  // false.
  if (!TutorialPlayingAt(step)) return;
  contracts::Get<contracts::RamenKitchen>().set_ingredientSetOnPlate(true);
}

enum class RamenPlate { Bowl, Side, Gyoza, Takoyaki, None };

// Slots map by fixed ranges: slot 5 is a side plate, slot 6 a gyoza plate. The -1 of a plate
// without a slot ends as None, and such a plate takes nothing.
RamenPlate RamenPlateOf(int slot) {
  if (slot >= 0 && slot <= 3) return RamenPlate::Bowl;
  if (slot == 4 || slot == 5) return RamenPlate::Side;
  if (slot >= 6 && slot <= 8) return RamenPlate::Gyoza;
  if (slot >= 9 && slot <= 11) return RamenPlate::Takoyaki;
  return RamenPlate::None;
}

// Puts the id on the ramen plate; false when it returns without the tail.
bool TakeOnRamenPlate(ProductManager& plate, int id, RamenPlate kind) {
  engine::GameObject* holder = plate.item.get();
  // Sole place where this function changes the id list and `added`. It does not check for repeats,
  // because the caller has already turned away an id the plate holds.
  auto take = [&](bool usedUp) {
    plate.ingredientIDs.push_back(id);
    if (usedUp) ProductManager::added = true;
  };
  switch (kind) {
    case RamenPlate::Gyoza:
    case RamenPlate::Takoyaki: {
      // The maker puts the dish itself on its plate; the player adds its drink
      // or topping on top.
      const int dish = kind == RamenPlate::Gyoza ? kGyoza : kTakoyaki;
      // The pairs are gyoza 120 with kombucha tea 118, and takoyaki 123 with nori 119. Sharing one
      // case keeps the order rule the same for both: dish first, then its topping.
      const int topping = kind == RamenPlate::Gyoza ? kKombuchaTea : kNori;
      if (id == dish) {
        // `added` stays false for the dish, because no piece dragged by the player was used up.
        // Switching on the holder is what later lets the topping through.
        take(false);
        if (holder) holder->SetActive(true);
        return true;
      }
      // A wrong id, or a topping arriving before the dish, ends without the tail, so the plate's
      // price and match stay as they were.
      if (id != topping || !IsShown(holder)) return false;
      take(true);
      // The topping is found by position, not by id: it has to be the holder's first child.
      if (engine::GameObject* first = FirstChild(holder)) first->SetActive(true);
      if (kind == RamenPlate::Gyoza) {
        FlagRamenTutorialPiece(CompositionSteps::placeKombuchaTea);
      } else {
        PlaySFX(SoundState::SFX_TAKOYAKI_ADDING_NORI);
        FlagRamenTutorialPiece(CompositionSteps::placeNori);
      }
      return true;
    }
    case RamenPlate::Bowl:
      // Nothing goes into a bowl whose holder is hidden, and this routine does not switch a bowl's
      // holder on, unlike the side plate below.
      if (!IsShown(holder)) return false;
      if (id == kNoodles || id == kKatsu) {
        // Noodles and katsu have no order between them and exclude nothing; both share one sound.
        take(true);
        ShowEveryPieceWithSound(holder, id, SoundState::SFX_NOODLES_POT_ADDING_KATSU);
        if (id == kNoodles) FlagRamenTutorialPiece(CompositionSteps::releaseNoodles);
        return true;
      }
      // A bowl takes boiled eggs or nori, not both.
      if (id == kBoiledEggs) {
        // Eggs and nori each check for the other, so whichever comes first blocks the second. A
        // change to this rule has to be made in both branches.
        if (plate.Contains(kNori)) return false;
        take(true);
        ShowEveryPieceWithSound(holder, id, SoundState::SFX_NOODLES_POT_ADDING_EGG);
        return true;
      }
      if (id == kNori) {
        if (plate.Contains(kBoiledEggs)) return false;
        take(true);
        ShowEveryPieceWithSound(holder, id, SoundState::SFX_NOODLES_POT_ADDING_NORI);
        return true;
      }
      return false;
    case RamenPlate::Side: {
      // Left unset on purpose until the switch: each accepted id assigns it, and the default case
      // returns before it could be read. A new side dish needs its own case here.
      SoundState sound;
      switch (id) {
        case kOnigiri:
          sound = SoundState::SFX_ONIGIRI_ON_SIDEPLATE;
          break;
        case kEggRolls:
          sound = SoundState::SFX_EGGROLL_ON_SIDEPLATE;
          break;
        case kKatsu:
          sound = SoundState::SFX_SIDEPLATES_ADDING_KATSU;
          break;
        case kSoySauce:
          sound = SoundState::SFX_SOYSAUCE_ON_SIDEPLATE;
          break;
        default:
          return false;
      }
      take(true);
      // The first side dish switches on the plate's holder; showing the child pieces alone would
      // not make them visible under an inactive parent.
      if (holder && !holder->activeSelf()) holder->SetActive(true);
      ShowEveryPieceWithSound(holder, id, sound);
      if (id == kOnigiri) FlagRamenTutorialPiece(CompositionSteps::releaseOnigiri);
      return true;
    }
    case RamenPlate::None:
      return false;
  }
  return false;
}

// ------------------------------------------------------------------ taco

constexpr int kGuacamole = Ingredients::Ingredient_Taco_Guacamole;        // 125
constexpr int kTacoCheese = Ingredients::Ingredient_Taco_Cheese;          // 126
constexpr int kSalsa = Ingredients::Ingredient_Taco_Salsa;                // 127
constexpr int kMexicanRice = Ingredients::Ingredient_Taco_MexicanRice;    // 128
constexpr int kEmpanada = Ingredients::Ingredient_Taco_Empanada;          // 129
constexpr int kRefriedBeans = Ingredients::Ingredient_Taco_RefriedBeans;  // 130
constexpr int kChips = Ingredients::Ingredient_Taco_Chips;                // 131
constexpr int kHardShell = Ingredients::Ingredient_Taco_HardShellTaco;    // 132
constexpr int kBowlShell = Ingredients::Ingredient_Taco_BowlTaco;         // 133

// The three sauces exclude each other on a plate.
bool TakeTacoSauce(ProductManager& plate, int id, SoundState sound) {
  // Each row lists the two sauces that block the one being added: row 0 for guacamole, row 1 for
  // salsa, row 2 for refried beans.
  const int others[3][2] = {{kSalsa, kRefriedBeans}, {kGuacamole, kRefriedBeans}, {kSalsa, kGuacamole}};
  // Salsa, 127, picks row 1 and is refused if 125 or 130 is present. Any id other than guacamole
  // or salsa falls to row 2, so only the three sauces may be passed in.
  const int which = id == kGuacamole ? 0 : id == kSalsa ? 1 : 2;
  // A refusal happens before the flag, the list and the sound are touched, so it is silent and the
  // dragged sauce is not used up.
  if (plate.Contains(others[which][0]) || plate.Contains(others[which][1])) return false;
  ProductManager::added = true;
  plate.ingredientIDs.push_back(id);
  PlaySFX(sound);
  plate.ShowFirstPiece(id);
  return true;
}

// While a lesson plays, a piece is only taken at its own step.
bool TutorialAllows(InGameBoardingIDs step) { return !TutorialPlaying() || TutorialPlayingAt(step); }

void ResetRiceMachine() {
  // With no item selected in the kitchen there is no machine to find, so the reset is skipped; the
  // rice already placed stays on the plate.
  engine::GameObject* selected = contracts::Get<contracts::TacoKitchen>().itemSelected();
  if (!selected) return;
  // The rice portion sits two levels below its machine.
  engine::GameObject* portionParent = selected->parentObject();
  // Climbs from the selected portion to its parent and then to that object's parent. A chain that
  // ends early gives null and no reset.
  engine::GameObject* machine = portionParent ? portionParent->parentObject() : nullptr;
  if (machine) contracts::Get<contracts::AppetizerMachines>().ResetAfterRightDelivery(machine);
}

// Refusals simply return; the caller runs the tail either way, unlike on the ramen street.
// Repeated ids never get here, as the caller filters them out first.
void TakeOnTacoPlate(ProductManager& plate, int id) {
  switch (id) {
    case kHardShell:
      if (!TutorialAllows(CompositionSteps::DragTacoOnPlate2)) return;
      // The two shells exclude each other. Neither sets `added`, so a dropped shell is not
      // destroyed by the kitchen, while the toppings below are used up.
      if (plate.Contains(kBowlShell)) return;
      plate.ingredientIDs.push_back(id);
      PlaySFX(SoundState::SFX_HARD_SHELL_TACO_DROP);
      plate.ShowFirstPiece(id);
      if (TutorialPlayingAt(CompositionSteps::DragTacoOnPlate2))
        MoveStep(CompositionSteps::DragTacoOnPlate2, CompositionSteps::TapOnGuacamole);
      return;
    case kBowlShell:
      if (plate.Contains(kHardShell)) return;
      plate.ingredientIDs.push_back(id);
      PlaySFX(SoundState::SFX_BOWL_SHELL_TACO_DROP);
      plate.ShowFirstPiece(id);
      return;
    case kGuacamole:
      if (!TutorialAllows(CompositionSteps::DragGuacamoleOnPlate)) return;
      TakeTacoSauce(plate, id, SoundState::SFX_GLUCOMOLE_TACO_DROP);
      // The lesson goes on also when the sauce rule refused the guacamole.
      if (TutorialPlayingAt(CompositionSteps::DragGuacamoleOnPlate))
        MoveStep(CompositionSteps::DragGuacamoleOnPlate, CompositionSteps::TacoIsReadyToServe);
      return;
    case kSalsa:
      TakeTacoSauce(plate, id, SoundState::SFX_SALSA_TACO_DROP);
      return;
    case kRefriedBeans:
      TakeTacoSauce(plate, id, SoundState::SFX_REFRIED_BEANS_TACO_DROP);
      return;
    case kMexicanRice:
      if (!TutorialAllows(CompositionSteps::DragMexicanRiceOnPlate2)) return;
      // Rice needs no shell and excludes nothing, so it may be the first thing on the plate.
      // Cheese, by contrast, waits for one of the shells.
      ProductManager::added = true;
      plate.ingredientIDs.push_back(id);
      PlaySFX(SoundState::SFX_MEXICAN_RICE_TACO_DROP);
      plate.ShowFirstPiece(id);
      if (TutorialPlayingAt(CompositionSteps::DragMexicanRiceOnPlate2))
        MoveStep(CompositionSteps::DragMexicanRiceOnPlate2, CompositionSteps::NowYouCanServeRiceWithTaco);
      // The rice machine is ready for its next portion.
      ResetRiceMachine();
      return;
    case kTacoCheese:
      if (!ContainsAny(plate, {kHardShell, kBowlShell})) return;
      ProductManager::added = true;
      plate.ingredientIDs.push_back(id);
      PlaySFX(SoundState::SFX_CHEESE_TACO_DROP);
      plate.ShowFirstPiece(id);
      return;
    default:
      // The tortilla, the empanada and the chips do not go on a taco plate.
      return;
  }
}

// Chips and sauces may come in either order, since neither checks for the other. The sauce rule is
// the same as on a taco plate: one of the three at most.
void TakeOnChipsPlate(ProductManager& plate, int id) {
  switch (id) {
    case kChips:
      ProductManager::added = true;
      plate.ingredientIDs.push_back(id);
      plate.ShowFirstPiece(id);
      return;
    case kGuacamole:
      if (!TutorialAllows(CompositionSteps::ReleaseGuacamoleOnChips)) return;
      TakeTacoSauce(plate, id, SoundState::SFX_GLUCOMOLE_TACO_DROP);
      if (TutorialPlayingAt(CompositionSteps::ReleaseGuacamoleOnChips))
        MoveStep(CompositionSteps::ReleaseGuacamoleOnChips, CompositionSteps::ChipsIsReadyToServe);
      return;
    case kSalsa:
      TakeTacoSauce(plate, id, SoundState::SFX_SALSA_TACO_DROP);
      return;
    case kRefriedBeans:
      TakeTacoSauce(plate, id, SoundState::SFX_REFRIED_BEANS_TACO_DROP);
      return;
    default:
      return;
  }
}

// The ingredient list entry that prices a taco piece: each piece its own row
// (the list holds the street's ids in order from the plain tortilla); a shell
// is a plain tortilla shaped.
int TacoPriceEntry(int id) {
  // Subtracting the plain tortilla's id turns an ingredient id into a row number, which works only
  // while ids and list rows keep the same order.
  switch (id) {
    case kGuacamole:
    case kTacoCheese:
    case kSalsa:
    case kMexicanRice:
    case kEmpanada:
    case kRefriedBeans:
      return id - Ingredients::Ingredient_Taco_PlainTortilla;
    // Both shells arrive here and share row 0. Chips would too, which is why the caller filters
    // them out beforehand.
    default:
      return 0;
  }
}

// A hard shell with rice and guacamole brings 18, 5 and 4. Cheese has no value of its own here and
// is looked up through XPFor.
int TacoExperience(int id) {
  switch (id) {
    case kChips:
      return 10;
    case kHardShell:
    case kBowlShell:
      return 18;
    case kMexicanRice:
      return 5;
    case kGuacamole:
    case kSalsa:
    case kRefriedBeans:
      return 4;
    default:
      return Ingredients::XPFor(id);
  }
}

// ------------------------------------------------------------------ tandoor

constexpr int kNaan = Ingredients::Ingredient_Tandoor_Naan;                        // 134
constexpr int kTandooriChicken = Ingredients::Ingredient_Tandoor_TandooriChicken;  // 135
constexpr int kBiriyani = Ingredients::Ingredient_Tandoor_Biriyani;                // 138

// What a tandoor plate earns for lack of an experience value.
constexpr int kTandoorFallbackXP = 4;

// The result points into the sprite holder `s` and owns nothing, so it must not be kept beyond the
// holder's life. Raita, 137, gives 137 - 134 = 3; ids outside 134 to 138 give null.
const std::vector<engine::SpritePtr>* TandoorPictures(const TandoorKitchenManagerSprites& s, int id) {
  switch (id - kNaan) {
    case 0:
      return &s.tandoorNanOnPlateSprite;
    case 1:
      return &s.tandoorChickenOnPlateSprite;
    case 2:
      return &s.tandoorButterChickenOnPlateSprite;
    case 3:
      return &s.tandoorRaitaOnPlateSprite;
    case 4:
      return &s.tandoorBiriyaniOnPlateSprite;
    default:
      return nullptr;
  }
}

// ------------------------------------------------------------------ Brazil

constexpr int kFeijoada = Ingredients::Ingredient_Brazil_Fejioda;  // 147

// The ingredient list entry that prices a Brazil-street id; the feijoada is
// priced by its three parts instead (entries 1 to 3: broth, pork, beans).
std::optional<int> BrazilPriceEntry(int id) {
  // Entry 4 is not returned for any id; the acaraje with vatapa returns 5 and gets entry 4 through
  // the starting price. An id without a case adds no price of its own.
  switch (id) {
    case Ingredients::Ingredient_Brazil_OrangeSlice:
      return 0;
    case Ingredients::Ingredient_Brazil_Broth:
      return 1;
    case Ingredients::Ingredient_Brazil_Pork:
      return 2;
    case Ingredients::Ingredient_Brazil_Beans:
      return 3;
    case Ingredients::Ingredient_Brazil_Vattapa:
    case Ingredients::Ingredient_Brazil_Acaraje_Vt:  // its acaraje is added to the plate's starting price
      return 5;
    case Ingredients::Ingredient_Brazil_Salsa:
      return 6;
    case Ingredients::Ingredient_Brazil_Chard:
      return 7;
    default:
      return std::nullopt;
  }
}

// ------------------------------------------------------------------ popcorn

constexpr int kPopcorn = Ingredients::Ingredient_PopcornSt_Popcorn;    // 151
constexpr int kPretzel = Ingredients::Ingredient_PopcornSt_Pretzel;    // 153
constexpr int kOreo = Ingredients::Ingredient_PopcornSt_Oreo;          // 154
constexpr int kUmbrella = Ingredients::Ingredient_PopcornSt_Umbrella;  // 156
// Every popcorn plate earns the same experience per ingredient.
constexpr int kPopcornPieceXP = 2;

// What the popcorn is mixed with on the slab: the sugars and the chocolate.
bool IsSlabIngredient(int id) {
  // Used to keep these ids off a bag when dropped singly; they reach it as part of a whole slab.
  return id == kPopcorn || id == Ingredients::Ingredient_PopcornSt_Lime_Sugar ||
         id == Ingredients::Ingredient_PopcornSt_Strawberry_Sugar ||
         id == Ingredients::Ingredient_PopcornSt_Pineapple_Sugar || id == Ingredients::Ingredient_PopcornSt_Chocolate ||
         id == Ingredients::Ingredient_PopcornSt_Blueberry_Sugar;
}

// The ingredient list entries that price the slab's ingredients: each its own
// row (the list holds the street's ids in order from the popcorn).
std::optional<int> SlabPriceEntry(int id, int previousEntry) {
  switch (id) {
    case Ingredients::Ingredient_PopcornSt_Popcorn:
    case Ingredients::Ingredient_PopcornSt_Lime_Sugar:
    case Ingredients::Ingredient_PopcornSt_Blueberry_Sugar:
    case Ingredients::Ingredient_PopcornSt_Pineapple_Sugar:
    case Ingredients::Ingredient_PopcornSt_Strawberry_Sugar:
    case Ingredients::Ingredient_PopcornSt_Chocolate:
      return id - kPopcorn;
    // An id that is not a slab ingredient repeats the entry of the id before it, so its price
    // depends on its position in the list.
    default:
      return previousEntry;
  }
}

// Works in two stages: an empty slab accepts popcorn alone, and a slab that has something looks
// for a hidden piece matching the new id. An empty slab offered anything else stays empty but
// still runs the tail.
void PopcornOnSlab(ProductManager& plate, int id) {
  if (id == -1 || plate.Contains(id)) return;
  if (!plate.ingredientIDs.empty()) {
    // The first hidden piece of this ingredient takes it; every piece passed
    // clears the flags, so a slab without room for it refuses it.
    engine::GameObject* holder = plate.item.get();
    const int count = holder ? holder->transform()->childCount() : 0;
    for (int i = 0; i < count; ++i) {
      engine::GameObject* piece = ChildAt(holder, i);
      // A match proves the piece is not null, because IngredientOf gives an empty optional for
      // null; the order of the two conditions therefore matters.
      if (IngredientOf(piece) == id && !piece->activeSelf()) {
        piece->SetActive(true);
        plate.matched = true;
        ProductManager::added = true;
        plate.ingredientIDs.push_back(id);
        break;
      }
      // If the third piece is the match, the first two have cleared the flags and the third sets
      // them again before the loop stops. If none matches, both flags end false.
      plate.matched = false;
      ProductManager::added = false;
    }
  } else if (id == kPopcorn) {
    // A slab starts with the popcorn.
    PlaySFX(SoundState::SFX_DROP_WAFFLE_ICECREAM_ON_PLATE);
    plate.ingredientIDs.push_back(id);
    plate.matched = true;
    ProductManager::added = true;
    plate.ShowFirstPiece(id);
  }
  Tail tail;
  // The slab's matcher only parses the key and leaves `matched` alone, which is why the branches
  // above set that flag themselves.
  tail.priceEntry = SlabPriceEntry;
  // A slab earns no experience; its ingredients earn theirs once they are in a bag.
  tail.experience = [](int) { return 0; };
  plate.RunCommonTail(tail, &ProductManager::CheckWaffleSlab);
}

void PopcornOnPlate(ProductManager& plate, int id, engine::GameObject* selected) {
  // Returns before the tail, with the flag already cleared by the public routine, so a closed bag
  // sends the piece back unchanged.
  if (!plate.canPutIngredients) return;
  const int startingPrice = ProductManager::AppliancePreparationTime(2);
  // The object's name decides between a whole slab and a single ingredient. A null `selected`
  // counts as not being a slab and goes on to the single-ingredient part.
  if (NameContains(selected, "Slab")) {
    const auto* slab = selected->GetComponent<ProductManager>();
    PlaySFX(SoundState::SFX_DROP_WAFFLE_ICECREAM_ON_PLATE);
    // The slab holds popcorn or a sugar.
    const bool slabReady = slab && ContainsAny(*slab, {Ingredients::Ingredient_PopcornSt_Lime_Sugar,
                                                       Ingredients::Ingredient_PopcornSt_Strawberry_Sugar,
                                                       Ingredients::Ingredient_PopcornSt_Blueberry_Sugar,
                                                       Ingredients::Ingredient_PopcornSt_Pineapple_Sugar, kPopcorn});
    // Mixed popcorn goes into a bag that is empty or already has its topping.
    const bool bagReady = plate.ingredientIDs.empty() || ContainsAny(plate, {kOreo, kUmbrella, kPretzel});
    // `slabReady` is false when the slab has no record, so passing this check also guarantees that
    // `slab` can be read for its price below.
    if (!slabReady || !bagReady) {
      ProductManager::added = false;
      return;
    }
    // Copies ids and shown pieces only. The slab itself is not emptied here.
    CopyShownContent(plate, selected);
    ProductManager::added = true;
    // With a preparation value of 5 and a slab priced 12 the starting price is 17. The slab's
    // price already covers its ingredients, so pricing their ids again would count them twice.
    Tail tail;
    // The slab brings its own price; the bag adds none per ingredient.
    tail.startingPrice = startingPrice + slab->productPrice;
    tail.priceEntry = [](int, int) -> std::optional<int> { return std::nullopt; };
    tail.experience = [](int) { return kPopcornPieceXP; };
    plate.RunCommonTail(tail, &ProductManager::CheckProductPopcorn);
    return;
  }
  // The popcorn and what it is mixed with belong on a slab.
  if (id == -1 || plate.Contains(id) || IsSlabIngredient(id)) return;
  if (id == kPretzel || id == kOreo || id == kUmbrella) PlaySFX(SoundState::SFX_TOPPING_ON_PLATE);
  engine::GameObject* piece = plate.FirstPieceCarrying(id);
  // The piece has to exist and still be hidden; otherwise the id is left out and `added` stays
  // false, though the tail still runs.
  if (piece && !piece->activeSelf()) {
    piece->SetActive(true);
    plate.ingredientIDs.push_back(id);
    ProductManager::added = true;
  }
  Tail tail;
  tail.startingPrice = startingPrice;
  // Rows count from the popcorn: pretzel 153 gives row 2, oreo 154 row 3 and umbrella 156 row 5.
  tail.priceEntry = [](int ingredient, int) -> std::optional<int> { return ingredient - kPopcorn; };
  tail.experience = [](int) { return kPopcornPieceXP; };
  plate.RunCommonTail(tail, &ProductManager::CheckProductPopcorn);
}

void PopcornInStorage(ProductManager& plate, engine::GameObject* selected) {
  if (NameContains(selected, "Item")) {
    PlaySFX(SoundState::SFX_DROP_WAFFLE_ICECREAM_ON_PLATE);
    // A slot that already holds a stack keeps it; the copy is made into an empty slot only, so two
    // stacks never mix.
    if (plate.ingredientIDs.empty()) CopyShownContent(plate, selected);
  }
  ProductManager::added = true;
  plate.matched = true;
  // Here the ids are priced one by one, unlike the slab's move into a bag, because no starting
  // price is carried over from the source.
  Tail tail;
  tail.pricedFrom = kPopcorn;
  tail.pricedTo = Ingredients::Ingredient_PopcornSt_Blueberry_Sugar;
  tail.entryBase = kPopcorn;
  tail.outside = Tail::Outside::PreviousEntry;
  tail.experience = [](int) { return kPopcornPieceXP; };
  plate.RunCommonTail(tail, &ProductManager::CheckWaffleSlab);
}

// ------------------------------------------------------------------ donut and festival truck

constexpr int kSprinkles = Ingredients::Ingredient_Sprinkles;  // 160
constexpr int kMacaron = Ingredients::Ingredient_Macaron;      // 164

// The festival truck's own ingredient ids.
constexpr int kFestivalIngredientCount = 7;
// An appetizer plate of the truck starts from a fixed price in coins.
constexpr int kFestivalAppetizerPrice = 10;

}  // namespace

// ==================================================================== ramen

void PlateComposition::SetPlateItemsForRamenStreet(ProductManager& plate, int ingredientId) {
  ProductManager::added = false;
  const int id = ingredientId;
  // Has to come before TakeOnRamenPlate, which appends without looking for repeats.
  if (id == -1 || plate.Contains(id)) return;
  const RamenPlate kind = RamenPlateOf(SlotId(plate));
  // A refused piece ends here and the plate keeps its earlier price, key and match.
  if (!TakeOnRamenPlate(plate, id, kind)) return;

  Tail tail;
  // Gyoza and takoyaki plates set no starting price of their own here; bowls and side plates take
  // theirs from two different appliance entries.
  if (kind == RamenPlate::Bowl)
    tail.startingPrice = ProductManager::AppliancePreparationTime(2);
  else if (kind == RamenPlate::Side)
    tail.startingPrice = ProductManager::AppliancePreparationTime(3);
  // Ids 114 to 123 map to entries 0 to 9, so katsu, 121, is priced by entry 7.
  tail.pricedFrom = kNoodles;
  tail.pricedTo = kTakoyaki;
  tail.entryBase = kNoodles;
  tail.outside = Tail::Outside::EntryZero;
  plate.RunCommonTail(tail, &ProductManager::CheckProductRamenStreet);
}

// ==================================================================== taco

void PlateComposition::SetPlateItemsForTacoStreet(ProductManager& plate, int ingredientId) {
  ProductManager::added = false;
  const int id = ingredientId;
  const int slot = SlotId(plate);
  if (id == -1 || plate.Contains(id)) return;
  // Slot 5 is the last taco plate and slot 6 the first chips plate. A slot outside both ranges,
  // including -1, takes nothing and sets no starting price.
  const bool tacoPlate = slot >= 0 && slot <= 5;
  const bool chipsPlate = slot >= 6 && slot <= 8;
  if (tacoPlate)
    TakeOnTacoPlate(plate, id);
  else if (chipsPlate)
    TakeOnChipsPlate(plate, id);

  Tail tail;
  if (tacoPlate) {
    // Capacity of appliance entry 4 and preparation time of entry 3, both
    // read at entry 4's level.
    const ApplianceUpgrade* entry4 = ProductManager::ApplianceEntry(4);
    const ApplianceUpgrade* entry3 = ProductManager::ApplianceEntry(3);
    const int level = entry4 ? entry4->upgradeLevel : 0;
    tail.startingPrice = (entry4 ? ValueAtLevel(entry4->capacity, level) : 0) +
                         (entry3 ? ValueAtLevel(entry3->preprationTime, level) : 0);
  } else if (chipsPlate) {
    tail.startingPrice = ProductManager::ApplianceCapacity(1);
  }
  // Chips add no price of their own, as the chips plate's starting price stands for them. Without
  // this check they would be charged as row 0, the plain tortilla.
  tail.priceEntry = [](int ingredient, int) -> std::optional<int> {
    if (ingredient == kChips) return std::nullopt;
    return TacoPriceEntry(ingredient);
  };
  tail.experience = TacoExperience;
  plate.RunCommonTail(tail, &ProductManager::CheckProductForTacoStreet);
}

// ==================================================================== tandoor

void PlateComposition::SetPlateItemsForTandoorStreet(ProductManager& plate, int ingredientId) {
  // Cleared before the exclusion check below, because that check returns straight away and a
  // leftover true would make the kitchen destroy the refused piece.
  ProductManager::added = false;
  const int id = ingredientId;
  // Naan and tandoori chicken are two different dishes.
  if (!plate.ingredientIDs.empty() &&
      ((plate.Contains(kNaan) && id == kTandooriChicken) || (plate.Contains(kTandooriChicken) && id == kNaan)))
    return;
  if (id == -1 || plate.Contains(id)) {
    engine::Log::Info("else Return");
    return;
  }
  engine::Log::Info("Add Ingredient:\t" + std::to_string(id));
  // From here on the id is accepted whether or not a piece for it is found; the loop below deals
  // only with what is seen.
  ProductManager::added = true;
  plate.ingredientIDs.push_back(id);
  plate.isItemPrepared = true;

  engine::GameObject* holder = plate.item.get();
  auto* sprites = FindHolder<TandoorKitchenManagerSprites>();
  // A missing holder gives a count of 0, so the loop is skipped and the tail still runs.
  const int count = holder ? holder->transform()->childCount() : 0;
  for (int i = 0; i < count; ++i) {
    engine::GameObject* piece = ChildAt(holder, i);
    // Every piece with the id is shown, not just the first. Passing this line also means the piece
    // is not null, as a null piece yields an empty optional.
    if (IngredientOf(piece) != id) continue;
    piece->SetActive(true);
    if (sprites) {
      // The level comes from the id's own row, for example raita 137 from row 3. A level without a
      // picture leaves the piece's present one.
      if (const auto* pictures = TandoorPictures(*sprites, id)) SetPicture(piece, *pictures, StoredLevel(id - kNaan));
    }
    engine::Log::Info(std::to_string(i) + "\tid = " + std::to_string(id));
  }

  Tail tail;
  // Ids 134 to 138 are priced by entries 0 to 4.
  tail.pricedFrom = kNaan;
  tail.pricedTo = kBiriyani;
  tail.entryBase = kNaan;
  tail.outside = Tail::Outside::PreviousEntry;
  tail.experience = [](int ingredient) {
    // The size is read at each lookup, not fixed, so a replaced table of another length is still
    // indexed within its bounds.
    const int size = static_cast<int>(Ingredients::IngredientXP.size());
    if (ingredient >= 0 && ingredient < size) return Ingredients::IngredientXP[static_cast<size_t>(ingredient)];
    // The experience table (rebalancing may replace it) has no value here.
    const int entry = ingredient >= kNaan && ingredient <= kBiriyani ? ingredient - kNaan : 0;
    // The record serves the log text alone; when it is missing the name is left empty and the
    // fallback value is returned all the same.
    const IngredientUpgrade* record = ProductManager::IngredientEntry(entry);
    engine::Log::Error(engine::Format(
        "EX:: Exception adding xp for {0}\nDetail  : {1}", record ? record->ingredientName : std::string(),
        engine::Format("ingredient {0} is outside the experience table of {1} entries", ingredient, size)));
    return kTandoorFallbackXP;
  };
  plate.RunCommonTail(tail, &ProductManager::CheckProductForTandoorStreet);
}

// ==================================================================== Brazil

void PlateComposition::SetPlateItemsForBrazilStreet(ProductManager& plate, int ingredientId) {
  ProductManager::added = false;
  const int id = ingredientId;
  if (id == -1 || plate.Contains(id)) return;
  plate.ingredientIDs.push_back(id);
  // Only the first piece with the id is shown, together with its first child; the donut street and
  // the festival truck do the same.
  ShowPieceWithInner(plate, id);

  Tail tail;
  tail.startingPrice = ProductManager::ApplianceCapacity(1);
  // BrazilPriceEntry gives nothing for the feijoada, so its price has to come in here. With its
  // parts at 4, 6 and 3 the starting price rises by 13. The whole plate is asked, not just the new
  // id, because the starting price is rebuilt on each drop.
  if (plate.Contains(kFeijoada))
    tail.startingPrice += ProductManager::IngredientEntryPrice(1) + ProductManager::IngredientEntryPrice(2) +
                          ProductManager::IngredientEntryPrice(3);
  // An acaraje topped with vatapa earns both rows.
  if (plate.Contains(Ingredients::Ingredient_Brazil_Acaraje_Vt))
    tail.startingPrice += ProductManager::IngredientEntryPrice(4);
  tail.priceEntry = [](int ingredient, int) { return BrazilPriceEntry(ingredient); };
  // The tail is given 0 experience for each ingredient of this street.
  tail.experience = [](int) { return 0; };
  plate.RunCommonTail(tail, &ProductManager::CheckProductBrazilStreet);
}

// ==================================================================== popcorn

void PlateComposition::SetPlateItemsForPopcornStreet(ProductManager& plate, int ingredientId,
                                                     engine::GameObject* selected, int PlateId) {
  ProductManager::added = false;
  // The three kinds of place follow different rules for the same id. An unknown PlateId changes
  // nothing but the cleared flag, and no tail runs.
  switch (PlateId) {
    case 0:
      PopcornOnPlate(plate, ingredientId, selected);
      break;
    case 1:
      PopcornOnSlab(plate, ingredientId);
      break;
    case 2:
      PopcornInStorage(plate, selected);
      break;
    default:
      break;
  }
}

void PlateComposition::CheckPopcornSlab(ProductManager& plate) {
  // The same parse as the waffle slab's: the key into ingredientContains.
  plate.CheckWaffleSlab();
}

// ==================================================================== donut

void PlateComposition::SetPlateItemsForDonutStreet(ProductManager& plate, int ingredientId) {
  ProductManager::added = false;
  const int id = ingredientId;
  if (id == -1 || plate.Contains(id)) return;
  plate.ingredientIDs.push_back(id);
  ShowPieceWithInner(plate, id);

  Tail tail;
  tail.startingPrice = ProductManager::ApplianceCapacity(1);
  // Ids 160 to 164 are priced by entries 0 to 4; an id outside that range adds nothing.
  tail.pricedFrom = kSprinkles;
  tail.pricedTo = kMacaron;
  tail.entryBase = kSprinkles;
  tail.outside = Tail::Outside::Nothing;
  tail.experience = [](int ingredient) {
    // The experience table starts at the sprinkles: 160 reads index 0 and the macaron, 164, index
    // 4. An id below 160 gives a negative index and earns 0 instead of reading outside the table.
    const int index = ingredient - kSprinkles;
    const auto& table = Ingredients::DonutIngredientXP;
    return index >= 0 && index < static_cast<int>(table.size()) ? table[static_cast<size_t>(index)] : 0;
  };
  plate.RunCommonTail(tail, &ProductManager::CheckProductDountStreet);
}

// ==================================================================== festival truck

void PlateComposition::SetPlateItemForRVFCaribbeanStreet(ProductManager& plate, int ingredientId, int plateType) {
  ProductManager::added = false;
  const int id = ingredientId;
  if (id == -1 || plate.Contains(id)) return;
  // Appended before the prices are summed, so the loop further down already counts the new
  // ingredient.
  plate.ingredientIDs.push_back(id);
  ShowPieceWithInner(plate, id);

  contracts::Festival& festival = contracts::Get<contracts::Festival>();
  Tail tail;
  switch (plateType) {
    case 2:
      tail.startingPrice = kFestivalAppetizerPrice;
      break;
    case 1:
      tail.startingPrice = 0;
      break;
    case 0: {
      const ApplianceUpgrade* mainDish = contracts::Get<contracts::Festival>().festivalApplianceUpgrade(2);
      // The main dish's level selects its own capacity value; without a festival record the plate
      // starts from 0.
      tail.startingPrice = mainDish ? ValueAtLevel(mainDish->capacity, mainDish->upgradeLevel) : 0;
      break;
    }
    default:
      // Another kind of plate keeps the price it has.
      tail.startingPrice = plate.productPrice;
      break;
  }
  // The truck's ingredients are priced from the festival's own table, not the
  // street's, so their prices are summed here.
  for (const int ingredient : plate.ingredientIDs) {
    // Runs over the whole list, so ingredients from earlier drops are counted again into the fresh
    // starting price. Ids outside 0 to 6 are passed over, and an id without a festival record adds
    // nothing.
    if (ingredient < 0 || ingredient >= kFestivalIngredientCount) continue;
    if (const IngredientUpgrade* record = festival.festivalIngredientUpgrade(Global::cityID, ingredient))
      tail.startingPrice += ValueAtLevel(record->price, record->upgradeLevel);
  }
  // Keeps the tail from pricing the ids by the street's list, since their prices are already in
  // the starting price.
  tail.priceEntry = [](int, int) -> std::optional<int> { return std::nullopt; };
  tail.experience = [&festival](int ingredient) {
    if (ingredient < 0 || ingredient >= kFestivalIngredientCount) return 0;
    // The festival's own value wins, even when it is 0, because only an empty optional moves on to
    // the built-in table. An id beyond that table earns 0.
    if (std::optional<int> xp = festival.RVFIngredientXP(ingredient)) return *xp;
    const auto& table = Ingredients::RVFIngredientXP;
    return ingredient < static_cast<int>(table.size()) ? table[static_cast<size_t>(ingredient)] : 0;
  };
  plate.RunCommonTail(tail, &ProductManager::CheckProductCaribbeanStreet);
}
