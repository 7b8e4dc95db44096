// The breakfast kitchen's drag, release and flight home. Dragging keeps the
// held item above the finger and enlarges what it would land on: a plate
// that can take it, a customer whose order it is, the open dust bin. The
// release decides by what lies under the item: a plate takes an egg, bacon,
// a sausage or a side, a hot-plate place keeps a cooked item, a customer is
// served, the dust bin takes the item; anything else sends it flying home,
// where its arrival puts it back (a pan item on its pan, a copy destroyed
// and its source shown again).
//
// Main thread only.

#include <string>
#include <vector>

#include "contracts/Achievements.h"
#include "contracts/Contract.h"
#include "contracts/Missions.h"
#include "engine/core/Engine.h"
#include "gameplay/appliances/pans/FryingPanDetails.h"
#include "gameplay/customers/character/MoveCustomer.h"
#include "gameplay/kitchen/breakfast/BreakfastItems.h"
#include "gameplay/kitchen/breakfast/BreakfastKitchenManager.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/catalogue/Ingredients.h"
#include "gameplay/kitchen/composition/PlateComposition.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/shared/CounterPlaces.h"
#include "gameplay/kitchen/shared/DragHighlight.h"
#include "gameplay/kitchen/shared/DustBinCharge.h"
#include "gameplay/kitchen/shared/FlyHome.h"
#include "gameplay/kitchen/shared/HeldCopy.h"
#include "gameplay/kitchen/shared/PanItems.h"
#include "gameplay/kitchen/shared/PanTouch.h"
#include "gameplay/kitchen/shared/PlateRelease.h"
#include "gameplay/kitchen/shared/RefillPopup.h"
#include "gameplay/kitchen/shared/ReleaseSteps.h"
#include "gameplay/kitchen/shared/StationBits.h"
#include "gameplay/kitchen/shared/TouchNames.h"
#include "gameplay/kitchen/shared/WarmerKeep.h"
#include "gameplay/kitchen/trays/DessertTrays.h"
#include "gameplay/level/session/GameManager.h"
#include "state/global/Global.h"

