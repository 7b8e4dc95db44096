#pragma once
// The steps of a hold that every street kitchen's touch files take alike: a
// copy of a station or item taken into the hand, a dish lifted, a drink or an
// oven's item held, a drop on a customer, and what kind of item an arriving
// copy was. The drag frame and the release's decision are in DragHighlight.h. The kitchen keeps, under the
// game's names, `selectedObject`, `itemSelected`, `isItemSelected`,
// `mousePositionPressed`, `mousePositionMoved`, `mousePositionMoved1`,
// `moved`, `shouldPlaySFX`, `scaleOffset`, `offsetY`, `dustbin`, `hit1`,
// `inputType`, `resultScreenObject` and the hand's scale fields (Hand.h).
//
//   engine::GameObject* copy = streetkitchen::TakeCopy(*this, station);
//   ...
//   streetkitchen::EndTouchDown(*this, kHeldOrder, heldPicture);
//
// Main thread only.

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "app/sound/SoundManager.h"
#include "contracts/Contract.h"
#include "contracts/Missions.h"
#include "contracts/events/SuperChef.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/kitchen/plates/PlateDetails.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/router/ProductMover.h"
#include "gameplay/kitchen/shared/DragHighlight.h"
#include "gameplay/kitchen/shared/Hand.h"
#include "gameplay/kitchen/shared/LessonSteps.h"
#include "gameplay/kitchen/shared/StationBits.h"
#include "gameplay/level/ingame/InGameState.h"
#include "gameplay/level/session/GameManager.h"
#include "state/global/Global.h"

