// The fish-and-chips kitchen's drag, release, flight home and dust bin.
// Dragging keeps the held item above the finger and shows where it would
// land: the dust bin's lid opens over the bin, a plate that can still take a
// cod or a topping grows, and over a customer the order callout the item
// would serve grows with the customer. The release decides by what lies
// under the item: a plate takes a cod or a topping (each once, in any order,
// once the plate is set out), a food-warmer place keeps a fried cod, a
// customer is served, the dust bin takes the item; anything else sends it
// flying home, where its arrival puts it back (a cod on its fryer or warmer
// place, a copy destroyed and its source and station shown again).
//
// Main thread only.

#include <string>

#include "contracts/Achievements.h"
#include "contracts/Contract.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "gameplay/appliances/pans/FryingPanDetails.h"
#include "gameplay/customers/character/MoveCustomer.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/kitchen/composition/PlateComposition.h"
#include "gameplay/kitchen/fishandchips/FishAndChipsKitchenManager.h"
#include "gameplay/kitchen/fishandchips/FishAndChipsTouch.h"
#include "gameplay/kitchen/helpers/KitchenHelpers.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/shared/CounterPlaces.h"
#include "gameplay/kitchen/shared/DragHighlight.h"
#include "gameplay/kitchen/shared/DustBinCharge.h"
#include "gameplay/kitchen/shared/DustBinCopies.h"
#include "gameplay/kitchen/shared/DustBinStations.h"
#include "gameplay/kitchen/shared/FlyHome.h"
#include "gameplay/kitchen/shared/Hand.h"
#include "gameplay/kitchen/shared/HeldCopy.h"
#include "gameplay/kitchen/shared/PanTouch.h"
#include "gameplay/kitchen/shared/RefillPopup.h"
#include "gameplay/kitchen/shared/ReleaseSteps.h"
#include "gameplay/kitchen/shared/WarmerKeep.h"
#include "gameplay/level/session/GameManager.h"
#include "state/global/Global.h"

