// The barbecue kitchen's fly-back: a held item the release could not place
// flies in a straight line back to where it was taken (the shared flight,
// kitchen/shared/FlyHome.h), and its arrival finishes the hold: a copy is
// destroyed and its source shows again, a pork chop goes back onto its grill
// (which keeps cooking it), a pie piece's tray shadow shows again, and the
// put-down sound of its kind plays. An item the player caught and dragged
// during its flight is decided once more on arrival, under where it landed.
//
// Main thread only.

#include <string>

#include "engine/core/Engine.h"
#include "gameplay/appliances/pans/FryingPanDetails.h"
#include "gameplay/customers/character/MoveCustomer.h"
#include "gameplay/kitchen/bbq/BBQKitchenManager.h"
#include "gameplay/kitchen/bbq/BBQTouch.h"
#include "gameplay/kitchen/composition/PlateComposition.h"
#include "gameplay/kitchen/plates/PlateDetails.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/router/ProductMover.h"
#include "gameplay/kitchen/shared/DragHighlight.h"
#include "gameplay/kitchen/shared/FlyHome.h"
#include "gameplay/kitchen/shared/HeldCopy.h"
#include "gameplay/kitchen/shared/PanTouch.h"
#include "gameplay/level/session/GameManager.h"
#include "state/global/Global.h"

using namespace bbqtouch;
using streetkitchen::ArrivalKind;

namespace {

// Product ids of the items that come home with a sound of their own.
constexpr int kCornDogPlate = 219;
constexpr int kRootBeer = 220;
constexpr int kMacNCheesePlate = 221;
constexpr int kCornDogWithGreens = 231;
constexpr int kMacNCheeseWithRootBeer = 232;
constexpr int kKeyLimePie = 240;
constexpr int kLollipop = 241;
constexpr int kMug = 242;
constexpr int kCottonCandy = 243;
// Ingredient ids of the sides whose return is heard.
constexpr int kHushPuppies = 43;
constexpr int kBread = 48;

void PlayArrivalSound(const K& k, const ArrivalKind& kind) {
  switch (kind.is) {
    case ArrivalKind::Is::Dish:
      if (!k.playPlatePutDownSound) return;
      {
        engine::GameObject* holder = engine::ParentOf(k.selectedObject.get());
        const bool onTray = holder != nullptr && Contains(holder->name(), "Tray");
        PlaySfx(onTray ? SoundState::SFX_ON_PLATE : SoundState::SFX_SOUP_RETURN);
      }
      return;
    case ArrivalKind::Is::Product:
      switch (kind.id) {
        case kCornDogPlate:
        case kMacNCheesePlate:
        case kCornDogWithGreens:
        case kMacNCheeseWithRootBeer:
          PlaySfx(SoundState::SFX_ASIAN_DUMPLING_VESSEL_DROP);
          break;
        case kRootBeer:
          PlaySfx(SoundState::SFX_GLASS_RETURN);
          break;
        case kKeyLimePie:
          PlaySfx(SoundState::SFX_SELECT_APPETIZER);
          break;
        case kLollipop:
        case kCottonCandy:
          PlaySfx(SoundState::SFX_BBQ_LOLLIPOP_RETURN);
          break;
        case kMug:
          PlaySfx(SoundState::SFX_MUG_RETURN);
          break;
        default:
          break;
      }
      return;
    case ArrivalKind::Is::Topping:
      if (k.shouldPlaySFX && (kind.id == kBread || kind.id == kHushPuppies)) PlaySfx(SoundState::SFX_PICK1);
      return;
    case ArrivalKind::Is::None:
      return;
  }
}

// A finished plate (mac and cheese, corn dog) shown again where it stood,
// with its holder's picture and its side.
void ShowFinishedPlateAgain(engine::GameObject* source) {
  engine::GameObject* holder = engine::ParentOf(source);
  if (holder == nullptr) return;
  SetSpriteOn(holder, true);
  SetSpriteOn(source, true);
  SetSpriteOn(ChildAt(source, 0), true);
}

// The source shown again and forgotten, the copy destroyed: a finished item
// dropped on a plate on its way home keeps to its own station.
void CopyHome(K& k) {
  if (engine::GameObject* source = k.itemSelected.get()) {
    source->SetActive(true);
    SetSpriteOn(source, true);
  }
  k.itemSelected = nullptr;
  k.isItemSelected = false;
  streetkitchen::Hand::Of(k).Drop();
}

// The arrival of an item the player caught and dragged during its flight,
// decided under where it landed; false when the arrival ends there (over a
// popup's backdrop).
bool DecideDraggedArrival(K& k) {
  engine::GameObject* hit = KitchenPointerRay::HitUnderItem(k.selectedObject.get(), k.hit1);
  if (hit == nullptr) return true;
  const std::string name = hit->name();
  if (name == "BG Overlay") return false;
  const bool counter =
      !Contains(name, "Item") && !Contains(name, "Tray") && (!Contains(name, "plate") || Contains(name, "PlateChunk"));
  if (counter) {
    if (Contains(name, "Customer")) {
      auto* customer = hit->GetComponent<MoveCustomer>();
      if (customer != nullptr && !customer->isComing && !customer->isGoing && k.canMatchWithCustomers && k.itemSelected)
        k.CheckProduct(hit->transform(), k.itemSelected->transform());
      k.canMatchWithCustomers = false;
      if (k.matched) {
        k.ResetCustomerOrderScale();
        streetkitchen::RestoreCustomerFigures(k.scaleCustomers);
        k.customerScaledObj = nullptr;
      } else {
        if (k.isItemSelected) {
          if (engine::GameObject* source = k.itemSelected.get()) {
            source->SetActive(true);
            SetSpriteOn(source, true);
          }
        }
        k.isItemSelected = false;
        if (k.selectedObject) k.resetSelected1();
      }
      k.matched = false;
    } else if (Contains(name, "DustBin")) {
      k.HandleDustBin();
    } else {
      k.isItemSelected = false;
      if (k.selectedObject) k.resetSelected1();
    }
    return true;
  }
  if (!k.selectedObject) return true;
  if (k.isItemSelected) {
    CopyHome(k);
  } else if (!Contains(name, "Item")) {
    k.PutSelectedToTarget1(hit->transform());
  } else if (engine::GameObject* holder = engine::ParentOf(hit);
             holder != nullptr && holder->GetComponent<PlateDetails>() != nullptr) {
    k.PutSelectedToTarget1(holder->transform());
  }
  return true;
}

}  // namespace

