// The pizza kitchen's fly-back: a held copy the release could not place
// flies in a straight line back to where it was taken (the shared flight,
// kitchen/shared/FlyHome.h), and its arrival finishes the hold: the copy is
// destroyed, the source item shows again in its station (an oven's pizza
// back in its oven) and the put-down sound of its kind plays. A copy the
// player caught and dragged during its flight is decided once more on
// arrival, under where it landed.
//
// Main thread only.

#include <string>

#include "engine/core/Engine.h"
#include "engine/physics/Physics.h"
#include "gameplay/appliances/ovens/PizzaOven.h"
#include "gameplay/customers/character/MoveCustomer.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/kitchen/pizza/PizzaKitchenManager.h"
#include "gameplay/kitchen/pizza/PizzaTouch.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/router/ProductMover.h"
#include "gameplay/kitchen/shared/ArrivalSoundRows.h"
#include "gameplay/kitchen/shared/DragHighlight.h"
#include "gameplay/kitchen/shared/FlyHome.h"
#include "gameplay/level/session/GameManager.h"

using namespace pizzatouch;

namespace {

using streetkitchen::ArrivalKind;

using Is = ArrivalKind::Is;
using streetkitchen::SoundDue;

// What lands home makes a sound by these rows (PlayArrivalRows).
constexpr streetkitchen::ArrivalSoundRow kArrivalSounds[] = {
    {Is::Dish, -1, -1, SoundDue::Dragged, SoundState::SFX_PLATE_ON_WOOD},
    {Is::Product, kIcedTeaId, kIcedTeaId, SoundDue::Always, SoundState::SFX_MAIN_BEVERAGE_DELIVERY,
     SoundState::SFX_GLASS_RETURN},
    {Is::Product, kTruffleId, kTruffleId, SoundDue::Always, SoundState::SFX_SELECT_APPETIZER},
    {Is::Product, kWingsId, kWingsId, SoundDue::Always, SoundState::SFX_PLATE_PUT_DOWN},
    {Is::Topping, kCheeseId, kJalapenoId, SoundDue::Dragged, SoundState::SFX_SELECT_APPETIZER},
};

}  // namespace

void PizzaKitchenManager::OnMouseUpCustom1() {
  // While tap-served items fly the copy stays where it landed, held, until a
  // later release deals with it.
  if (tapServeInFlightCount > 0) return;

  ResetPlates(*this);
  const ArrivalKind kind = streetkitchen::BeginArrival(*this);

  if (engine::ShownSelf(resultScreenObject.get()) || !GameManager::canGoInside) return;

  if (inputType == InputType::SelectAndPut) {
    if (moved) {
      // Caught and dragged during the flight: decided under where it landed.
      engine::GameObject* hit = KitchenPointerRay::HitUnderItem(selectedObject.get(), hit1);
      if (hit != nullptr) {
        const std::string name = hit->name();
        if (name == "BG Overlay") return;
        if (Contains(name, "Customer")) {
          auto* customer = hit->GetComponent<MoveCustomer>();
          if (customer != nullptr && !customer->isComing && !customer->isGoing && canMatchWithCustomers && itemSelected)
            CheckProduct(hit->transform(), itemSelected->transform(), -1);
          canMatchWithCustomers = false;
          if (matched) {
            ResetCustomerOrderScale();
            streetkitchen::RestoreCustomerFigures(scaleCustomers);
            customerScaledObj = nullptr;
          } else {
            if (isItemSelected) {
              if (engine::GameObject* source = itemSelected.get()) {
                source->SetActive(true);
                SetSpriteOn(source, true);
              }
            }
            isItemSelected = false;
            if (selectedObject) resetSelected1();
          }
          matched = false;
        } else if (Contains(name, "DustBin")) {
          HandleDustBin();
        } else if (Contains(name, "Plate")) {
          if (selectedObject) {
            if (isItemSelected) {
              streetkitchen::ForgetShownSource(*this);
              DestroyCopy(*this);
            } else {
              PutSelectedToTarget1(hit->transform());
            }
          }
        } else {
          isItemSelected = false;
          if (selectedObject) resetSelected1();
        }
      }
    } else {
      if (selectedObject) resetSelected1();
      if (isItemSelected) {
        isItemSelected = false;
        canMatchWithCustomers = false;
        if (engine::GameObject* source = itemSelected.get()) {
          if (Contains(source->name(), "SpecialItem2")) SetTrayShadow(TruffleHomeSlot(), true);
          SetSpriteOn(source, true);
          source->SetActive(true);
        }
        itemSelected = nullptr;
      }
      if (itemSelected) streetkitchen::ForgetShownSource(*this);
      canMatchWithCustomers = false;
    }
  }

  moved = false;
  matched = false;
  ShowRefillButton(*this);
  if (wrongDelivery) streetkitchen::PlayArrivalRows(kind, playPlatePutDownSound, shouldPlaySFX, kArrivalSounds);
  shouldPlaySFX = false;
  EnablePlateParticle();
  wrongDelivery = true;
}

void PizzaKitchenManager::PutSelectedToTarget1(engine::Transform* plate) {
  streetkitchen::FinishToppingOnPlate(*this, AddHeldTopping(*this, plate));
}

void PizzaKitchenManager::resetSelected1() {
  if (isItemSelected) {
    if (auto* oven = ParentComponent<PizzaOven>(itemSelected.get())) oven->ResetAfterPuttingInWrongPlace();
  }
  DestroyCopy(*this);
  ResetPlates(*this);

  if (FirstPizzaLesson()) {
    FirstPizzaLessonStepBack();
    if (isCheeseOnboarding1) {
      isCheeseOnboarding1 = false;
      lesson::Tutorial().DisplayInGameOnBoarding(Step::roundPizzaAddSomeCheeseMsg);
    } else if (isCheeseOnboarding2) {
      isCheeseOnboarding2 = false;
      lesson::Tutorial().DisplayInGameOnBoarding(Step::pizzaInAdvanceAddCheeseMsg);
    }
  } else if (ThirdPizzaLesson()) {
    ThirdPizzaLessonStepBack(*this);
  }
}