namespace {

using namespace fishandchipstouch;

// A flight home ends this close to where the item was taken.
constexpr float kArrivalDistance = 0.05f;
// A plate that would take the dragged cod or topping grows by this over its rest size.
constexpr float kPlateGrowth = 0.05f;
// Under a topping the plates from this index on shrink back.
constexpr int kFirstFarPlate = 3;
// The put-down sounds of this street's items: the sauces click back, the
// cod and the chips land silently.
constexpr streetkitchen::ArrivalSounds kArrivalSounds{
    K::kCiderId, K::kCherryTartId, K::kCrumpetId, {K::kKetchupId, K::kMustardId, K::kMushyBeansId}};

ProductManager* RecordOf(engine::GameObject* go) {
  return engine::IsAlive(go) ? go->GetComponent<ProductManager>() : nullptr;
}

using streetkitchen::IngredientOf;

// A customer figure grows by the same measure at every counter place.
float FigureGrowth(int) { return 0.035f; }

// The plate highlight of one drag frame for a fried cod (`cod`) or a
// topping: off the plates every plate rests; over an empty plate place its
// dish takes the place's picture; over a plate that can still take the item
// the plate grows, the plates of the other half resting.
void PlateHighlight(K& k, engine::GameObject* hit, const engine::GameObject* held, bool cod) {
  if (hit == nullptr) return;
  const int plates = static_cast<int>(k.slab.size());
  if (!IsPlatePlace(hit->name())) {
    streetkitchen::RestPlateRange(k, 0, plates);
    return;
  }
  engine::GameObject* dish = ChildAt(hit, 0);
  if (!HasSprite(dish)) {
    streetkitchen::GiveDishItsPlacePicture(hit, dish);
    return;
  }
  const std::string look = SpriteOf(dish)->sprite()->name();
  if (Contains(look, "CodCooked") && Contains(look, "Ketchup") && Contains(look, "Mustard") &&
      Contains(look, "MushyBeans")) {
    // A dish with everything on it takes nothing more.
    if (engine::Transform* grown = k.scaledPlatformPlate.get())
      SetScaleXY(grown, k.platesOrignalScale, k.platesOrignalScale);
    k.scaledPlatformPlate = nullptr;
    return;
  }
  if (cod)
    streetkitchen::RestPlateRange(k, 0, plates / 2);
  else
    streetkitchen::RestPlateRange(k, kFirstFarPlate, plates);
  const std::string& name = held->name();
  const bool grows = Contains(name, "HandCutChips_") || Contains(name, "CodCooked") ||
                     (!cod && (Contains(name, "Ketchup") || Contains(name, "Mustard") || Contains(name, "MushyBeans")));
  const ProductManager* record = dish->GetComponent<ProductManager>();
  const int id = IngredientOf(held);
  if (grows && record != nullptr && id != -1 && !record->Contains(id))
    SetScaleXY(hit->transform(), k.platesOrignalScale + kPlateGrowth, k.platesOrignalScale + kPlateGrowth);
  k.scaledPlatformPlate = hit->transform();
}

bool IsToppingName(const std::string& name) { return SauceIn(name) != nullptr || Contains(name, "HandCutChips_"); }

// The held fried cod kept on the food-warmer place `place`. At the end of a
// flight home (`arrival`) no sound plays. False, with nothing changed, for
// anything else held.
bool KeepCod(K& k, engine::GameObject* place, bool arrival) {
  engine::GameObject* held = k.selectedObject.get();
  if (held == nullptr || held->name() != kCod[0].cooked) return false;
  return streetkitchen::KeepOnWarmer(
      k, place, kCod[0], arrival,
      {.street = K::kStreet, .sound = SoundState::SFX_MEX_COSTER, .autoCookerOn = false, .placePiece = {}});
}

// With the cherry tarts used up: the refill button shown and the tray's
// first shadow hidden.
void ShowRefillWhenOut(K& k) {
  if (Global::FishAndChipsCherryTratCount() < 1) streetkitchen::ShowDessertRefill(k.refillSpecialItem.get());
}

// One release's decision, with the kitchen it works on.
class Release : public streetkitchen::ReleaseSteps<K> {
 public:
  explicit Release(K& kitchen) : ReleaseSteps(kitchen, "CherryTartRefillButton") {}
  void Dragged(engine::GameObject* hit);
  // The drop's rows (WarmerDropRows).
  void OnPlate(engine::GameObject* place);
  void OnCustomer(engine::GameObject* customer);
  void OnWarmer(engine::GameObject* place) {
    if (!KeepCod(k_, place, /*arrival=*/false)) k_.shouldMove = true;
  }
};

void Release::Dragged(engine::GameObject* hit) {
  TapHit(hit);
  streetkitchen::WarmerDropRows(k_, *this, hit);
}

// A plate takes a cod or a topping it does not hold yet, once it is set
// out; a dish, a burnt cod and anything the plate refuses fly home.
void Release::OnPlate(engine::GameObject* place) {
  engine::GameObject* held = k_.selectedObject.get();
  if (held == nullptr) return;
  if (k_.isItemSelected || Contains(held->name(), "Cod_Burnt")) {
    k_.shouldMove = true;
    return;
  }
  const ProductManager* record = RecordOf(ChildAt(place, 0));
  const int id = IngredientOf(held);
  if (id != -1 && record != nullptr && !record->Contains(id) && record->canPutIngredients) {
    // The lesson's serve step goes on to the customer: it ends with the serve.
    k_.PutSelectedToTarget(place->transform());
  } else {
    k_.shouldMove = true;
  }
}

void Release::OnCustomer(engine::GameObject* customerObject) {
  engine::GameObject* held = k_.selectedObject.get();
  // Only a finished item is served: a plate's dish, a cider, a crumpet or a tart.
  const bool servable = held != nullptr && (held->GetComponent<ProductManager>() != nullptr ||
                                            held->GetComponent<ProductDetails>() != nullptr);
  streetkitchen::DropOnCustomer(k_, customerObject->GetComponent<MoveCustomer>(), servable,
                                [&] { k_.CheckProduct(customerObject->transform(), k_.itemSelected->transform()); });
}

// The station the arriving item was taken from shows it again: a cod back
// in the food warmer sounds, a chips portion's paper and portion show, a
// sauce's bottle and shadow or the mushy beans' spoon show.
void RestoreStation(K& k, engine::GameObject* held) {
  const std::string& name = held->name();
  if (Contains(name, "CodCooked")) {
    if (streetkitchen::ParentComponent<StorageDetails>(held) != nullptr) PlaySfx(SoundState::SFX_MEX_COSTER);
  } else if (Contains(name, "HandCutChips_")) {
    const int slot = ChipsSlotIn(name);
    streetkitchen::Show(ChipsPaper(k, slot), true);
    SetSpriteOn(FryerPortion(slot), true);
  } else if (const Sauce* sauce = SauceIn(name)) {
    ShowSauceStation(k, *sauce, name);
  }
}

}  // namespace