namespace {

using K = BreakfastKitchenManager;
using streetkitchen::ArrivalKind;
using namespace streetkitchen::touchnames;

using breakfastitems::kHeldOrder;
using breakfastitems::kMainItems;
// A plate that would take the held item grows by this over its rest size.
constexpr float kPlateGrowth = 0.125f;
// Under a sausage or an egg the plates from this index on shrink back.
constexpr int kFirstFarPlate = 3;
// No object of this street keeps an item that lands on it where it landed.
constexpr const char* kNothingHoldsALanding = "\n";
// The release ray runs from depth -5 over at most this length.
constexpr float kDropRayLength = 40.0f;

bool IsPlatePlace(const std::string& name) { return Contains(name, "Plate") && !Contains(name, "PlateChunk"); }

bool IsSideName(const std::string& name) {
  return Contains(name, "Tomatoes_") || Contains(name, "Toast_") || Contains(name, "Beans_");
}

// The layer a side makes on a plate.
const char* SideLayer(const std::string& name) {
  if (Contains(name, "Tomatoes_")) return "Ft";
  if (Contains(name, "Toast_")) return "Tt";
  return "Bn";
}

// A held plate copy drawn while dragged: the sides under the main item.
void DrawDraggedPlate(const engine::GameObject* held) {
  static constexpr streetkitchen::LayerOrder kLayers[] = {{"Tt", 15}, {"Bn", 17}, {"B", 18},
                                                          {"E", 19},  {"Ft", 19}, {"Ss", 20}};
  streetkitchen::DrawLayers(held, kLayers, 16);
}

// The plate highlight of one drag frame, for a cooked main item or a side.
void PlateHighlight(K& k, engine::GameObject* hit, const std::string& heldName) {
  const bool side = IsSideName(heldName);
  const bool main = heldName == "Bacon" || heldName == "Sausage" || heldName == "Eggs";
  if (hit == nullptr || !(side || main)) return;
  const int plates = static_cast<int>(k.slab.size());
  if (!IsPlatePlace(hit->name())) {
    if (main) streetkitchen::RestPlateRange(k, 0, plates);
    return;
  }
  engine::GameObject* holder = ChildAt(hit, 0);
  if (!HasSprite(holder)) {
    if (side)
      streetkitchen::RestPlateRange(k, 0, plates);
    else
      // An empty place's plate takes the place's picture.
      streetkitchen::GiveDishItsPlacePicture(hit, holder);
    return;
  }
  bool takes = false;
  if (side) {
    takes = !streetkitchen::ShownChild(holder, SideLayer(heldName));
  } else {
    takes = !streetkitchen::ShownChild(holder, "B") && !streetkitchen::ShownChild(holder, "E") &&
            !streetkitchen::ShownChild(holder, "Ss");
  }
  if (side || heldName == "Bacon")
    streetkitchen::RestPlateRange(k, 0, plates / 2);
  else
    streetkitchen::RestPlateRange(k, kFirstFarPlate, plates);
  if (takes) {
    const float grown = k.platesOrignalScale + kPlateGrowth;
    SetScaleXY(hit->transform(), grown, grown);
  }
  k.scaledPlatformPlate = hit->transform();
}

// The held cooked item kept on the hot-plate place `place`: the place's
// piece takes the item's name, record, picture and the place's size for it,
// the item's station is freed and the hold ends. At the end of a flight home
// (`arrival`) no sound plays, the piece keeps its own turn and size, and an
// item from the auto-cooker stays where the flight left it. False, with
// nothing changed, for anything else held.
bool StoreHeld(K& k, engine::GameObject* place, bool arrival) {
  engine::GameObject* held = k.selectedObject.get();
  const streetkitchen::PanItem* main = held != nullptr ? streetkitchen::CookedItem(kMainItems, held->name()) : nullptr;
  if (main == nullptr) return false;
  const bool egg = main->id == K::kEggId;
  auto placePiece = [&k, &place, arrival, egg](engine::GameObject* piece) {
    if (!arrival) piece->transform()->set_localRotation(engine::Quaternion::identity());
    for (int slot = 1; slot <= 4; ++slot) {
      if (!Contains(place->name(), std::to_string(slot))) continue;
      const engine::Vector2 size = (egg ? k.storageItemTargetScale : k.storageItemScale)[static_cast<size_t>(slot - 1)];
      if (!arrival) SetScaleXY(piece->transform(), size.x, size.y);
      if (egg) k.StartCoroutine(k.ChangeEggOnHotPlate(piece));
    }
  };
  return streetkitchen::KeepOnWarmer(k, place, *main, arrival,
                                     {.street = K::kStreet,
                                      .sound = SoundState::SFX_BREAKFAST_COSTER,
                                      .autoCookerOn = Global::isAutoCookerEnabledForBreakfast(),
                                      .placePiece = placePiece});
}

// With the pastries used up: the refill button shown and the tray's first
// shadow hidden.
void ShowRefillWhenOut(K& k) {
  if (Global::BreakfastDanishPastryUnlock() != 1 || Global::BreakfastDanishPastryCount() > 0) return;
  streetkitchen::ShowDessertRefill(k.refillSpecialItem.get());
}

// One release's decision, with the kitchen it works on.
class Release : public streetkitchen::ReleaseSteps<K> {
 public:
  explicit Release(K& kitchen) : ReleaseSteps(kitchen, "DanishPastryRefillButton") {}
  void Dragged(engine::GameObject* hit);

  // The drop's rows (WarmerDropRows).
  void OnPlate(engine::GameObject* plate);
  void OnCustomer(engine::GameObject* customer);
  void OnWarmer(engine::GameObject* place) {
    if (!StoreHeld(k_, place, /*arrival=*/false)) k_.shouldMove = true;
  }
};

void Release::Dragged(engine::GameObject* hit) {
  TapHit(hit);
  streetkitchen::WarmerDropRows(k_, *this, hit);
}

// A plate, a cup, a pancake or a pastry stays with its own station.
void Release::OnPlate(engine::GameObject* plate) {
  streetkitchen::OfferToPlate(k_, plate, [this] {
    streetkitchen::CheckTableTopMission(Global::isFillTheTabletopWithDifferentDishesInBreakfastCity,
                                        [this] { return k_.CheckTableTopForDifferentDishes(); });
  });
}

void Release::OnCustomer(engine::GameObject* customerObject) {
  engine::GameObject* held = k_.selectedObject.get();
  // An egg, bacon or a sausage is never served on its own: it goes on a plate first.
  const bool mainItem = held != nullptr && streetkitchen::IsPanItemName(kMainItems, held->name());
  streetkitchen::DropOnCustomer(k_, customerObject->GetComponent<MoveCustomer>(), !mainItem,
                                [&] { k_.CheckProduct(customerObject->transform(), k_.itemSelected->transform()); });
}

// The put-down sounds of this street's items.
constexpr streetkitchen::ArrivalSounds kArrivalSounds{
    K::kOrangeJuiceId, K::kDanishPastryId, K::kPancakeId, {K::kFriedTomatoesId, K::kToastId, K::kBakedBeansId}};

}  // namespace

