// The taco kitchen's drag and release. Dragging keeps the held item above
// the finger, opens the dust bin's lid over the bin, enlarges the plate or
// the chips plate a topping or a taco would still go on, and over a
// customer the order callouts the item would serve grow with the customer.
// The release decides by what lies under the item: a plain tortilla goes
// into an empty taco maker, a topping or a cooked taco onto a plate (a
// plate holds one of the two shells), a finished item to a customer,
// anything into the dust bin; whatever finds no place flies home
// (TacoKitchenFlyBack.cpp).
//
// Main thread only.

#include <algorithm>
#include <initializer_list>
#include <string>

#include "contracts/Tutorial.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "gameplay/appliances/beverage/BeverageManager.h"
#include "gameplay/appliances/makers/TacoCooking.h"
#include "gameplay/customers/character/MoveCustomer.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/composition/PlateComposition.h"
#include "gameplay/kitchen/plates/PlateDetails.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/shared/CounterPlaces.h"
#include "gameplay/kitchen/shared/DragHighlight.h"
#include "gameplay/kitchen/shared/FlyHome.h"
#include "gameplay/kitchen/shared/HeldCopy.h"
#include "gameplay/kitchen/shared/KitchenStep.h"
#include "gameplay/kitchen/shared/PanTouch.h"
#include "gameplay/kitchen/shared/RefillPopup.h"
#include "gameplay/kitchen/taco/TacoKitchenManager.h"
#include "gameplay/kitchen/taco/TacoTouch.h"
#include "state/global/Global.h"

