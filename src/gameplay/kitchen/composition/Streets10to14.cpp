// Plate composition of the bubble-tea, fish-and-chips, alpine, tapas and
// space streets (10 to 14). Every level is read as stored here, also in
// super-chef mode.

#include "contracts/Contract.h"
#include "contracts/Tutorial.h"
#include "gameplay/kitchen/catalogue/Ingredients.h"
#include "gameplay/kitchen/composition/CompositionDetail.h"
#include "gameplay/kitchen/composition/PlateComposition.h"
#include "gameplay/level/sprites/TapasKitchenManagerSprites.h"
#include "state/global/Global.h"

using namespace composition;
using Tail = ProductManager::PlateTail;

namespace {

// The plain shape: any new id is taken. No sound, nothing used up.
void ComposePlain(ProductManager& plate, int id, bool withInnerPiece, const Tail& tail,
                  ProductManager::Matcher matcher) {
  // A repeated id returns before the tail, so price and experience are not worked out again for a
  // drop that changes nothing.
  if (id == -1 || plate.Contains(id)) return;
  plate.ingredientIDs.push_back(id);
  if (withInnerPiece)
    ShowPieceWithInner(plate, id);
  else
    plate.ShowFirstPiece(id);
  plate.RunCommonTail(tail, matcher);
}

// ------------------------------------------------------------------ tapas

constexpr int kCalamari = Ingredients::Ingredient_Tapas_Calamari;            // 99
constexpr int kPatatasBravas = Ingredients::Ingredient_Tapas_PatatasBravas;  // 100
constexpr int kChorizo = Ingredients::Ingredient_Tapas_Chorizo;              // 103
constexpr int kPadronPeppers = Ingredients::Ingredient_Tapas_PadronPeppers;  // 104
constexpr int kBechamel = Ingredients::Ingredient_Tapas_BechamelSauce;       // 106
constexpr int kCroquette = Ingredients::Ingredient_Tapas_Croquette;          // 107

// SlotId gives -1 for a plate without a slot, which lands outside this range and is therefore
// treated as a tapas plate.
bool IsCroquettePlate(int slot) { return slot >= 6 && slot <= 8; }

}  // namespace

// ==================================================================== bubble tea

void PlateComposition::SetPlateItemsForBubbleTea(ProductManager& plate, int ingredientId) {
  ProductManager::added = false;
  Tail tail;
  tail.startingPrice = ProductManager::ApplianceCapacity(1);
  tail.pricedFrom = Ingredients::Ingredient_Wipped_Cream;
  tail.pricedTo = Ingredients::Ingredient_Strawberry_Raspberry;
  tail.entryBase = Ingredients::Ingredient_Wipped_Cream;
  // The boba (84) has no entry of its own: it shows in the cup and in the
  // key but earns nothing by itself.
  tail.outside = Tail::Outside::Nothing;
  ComposePlain(plate, ingredientId, false, tail, &ProductManager::CheckProductBubbleTeaStreet);
}

// ==================================================================== fish and chips

void PlateComposition::SetPlateItemsForFishAndChips(ProductManager& plate, int ingredientId) {
  ProductManager::added = false;
  Tail tail;
  tail.startingPrice = ProductManager::ApplianceCapacity(1);
  tail.pricedFrom = Ingredients::Ingredient_Ketchup;
  tail.pricedTo = Ingredients::Ingredient_Mushy_Beans;
  tail.entryBase = Ingredients::Ingredient_Ketchup;
  // An id outside ketchup to mushy beans still enters the list and the key but adds no price, as
  // with the boba above.
  tail.outside = Tail::Outside::Nothing;
  ComposePlain(plate, ingredientId, true, tail, &ProductManager::CheckProductFishAndChips);
}

// ==================================================================== alpine

void PlateComposition::SetPlateItemsForAlpineStreet(ProductManager& plate, int ingredientId) {
  ProductManager::added = false;
  const int id = ingredientId;
  if (id == -1 || plate.Contains(id)) return;
  // While the bratwurst lesson runs, only its own steps put things on plates.
  contracts::Tutorial& tutorial = contracts::Get<contracts::Tutorial>();
  const bool playing = tutorial.onBoardingPlaying();
  const InGameBoardingIDs step = tutorial.currentBoardingID();
  // A refusal needs three things at once: a lesson is playing, its step is neither of the two
  // placing steps, and TeachBratwurstDone() is true. If one of them fails, the id is taken.
  const bool taken = !playing || step == CompositionSteps::PlacePretzelBunHere ||
                     step == CompositionSteps::PlaceSausageHere || !Global::TeachBratwurstDone();
  if (taken) {
    plate.ingredientIDs.push_back(id);
    plate.ShowFirstPiece(id);
    // The step is asked for afresh before each of the three checks instead of reusing `step`. None
    // of the steps moved to is itself tested here, so the checks do not chain by their targets.
    if (tutorial.currentBoardingID() == CompositionSteps::PlacePretzelBunHere)
      MoveStep(CompositionSteps::PlacePretzelBunHere, CompositionSteps::TakeSausageFromPan);
    if (tutorial.currentBoardingID() == CompositionSteps::PlaceSausageHere)
      MoveStep(CompositionSteps::PlaceSausageHere, CompositionSteps::CustomerAlsoWantsKetchup);
    if (tutorial.currentBoardingID() == CompositionSteps::PlaceKetchupHere)
      MoveStep(CompositionSteps::PlaceKetchupHere, CompositionSteps::BratwurstIsReadyToServe);
  }
  // Reached for a refused id as well; the tail then works on the unchanged list.
  Tail tail;
  tail.startingPrice = ProductManager::ApplianceCapacity(3);
  tail.pricedFrom = Ingredients::Ingredient_Sausage;
  tail.pricedTo = Ingredients::Ingredient_CurrySauce;
  tail.entryBase = Ingredients::Ingredient_Sausage;
  tail.outside = Tail::Outside::Nothing;
  plate.RunCommonTail(tail, &ProductManager::CheckProductAlpineStreet);
}