namespace streetkitchen {

// The fish-and-chips street's crumpet and cider, which the alpine kitchen's
// scene may hold too (Products ids).
inline constexpr int kCrumpetId = 547;
inline constexpr int kCiderId = 548;
inline constexpr float kCrumpetCarryScale = 0.8f;

inline void PlaySfx(SoundState state) {
  if (SoundManager* sound = SoundManager::instance()) sound->PlaySFX(state, false);
}

// The touch point of a new hold, at the kitchen's depth; no drag yet.
// A held dish's source, its plate's "Item", shown again with its plate's
// picture, as it stood before the copy was taken; any other source is the
// caller's.
inline void ShowDishSourceAgain(engine::GameObject* source) {
  if (source == nullptr || source->name() != "Item") return;
  source->SetActive(true);
  SetSpriteOn(engine::ParentOf(source), true);
}

// The held source shown again where it was (a plate's dish, "Item", with its
// plate's picture) and forgotten, with the hold's source flags cleared.
template <class Kitchen>
void ShowSourceAgain(Kitchen& k) {
  if (engine::GameObject* source = k.itemSelected.get()) {
    ShowDishSourceAgain(source);
    source->SetActive(true);
    SetSpriteOn(source, true);
  }
  k.itemSelected = nullptr;
  k.isItemSelected = false;
  k.canMatchWithCustomers = false;
}

// A copy that found no place on the arrival home: its source shown again
// where it was (ShowSourceAgain) and the copy destroyed.
template <class Kitchen>
void ReturnCopyToSource(Kitchen& k) {
  ShowSourceAgain(k);
  Hand::Of(k).Drop();
}

template <class Kitchen>
void RecordTouchPoint(Kitchen& k) {
  const engine::Vector3 pointer = engine::Input::mousePosition();
  k.mousePositionPressed = engine::Vector3{pointer.x, pointer.y, k.scaleOffset};
  k.moved = false;
}

// A copy of `source` at its position, without rotation, taken into the hand.
template <class Kitchen>
engine::GameObject* TakeCopy(Kitchen& k, engine::GameObject* source) {
  RecordTouchPoint(k);
  engine::GameObject* copy =
      engine::Instantiate(source, source->transform()->position(), engine::Quaternion::identity());
  Hand::Of(k).Pick(copy);
  return copy;
}

// A dish's copy (its name plus "(Clone)") at the dish's place, taken into
// the hand, the dish its held source; null when a copy is already held or
// the dish is not there to take.
template <class Kitchen>
engine::GameObject* LiftDish(Kitchen& k, engine::Transform* item) {
  if (k.selectedObject || item == nullptr || !item->gameObject()->activeSelf()) return nullptr;
  RecordTouchPoint(k);
  engine::GameObject* copy = engine::Instantiate(item->gameObject());
  copy->transform()->set_position(item->position());
  Hand::Of(k).Pick(copy);
  k.itemSelected = item->gameObject();
  k.isItemSelected = true;
  return copy;
}

// A dish lifted off its plate place to carry to a customer: its copy at the
// place taken into the hand at the place's scale, the dish hidden as the
// held source, the copy offered to customers. When the copy draws a picture
// the plate's put-down sound is due and `pickSound` plays (a street may have
// none), and the copy is returned for the street to draw; null otherwise.
template <class Kitchen>
engine::GameObject* LiftPlateDish(Kitchen& k, engine::Transform* item, std::optional<SoundState> pickSound) {
  if (k.selectedObject || item == nullptr) return nullptr;
  engine::GameObject* plate = item->gameObject();
  RecordTouchPoint(k);
  engine::GameObject* copy = engine::Instantiate(plate);
  copy->transform()->set_position(item->position());
  Hand::Of(k).Pick(copy);
  Hand::Of(k).RememberScale(item);
  k.itemSelected = plate;
  plate->SetActive(false);
  k.isItemSelected = true;
  k.canMatchWithCustomers = true;
  if (!HasSprite(copy)) return nullptr;
  k.playPlatePutDownSound = true;
  if (pickSound) PlaySfx(*pickSound);
  return copy;
}

// A touch on the plate place `place` lifts its dish (the place's first
// child) when the place holds one (a product's picture name, or a picture):
// the place is drawn without its plate meanwhile and the kitchen's
// SelectItemFromSlab takes the dish. Nothing for a place without a dish.
template <class Kitchen>
void LiftDishOffPlace(Kitchen& k, engine::GameObject* place) {
  engine::GameObject* dish = ChildAt(place, 0);
  auto* record = dish != nullptr ? dish->GetComponent<ProductManager>() : nullptr;
  if (dish == nullptr || !((record != nullptr && !record->spriteName.empty()) || HasSprite(dish))) return;
  SetSpriteOn(place, false);
  k.SelectItemFromSlab(dish->transform());
}

// A clean plate set out on the first of the first `places` plate places of
// `slab` that is shown, unlocked and empty: its dish ("Item") draws
// `picture`, takes ingredients and is worth `price` until its first item
// prices it; the put-down sound (or the street's own `sound`) plays. The
// dish set out; null, with nothing set out, when no place is free.
inline engine::GameObject* SetOutPlate(const std::vector<engine::Ref<engine::Transform>>& slab, int places,
                                       const engine::SpritePtr& picture, int price,
                                       SoundState sound = SoundState::SFX_PLATE_PUT_DOWN) {
  places = std::min(places, static_cast<int>(slab.size()));
  for (int i = 0; i < places; ++i) {
    engine::Transform* place = At(slab, i);
    if (place == nullptr || !place->gameObject()->activeSelf()) continue;
    auto* details = place->GetComponent<PlateDetails>();
    if (details == nullptr || !details->isEmpty || !details->isUnlocked) continue;
    engine::GameObject* plate = ChildNamed(place->gameObject(), "Item");
    auto* record = plate != nullptr ? plate->GetComponent<ProductManager>() : nullptr;
    if (record == nullptr) continue;
    details->isEmpty = false;
    SetSpriteOn(plate, true);
    SetSprite(plate, picture);
    record->canPutIngredients = true;
    record->productPrice = price;
    PlaySfx(sound);
    return plate;
  }
  return nullptr;
}

// The same, the dish drawing the picture of the plate stock `stock`.
inline engine::GameObject* SetOutPlate(const std::vector<engine::Ref<engine::Transform>>& slab, int places,
                                       const engine::GameObject* stock, int price,
                                       SoundState sound = SoundState::SFX_PLATE_PUT_DOWN) {
  auto* look = SpriteOf(stock);
  return SetOutPlate(slab, places, look != nullptr ? look->sprite() : nullptr, price, sound);
}

// The end of every touch down that did not return early: the held copy (one
// flying home, when the press caught it) drawn at `heldOrder`, with the
// picture `heldPicture(name)` gives it when that is not null;
// wrongDelivery set; and the flight's end moved to where the copy is now.
template <class Kitchen, class Picture>
void EndTouchDown(Kitchen& k, int heldOrder, Picture heldPicture) {
  if (engine::GameObject* held = k.selectedObject.get()) {
    if (auto* sprite = SpriteOf(held)) {
      if (engine::SpritePtr picture = heldPicture(held->name())) sprite->set_sprite(picture);
      sprite->set_sortingOrder(heldOrder);
    }
  }
  k.wrongDelivery = true;
  if (engine::GameObject* held = k.selectedObject.get()) {
    const engine::Vector3 at = held->transform()->position();
    k.destinationPos = engine::Vector2{at.x, at.y};
  }
}

// How a street kitchen's touch down goes on after its common opening.
enum class TouchDownGoesOn {
  Stop,      // nothing more: not even the tail
  TailOnly,  // only the kitchen's tail (EndTouchDown)
  Rows,      // the kitchen's rows for `hit`, then its tail
};

// The opening every street kitchen's touch down shares, once the kitchen has
// cleared its own sound flags: nothing while the result screen shows; the
// tap is noted (Global::isTapped); the object under the finger is found (a
// held copy, one flying home, is not what the finger presses). A press on
// `refillButton` is remembered for the release; a popup's backdrop ("BG
// Overlay") swallows the touch; any refill popup shown closes unless the
// finger is on it, and so does the chef event's buy popup. Before the level
// begins and once it is over only the counter coins ("Coin_Gold") are
// touched; with a copy in the hand only the tail runs. `hit` is what lies
// under the finger (null: only the tail).
template <class Kitchen>
TouchDownGoesOn OpenTouchDown(Kitchen& k, const char* refillButton, engine::GameObject*& hit) {
  hit = nullptr;
  if (engine::ShownSelf(k.resultScreenObject.get())) return TouchDownGoesOn::Stop;
  k.isObjScaled = false;
  Global::isTapped = true;
  hit = KitchenPointerRay::HitUnderPointer(k.selectedObject.get());
  if (hit == nullptr) return TouchDownGoesOn::TailOnly;
  const std::string name = hit->name();
  if (name == refillButton) k.isRefillButtonPressed = true;
  if (name == "BG Overlay") return TouchDownGoesOn::Stop;
  InGameState* screen = InGameState::instance();
  if (name != "Refill_Popup" && screen != nullptr && engine::ShownSelf(screen->refillPopup.get()))
    screen->DisableRefillPopupNotPurchased();
  if (name != "TP_Refill_Popup") contracts::Get<contracts::SuperChef>().DisableVedazaPartyBuyPopUp();
  if (!GameManager::canGoInside && name != "Coin_Gold") return TouchDownGoesOn::Stop;
  return k.selectedObject ? TouchDownGoesOn::TailOnly : TouchDownGoesOn::Rows;
}

// A street kitchen's whole touch down around its own rows: nothing while
// the result screen shows; the lesson's hour-glass goes to the finger; the
// common opening (OpenTouchDown, with the street's refill button `refillButton`);
// then `rows(hit)` for the object under the finger, and `tail()`, with which
// every touch down that did not stop ends.
template <class Kitchen, class Rows, class Tail>
void RunTouchDown(Kitchen& k, const char* refillButton, Rows rows, Tail tail) {
  if (engine::ShownSelf(k.resultScreenObject.get())) return;
  lesson::MoveHourGlassToFinger();
  engine::GameObject* hit = nullptr;
  switch (OpenTouchDown(k, refillButton, hit)) {
    case TouchDownGoesOn::Stop:
      return;
    case TouchDownGoesOn::TailOnly:
      tail();
      return;
    case TouchDownGoesOn::Rows:
      break;
  }
  rows(hit);
  tail();
}

// A held source whose dish went on to another station (its own station
// already reset by the kitchen): its record is cleared, it is forgotten, and
// the copy is used up by the kitchen's DestroySelected.
template <class Kitchen>
void SourceMovedOn(Kitchen& k) {
  engine::GameObject* source = k.itemSelected.get();
  if (auto* record = engine::IsAlive(source) ? source->template GetComponent<ProductManager>() : nullptr)
    record->Reset();
  k.itemSelected = nullptr;
  k.isItemSelected = false;
  k.DestroySelected();
}

// A street kitchen's whole touch down for the streets whose touched objects
// answer the finger even with an item in the hand: the hand's sound flags
// cleared (playPlatePutDownSound, shouldPlaySFX); nothing more while the
// result screen shows; the lesson's hour-glass to the finger; the common
// opening (OpenTouchDown, with the street's refill button `refillButton`,
// whose press counts only outside a lesson); then, for the object under the
// finger, `heard(hit, name)` (a plate's pick sound, say) whether or not the
// hand is full, `rows(hit, name)` when the kitchen's rows are due, and
// `tail()`, with which every touch down that did not stop ends.
template <class Kitchen, class Heard, class Rows, class Tail>
void RunTouchDownHearing(Kitchen& k, const char* refillButton, Heard heard, Rows rows, Tail tail) {
  k.playPlatePutDownSound = false;
  k.shouldPlaySFX = false;
  if (engine::ShownSelf(k.resultScreenObject.get())) return;
  lesson::MoveHourGlassToFinger();
  engine::GameObject* hit = nullptr;
  const bool refillWasPressed = k.isRefillButtonPressed;
  const TouchDownGoesOn next = OpenTouchDown(k, refillButton, hit);
  if (lesson::Playing()) k.isRefillButtonPressed = refillWasPressed;
  if (next == TouchDownGoesOn::Stop) return;
  if (hit != nullptr) {
    const std::string name = hit->name();
    heard(hit, name);
    if (next == TouchDownGoesOn::Rows) rows(hit, name);
  }
  tail();
}

// The opening of a touch down that begins with the hand's sound flags
// cleared (playPlatePutDownSound, shouldPlaySFX), then OpenTouchDown, for
// the streets whose lessons keep their hour-glass where it is: the object
// under the finger when the kitchen's rows are due; null when the touch
// down is over, after `tail()` when only the tail was due.
template <class Kitchen, class Tail>
engine::GameObject* OpenTouchDownRows(Kitchen& k, const char* refillButton, Tail tail) {
  k.playPlatePutDownSound = false;
  k.shouldPlaySFX = false;
  engine::GameObject* hit = nullptr;
  switch (OpenTouchDown(k, refillButton, hit)) {
    case TouchDownGoesOn::Stop:
      return nullptr;
    case TouchDownGoesOn::TailOnly:
      tail();
      return nullptr;
    case TouchDownGoesOn::Rows:
      break;
  }
  return hit;
}

// The last rows of a dragged item's drop, by the name of `hit`: a customer
// ("Customer": OnCustomer(hit)), the dust bin ("DustBin": the kitchen's
// HandleDustBin); anything else sends the item home (SendBack()).
template <class Kitchen, class Release>
void CustomerOrBinRows(Kitchen& k, Release& release, engine::GameObject* hit) {
  const std::string name = hit->name();
  if (Contains(name, "Customer"))
    release.OnCustomer(hit);
  else if (Contains(name, "DustBin"))
    k.HandleDustBin();
  else
    release.SendBack();
}

// The rows of a dragged item's drop that the street kitchens share, by the
// name of `hit`, what lies under it: a plate ("Plate"), the street's cooking
// station (`stationWord`), a customer ("Customer"), the dust bin ("DustBin");
// anything else sends the item home. `release` takes OnPlate(hit),
// OnStation(hit), OnCustomer(hit) and SendBack().
template <class Kitchen, class Release>
void DropRows(Kitchen& k, Release& release, engine::GameObject* hit, const char* stationWord) {
  const std::string name = hit->name();
  if (Contains(name, "Plate")) {
    release.OnPlate(hit);
  } else if (Contains(name, stationWord)) {
    release.OnStation(hit);
  } else if (Contains(name, "Customer")) {
    release.OnCustomer(hit);
  } else if (Contains(name, "DustBin")) {
    k.HandleDustBin();
  } else {
    release.SendBack();
  }
}

// The same for the streets with a food warmer, whose plate stock is no
// plate: a plate place ("Plate" but not "PlateChunk"; a street whose other
// stations carry "Plate" too names its places by `plateWord`), a customer, a
// food-warmer place ("Storage"), the dust bin; anything else sends the item
// home. `release` takes OnPlate(hit), OnCustomer(hit), OnWarmer(hit) and
// SendBack().
template <class Kitchen, class Release>
void WarmerDropRows(Kitchen& k, Release& release, engine::GameObject* hit, const char* plateWord = "Plate") {
  const std::string name = hit->name();
  if (Contains(name, plateWord) && !Contains(name, "PlateChunk")) {
    release.OnPlate(hit);
  } else if (Contains(name, "Customer")) {
    release.OnCustomer(hit);
  } else if (Contains(name, "Storage")) {
    release.OnWarmer(hit);
  } else if (Contains(name, "DustBin")) {
    k.HandleDustBin();
  } else {
    release.SendBack();
  }
}

// A dish laid from its station onto a plate: the plate's sound, the dish no
// longer served from the hand, and the street's table-top flag (a different
// dish on every plate: the kitchen's CheckTableTopForDifferentDishes) set
// once it holds, with the missions told while it was still clear.
template <class Kitchen>
void DishLaidOnPlate(Kitchen& k, bool& tableTopFlag) {
  PlaySfx(SoundState::SFX_PLATE_ON_WOOD);
  k.canMatchWithCustomers = false;
  if (tableTopFlag) return;
  tableTopFlag = k.CheckTableTopForDifferentDishes();
  contracts::Get<contracts::Missions>().CheckMissions();
}

// A drop on a plate: nothing without a copy in the hand; a copy without a
// held source (a topping, with `sourceHeld` false) is offered to the plate
// (the kitchen's PutSelectedToTarget); a held source's dish goes on by
// `place()` when `fits()`, else it flies home.
template <class Kitchen, class Fits, class Place>
void DropOnPlate(Kitchen& k, engine::GameObject* plate, bool sourceHeld, Fits fits, Place place) {
  if (!k.selectedObject) return;
  if (!sourceHeld) {
    k.PutSelectedToTarget(plate->transform());
    return;
  }
  if (fits())
    place();
  else
    k.shouldMove = true;
}

// A copy the release could not place is to fly home (the kitchen's
// resetSelected, with no plate offered); nothing when nothing is held.
template <class Kitchen>
void SendCopyBack(Kitchen& k) {
  if (!k.selectedObject) return;
  k.checkWithPlate = false;
  k.resetSelected();
}

// A caught item let go over a plate, before the plate decides: any held
// source shown again where it was (a dish, "Item", with its plate's
// picture) and forgotten, nothing offered to customers any more, the drag
// over.
template <class Kitchen>
void EndCaughtHoldOverPlate(Kitchen& k) {
  if (engine::GameObject* source = k.itemSelected.get()) {
    ShowDishSourceAgain(source);
    SetSpriteOn(source, true);
    k.itemSelected = nullptr;
  }
  k.canMatchWithCustomers = false;
  k.isItemSelected = false;
  k.moved = false;
}

// A topping caught on its way home and dropped on a plate, once the plate's
// dish was offered it: any held source shown again where it was (a dish,
// "Item", with its plate's picture) and forgotten; the copy used up when the
// dish now makes a known product (its `matched`, cleared here), else
// destroyed at once by the kitchen's resetSelected1.
template <class Kitchen>
void FinishToppingOnPlate(Kitchen& k, ProductManager* record) {
  EndCaughtHoldOverPlate(k);
  if (record != nullptr && record->matched) {
    Hand::Of(k).Drop();
    record->matched = false;
  } else {
    k.resetSelected1();
  }
}

// A press on `customer` while a finished item's source is held: the source
// is offered to it (the kitchen's CheckProduct, which sets `matched`) while
// it may be served, nothing offered to customers afterwards; not served,
// `notServed()` puts it back as the street does.
template <class Kitchen, class NotServed>
void OfferSourceOnPress(Kitchen& k, engine::GameObject* customer, NotServed notServed) {
  if (k.canMatchWithCustomers && k.itemSelected) k.CheckProduct(customer->transform(), k.itemSelected->transform());
  k.canMatchWithCustomers = false;
  if (!k.matched) notServed();
  k.matched = false;
}

// A press on a customer while a finished item's source is still marked as
// held and the finger holds nothing (its copy was let go of): the source is
// offered to `customer` (the kitchen's CheckProduct, which sets `matched`)
// while it may be served; not served, it shows again where it was and is no
// longer held.
template <class Kitchen>
void OfferHeldSource(Kitchen& k, engine::GameObject* customer) {
  OfferSourceOnPress(k, customer, [&k] {
    if (engine::GameObject* source = k.itemSelected.get(); k.isItemSelected && source != nullptr) {
      source->SetActive(true);
      SetSpriteOn(source, true);
    }
    k.itemSelected = nullptr;
    k.isItemSelected = false;
    Hand::Of(k).Drop();
  });
}

// The held source shown again where it stood, as it is (its picture on),
// and no longer held.
template <class Kitchen>
void ForgetShownSource(Kitchen& k) {
  if (engine::GameObject* source = k.itemSelected.get()) {
    source->SetActive(true);
    SetSpriteOn(source, true);
  }
  k.itemSelected = nullptr;
  k.isItemSelected = false;
}

// A drink glass taken: its copy, named "Main Beverage", held at the finger;
// the glass hides its picture, and its holder its third child and its
// "Shadow", until the hold ends; `sound` plays.
template <class Kitchen>
void HoldDrink(Kitchen& k, engine::GameObject* glass, SoundState sound) {
  engine::GameObject* copy = TakeCopy(k, glass);
  copy->set_name("Main Beverage");
  if (engine::Camera* camera = engine::Camera::main())
    copy->transform()->set_position(camera->ScreenToWorldPoint(k.mousePositionPressed));
  k.itemSelected = glass;
  SetSpriteOn(glass, false);
  if (engine::GameObject* holder = engine::ParentOf(glass)) {
    if (holder->transform()->childCount() > 2) engine::SetShown(holder->transform()->GetChild(2)->gameObject(), false);
    if (engine::Transform* shadow = holder->transform()->Find("Shadow")) engine::SetShown(shadow->gameObject(), false);
  }
  k.isItemSelected = true;
  k.canMatchWithCustomers = true;
  PlaySfx(sound);
}

// A finished item taken as a copy at its place, the source held but left in
// view (a shake, a Schorle or a fondue on its stand), offered to customers;
// `sound` plays.
template <class Kitchen>
engine::GameObject* HoldProductCopy(Kitchen& k, engine::GameObject* source, SoundState sound) {
  engine::GameObject* copy = TakeCopy(k, source);
  k.canMatchWithCustomers = true;
  k.isItemSelected = true;
  k.itemSelected = source;
  PlaySfx(sound);
  return copy;
}

// A drink glass taken (HoldDrink, with the drink's select sound), its copy
// served as product `productId` and carried at scale 1.
template <class Kitchen>
void HoldDrinkAs(Kitchen& k, engine::GameObject* glass, int productId) {
  HoldDrink(k, glass, SoundState::SFX_MAIN_BEVERAGE_SELECT);
  engine::GameObject* copy = k.selectedObject.get();
  if (copy == nullptr) return;
  if (auto* record = copy->template GetComponent<ProductDetails>()) record->ID = productId;
  copy->transform()->set_localScale({1, 1, 1});
}

// A cider glass taken (HoldDrinkAs), its copy served as a cider (Products 548).
template <class Kitchen>
void HoldCiderGlass(Kitchen& k, engine::GameObject* glass) {
  HoldDrinkAs(k, glass, kCiderId);
}

// A finished crumpet taken: its copy, named "Crumpet" and served as one
// (Products 547; a street whose induction pan makes another dish gives its
// `productId`), carried at 0.8 of its size at the finger (letting go puts
// that carried size back); the crumpet's picture is off meanwhile as the
// held source, offered to customers.
template <class Kitchen>
void HoldCrumpet(Kitchen& k, engine::GameObject* crumpet, int productId = kCrumpetId) {
  engine::GameObject* copy = TakeCopy(k, crumpet);
  SetScaleXY(copy->transform(), kCrumpetCarryScale, kCrumpetCarryScale);
  Hand::Of(k).RememberScale(copy->transform());
  copy->set_name("Crumpet");
  if (engine::Camera* camera = engine::Camera::main())
    copy->transform()->set_position(camera->ScreenToWorldPoint(k.mousePositionPressed));
  if (auto* record = copy->template GetComponent<ProductDetails>()) record->ID = productId;
  k.itemSelected = crumpet;
  SetSpriteOn(crumpet, false);
  k.isItemSelected = true;
  k.canMatchWithCustomers = true;
  PlaySfx(SoundState::SFX_PLATE_PICK_UP);
}

// A dish taken out of its oven slot: the oven knows it is in the hand, the
// pick-up sound plays, and the dish's shown layers and their shown pieces
// hide (the dish shows only in the hand while it is carried).
template <class Oven>
void TakeFromOven(Oven& oven, engine::Transform* item) {
  oven.isInHand = true;
  PlaySfx(SoundState::SFX_ITEM_PICK_FROM_OVEN);
  for (int i = 0; i < item->childCount(); ++i) {
    engine::GameObject* layer = item->GetChild(i)->gameObject();
    if (!layer->activeSelf()) continue;
    SetSpriteOn(layer, false);
    for (int j = 0; j < layer->transform()->childCount(); ++j) {
      engine::GameObject* piece = layer->transform()->GetChild(j)->gameObject();
      if (piece->activeSelf()) SetSpriteOn(piece, false);
    }
  }
}

// A held item dropped on a customer (`customer`, the figure's MoveCustomer,
// may be null): served by `serve()` when the customer stands at the counter,
// the item may be served and `servable` (toppings never are); the kitchen's
// serve sets `matched`. Served: the source shows again (EnableItem) and the
// callouts shrink back; not served: the copy flies home and the customer
// shakes.
template <class Kitchen, class Customer, class Serve>
void DropOnCustomer(Kitchen& k, Customer* customer, bool servable, Serve serve) {
  if (customer != nullptr && !customer->isComing && !customer->isGoing && k.canMatchWithCustomers && servable &&
      k.itemSelected)
    serve();
  k.canMatchWithCustomers = false;
  if (k.matched) {
    k.EnableItem();
    k.ResetCustomerOrderScale();
  } else if (k.selectedObject) {
    SendCopyBack(k);
    if (customer != nullptr) customer->ShowWiggleEffectOnWrongOrder();
  }
  k.matched = false;
}

// A drop on a customer (`customer`, the figure; its `Customer` component is
// the figure's MoveCustomer) of an item served as it is: a plate's dish (it
// carries a ProductManager) or a finished product (a ProductDetails);
// anything else (a topping, a cooked main item) goes on a plate first. The
// kitchen's CheckProduct serves it (DropOnCustomer).
template <class Customer, class Kitchen>
void DropFinishedItemOnCustomer(Kitchen& k, engine::GameObject* customer) {
  engine::GameObject* held = k.selectedObject.get();
  const bool servable = held != nullptr && (held->template GetComponent<ProductManager>() != nullptr ||
                                            held->template GetComponent<ProductDetails>() != nullptr);
  DropOnCustomer(k, customer->template GetComponent<Customer>(), servable,
                 [&] { k.CheckProduct(customer->transform(), k.itemSelected->transform()); });
}

// What an arriving copy was, for its put-down sound.
struct ArrivalKind {
  enum class Is { None, Dish, Topping, Product } is = Is::None;
  int id = -1;
};

// A dish (it has a ProductManager; none when it comes home to an oven slot,
// whose own return makes the sound), a topping (an IngredientDetails, with
// its id) or a side item (a ProductDetails, with its product id).
inline ArrivalKind ClassifyArrival(const engine::GameObject* held, const engine::GameObject* source) {
  if (!engine::IsAlive(held)) return {};
  if (held->GetComponent<ProductManager>() != nullptr) {
    engine::GameObject* home = engine::ParentOf(source);
    if (home != nullptr && Contains(home->name(), "Slot")) return {};
    return {ArrivalKind::Is::Dish, -1};
  }
  if (auto* topping = held->GetComponent<IngredientDetails>()) return {ArrivalKind::Is::Topping, topping->ID};
  if (auto* product = held->GetComponent<ProductDetails>()) return {ArrivalKind::Is::Product, product->ID};
  return {};
}

// The street's items whose arrival home has a sound of its own: its drink
// (the glass set back on its dispenser), its special-tray dessert, its
// plated side item (the pancake, the crumpet), and the toppings that are
// set down with a pick sound once they were dragged.
struct ArrivalSounds {
  int drink = -1;
  int dessert = -1;
  int plated = -1;
  std::array<int, 3> toppings{-1, -1, -1};
};

// The put-down sound of an arrived item, when nothing was served or thrown
// since the release: a dish with its plate's sound due (`plateSound`), the
// street's products by `sounds`, a dragged (`dragged`) topping of `sounds`.
inline void PlayArrivalSound(const ArrivalKind& kind, bool plateSound, bool dragged, const ArrivalSounds& sounds) {
  switch (kind.is) {
    case ArrivalKind::Is::Dish:
      if (plateSound) PlaySfx(SoundState::SFX_PLATE_PUT_DOWN);
      return;
    case ArrivalKind::Is::Product:
      if (kind.id < 0) return;
      if (kind.id == sounds.drink) {
        PlaySfx(SoundState::SFX_MAIN_BEVERAGE_DELIVERY);
        PlaySfx(SoundState::SFX_GLASS_RETURN);
      } else if (kind.id == sounds.dessert) {
        PlaySfx(SoundState::SFX_SELECT_APPETIZER);
      } else if (kind.id == sounds.plated) {
        PlaySfx(SoundState::SFX_PLATE_PUT_DOWN);
      }
      return;
    case ArrivalKind::Is::Topping:
      if (dragged && kind.id >= 0 &&
          std::find(sounds.toppings.begin(), sounds.toppings.end(), kind.id) != sounds.toppings.end())
        PlaySfx(SoundState::SFX_PICK1);
      return;
    default:
      return;
  }
}

// The closing steps of an arrival home: the gesture's flags cleared,
// `refill()` (the street's refill icon when its special items are used up),
// the arrived item's sound (PlayArrivalSound, or with EndArrivalWith the
// street's own `landingSound()`) when nothing was thrown away since the
// release, and the sound flags ready for the next hold.
template <class Kitchen, class Refill, class LandingSound>
void EndArrivalWith(Kitchen& k, Refill refill, LandingSound landingSound) {
  k.moved = false;
  k.matched = false;
  refill();
  if (k.wrongDelivery) landingSound();
  k.shouldPlaySFX = false;
  k.playPlatePutDownSound = false;
  k.wrongDelivery = true;
}
template <class Kitchen, class Refill>
void EndArrival(Kitchen& k, const ArrivalKind& kind, const ArrivalSounds& sounds, Refill refill) {
  EndArrivalWith(k, refill, [&] { PlayArrivalSound(kind, k.playPlatePutDownSound, k.shouldPlaySFX, sounds); });
}

// The first steps of every arrival home: the source's station shows it
// again (a dish, "Item", active with its plate's picture; a drink's
// "Shadow"), the enlarged callout shrinks back, and what kind of item the
// copy was is read before the hold ends.
template <class Kitchen>
ArrivalKind BeginArrival(Kitchen& k) {
  if (engine::GameObject* source = k.itemSelected.get()) {
    ShowDishSourceAgain(source);
    engine::GameObject* holder = engine::ParentOf(source);
    if (source->name() == "Main Beverage" && holder != nullptr) {
      if (engine::Transform* shadow = holder->transform()->Find("Shadow")) engine::SetShown(shadow->gameObject(), true);
    }
  }
  if (engine::Transform* callout = k.scaledObj.objTransform.get()) {
    SetScaleXY(callout, k.scaledObj.originalScale, k.scaledObj.originalScale);
    k.scaledObj = {};
  }
  return ClassifyArrival(k.selectedObject.get(), k.itemSelected.get());
}

// The opening of an arrival home on the streets whose drink glasses go back
// to a dispenser place with a shadow: the hold's enlargement is over and a
// glass going back to such a place sounds its return.
template <class Kitchen>
void SoundGlassHome(Kitchen& k) {
  k.doScale = false;
  if (engine::GameObject* source = k.itemSelected.get(); source != nullptr && source->name() == "Main Beverage" &&
                                                         ChildNamed(engine::ParentOf(source), "Shadow") != nullptr)
    PlaySfx(SoundState::SFX_GLASS_RETURN);
}
// The same, then with an empty hand the source shows again (BeginArrival)
// and false says the arrival is over; true with an item in the hand.
template <class Kitchen>
bool OpenArrival(Kitchen& k) {
  SoundGlassHome(k);
  if (k.selectedObject) return true;
  BeginArrival(k);
  return false;
}

// Every storage place of `places` (each with its stored dish, ProductManager,
// as first child) holds a shown dish with `ingredientId`: the dome or the
// freezer is full. False as soon as one place does not.
inline bool EveryStoragePlaceHolds(const std::vector<engine::Ref<engine::GameObject>>& places, int ingredientId) {
  for (const auto& place : places) {
    engine::GameObject* dish = ChildAt(place.get(), 0);
    const ProductManager* record = engine::IsAlive(dish) ? dish->GetComponent<ProductManager>() : nullptr;
    if (dish == nullptr || !dish->activeSelf() || record == nullptr || !record->Contains(ingredientId)) return false;
  }
  return true;
}

}  // namespace streetkitchen