namespace {

using namespace tacotouch;

// Counter places "Customer1" to "Customer8" have a figure each; "Customer9"
// and "Customer10" share the ninth.
constexpr int kFiguredPlaces = 9;
// A plate or a chips plate that would take the dragged item grows by this
// over its rest size.
constexpr float kPlateGrowth = 0.125f;
constexpr float kChipsGrowth = 0.15f;

int FigureOf(const std::string& name, int places) {
  if (name == "Customer10") return places - 1;
  return streetkitchen::CustomerPlaceNamed(name, places);
}

bool AnyShown(engine::GameObject* holder, std::initializer_list<const char*> names) {
  return std::any_of(names.begin(), names.end(),
                     [holder](const char* name) { return streetkitchen::ShownChild(holder, name); });
}

// The picture's name holds every one of `words`: a plate showing every layer.
bool PictureHolds(const engine::GameObject* go, std::initializer_list<const char*> words) {
  const auto* sprite = SpriteOf(go);
  if (sprite == nullptr || sprite->sprite() == nullptr) return false;
  const std::string name = sprite->sprite()->name();
  return std::all_of(words.begin(), words.end(), [&name](const char* w) { return Contains(name, w); });
}

// --- The drag ---------------------------------------------------------------------------------

// The held item drawn over the counter; a held source's copy with its
// layers on the kitchen's layer.
void DrawDragged(K& k, engine::GameObject* held) {
  auto* sprite = SpriteOf(held);
  if (!k.isItemSelected) {
    if (sprite != nullptr) sprite->set_sortingOrder(kHeldOrder);
    return;
  }
  if (sprite != nullptr) {
    sprite->set_sortingLayerName("KitchenLayer");
    sprite->set_sortingOrder(kHeldOrder);
  }
  const std::string& name = held->name();
  if (Contains(name, "Item") || Contains(name, kChipsCopy)) DrawHeldLayers(held, k.itemSelected.get());
}

// Which plates a dragged item would still go on: the word of a full plate's
// picture and the layers that keep a plate from taking it.
struct PlateRule {
  const char* fullWord;
  std::initializer_list<const char*> blockers;
};
const PlateRule* RuleFor(const std::string& held) {
  static const PlateRule kHardTaco{"RefridBeans", {"HardShellTaco"}};
  static const PlateRule kBowlTaco{"RefridBeans", {"BowlTaco"}};
  static const PlateRule kGuacamole{"RefridBeans", {"Guacamole", "RefridBeans", "Salsa"}};
  static const PlateRule kRice{"RefridBeans", {"MexicanRice"}};
  static const PlateRule kBeans{"RefriedBeans", {"RefridBeans", "Guacamole", "Salsa"}};
  static const PlateRule kCheese{"Beans", {"Cheese"}};
  static const PlateRule kSalsa{"RefridBeans", {"Salsa", "RefridBeans", "Guacamole"}};
  if (held == kHardTacoCopy) return &kHardTaco;
  if (held == kBowlTacoCopy) return &kBowlTaco;
  if (Contains(held, "Guacamole")) return &kGuacamole;
  if (Contains(held, "MexicanRice")) return &kRice;
  if (Contains(held, "RefriedBeans")) return &kBeans;
  if (Contains(held, "Cheese")) return &kCheese;
  if (Contains(held, "Salsa")) return &kSalsa;
  return nullptr;
}

// A counter plate under the item; the plate stack, a chips plate, the
// empanada and rice stations are none.
bool IsCounterPlate(const std::string& name) {
  return Contains(name, "Plate") && !Contains(name, "Empanada_Plate") && !Contains(name, "NachoPlate") &&
         !Contains(name, "MexicanRice") && !Contains(name, "PlateChunk") && !Contains(name, "ChipsPlate");
}

void RestScaled(K& k, float rest) {
  if (engine::Transform* plate = k.scaledPlatformPlate.get()) SetScaleXY(plate, rest, rest);
  k.scaledPlatformPlate = nullptr;
}

// The counter plate under a dragged topping or taco grows when it would
// take it; off the plates they all rest.
void PlateHighlight(K& k, engine::GameObject* hit, const std::string& held) {
  const PlateRule* rule = RuleFor(held);
  if (hit == nullptr || rule == nullptr) return;
  if (!IsCounterPlate(hit->name())) {
    streetkitchen::RestPlateRange(k, 0, static_cast<int>(k.slab.size()));
    return;
  }
  engine::GameObject* dish = ChildAt(hit, 0);
  if (dish == nullptr) return;
  if (!HasSprite(dish)) {
    // An empty place shows a plate under the item.
    streetkitchen::GiveDishItsPlacePicture(hit, dish);
    return;
  }
  if (PictureHolds(dish, {"Taco", "BowlTaco", "Salsa", "Guacamole", "MexicanRice", rule->fullWord, "Cheese"})) {
    RestScaled(k, k.platesOrignalScale);
    return;
  }
  streetkitchen::RestPlateRange(k, 0, static_cast<int>(k.slab.size()));
  if (!AnyShown(dish, rule->blockers))
    SetScaleXY(hit->transform(), k.platesOrignalScale + kPlateGrowth, k.platesOrignalScale + kPlateGrowth);
  k.scaledPlatformPlate = hit->transform();
}

// The chips plate under a dragged topping grows while it has none.
void ChipsHighlight(K& k, engine::GameObject* hit, const std::string& held) {
  if (hit == nullptr || !(Contains(held, "Guacamole") || Contains(held, "Salsa") || Contains(held, "RefriedBeans")))
    return;
  if (hit->name() != "NachoItem") {
    RestChipsItems(k);
    return;
  }
  engine::GameObject* first = ChildAt(hit, 0);
  if (first != nullptr && !HasSprite(first)) {
    if (auto* own = SpriteOf(hit)) streetkitchen::SetSprite(first, own->sprite());
    return;
  }
  if (PictureHolds(first, {"Taco", "BowlTaco", "Salsa", "MexicanRice", "Guacamole", "Beans", "Cheese"})) {
    RestScaled(k, k.trayOriginalScale);
    return;
  }
  RestChipsItems(k);
  if (hit->activeSelf() && !AnyShown(hit, {"Salsa", "Guacamole", "Refried_Beans"}))
    SetScaleXY(hit->transform(), k.trayOriginalScale + kChipsGrowth, k.trayOriginalScale + kChipsGrowth);
  k.scaledPlatformPlate = hit->transform();
}

// --- The release ------------------------------------------------------------------------------

// The release steps that bring a failed drag's lesson step back.
struct LessonBack {
  Step release;
  Step drag;
};
constexpr LessonBack kLessonBack[] = {
    {Step::ReleasePlainTortilla, Step::DragPlainTortilla},
    {Step::DragTacoOnPlate2, Step::DragTacoOnPlate},
    {Step::DragGuacamoleOnPlate, Step::TapOnGuacamole},
    {Step::ReleaseGuacamoleOnChips, Step::DragGuacamoleOnChips},
    {Step::DragMexicanRiceOnPlate2, Step::DragMexicanRiceOnPlate},
    {Step::dragPlainTortillaOnBowlTacoMakerAgain, Step::dragPlainTortillaOnBowlTacoMaker},
};

// A drop that did what its step asked advanced the lesson already; one that
// missed shows the step's drag again.
void BringBackDragStep() {
  if (!lesson::Playing()) return;
  for (const LessonBack& back : kLessonBack)
    if (lesson::SwapAt(back.release, back.drag)) break;
  lesson::Tutorial().set_previousBoardingID(Step::defaultID);
}

// One release's decision, with the kitchen it works on.
class Release : public streetkitchen::KitchenStep<K> {
 public:
  using KitchenStep::KitchenStep;
  void Dragged(engine::GameObject* hit);
  void TapHit(const engine::GameObject* hit);
  void SendBack() { streetkitchen::SendCopyBack(k_); }
  // The drop's last rows (CustomerOrBinRows).
  void OnCustomer(engine::GameObject* hit);

