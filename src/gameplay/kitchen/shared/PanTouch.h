#pragma once
// The touch steps of the streets that fry main items on pans and lay them on
// plates (PanItems.h), the same on each: a pan item taken itself, a side
// portion or a tray piece taken as a copy, a held item put on a plate on
// release and on the arrival of its flight home, and the ways such a hold
// ends. The kitchen keeps, under the game's names, the hand (Hand.h),
// `itemSelected`, `isItemSelected`, `canMatchWithCustomers`, `itemPos`,
// `slab`, `platesOrignalScale`, `checkWithPlate`, `shouldMove`, `moved`,
// `scaleOffset` and `mousePositionPressed`, and its own resetSelected.
//
//   void AsianKitchenManager::resetSelected1() { streetkitchen::SettleOnArrival(*this, kProteins); }
//
// Main thread only.

#include <algorithm>
#include <functional>
#include <optional>
#include <span>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "gameplay/appliances/pans/FryingPanDetails.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/router/ProductMover.h"
#include "gameplay/kitchen/shared/DragHighlight.h"
#include "gameplay/kitchen/shared/FlyHome.h"
#include "gameplay/kitchen/shared/Hand.h"
#include "gameplay/kitchen/shared/HeldCopy.h"
#include "gameplay/kitchen/shared/PanItems.h"
#include "gameplay/kitchen/shared/StationBits.h"
#include "gameplay/kitchen/trays/DessertTrays.h"
#include "gameplay/level/session/GameManager.h"