void BBQKitchenManager::OnMouseUpCustom1() {
  doScale = false;
  if (engine::GameObject* source = itemSelected.get()) {
    const std::string& name = source->name();
    if (name == "MacNCheesePlate" || name == "CornDogPlate") ShowFinishedPlateAgain(source);
    if (name == "Main Beverage" && ChildNamed(engine::ParentOf(source), "Shadow") != nullptr)
      PlaySfx(SoundState::SFX_GLASS_RETURN);
  }
  ArrivalKind kind;
  if (engine::GameObject* held = selectedObject.get()) {
    streetkitchen::RestPlates(*this);
    kind = streetkitchen::BeginArrival(*this);
    if (auto* grill = ParentComponent<FryingPanDetails>(held)) {
      // A pork chop back on its grill, which goes on cooking it.
      grill->ResetAfterPuttingInWrongPlace();
      streetkitchen::PutBack(*this, held);
    }
    if (engine::ShownSelf(resultScreenObject.get()) || !GameManager::canGoInside) return;
    if (inputType == InputType::SelectAndPut) {
      if (moved) {
        if (!DecideDraggedArrival(*this)) return;
      } else {
        // A pie piece takes its tray's slot by the same rule as its taking.
        streetkitchen::SettleAtHome(*this, Global::BBQKeyLimePieCount());
      }
    }
  } else {
    streetkitchen::BeginArrival(*this);
  }

  streetkitchen::EndArrivalWith(
      *this, [this] { ShowRefillWhenOut(*this); }, [&] { PlayArrivalSound(*this, kind); });
  ProductManager::added = false;
}

void BBQKitchenManager::resetSelected1() {
  streetkitchen::SettleOnArrival(*this, kPorkChop, SoundState::SFX_MEX_COSTER);
}

void BBQKitchenManager::PutSelectedToTarget1(engine::Transform* plate) {
  streetkitchen::PutHeldOnPlateOnArrival(*this, plate, kPorkChop, &PlateComposition::SetPlateItemsForBBQStreet);
}