 private:
  bool IntoMaker(engine::GameObject* hit);
  void OnPlateLike(engine::GameObject* hit);
};

void Release::Dragged(engine::GameObject* hit) {
  const std::string name = hit->name();
  IntoMaker(hit);
  streetkitchen::RefillPopupOnRelease(k_.isRefillButtonPressed, name, "RefillFlanButton", k_.refillSpecialItem.get());
  const bool plateLike = (Contains(name, "Plate") && !Contains(name, "SpecialItem") && !Contains(name, "Empanada") &&
                          !Contains(name, "PlateChunk")) ||
                         Contains(name, "NachoItem");
  if (plateLike)
    OnPlateLike(hit);
  else
    streetkitchen::CustomerOrBinRows(k_, *this, hit);
}

// A tap on the refill button, pressed by this touch, opens the refill popup;
// the dust bin takes no touch while it is up.
void Release::TapHit(const engine::GameObject* hit) {
  const bool opens = k_.isRefillButtonPressed && hit->name() == "RefillFlanButton";
  streetkitchen::RefillPopupOnRelease(k_.isRefillButtonPressed, hit->name(), "RefillFlanButton",
                                      k_.refillSpecialItem.get());
  if (opens) k_.DisableDustBinCollider();
}

// A plain tortilla into an empty taco maker; true when the maker took it.
// A maker in any other state takes nothing and the tortilla flies home.
bool Release::IntoMaker(engine::GameObject* hit) {
  engine::GameObject* held = k_.selectedObject.get();
  if (held == nullptr || !Contains(hit->name(), "TacoMaker") || !Contains(held->name(), "Tortilla") ||
      !Gate({Step::ReleasePlainTortilla, Step::dragPlainTortillaOnBowlTacoMakerAgain}))
    return false;
  auto* maker = hit->GetComponent<TacoCooking>();
  if (maker == nullptr || maker->cookerState != TacoCooking::e_cookerState::empty) return false;
  lesson::SwapAt(Step::ReleasePlainTortilla, Step::TapOnHardShellTacoMaker);
  lesson::SwapAt(Step::dragPlainTortillaOnBowlTacoMakerAgain, Step::tapOnBowlTacoMaker);
  maker->cookerState = TacoCooking::e_cookerState::raw_ready;
  if (maker->tacoCookerID > TacoCooking::kLastHardShellMaker) engine::SetShown(maker->defaultObjRef.get(), false);
  engine::SetShown(maker->rawObjectRef.get(), true);
  PlaySfx(SoundState::SFX_PLAINTORILLA_TACO_DROP);
  k_.DestroySelected();
  return true;
}

// Anything but a plate: a customer is served a finished item (the dust bin
// takes anything; elsewhere the item flies home: CustomerOrBinRows).
void Release::OnCustomer(engine::GameObject* hit) {
  streetkitchen::DropOnCustomer(k_, hit->GetComponent<MoveCustomer>(), /*servable=*/true,
                                [&] { k_.CheckProduct(hit->transform(), k_.itemSelected->transform()); });
}

// A plate, or a chips plate's item: a plate with a plate on it is offered
// the item. A finished item that stays in the hand flies home; a topping
// or a burnt taco over a place without a plate flies home, and over
// anything else plate-like it stays where it was let go.
void Release::OnPlateLike(engine::GameObject* hit) {
  if (!k_.selectedObject) return;
  const std::string& name = hit->name();
  auto* plate = hit->GetComponent<PlateDetails>();
  if (k_.isItemSelected) {
    if (Contains(name, "Plates_") && plate != nullptr && !plate->isEmpty) k_.PutSelectedToTarget(hit->transform());
    if (k_.selectedObject) k_.shouldMove = true;
    return;
  }
  if (Contains(name, "Plates_")) {
    if (plate != nullptr && !plate->isEmpty)
      k_.PutSelectedToTarget(hit->transform());
    else
      k_.shouldMove = true;
  }
  if (name == "NachoItem" && streetkitchen::ParentComponent<PlateDetails>(hit) != nullptr)
    k_.PutSelectedToTarget(engine::ParentOf(hit)->transform());
}

}  // namespace