// --- Drag -------------------------------------------------------------------------------------

void FishAndChipsKitchenManager::OnMouseDragCustom() {
  streetkitchen::DragHeldItem(
      *this,
      [this](engine::GameObject* held) {
        auto* sprite = SpriteOf(held);
        if (sprite == nullptr) return;
        if (!isItemSelected) {
          sprite->set_sortingOrder(kHeldOrder);
          return;
        }
        sprite->set_sortingOrder(kHeldCopyOrder);
        if (!IsDishName(held->name())) return;
        for (int i = 0; i < held->transform()->childCount(); ++i) {
          engine::GameObject* layer = held->transform()->GetChild(i)->gameObject();
          if (layer->activeSelf())
            if (auto* look = SpriteOf(layer)) look->set_sortingOrder(kHeldDishLayerOrder);
        }
      },
      [this](engine::GameObject* hit, const std::string& name) {
        engine::GameObject* held = selectedObject.get();
        if (held == nullptr) return;
        if (name == "CodCooked")
          PlateHighlight(*this, hit, held, /*cod=*/true);
        else if (IsToppingName(name))
          PlateHighlight(*this, hit, held, /*cod=*/false);
      },
      streetkitchen::kCounterPlaces, &FigureGrowth);
}

// --- Release ----------------------------------------------------------------------------------

void FishAndChipsKitchenManager::OnMouseUpCustom() {
  // Once the time is over, a release always sends the held item home.
  Release release(*this);
  streetkitchen::ReleaseOverPlates(*this, flyBackRoutine_, release, streetkitchen::kReleaseRayLength,
                                   [this] { ShowRefillWhenOut(*this); });
}

void FishAndChipsKitchenManager::PutSelectedToTarget(engine::Transform* plate) {
  engine::GameObject* held = selectedObject.get();
  if (held == nullptr || plate == nullptr) return;
  ProductManager* record =
      streetkitchen::OfferHeldToPlate(*this, plate, &PlateComposition::SetPlateItemsForFishAndChips);
  const std::string name = held->name();
  if (Contains(name, "HandCutChips_")) {
    const int slot = ChipsSlotIn(name);
    streetkitchen::Show(ChipsPaper(*this, slot), false);
    streetkitchen::Show(FryerPortion(slot), false);
    DestroySelected();
  } else if (const Sauce* sauce = SauceIn(name)) {
    ShowSauceStation(*this, *sauce, name);
    DestroySelected();
  } else if (name == kCod[0].cooked) {
    streetkitchen::FreeStationOfPlaced(*this, held, kCod[0]);
    streetkitchen::Hand::Of(*this).LetGo();
    PlaySfx(SoundState::SFX_POUR_SAUCE);
    StartCoroutine(StopParticle(0));
  }
  if (record != nullptr) record->matched = false;
  ProductManager::added = false;
  checkWithPlate = false;
}

// A cod flies back to its fryer or warmer place as it is; any other item
// also lets the plates rest.
void FishAndChipsKitchenManager::resetSelected() {
  shouldMove = true;
  if (engine::GameObject* held = selectedObject.get(); held != nullptr && IsCodName(held->name())) return;
  streetkitchen::RestPlates(*this);
}

// The tray's pieces are counted by the tray itself, as the taking counts
// them, whatever its size.
void FishAndChipsKitchenManager::EnableItem() {
  streetkitchen::EnableHeldSource(*this, Global::FishAndChipsCherryTratCount());
}

// --- The flight home and its arrival ----------------------------------------------------------

engine::Routine FishAndChipsKitchenManager::TraverseBack() {
  return streetkitchen::FlyHome(*this, selectedObject, destinationPos, [this] { OnMouseUpCustom1(); },
                                {.speed = std::nullopt, .arrivalDistance = kArrivalDistance});
}