// ==================================================================== tapas

void PlateComposition::SetPlateItemsForTapasStreet(ProductManager& plate, int ingredientId) {
  ProductManager::added = false;
  const int id = ingredientId;
  // These guards come before the sound, so a repeated id or a plate not yet open for ingredients
  // stays silent.
  if (id == -1 || !plate.canPutIngredients || plate.Contains(id)) return;
  PlaySFX(SoundState::SFX_PLATE_ON_PLATE);
  engine::GameObject* holder = plate.item.get();
  const bool croquettePlate = IsCroquettePlate(SlotId(plate));

  // Croquette plates do not search for a piece by id: the holder itself stands for the croquette
  // and its first child for the sauce. That is why the holder's active state tells whether a
  // croquette is present.
  if (croquettePlate && (id == kBechamel || id == kCroquette)) {
    if (id == kBechamel) {
      // The sauce goes on a croquette that is already there.
      if (!IsShown(holder)) return;
      // Without a shown croquette the routine has already returned, skipping the tail; other
      // refusals further down still reach it.
      plate.ingredientIDs.push_back(id);
      ProductManager::added = true;
      engine::GameObject* sauce = FirstChild(holder);
      // The piece is shown first and its picture set afterwards. The level comes from list entry
      // 106 - 99 = 7, and a missing sprite holder leaves the picture as it was.
      if (sauce) sauce->SetActive(true);
      if (auto* sprites = FindHolder<TapasKitchenManagerSprites>())
        SetPicture(sauce, sprites->bechamelSauceSprites, StoredLevel(kBechamel - kCalamari));
    } else {
      plate.ingredientIDs.push_back(id);
      ProductManager::added = true;
      if (holder) holder->SetActive(true);
    }
  } else if (id != kBechamel && !plate.ingredientIDs.empty()) {
    // A croquette plate that already holds something falls through here unchanged, since it takes
    // only the two ids handled above.
    if (!croquettePlate) {
      // The mains and the fried sides form two separate exclusive pairs. With 99 on the plate, 103
      // is refused but 100 is accepted, and after that 104 is refused. Ids of neither pair are
      // added freely.
      if (id == kCalamari || id == kChorizo) {
        // One main per plate.
        if (!ContainsAny(plate, {kCalamari, kChorizo})) {
          // `added` stays false for a main, so the dragged piece goes back; the sides below set it
          // to true.
          plate.ingredientIDs.push_back(id);
          plate.ShowFirstPiece(id);
        }
      } else if (id == kPatatasBravas || id == kPadronPeppers) {
        // One of the two fried sides.
        if (!ContainsAny(plate, {kPatatasBravas, kPadronPeppers})) {
          ProductManager::added = true;
          plate.ingredientIDs.push_back(id);
          plate.ShowFirstPiece(id);
        }
      } else {
        ProductManager::added = true;
        plate.ingredientIDs.push_back(id);
        plate.ShowFirstPiece(id);
      }
    }
  } else if (id != kBechamel && !croquettePlate) {
    // An empty tapas plate takes anything but the sauce.
    ProductManager::added = id != kCalamari && id != kChorizo;
    // The flag above follows the same split as on a filled plate: false for calamari and chorizo,
    // true for the rest.
    plate.ingredientIDs.push_back(id);
    plate.ShowFirstPiece(id);
  }

  Tail tail;
  tail.startingPrice = ProductManager::ApplianceCapacity(3);
  // Ids 99 to 107 map to entries 0 to 8, so chorizo, 103, is priced by entry 4.
  tail.pricedFrom = kCalamari;
  tail.pricedTo = kCroquette;
  tail.entryBase = kCalamari;
  tail.outside = Tail::Outside::PreviousEntry;
  plate.RunCommonTail(tail, &ProductManager::CheckProductTapasStreet);
}

// ==================================================================== space street

void PlateComposition::SetPlateItemsForSpaceStreet(ProductManager& plate, int ingredientId) {
  // Must come before the shared step, which leaves the flag alone when it returns early or refuses
  // a second main dish.
  ProductManager::added = false;
  // Ids below the sauce are treated as main dishes and ids from the sauce on as sides, so this
  // split depends on the numeric order of the ingredient ids.
  constexpr MainAndSides kSpace{Ingredients::Ingredient_StarSteak, Ingredients::Ingredient_RanceSauce,
                                Ingredients::Ingredient_WhiteRiceWithChopStick, SoundState::SFX_PLATE_ON_PLATE};
  ComposeMainAndSides(plate, ingredientId, kSpace, ProductManager::ApplianceCapacity(3),
                      &ProductManager::CheckProductSpaceStreet);
}