// --- Drag -------------------------------------------------------------------------------------

void TacoKitchenManager::OnMouseDragCustom() {
  streetkitchen::DragHeldItem(
      *this, [this](engine::GameObject* held) { DrawDragged(*this, held); },
      [this](engine::GameObject* hit, const std::string& name) {
        PlateHighlight(*this, hit, name);
        ChipsHighlight(*this, hit, name);
      },
      kFiguredPlaces, &streetkitchen::EvenFigureGrowth, nullptr, &FigureOf);
}

// --- Release ----------------------------------------------------------------------------------

void TacoKitchenManager::OnMouseUpCustom() {
  // Once the time is over, a release always sends the held item home.
  Release release(*this);
  const bool decided = streetkitchen::RunRelease(
      *this, flyBackRoutine_, release, streetkitchen::kReleaseRayLength,
      [this] {
        ShowRefillWhenOut(*this);
        streetkitchen::RestPlates(*this);
        RestChipsItems(*this);
      },
      [] {});
  if (decided) BringBackDragStep();
}

// The held item offered to the dish on `t` (a plate place or a chips
// plate). A cooked taco the plate made a dish with is plated (its maker
// empties); one whose plate holds the other shell flies home. A topping the
// plate took is used up; anything else flies home.
void TacoKitchenManager::PutSelectedToTarget(engine::Transform* t) {
  engine::GameObject* held = selectedObject.get();
  if (held == nullptr || t == nullptr) return;
  engine::GameObject* dish = ChildAt(t->gameObject(), 0);
  auto* record = dish != nullptr ? dish->GetComponent<ProductManager>() : nullptr;
  if (auto* ingredient = held->GetComponent<IngredientDetails>()) {
    if (record != nullptr)
      PlateComposition::SetPlateItemsForTacoStreet(*record, ingredient->ID);
    else
      shouldMove = true;
  }
  if (record == nullptr) {
    shouldMove = true;
    return;
  }
  const std::string name = held->name();
  if (record->matched) {
    if (IsCookedTacoCopy(name)) {
      const int otherShell = name == kBowlTacoCopy ? kHardShellTacoId : kBowlTacoId;
      engine::GameObject* contents = ChildNamed(t->gameObject(), "Item");
      auto* onPlate = contents != nullptr ? contents->GetComponent<ProductManager>() : nullptr;
      if (onPlate != nullptr && onPlate->Contains(otherShell)) {
        shouldMove = true;
      } else {
        if (TacoCooking* maker = MakerOf(itemSelected.get())) maker->ResetAppliance();
        // The taco is on the plate: its maker's taco is no longer the hand's.
        itemSelected = nullptr;
        isItemSelected = false;
        DestroySelected();
      }
    } else {
      checkWithPlate = true;
      engine::GameObject* source = itemSelected.get();
      engine::GameObject* station = engine::IsAlive(source) ? engine::ParentOf(engine::ParentOf(source)) : nullptr;
      if (auto* drinks = station != nullptr ? station->GetComponent<BeverageManager>() : nullptr) {
        auto* dispenser = source->GetComponent<BeverageDispenser>();
        drinks->ResetAfterRightDelivery(dispenser != nullptr ? dispenser->ID : 0);
        source->SetActive(true);
        SetSpriteOn(source, true);
        itemSelected = nullptr;
      }
      resetSelected();
    }
    record->matched = false;
    return;
  }
  if (!IsCookedTacoCopy(name) && name != "Item(Clone)") {
    checkWithPlate = true;
    resetSelected();
    return;
  }
  // A cooked taco that makes no dish with the plate, or a dish dropped on
  // another plate, flies home.
  shouldMove = true;
}