// --- Drag -------------------------------------------------------------------------------------

void BreakfastKitchenManager::OnMouseDragCustom() {
  streetkitchen::DragHeldItem(
      *this,
      [this](engine::GameObject* held) {
        if (auto* sprite = SpriteOf(held)) sprite->set_sortingOrder(kHeldOrder);
        if (isItemSelected && (held->name() == "Item" || held->name() == "Item(Clone)")) DrawDraggedPlate(held);
      },
      [this](engine::GameObject* hit, const std::string& name) { PlateHighlight(*this, hit, name); },
      streetkitchen::kCounterPlaces, &streetkitchen::FigureGrowth);
}

// --- Release ----------------------------------------------------------------------------------

void BreakfastKitchenManager::OnMouseUpCustom() {
  // Once the time is over, a release always sends the held item home.
  Release release(*this);
  streetkitchen::ReleaseOverPlates(*this, flyBackRoutine_, release, kDropRayLength,
                                   [this] { ShowRefillWhenOut(*this); });
}

void BreakfastKitchenManager::PutSelectedToTarget(engine::Transform* plate) {
  streetkitchen::PutHeldOnPlate(*this, plate, kMainItems, &PlateComposition::SetPlateItemsForBreakfastStreet,
                                [this](int placed) {
                                  PlaySfx(SoundState::SFX_POUR_SAUCE);
                                  StartCoroutine(StopParticle(placed));
                                });
}

void BreakfastKitchenManager::resetSelected() { streetkitchen::LetGoOnRelease(*this, kMainItems); }

// --- The flight home and its arrival ----------------------------------------------------------

void BreakfastKitchenManager::OnMouseUpCustom1() {
  if (!streetkitchen::OpenArrival(*this)) return;
  streetkitchen::RestPlates(*this);
  const ArrivalKind kind = streetkitchen::BeginArrival(*this);

  if (engine::ShownSelf(resultScreenObject.get()) || !GameManager::canGoInside) return;

  if (inputType == InputType::SelectAndPut) {
    if (moved) {
      if (!streetkitchen::DecideDraggedArrival<MoveCustomer>(
              *this, kNothingHoldsALanding,
              [this] {
                streetkitchen::ShowSourceAgain(*this);
                streetkitchen::Hand::Of(*this).Drop();
              },
              [this](engine::GameObject* place) {
                engine::GameObject* held = selectedObject.get();
                if (StoreHeld(*this, place, /*arrival=*/true)) return;
                if (held != nullptr && streetkitchen::BurntItem(kMainItems, held->name()) != nullptr) {
                  streetkitchen::PutBack(*this, held);
                  return;
                }
                streetkitchen::ShowSourceAgain(*this);
                streetkitchen::Hand::Of(*this).Drop();
              }))
        return;
    } else {
      // The pastry tray's next piece is counted by the tray's own pieces, as
      // the taking counts it.
      SpecialItem2* tray = SpecialItem2::instance();
      const int pieces = tray != nullptr ? tray->transform()->childCount() : Global::totalCakeSlices;
      streetkitchen::SettleAtHome(*this, pieces, Global::BreakfastDanishPastryCount());
    }
  }

  streetkitchen::EndArrivalWith(
      *this, [this] { ShowRefillWhenOut(*this); },
      [&] { streetkitchen::PlayArrivalSound(kind, playPlatePutDownSound, shouldPlaySFX, kArrivalSounds); });
}

void BreakfastKitchenManager::resetSelected1() {
  streetkitchen::SettleOnArrival(*this, kMainItems, SoundState::SFX_BREAKFAST_COSTER);
}

void BreakfastKitchenManager::PutSelectedToTarget1(engine::Transform* plate) {
  streetkitchen::PutHeldOnPlateOnArrival(*this, plate, kMainItems, &PlateComposition::SetPlateItemsForBreakfastStreet);
}