namespace streetkitchen {

// Every plate of the kitchen back at its resting size (z kept).
template <class Kitchen>
void RestPlates(Kitchen& k) {
  for (const auto& plate : k.slab) SetScaleXY(plate.get(), k.platesOrignalScale, k.platesOrignalScale);
}

// The plates [from, to) of the kitchen back at their resting size (z 1).
template <class Kitchen>
void RestPlateRange(Kitchen& k, int from, int to) {
  for (int i = from; i < to; ++i)
    if (engine::Transform* plate = At(k.slab, i))
      plate->set_localScale({k.platesOrignalScale, k.platesOrignalScale, 1});
}

// A street kitchen's whole release, for the streets whose plates all rest
// after every release: once the level's time is up the held item goes home
// (BeginRelease); otherwise the street's decision (DecideRelease with its
// `release` over `rayLength`), then the gesture's end (EndRelease) with
// `refill()` (the street's refill icon when its special items are used up)
// and every plate at rest, and the kitchen's EnablePlateParticle when no
// flight home starts (`running` as for StartFlightHome), or `noFlight()` for
// a kitchen that does something else then.
template <class Kitchen, class Release, class Refill, class NoFlight>
void ReleaseOverPlates(Kitchen& k, engine::Coroutine& running, Release& release, float rayLength, Refill refill,
                       NoFlight noFlight) {
  RunRelease(
      k, running, release, rayLength,
      [&] {
        refill();
        RestPlates(k);
      },
      noFlight);
}
template <class Kitchen, class Release, class Refill>
void ReleaseOverPlates(Kitchen& k, engine::Coroutine& running, Release& release, float rayLength, Refill refill) {
  ReleaseOverPlates(k, running, release, rayLength, refill, [&] { k.EnablePlateParticle(); });
}

// Whether `holder` has a shown child named `name` (a dish's layer).
inline bool ShownChild(engine::GameObject* holder, const char* name) {
  engine::GameObject* child = ChildNamed(holder, name);
  return child != nullptr && child->activeSelf();
}

// A plate dish (`holder`) without a picture takes the nearest picture of its
// plate place `place` or above it, so that a drag over it shows a plate.
inline void GiveDishItsPlacePicture(engine::GameObject* place, engine::GameObject* holder) {
  for (engine::GameObject* g = place; g != nullptr; g = engine::ParentOf(g)) {
    auto* picture = SpriteOf(g);
    if (picture == nullptr || picture->sprite() == nullptr) continue;
    SetSprite(holder, picture->sprite());
    return;
  }
}

// A topping of a pan street: a word its station's name (and its copy's)
// holds, and the layer of a plate's dish that shows it.
struct ToppingLayer {
  const char* word;
  const char* layer;
};

// A pan street's plate highlight in one drag frame, for a held cooked pan
// item of `items` (exact name) or a topping of `toppings` (its word in the
// held name); nothing for anything else or over nothing. Over anything but
// a plate place every plate rests (z 1). Over a plate whose dish draws no
// picture the dish takes its place's picture, and nothing else happens.
// Over a plate with a dish, the first item rests the near half of the
// plates (0 to half the count), any other item or topping the plates from
// `firstFarPlate` on; the plate then grows by `growth` (z kept) when its
// dish lacks the held kind (for an item, every one of `itemLayers` hidden;
// for a topping, its layer), and it is the last plate passed over
// (scaledPlatformPlate) either way.
template <class Kitchen>
void HighlightPlateUnderPanItem(Kitchen& k, engine::GameObject* hit, const std::string& heldName, PanItems items,
                                std::span<const char* const> itemLayers, std::span<const ToppingLayer> toppings,
                                int firstFarPlate = 3, float growth = 0.125f) {
  const PanItem* item = CookedItem(items, heldName);
  const ToppingLayer* topping = nullptr;
  for (const ToppingLayer& t : toppings)
    if (topping == nullptr && Contains(heldName, t.word)) topping = &t;
  if (hit == nullptr || (item == nullptr && topping == nullptr)) return;
  const int plates = static_cast<int>(k.slab.size());
  const std::string& name = hit->name();
  if (!Contains(name, "Plate") || Contains(name, "PlateChunk")) {
    RestPlateRange(k, 0, plates);
    return;
  }
  engine::GameObject* holder = ChildAt(hit, 0);
  if (!HasSprite(holder)) {
    GiveDishItsPlacePicture(hit, holder);
    return;
  }
  const bool near = item != nullptr && item == &items.front();
  RestPlateRange(k, near ? 0 : firstFarPlate, near ? plates / 2 : plates);
  bool lacks = true;
  if (item != nullptr) {
    for (const char* layer : itemLayers) lacks = lacks && !ShownChild(holder, layer);
  } else {
    lacks = !ShownChild(holder, topping->layer);
  }
  const float grown = k.platesOrignalScale + growth;
  if (lacks) SetScaleXY(hit->transform(), grown, grown);
  k.scaledPlatformPlate = hit->transform();
}

// The held item moved under the finger where it went down.
template <class Kitchen>
void HeldToFinger(const Kitchen& k, engine::GameObject* held) {
  if (engine::Camera* camera = engine::Camera::main())
    held->transform()->set_position(camera->ScreenToWorldPoint(k.mousePositionPressed));
}

// A cooked or burnt pan item taken into the hand itself. A cooked one goes
// to the finger; a burnt one stays where it lies until the drag moves it,
// and a drag already under way stays one. Its pan knows it is in the hand.
template <class Kitchen>
void TakePanItem(Kitchen& k, engine::GameObject* item, bool toFinger) {
  if (toFinger) {
    RecordTouchPoint(k);
  } else {
    const engine::Vector3 pointer = engine::Input::mousePosition();
    k.mousePositionPressed = engine::Vector3{pointer.x, pointer.y, k.scaleOffset};
  }
  k.itemPos = item->transform()->position();
  Hand::Of(k).Pick(item);
  if (toFinger) HeldToFinger(k, item);
  if (auto* pan = ParentComponent<FryingPanDetails>(item)) pan->isIngredientInHand = true;
}

// A cooked or burnt pan item taken from a pan or a food-warmer place
// (TakePanItem): a cooked one taken off a warmer place hides the place's
// marker (its second child) meanwhile; the pick sound plays.
template <class Kitchen>
void TakeFromPanOrWarmer(Kitchen& k, engine::GameObject* item, bool cooked) {
  TakePanItem(k, item, cooked);
  engine::GameObject* holder = engine::ParentOf(item);
  if (cooked && holder != nullptr && holder->GetComponent<FryingPanDetails>() == nullptr &&
      Contains(holder->name(), "Storage"))
    engine::SetShown(ChildAt(holder, 1), false);
  PlaySfx(SoundState::SFX_PICK2);
}

// A side portion (the corn, the dumplings) taken: its copy, named
// "Appetizer", carried at `carryScale` at the finger, the portion and its
// plate hidden meanwhile; `sound` plays.
template <class Kitchen>
void TakePortion(Kitchen& k, engine::GameObject* portion, float carryScale, SoundState sound) {
  RecordTouchPoint(k);
  engine::GameObject* copy =
      engine::Instantiate(portion, portion->transform()->position(), engine::Quaternion::identity());
  // Carried smaller than it lies; letting go puts this carried size back.
  SetScaleXY(copy->transform(), carryScale, carryScale);
  Hand::Of(k).Pick(copy);
  copy->set_name("Appetizer");
  HeldToFinger(k, copy);
  k.itemSelected = portion;
  SetSpriteOn(portion, false);
  SetSpriteOn(engine::ParentOf(portion), false);
  k.isItemSelected = true;
  k.canMatchWithCustomers = true;
  PlaySfx(sound);
}

// The dessert tray's shadow slot shown or hidden, when the tray has it.
inline void SetDessertShadow(int slot, bool on) {
  SpecialItem2* tray = SpecialItem2::instance();
  if (tray == nullptr) return;
  engine::SetShown(At(tray->shadowObj, slot), on);
}

// The dessert tray takes no touch (none left, or none sold); nothing
// without a tray.
inline void CloseDessertTray() {
  if (SpecialItem2* tray = SpecialItem2::instance()) SetBoxCollider(tray->gameObject(), false);
}

// The slot of the dessert tray `tray` whose piece goes next with `left`
// pieces in stock: the pieces are used from the front of the tray as the
// stock goes down. A piece taken and a piece given back read this one rule,
// so the shadows follow the tray as it is, however many pieces it has.
inline int DessertSlot(const engine::GameObject* tray, int left) {
  const int pieces = engine::IsAlive(tray) ? tray->transform()->childCount() : 0;
  return std::max(0, pieces - left);
}

// A dessert piece back on its tray at `slot` (DessertSlot, as it was
// taken): its shadow shows again and the next slot's, shown at the taking,
// goes back to how the taking found it (hidden when the tray does not know).
inline void ShowDessertShadowBack(int slot) {
  SetDessertShadow(slot, true);
  SpecialItem2* tray = SpecialItem2::instance();
  if (tray == nullptr || slot >= static_cast<int>(tray->shadowObj.size()) - 1) return;
  SetDessertShadow(slot + 1, tray->takenSlot == slot && tray->nextShadowShownBeforeTaking);
  tray->takenSlot = -1;
}

// After a serve or a tap: the held source item shown again as it stood
// before its copy was taken (a plate's dish with its plate's picture, a drink
// with its dispenser's shadow, a dessert piece with the shadow of its own
// slot, counted by its tray's pieces with `dessertLeft` in stock, and the
// pick sound), then forgotten; the taking ended either way.
template <class Kitchen>
void EnableHeldSource(Kitchen& k, int dessertLeft) {
  if (engine::GameObject* source = k.itemSelected.get()) {
    if (source->name() == "Item") SetSpriteOn(engine::ParentOf(source), true);
    if (source->name() == "Main Beverage") engine::SetShown(ChildNamed(engine::ParentOf(source), "Shadow"), true);
    if (Contains(source->name(), "SpecialItem2")) {
      engine::GameObject* tray = engine::ParentOf(source);
      const int pieces = tray ? tray->transform()->childCount() : Global::totalCakeSlices;
      const int slot = std::max(0, pieces - dessertLeft);
      // Given back untouched (a tap): the tray as it was before the taking.
      // After a serve the stock is one lower and the next piece's shadow
      // stays.
      SpecialItem2* record = SpecialItem2::instance();
      if (record != nullptr && record->takenSlot == slot)
        ShowDessertShadowBack(slot);
      else
        SetDessertShadow(slot, true);
      PlaySfx(SoundState::SFX_PICK1);
    }
    source->SetActive(true);
    SetSpriteOn(source, true);
    k.itemSelected = nullptr;
  }
  k.isItemSelected = false;
}

// A piece of the dessert tray `tray` taken, with `left` pieces in stock: the
// pieces are used from the front of the tray as the stock goes down,
// whichever piece the finger is on. Its copy, named "SpecialItem2", is
// carried at scale 1 at the finger; the piece and its shadow hide, the next
// shadow shows, unless `keepPiece` (a power-up that keeps the tray full):
// then the tray stays as it is; `sound` plays. False when the tray has no
// such piece.
template <class Kitchen>
bool TakeTrayPiece(Kitchen& k, engine::GameObject* tray, int left, bool keepPiece = false,
                   SoundState sound = SoundState::SFX_SELECT_APPETIZER) {
  const int index = DessertSlot(tray, left);
  engine::GameObject* piece = ChildAt(tray, index);
  if (piece == nullptr) return false;
  engine::GameObject* copy = TakeCopy(k, piece);
  copy->set_name("SpecialItem2");
  SpecialItem2* trayRecord = SpecialItem2::instance();
  if (trayRecord != nullptr) {
    trayRecord->selectedPeace = piece;
    trayRecord->takenSlot = -1;  // set below only when this taking moves the shadows
  }
  HeldToFinger(k, copy);
  PlaySfx(sound);
  SetScaleXY(copy->transform(), 1.0f, 1.0f);
  k.itemSelected = piece;
  if (!keepPiece) {
    SetSpriteOn(piece, false);
    SetDessertShadow(index, false);
    if (trayRecord != nullptr && index < static_cast<int>(trayRecord->shadowObj.size()) - 1) {
      trayRecord->takenSlot = index;
      trayRecord->nextShadowShownBeforeTaking = engine::ShownSelf(At(trayRecord->shadowObj, index + 1));
      SetDessertShadow(index + 1, true);
    }
  }
  k.isItemSelected = true;
  k.canMatchWithCustomers = true;
  return true;
}

// A held pan item back where it was taken, out of the hand.
template <class Kitchen>
void PutBack(Kitchen& k, engine::GameObject* held) {
  held->transform()->set_position(k.itemPos);
  Hand::Of(k).LetGo();
}

// The held item, when it is an ingredient (a pan item or a side), offered
// to the dish of `plate` (its first child) by the street's `compose`; the
// dish's record, or null when the plate holds none.
using PlateComposer = void (*)(ProductManager& plate, int ingredientId);
template <class Kitchen>
ProductManager* OfferHeldToPlate(Kitchen& k, engine::Transform* plate, PlateComposer compose) {
  engine::GameObject* holder = ChildAt(plate != nullptr ? plate->gameObject() : nullptr, 0);
  ProductManager* record = holder != nullptr ? holder->GetComponent<ProductManager>() : nullptr;
  engine::GameObject* held = k.selectedObject.get();
  auto* ingredient = held != nullptr ? held->GetComponent<IngredientDetails>() : nullptr;
  if (ingredient != nullptr && record != nullptr) compose(*record, ingredient->ID);
  return record;
}

// A cooked pan item that went onto a plate from the auto-cooker or a
// food-warmer place: the auto-cooker's pan runs again, or the place is
// emptied and the piece there hidden at its place, without a picture.
template <class Kitchen>
void FreeOffPanStation(Kitchen& k, engine::GameObject* held, const PanItem& item) {
  if (OnAutoCooker(held)) {
    RestartAutoCookerSlot(item.autoCookerSlot);
    return;
  }
  EmptyWarmerSlot(held);
  held->SetActive(false);
  held->transform()->set_position(k.itemPos);
  if (auto* sprite = SpriteOf(held)) sprite->set_sprite(nullptr);
}

// A cooked pan item now on a plate: its pan freed (the piece back at its
// place, without a picture), or its other station freed.
template <class Kitchen>
void FreeStationOfPlaced(Kitchen& k, engine::GameObject* held, const PanItem& item) {
  if (auto* pan = ParentComponent<FryingPanDetails>(held)) {
    pan->ResetAfterPuttingInRightPlace();
    held->transform()->set_position(k.itemPos);
    if (auto* sprite = SpriteOf(held)) sprite->set_sprite(nullptr);
  } else {
    FreeOffPanStation(k, held, item);
  }
}

// The release's drop of the held item on `plate`: a cooked pan item the dish
// takes frees its station and is let go, `placed(plate index)` then runs;
// one the plate refuses (it has its main item) and every burnt one fly home;
// anything else is settled by the kitchen's resetSelected, which uses up a
// side the plate took.
template <class Kitchen>
void PutHeldOnPlate(Kitchen& k, engine::Transform* plate, PanItems items, PlateComposer compose,
                    const std::function<void(int plateIndex)>& placed) {
  engine::GameObject* held = k.selectedObject.get();
  if (held == nullptr) return;
  ProductManager* record = OfferHeldToPlate(k, plate, compose);
  const bool dish = record != nullptr && record->matched;
  const PanItem* item = CookedItem(items, held->name());
  if (dish && item != nullptr) {
    if (HoldsOtherItem(items, *record, *item)) {
      k.shouldMove = true;  // a plate takes one main item
    } else {
      FreeStationOfPlaced(k, held, *item);
      Hand::Of(k).LetGo();
      const auto at = std::find_if(k.slab.begin(), k.slab.end(), [plate](const auto& p) { return p.get() == plate; });
      if (placed) placed(static_cast<int>(at - k.slab.begin()));
    }
  } else if (BurntItem(items, held->name()) != nullptr) {
    k.shouldMove = true;
  } else {
    k.checkWithPlate = true;
    k.resetSelected();
  }
  if (dish) record->matched = false;
}

// The release's letting go: a pan item is to fly home; a side the plate has
// just taken is used up there, anything else is to fly home; the plates
// rest again.
template <class Kitchen>
void LetGoOnRelease(Kitchen& k, PanItems items) {
  engine::GameObject* held = k.selectedObject.get();
  if (held != nullptr && IsPanItemName(items, held->name())) {
    k.shouldMove = true;
    return;
  }
  UseUpToppingOrSendHome(k);
  RestPlates(k);
}

// A copy destroyed and the plates at rest.
template <class Kitchen>
void DestroyHeldCopy(Kitchen& k) {
  if (!k.selectedObject) return;
  Hand::Of(k).Drop();
  RestPlates(k);
}

// The arrival's settling of the held item: a pan item back at its place (on
// its pan, which goes on cooking it, with `panSound`); a copy destroyed and
// the plates at rest.
template <class Kitchen>
void SettleOnArrival(Kitchen& k, PanItems items, SoundState panSound) {
  engine::GameObject* held = k.selectedObject.get();
  if (held == nullptr) return;
  if (IsPanItemName(items, held->name())) {
    if (auto* pan = ParentComponent<FryingPanDetails>(held)) {
      pan->ResetAfterPuttingInWrongPlace();
      PlaySfx(panSound);
    }
    PutBack(k, held);
    return;
  }
  Hand::Of(k).Drop();
  RestPlates(k);
}

// The arrival's drop on `plate` of an item the player caught on its way
// home: any held source shows again; a cooked pan item the dish takes frees
// its station, one the plate refuses goes back where it was taken (left
// where it landed it would be in no station, lying over the plate); a side
// the dish took is used up; a burnt item on a plate without a dish goes
// back, on one with a dish it stays in the hand; anything else settles
// (the kitchen's resetSelected1).
template <class Kitchen>
void PutHeldOnPlateOnArrival(Kitchen& k, engine::Transform* plate, PanItems items, PlateComposer compose) {
  engine::GameObject* held = k.selectedObject.get();
  if (held == nullptr) return;
  ProductManager* record = OfferHeldToPlate(k, plate, compose);
  if (engine::GameObject* source = k.itemSelected.get()) {
    ShowDishSourceAgain(source);
    SetSpriteOn(source, true);
    k.itemSelected = nullptr;
    k.canMatchWithCustomers = false;
    k.isItemSelected = false;
    k.moved = false;
  }
  const bool dish = record != nullptr && record->matched;
  const PanItem* item = CookedItem(items, held->name());
  const bool burnt = BurntItem(items, held->name()) != nullptr;
  if (dish && item != nullptr) {
    if (HoldsOtherItem(items, *record, *item)) {
      if (auto* pan = ParentComponent<FryingPanDetails>(held)) pan->ResetAfterPuttingInWrongPlace();
      PutBack(k, held);
    } else {
      FreeStationOfPlaced(k, held, *item);
      Hand::Of(k).LetGo();
    }
  } else if (dish) {
    if (!burnt) Hand::Of(k).Drop();
  } else if (burnt) {
    PutBack(k, held);
  } else {
    k.resetSelected1();
  }
  if (dish) record->matched = false;
}

// The first steps of a pan street's arrival home: the held source shows
// again (a plate's dish with its plate's picture; a glass's shadow, its
// dispenser's child `shadowName`, with the glass's return sound); nothing
// more with an empty hand. A pan item coming
// home to a food-warmer place (its holder carries a `Warmer`) makes
// `warmerSound`; the plates and the enlarged callout rest again. The held
// item, or null.
template <class Warmer, class Kitchen>
engine::GameObject* OpenPanArrival(Kitchen& k, PanItems items, SoundState warmerSound,
                                   const char* shadowName = "Shadow") {
  k.doScale = false;
  if (engine::GameObject* source = k.itemSelected.get()) {
    ShowDishSourceAgain(source);
    if (source->name() == "Main Beverage") {
      if (engine::GameObject* shadow = ChildNamed(engine::ParentOf(source), shadowName)) {
        shadow->SetActive(true);
        PlaySfx(SoundState::SFX_GLASS_RETURN);
      }
    }
  }
  engine::GameObject* held = k.selectedObject.get();
  if (held == nullptr) return nullptr;
  if (ItemWordIn(items, held->name()) != nullptr && ParentComponent<Warmer>(held) != nullptr) PlaySfx(warmerSound);
  RestPlates(k);
  if (engine::Transform* callout = k.scaledObj.objTransform.get()) {
    SetScaleXY(callout, k.scaledObj.originalScale, k.scaledObj.originalScale);
    k.scaledObj = {};
  }
  return held;
}

// The usual arrival home: the item settles where it was taken (the
// kitchen's resetSelected1), and a finished item's source shows again; a
// dessert piece, with `traySlices` pieces on a full tray and `trayStock`
// left, shows its tray's shadow again with `pieceSound` (none: the street
// sounds its own).
template <class Kitchen>
void SettleAtHome(Kitchen& k, int traySlices, int trayStock,
                  std::optional<SoundState> pieceSound = SoundState::SFX_PICK1) {
  if (k.selectedObject) k.resetSelected1();
  if (k.isItemSelected) {
    k.isItemSelected = false;
    k.canMatchWithCustomers = false;
    if (engine::GameObject* source = k.itemSelected.get()) {
      if (Contains(source->name(), "SpecialItem2")) {
        ShowDessertShadowBack(std::max(traySlices - trayStock, 0));
        if (pieceSound) PlaySfx(*pieceSound);
      }
      SetSpriteOn(source, true);
      source->SetActive(true);
    }
    k.itemSelected = nullptr;
  }
  k.canMatchWithCustomers = false;
}

// The arrival of an item the player caught and dragged during its flight
// home, decided under where it landed; false when the arrival ends there
// (over a popup's backdrop). Over a plate a finished item goes home
// (`copyHome`) and anything else is put on it; over an object whose name
// holds `staysOver` (when not null) it stays where it landed; a customer (its `Customer`
// component, the figure's MoveCustomer) standing at the counter is served a
// finished item; the dust bin throws it away; a food-warmer place
// ("Storage") goes to `overWarmer` when the street has one; anywhere else
// it settles (the kitchen's resetSelected1). An object whose name holds
// `plateLike` (a street's work table, when it has one) takes a landing as a
// plate does.
template <class Customer, class Kitchen>
bool DecideDraggedArrival(Kitchen& k, const char* staysOver, const std::function<void()>& copyHome,
                          const std::function<void(engine::GameObject*)>& overWarmer = {},
                          const char* plateLike = nullptr) {
  engine::GameObject* hit = KitchenPointerRay::HitUnderItem(k.selectedObject.get(), k.hit1);
  if (hit == nullptr) return true;
  const std::string name = hit->name();
  if (name == "BG Overlay") return false;
  if ((Contains(name, "Plate") && !Contains(name, "PlateChunk")) ||
      (plateLike != nullptr && Contains(name, plateLike))) {
    if (k.isItemSelected)
      copyHome();
    else
      k.PutSelectedToTarget1(hit->transform());
  } else if (staysOver != nullptr && Contains(name, staysOver)) {
    // Over a cooked item: it stays where it landed.
  } else if (Contains(name, "Customer")) {
    auto* customer = hit->template GetComponent<Customer>();
    if (customer != nullptr && !customer->isComing && !customer->isGoing && k.canMatchWithCustomers && k.itemSelected)
      k.CheckProduct(hit->transform(), k.itemSelected->transform());
    k.canMatchWithCustomers = false;
    if (k.matched) {
      k.ResetCustomerOrderScale();
      RestoreCustomerFigures(k.scaleCustomers);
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
  } else if (overWarmer && Contains(name, "Storage")) {
    overWarmer(hit);
  } else if (Contains(name, "DustBin")) {
    k.HandleDustBin();
  } else {
    k.isItemSelected = false;
    if (k.selectedObject) k.resetSelected1();
  }
  return true;
}

// The usual arrival home, for a street whose dessert tray is the held
// piece's holder: the piece's shadow slot is read off that tray by the rule
// of its taking (DessertSlot), with `trayStock` pieces left.
template <class Kitchen>
void SettleAtHome(Kitchen& k, int trayStock, std::optional<SoundState> pieceSound = SoundState::SFX_PICK1) {
  engine::GameObject* source = k.itemSelected.get();
  engine::GameObject* tray = engine::IsAlive(source) ? engine::ParentOf(source) : nullptr;
  const int pieces = tray != nullptr ? tray->transform()->childCount() : 0;
  SettleAtHome(k, pieces, trayStock, pieceSound);
}

// How a pan street's held item lands home (LandPanItemHome): its pan items
// and the sound of one home to a food-warmer place, the name of its drink
// dispensers' shadow, the word of the cooked items over which a caught item
// stays where it landed, what a caught item let go over a food-warmer place
// ("Storage") does, the street's own first step with the landed item (its
// station drawn again), its landing sounds, the dessert pieces left in
// stock and its refill icon's check.
struct PanArrival {
  PanItems items;
  SoundState warmerSound{};
  const char* shadowName = "Shadow";
  const char* staysOver = nullptr;
  std::function<void(engine::GameObject* place)> overWarmer = {};
  std::function<void(engine::GameObject* held)> opened = {};
  ArrivalSounds sounds = {};
  int trayStock = 0;
  std::function<void()> refill = {};
};

// A pan street's whole arrival home (the kitchen's OnMouseUpCustom1): the
// opening (OpenPanArrival, then `opened`); nothing more while the result
// screen shows or the level does not run; with items moved by touch, an
// item caught and dragged on its way is decided where it landed
// (DecideDraggedArrival, a copy over a plate going home to its source), any
// other settles at home (SettleAtHome) with its source shown again; then the
// closing steps and the landing sound (EndArrival).
template <class Warmer, class Customer, class Kitchen>
void LandPanItemHome(Kitchen& k, const PanArrival& how) {
  engine::GameObject* held = OpenPanArrival<Warmer>(k, how.items, how.warmerSound, how.shadowName);
  if (held == nullptr) return;
  if (how.opened) how.opened(held);
  const ArrivalKind kind = ClassifyArrival(held, k.itemSelected.get());
  if (engine::ShownSelf(k.resultScreenObject.get()) || !GameManager::canGoInside) return;
  if (k.inputType == InputType::SelectAndPut) {
    if (k.moved) {
      if (!DecideDraggedArrival<Customer>(
              k, how.staysOver, [&k] { ReturnCopyToSource(k); }, how.overWarmer))
        return;
    } else {
      SettleAtHome(k, how.trayStock);
      if (k.itemSelected) ShowSourceAgain(k);
    }
  }
  EndArrival(k, kind, how.sounds, how.refill);
}

}  // namespace streetkitchen
