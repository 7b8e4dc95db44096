// The bakery kitchen's fly-back: a held copy the release could not place
// flies in a straight line back to where it was taken (the shared flight,
// kitchen/shared/FlyHome.h), and its arrival finishes the hold: the copy is
// destroyed, the source item shows again in its station (an oven's cake back
// in its oven) and the put-down sound of its kind plays. A copy the player
// caught and dragged during its flight is decided once more on arrival,
// under where it landed. A step of a drag lesson that ends this way goes
// back to the step before it.
//
// Main thread only.

#include <string>

#include "engine/core/Engine.h"
#include "engine/physics/Physics.h"
#include "gameplay/appliances/ovens/PizzaOven.h"
#include "gameplay/customers/character/MoveCustomer.h"
#include "gameplay/kitchen/bakery/BakeryKitchenManager.h"
#include "gameplay/kitchen/bakery/BakeryTouch.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/kitchen/composition/PlateComposition.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/router/ProductMover.h"
#include "gameplay/kitchen/shared/ArrivalSoundRows.h"
#include "gameplay/kitchen/shared/DragHighlight.h"
#include "gameplay/kitchen/shared/FlyHome.h"
#include "gameplay/level/session/GameManager.h"

using namespace bakerytouch;

namespace {

using streetkitchen::ArrivalKind;

using Is = ArrivalKind::Is;
using streetkitchen::SoundDue;

// What lands home makes a sound by these rows (PlayArrivalRows); the creams
// land without a sound.
constexpr streetkitchen::ArrivalSoundRow kArrivalSounds[] = {
    {Is::Dish, -1, -1, SoundDue::Dragged, SoundState::SFX_PLATE_ON_WOOD},
    {Is::Product, kHotChocolateId, kHotChocolateId, SoundDue::Always, SoundState::SFX_MAIN_BEVERAGE_DELIVERY},
    {Is::Product, kWaffleId, kWaffleId, SoundDue::Always, SoundState::SFX_PLATE_PUT_DOWN},
    {Is::Product, kDonutId, kDonutId, SoundDue::Always, SoundState::SFX_SELECT_APPETIZER},
    {Is::Topping, kRaspberryId, kGemsId, SoundDue::Dragged, SoundState::SFX_SELECT_APPETIZER},
};

// A drag lesson step whose drag ended without its drop, and the step the
// lesson goes back to.
struct StepBack {
  Step at;
  Step back;
};
constexpr StepBack kStepsBack[] = {
    {Step::DragOnButterCream, Step::TapOnButterCream},
    {Step::DragOnBakersOven, Step::SelectTheButterCreamCake},
    {Step::DragCakeToCustomer, Step::SelectCakeFromOven},
    {Step::DragOnButterCreamAgain, Step::TapOnButterCreamAgain},
    {Step::DragOnBakersOvenAgain, Step::SelectTheGlazedButterCreamCake},
    {Step::DragCakeToCustomerAgain, Step::SelectCakeFromOvenAgain},
    {Step::DragGlazeOnCake, Step::TapOnGlaze},
};

void LessonStepBack() {
  for (const StepBack& row : kStepsBack)
    if (lesson::SwapAt(row.at, row.back)) return;
}

// A copy caught on its way home and dropped where it fits nothing: the copy
// goes, and its source shows again where it was. The source is let go only
// after the copy, so that an oven's cake goes back into its oven (shown, no
// longer in the hand), and it is forgotten: a source left behind would be
// taken for the source of the next topping picked up.
void ReturnHeldSource(BakeryKitchenManager& k) {
  if (k.selectedObject) k.resetSelected1();
  if (engine::GameObject* source = k.itemSelected.get()) ShowSourceAgain(source);
  k.itemSelected = nullptr;
  k.isItemSelected = false;
}

}  // namespace

void BakeryKitchenManager::OnMouseUpCustom1() {
  SetCakeBasePlate();
  ResetWorktops(*this);
  const ArrivalKind kind = streetkitchen::BeginArrival(*this);

  // A level that is over keeps the hold as it is for the reset between levels.
  if (engine::ShownSelf(resultScreenObject.get()) || !GameManager::canGoInside) return;

  if (inputType == InputType::SelectAndPut) {
    if (!moved) {
      if (selectedObject) resetSelected1();
      // A source gone on the way (its station was taken down) ends the hold
      // all the same, with nothing to show again.
      if (isItemSelected || itemSelected) {
        isItemSelected = false;
        canMatchWithCustomers = false;
        if (engine::GameObject* source = itemSelected.get()) {
          if (Contains(source->name(), "SpecialItem2")) ShowDonutShadowAgain();
          ShowSourceAgain(source);
        }
        itemSelected = nullptr;
      }
      canMatchWithCustomers = false;
    } else if (engine::GameObject* hit = KitchenPointerRay::HitUnderItem(selectedObject.get(), hit1)) {
      // Caught and dragged during the flight: decided under where it landed.
      const std::string name = hit->name();
      if (name == "BG Overlay") return;
      if (Contains(name, "Plate")) {
        if (engine::GameObject* source = itemSelected.get()) {
          ShowSourceAgain(source);
          itemSelected = nullptr;
          isItemSelected = false;
          DestroyCopy(*this);
        } else {
          PutSelectedToTarget1(hit->transform());
        }
      } else if (Contains(name, "Customer")) {
        auto* customer = hit->GetComponent<MoveCustomer>();
        if (customer != nullptr && !customer->isComing && !customer->isGoing && canMatchWithCustomers && itemSelected)
          CheckProduct(hit->transform(), itemSelected->transform());
        canMatchWithCustomers = false;
        if (matched) {
          ResetCustomerOrderScale();
          streetkitchen::RestoreCustomerFigures(scaleCustomers);
          customerScaledObj = nullptr;
        } else {
          ReturnHeldSource(*this);
        }
        matched = false;
      } else if (Contains(name, "DustBin")) {
        HandleDustBin();
      } else {
        ReturnHeldSource(*this);
      }
    }
  }

  moved = false;
  matched = false;
  ShowDonutRefillButton(*this);
  if (wrongDelivery) streetkitchen::PlayArrivalRows(kind, playPlatePutDownSound, shouldPlaySFX, kArrivalSounds);
  shouldPlaySFX = false;
  wrongDelivery = true;
}

void BakeryKitchenManager::PutSelectedToTarget1(engine::Transform* plate) {
  engine::GameObject* item = ChildAt(plate != nullptr ? plate->gameObject() : nullptr, 0);
  auto* record = ComponentOf<ProductManager>(item);
  if (auto* topping = ComponentOf<IngredientDetails>(selectedObject.get()); topping != nullptr && record != nullptr)
    PlateComposition::SetPlateItemsForBakery(*record, topping->ID);
  streetkitchen::FinishToppingOnPlate(*this, record);
}

void BakeryKitchenManager::resetSelected1() {
  if (isItemSelected) {
    if (auto* oven = ParentComponent<PizzaOven>(itemSelected.get())) oven->ResetAfterPuttingInWrongPlace();
  }
  DestroyCopy(*this);
  ResetWorktops(*this);
  if (lesson::Playing()) LessonStepBack();
}
