// The donut kitchen's release and placing. The release decides by what lies
// under the held item: a cooked donut, a scoop or a mug goes onto a plate
// place that takes it, a cooked donut into a free fridge place, a finished
// item to a customer, anything into the dust bin; whatever finds no place
// flies home (DonutKitchenFlyBack.cpp). A release over the cheesecake
// refill button, after a touch down on it, opens the refill popup.
//
// Main thread only.

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "gameplay/appliances/pans/FryingPanDetails.h"
#include "gameplay/customers/character/MoveCustomer.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/catalogue/Ingredients.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/kitchen/donut/DonutStreetKitchenManager.h"
#include "gameplay/kitchen/donut/DonutTouch.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/shared/CounterPlaces.h"
#include "gameplay/kitchen/shared/DragHighlight.h"
#include "gameplay/kitchen/shared/FlyHome.h"
#include "gameplay/kitchen/shared/Hand.h"
#include "gameplay/kitchen/shared/HeldCopy.h"
#include "gameplay/kitchen/shared/PanTouch.h"
#include "gameplay/kitchen/shared/RefillPopup.h"
#include "gameplay/kitchen/shared/ReleaseSteps.h"
#include "gameplay/kitchen/shared/WarmerKeep.h"
#include "state/global/Global.h"

namespace {

using namespace donuttouch;

// One release's decision, with the kitchen it works on: the rows of the
// streets with a food warmer (WarmerDropRows; the donut fridge is one),
// after the refill button's part in it.
class Release : public streetkitchen::ReleaseSteps<K> {
 public:
  explicit Release(K& kitchen) : ReleaseSteps(kitchen, "CheeseCakeRefillButton") {}
  void Dragged(engine::GameObject* hit) {
    TapHit(hit);
    streetkitchen::WarmerDropRows(k_, *this, hit);
  }
  void OnPlate(engine::GameObject* place);
  void OnCustomer(engine::GameObject* customer);
  void OnWarmer(engine::GameObject* place);
};

// A finished item's copy and a burnt donut fly home; an ingredient goes on
// a plate that takes it (PlateTakes), anything else flies home. A donut,
// scoop or mug a plate accepts moves the first level's plate lesson on.
void Release::OnPlate(engine::GameObject* place) {
  engine::GameObject* held = k_.selectedObject.get();
  if (held == nullptr) return;
  if (k_.isItemSelected || Contains(held->name(), K::DONUT_BATTER_BURNT)) {
    if (!k_.isItemSelected) DrawAt(held, k_.prevSortingorder);
    k_.shouldMove = true;
    return;
  }
  const ProductManager* dish = DishOf(place->transform());
  auto* ingredient = held->GetComponent<IngredientDetails>();
  const bool accepted =
      ingredient != nullptr && dish != nullptr && !dish->Contains(ingredient->ID) && dish->canPutIngredients;
  if (!accepted) {
    k_.shouldMove = true;
    return;
  }
  if (PlateTakes(dish, held)) {
    PlaySfx(SoundState::SFX_TOPPING_ON_PLATE);
    const bool donut = IsCookedDonut(held->name());
    const bool mug = IsMugName(held->name());
    if (donut) DrawAt(held, k_.prevSortingorder);
    k_.PutSelectedToTarget(place->transform());
    if (donut) k_.ShowHotChocolateStepOnPlatedDonut();
    if (mug && lesson::At(Step::donutCanAddHotChocolate)) k_.EndLessonStep();
  } else {
    k_.shouldMove = true;
  }
  if (Global::levelNumber == 1) lesson::SwapAt(Step::donutDragDonutToPlate, Step::donutDragSprinkles);
}

// A plate's dish, a smoothie, the donut holes or a cheesecake bar is
// served; a donut, a scoop or a mug goes on a plate first.
void Release::OnCustomer(engine::GameObject* customer) {
  streetkitchen::DropFinishedItemOnCustomer<MoveCustomer>(k_, customer);
}

// A free fridge place keeps a cooked donut on its first child; the donut's
// pan, or the fridge place it came from, is freed. Anything else flies home.
void Release::OnWarmer(engine::GameObject* place) {
  engine::GameObject* held = k_.selectedObject.get();
  if (held == nullptr || !IsCookedDonut(held->name())) {
    k_.shouldMove = true;
    return;
  }
  DrawAt(held, k_.prevSortingorder);
  const streetkitchen::WarmerKeep how{.street = K::kStreet,
                                      .sound = SoundState::SFX_MEX_COSTER,
                                      .autoCookerOn = false,
                                      .placePiece = {},
                                      .pieceChild = 0,
                                      .freedSound = SoundState::SFX_OVEN_LID_CLOSE};
  if (!streetkitchen::KeepOnWarmer(k_, place, kDonuts[0], /*arrival=*/false, how)) {
    k_.shouldMove = true;
    return;
  }
  // A donut put in the fridge by hand earns the street's own donut value.
  const auto& values = Ingredients::DonutIngredientXP;
  const size_t donut = K::kDonutBatterId - K::kSprinklesId;
  auto* record = ChildAt(place, 0)->GetComponent<IngredientDetails>();
  if (record != nullptr && donut < values.size()) record->XP = values[donut];
}

}  // namespace

// --- Release ----------------------------------------------------------------------------------

void DonutStreetKitchenManager::OnMouseUpCustom() {
  // Once the time is over, a release always sends the held item home.
  Release release(*this);
  streetkitchen::ReleaseOverPlates(*this, flyBackRoutine_, release, streetkitchen::kReleaseRayLength, [this] {
    SetFridgeLid(*this, false);
    ShowRefillWhenOut(*this);
  });
}

// The held ingredient goes onto the plate's dish and is used up there: a
// mug gone from the counter, a scoop's copy destroyed, a cooked donut
// freeing its pan or fridge place. The sprinkles move the first lesson on.
void DonutStreetKitchenManager::PutSelectedToTarget(engine::Transform* plate) {
  engine::GameObject* held = selectedObject.get();
  if (held == nullptr || plate == nullptr) return;
  ProductManager* dish = DishOf(plate);
  if (dish != nullptr) {
    if (auto* ingredient = held->GetComponent<IngredientDetails>()) ComposeOnPlate(*dish, ingredient->ID);
  }
  const std::string name = held->name();
  if (name == DONUT_BATTER) {
    streetkitchen::FreeStationOfPlaced(*this, held, kDonuts[0]);
    streetkitchen::Hand::Of(*this).LetGo();
    StartCoroutine(StopParticle(0));
  } else {
    UseUpToppingCopy(*this, name);
  }
  if (dish != nullptr) dish->matched = false;
  ProductManager::added = false;
}

// A donut flies home to its pan or fridge place; anything else flies home
// and the plates rest.
void DonutStreetKitchenManager::resetSelected() {
  engine::GameObject* held = selectedObject.get();
  shouldMove = true;
  if (held != nullptr && IsDonutName(held->name())) return;
  streetkitchen::RestPlates(*this);
}

// The held copy's source shown again as it stood: a dish with its plate, a
// smoothie with its shadow, a cheesecake bar with its tray's shadow
// (counted by the tray's own pieces, as its taking counted them). A dish just
// served is no plate any more: its place shows empty, the dish drawing
// nothing until the stack lays the next plate there.
void DonutStreetKitchenManager::EnableItem() {
  engine::GameObject* source = itemSelected.get();
  auto* dish = source != nullptr ? source->GetComponent<ProductManager>() : nullptr;
  streetkitchen::EnableHeldSource(*this, Global::DonutStCheesecakeBarsCount());
  if (dish != nullptr && !dish->canPutIngredients) SetSpriteOn(source, false);
}