void FishAndChipsKitchenManager::OnMouseUpCustom1() {
  if (!streetkitchen::OpenArrival(*this)) return;
  engine::GameObject* held = selectedObject.get();
  RestoreStation(*this, held);
  streetkitchen::RestPlates(*this);
  const streetkitchen::ArrivalKind kind = streetkitchen::BeginArrival(*this);

  if (engine::ShownSelf(resultScreenObject.get()) || !GameManager::canGoInside) return;

  if (inputType == InputType::SelectAndPut) {
    if (moved) {
      auto copyHome = [this] {
        streetkitchen::ShowSourceAgain(*this);
        streetkitchen::Hand::Of(*this).Drop();
      };
      auto overWarmer = [this, &copyHome](engine::GameObject* place) {
        engine::GameObject* item = selectedObject.get();
        if (item == nullptr || Contains(item->name(), "Item")) {
          copyHome();
        } else if (item->name() == kCod[0].cooked) {
          KeepCod(*this, place, /*arrival=*/true);
        } else if (!Contains(item->name(), "CodCooked")) {
          copyHome();
        }
      };
      if (!streetkitchen::DecideDraggedArrival<MoveCustomer>(*this, "CodCooked", copyHome, overWarmer)) return;
    } else {
      streetkitchen::SettleAtHome(*this, Global::FishAndChipsCherryTratCount());
      if (itemSelected) streetkitchen::ShowSourceAgain(*this);
    }
  }

  moved = false;
  matched = false;
  ShowRefillWhenOut(*this);
  if (wrongDelivery) streetkitchen::PlayArrivalSound(kind, playPlatePutDownSound, shouldPlaySFX, kArrivalSounds);
  shouldPlaySFX = false;
  playPlatePutDownSound = false;
  wrongDelivery = true;
}

void FishAndChipsKitchenManager::PutSelectedToTarget1(engine::Transform* plate) {
  streetkitchen::PutHeldOnPlateOnArrival(*this, plate, kCod, &PlateComposition::SetPlateItemsForFishAndChips);
}

void FishAndChipsKitchenManager::resetSelected1() {
  streetkitchen::SettleOnArrival(*this, kCod, SoundState::SFX_MEX_COSTER);
}

// --- The dust bin -----------------------------------------------------------------------------

// The held item thrown away at its cost, its station put back as after a
// serve: a cod's fryer or warmer place freed, a sauce's station shown again,
// a chips portion gone from the fryer, a cider's dispenser refilling, a
// crumpet gone from its pan, a tart gone from the tray, a plate emptied.
// A press on the bin, a release over it and the end of a flight over it
// share it. Anything else is not thrown away and stays in the hand.
void FishAndChipsKitchenManager::HandleDustBin() {
  if (engine::GameObject* held = selectedObject.get()) {
    auto charge = streetkitchen::BeginKitchenThrow(*this);
    const std::string name = held->name();
    const Sauce* sauce = SauceIn(name);
    if (IsCodName(name)) {
      charge(streetkitchen::IngredientPrice(kStreet, kCodEntry));
      streetkitchen::ReturnThrownItem(held, itemPos, kCod[0], /*autoCookerOn=*/false);
      streetkitchen::Hand::Of(*this).LetGo();
    } else if (sauce != nullptr && Contains(name, sauce->stem + std::to_string(IngredientLevel(sauce->entry)))) {
      charge(streetkitchen::IngredientPrice(kStreet, sauce->entry));
      streetkitchen::SetSprite(held, nullptr);
      ShowSauceStation(*this, *sauce, name);
      streetkitchen::Hand::Of(*this).Drop();
    } else if (Contains(name, "HandCutChips_")) {
      charge(streetkitchen::IngredientPrice(kStreet, kHandCutChipsEntry));
      streetkitchen::SetSprite(held, nullptr);
      const int slot = ChipsSlotIn(name);
      streetkitchen::Show(ChipsPaper(*this, slot), false);
      streetkitchen::Show(FryerPortion(slot), false);
      streetkitchen::Hand::Of(*this).Drop();
    } else if (Contains(name, "Crumpet")) {
      auto* record = held->GetComponent<ProductDetails>();
      charge(record != nullptr ? record->price : 0);
      streetkitchen::Show(itemSelected.get(), false);
      streetkitchen::ForgetThrownCopy(*this);
    } else {
      streetkitchen::ThrowFinishedCopy(*this, held);
    }
  }
  streetkitchen::CheckDiscardAchievements();
}