// A chips plate's item and a burnt taco fly home as they are; a topping the
// plate has just taken is used up, anything else flies home; the plates
// rest again.
void TacoKitchenManager::resetSelected() {
  engine::GameObject* source = itemSelected.get();
  engine::GameObject* plate = engine::IsAlive(source) ? engine::ParentOf(source) : nullptr;
  engine::GameObject* held = selectedObject.get();
  // A burnt taco is the maker's own piece: it goes back, it is never used up.
  if ((plate != nullptr && Contains(plate->name(), "ChipsPlate")) || (held != nullptr && IsBurntTaco(held->name()))) {
    shouldMove = true;
    return;
  }
  streetkitchen::UseUpToppingOrSendHome(*this);
  streetkitchen::RestPlates(*this);
}

// The held copy's source shown again as it stood (served or tapped): a
// plate's dish with its plate, an empanada with its plate, a chips plate's
// item with its toppings (unless the appetizer was just served), a flan
// piece with its tray's shadow (by the tray's own pieces, as its taking
// counted them). A taco, an empanada and a rice portion stay the arrival's.
void TacoKitchenManager::EnableItem() {
  if (engine::GameObject* source = itemSelected.get()) {
    const std::string name = source->name();
    engine::GameObject* holder = engine::ParentOf(source);
    if (name == "Item") {
      SetSpriteOn(holder, true);
      source->SetActive(true);
    }
    if (!dontCheckForAppetizer && holder != nullptr) {
      if (name == "Empanada_Plate") {
        source->SetActive(true);
        SetSpriteOn(source, true);
        SetSpriteOn(ChildAt(source, 0), true);
      } else if (name == "NachoItem") {
        source->SetActive(true);
        SetSpriteOn(source, true);
        for (int i = 0; i < source->transform()->childCount(); ++i)
          SetSpriteOn(source->transform()->GetChild(i)->gameObject(), true);
      }
    }
    if (!Contains(name, "Empanada_Plate") && !Contains(name, "Taco") && !Contains(name, "MexicanRice")) {
      if (Contains(name, "SpecialItem2"))
        streetkitchen::SetDessertShadow(streetkitchen::DessertSlot(holder, Global::TacoFlanCount()), true);
      SetSpriteOn(source, true);
      itemSelected = nullptr;
    }
  }
  dontCheckForAppetizer = false;
  isItemSelected = false;
}
