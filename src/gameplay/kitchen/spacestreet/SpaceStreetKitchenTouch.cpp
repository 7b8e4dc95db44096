// The space-street kitchen's drag and release. While a finger moves, the
// held item follows it (streetkitchen::HeldLift above it), drawn above every
// station; under it the dust bin's lid opens, the plate a grilled dish or a
// topping would go on grows, and over a customer the matching order callouts
// grow with the customer's figure. When the finger lifts, the name of what
// lies under the item decides: a grilled dish or a topping goes onto a plate
// (which takes it when it makes a dish), a cooked dish into a food-warmer
// place, a finished item to a customer (the serve), anything into the dust
// bin; whatever finds no place (also over nothing, and always once the
// level's time is over) flies back home (SpaceStreetKitchenFlyBack.cpp).
// Also here: the plate checks the missions read.
//
// Main thread only.

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "contracts/Contract.h"
#include "contracts/Missions.h"
#include "engine/core/GameObject.h"
#include "gameplay/customers/character/MoveCustomer.h"
#include "gameplay/kitchen/composition/PlateComposition.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/shared/CounterCoins.h"
#include "gameplay/kitchen/shared/CounterPlaces.h"
#include "gameplay/kitchen/shared/DishChecks.h"
#include "gameplay/kitchen/shared/DragHighlight.h"
#include "gameplay/kitchen/shared/FlyHome.h"
#include "gameplay/kitchen/shared/HeldCopy.h"
#include "gameplay/kitchen/shared/OrderServe.h"
#include "gameplay/kitchen/shared/PanTouch.h"
#include "gameplay/kitchen/shared/PlateRelease.h"
#include "gameplay/kitchen/shared/RefillPopup.h"
#include "gameplay/kitchen/shared/ReleaseSteps.h"
#include "gameplay/kitchen/shared/WarmerKeep.h"
#include "gameplay/kitchen/spacestreet/SpaceStreetKitchenManager.h"
#include "gameplay/kitchen/spacestreet/SpaceStreetTouch.h"
#include "state/global/Global.h"

using namespace spacestreettouch;

namespace {

// A churros callout caps the growth of the products' callouts at this.
constexpr float kChurrosGrowth = 0.12f;
// The saved list of dishes made keeps each id followed by this.
constexpr char kDishSeparator = '|';

// The dish on a plate slot; -1 for none.
int DishOn(const engine::Ref<engine::Transform>& slot) {
  const ProductManager* dish = streetkitchen::DishOf(slot.get());
  return dish != nullptr ? dish->productID : -1;
}

// One release's decision, with the kitchen it works on.
class Release : public streetkitchen::ReleaseSteps<K> {
 public:
  explicit Release(K& kitchen) : ReleaseSteps(kitchen, "TessaractChurrosRefillButton") {}
  void Dragged(engine::GameObject* hit);

 private:
  void OnPlate(engine::GameObject* plate);
  void OnCustomer(engine::GameObject* customer);
  void OnWarmer(engine::GameObject* place);
};

void Release::Dragged(engine::GameObject* hit) {
  TapHit(hit);
  const std::string name = hit->name();
  if (IsPlatePlace(name)) {
    OnPlate(hit);
  } else if (Contains(name, "Customer")) {
    OnCustomer(hit);
  } else if (Contains(name, "Storage") && !lesson::Playing()) {
    OnWarmer(hit);
  } else if (Contains(name, "DustBin")) {
    k_.HandleDustBin();
  } else {
    SendBack();
  }
}

// A plate, drink, kabab or churros copy stays with its own station.
void Release::OnPlate(engine::GameObject* plate) {
  streetkitchen::OfferMainDishToPlate(k_, plate, &K::CheckForMainDishSpaceStreet,
                                      Global::isFillTheTabletopWithDifferentDishes,
                                      &K::CheckTableTopForDifferentDishes);
}

// A grilled dish is never served on its own: it goes on a plate first.
void Release::OnCustomer(engine::GameObject* customerObject) {
  engine::GameObject* held = k_.selectedObject.get();
  const bool servable = held != nullptr && !IsGrilledName(held->name());
  streetkitchen::DropOnCustomer(k_, customerObject->GetComponent<MoveCustomer>(), servable, [&] {
    k_.CheckProduct(customerObject->transform(), k_.itemSelected->transform());
    // The street's lesson ends with its first hand-over.
    if (!lesson::At(Step::dragStarSteakToCustomer)) return;
    lesson::Tutorial().HideInGameOnBoarding(Step::dragStarSteakToCustomer);
    Global::set_IsSpaceStreetGamePlayBoardingDone(true);
    lesson::Tutorial().set_onBoardingPlaying(false);
    streetkitchen::RestartCustomerClock();
    k_.EnableDustBinCollider();
  });
}

// Only a cooked dish is kept; a plate's copy, a burnt dish or a topping
// flies home, and so does a dish the place has no piece for.
void Release::OnWarmer(engine::GameObject* place) {
  engine::GameObject* held = k_.selectedObject.get();
  const streetkitchen::PanItem* item = held != nullptr ? streetkitchen::CookedItem(kGrilled, held->name()) : nullptr;
  if (item == nullptr || !streetkitchen::KeepOnWarmer(k_, place, *item, /*arrival=*/false,
                                                      {.street = K::kStreet,
                                                       .sound = SoundState::SFX_MEX_COSTER,
                                                       .autoCookerOn = Global::isAutoCookerEnabledForSpaceStreet(),
                                                       .placePiece = {}}))
    k_.shouldMove = true;
}

}  // namespace

void SpaceStreetKitchenManager::OnMouseDragCustom() {
  streetkitchen::DragHeldItem(
      *this, [this](engine::GameObject* held) { DrawHeld(*this, held); },
      [this](engine::GameObject* hit, const std::string& heldName) {
        streetkitchen::HighlightPlateUnderPanItem(*this, hit, heldName, kGrilled, kGrilledLayers, kToppingLayers);
      },
      streetkitchen::kCounterPlaces, &streetkitchen::EvenFigureGrowth);
}

ScaledDeliveryItems SpaceStreetKitchenManager::CheckProductDelivery(engine::Transform* customer,
                                                                    engine::Transform* item) {
  // Rest sizes: 0 the plated dishes, 1 the neutron zing, 2 the kabab, 3 the churros.
  return streetkitchen::GrowMatchingCallouts(*this, customer, item, 0, kTessaractChurrosId, kChurrosGrowth,
                                             [](int id) -> std::optional<size_t> {
                                               if (id == kSpaceKababId) return 2;
                                               if (id == kTessaractChurrosId) return 3;
                                               if (id == kNeutronZingId) return 1;
                                               return std::nullopt;
                                             });
}

void SpaceStreetKitchenManager::OnMouseUpCustom() {
  // Once the time is over, a release always sends the held item home.
  Release release(*this);
  streetkitchen::ReleaseOverPlates(*this, flyBackRoutine_, release, streetkitchen::kReleaseRayLength,
                                   [this] { ShowRefillWhenOut(*this); });
}

void SpaceStreetKitchenManager::PutSelectedToTarget(engine::Transform* plate) {
  engine::GameObject* held = selectedObject.get();
  // The lesson moves on when the star steak comes from its pan.
  const bool steakFromPan = held != nullptr && held->name() == "StarSteak" &&
                            streetkitchen::ParentComponent<FryingPanDetails>(held) != nullptr;
  streetkitchen::PutHeldOnPlate(*this, plate, kGrilled, &PlateComposition::SetPlateItemsForSpaceStreet,
                                [this, steakFromPan](int placed) {
                                  PlaySfx(SoundState::SFX_POUR_SAUCE);
                                  StartCoroutine(StopParticle(placed));
                                  if (steakFromPan)
                                    lesson::SwapAt(Step::dragStarSteakOnPlate, Step::dragStarSteakToCustomer);
                                });
}

void SpaceStreetKitchenManager::resetSelected() { streetkitchen::LetGoOnRelease(*this, kGrilled); }

// The churros piece's shadow is found by its tray's own pieces, as its
// taking found the piece.
void SpaceStreetKitchenManager::EnableItem() {
  engine::GameObject* source = itemSelected.get();
  if (source != nullptr && Contains(source->name(), "SpecialItem2") && Global::TessaractChurrosCount() == 0) {
    // No piece is left to stand for: the source shows again without its shadow.
    source->SetActive(true);
    SetSpriteOn(source, true);
    itemSelected = nullptr;
    isItemSelected = false;
    return;
  }
  streetkitchen::EnableHeldSource(*this, Global::TessaractChurrosCount());
}

bool SpaceStreetKitchenManager::CheckForMainDishMade() {
  return std::any_of(slab.begin(), slab.end(), [](const auto& slot) { return DishOn(slot) != -1; });
}

void SpaceStreetKitchenManager::CheckForMainDishSpaceStreet() {
  std::string made = itemIDSpaceStreet();
  for (const auto& slot : slab) {
    const int dish = DishOn(slot);
    const std::string entry = std::to_string(dish) + kDishSeparator;
    if (dish == -1 || made.find(entry) != std::string::npos) continue;
    made += entry;
  }
  if (made != itemIDSpaceStreet()) set_itemIDSpaceStreet(made);
  // The parts of the list between its separators, less the empty last one.
  Global::set_MakeEverySingleDish(static_cast<int>(std::count(made.begin(), made.end(), kDishSeparator)));
  contracts::Get<contracts::Missions>().CheckMissions();
}

bool SpaceStreetKitchenManager::CheckTableTopForDifferentDishes() {
  return streetkitchen::DifferentDishOnEveryPlate(slab);
}

bool SpaceStreetKitchenManager::CheckForAllPastaOnPlates() {
  return std::all_of(slab.begin(), slab.end(), [](const auto& slot) { return DishOn(slot) != -1; });
}
