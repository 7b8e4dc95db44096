#pragma once
// What a street kitchen's drag shows under the dragged item, the same on
// every street: the dust bin's lid opens over the bin, and over a customer
// the order callouts that match the item grow (the kitchen's own
// CheckProductDelivery) together with the customer's figure; off the
// customer everything shrinks back.
//
//   streetkitchen::SetDustBinLid(dustbin.get(), hit);
//   streetkitchen::HighlightCustomersUnderDrag(*this, hit, held, /*places=*/8);
//
// The kitchen keeps, under the game's names, `scaleCustomers` (one record per
// counter place "Customer1", "Customer2", ...), `customerScaledObj`,
// `scaledObj`, CheckProductDelivery(customer, item) and
// ResetCustomerOrderScale(). Main thread only.

#include <algorithm>
#include <string>
#include <vector>

#include "contracts/Achievements.h"
#include "contracts/Contract.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "gameplay/kitchen/router/ProductMover.h"
#include "gameplay/kitchen/shared/FlyHome.h"
#include "gameplay/kitchen/shared/KitchenRecords.h"
#include "gameplay/level/session/GameManager.h"
#include "state/global/Global.h"

namespace streetkitchen {

// The lid follows what lies under the item: "open" shown exactly over the
// object named "DustBin", "close" anywhere else; over nothing it stays.
inline void SetDustBinLid(engine::GameObject* dustbin, const engine::GameObject* hit) {
  if (hit == nullptr || !engine::IsAlive(dustbin)) return;
  const bool overBin = hit->name() == "DustBin";
  if (engine::Transform* open = dustbin->transform()->Find("open")) open->gameObject()->SetActive(overBin);
  if (engine::Transform* close = dustbin->transform()->Find("close")) close->gameObject()->SetActive(!overBin);
}

// The lid closed: "open" hidden, "close" shown.
inline void CloseDustBinLid(engine::GameObject* dustbin) {
  if (!engine::IsAlive(dustbin)) return;
  if (engine::Transform* open = dustbin->transform()->Find("open")) open->gameObject()->SetActive(false);
  if (engine::Transform* close = dustbin->transform()->Find("close")) close->gameObject()->SetActive(true);
}

// The opening of a street kitchen's release: once the level's time is up the
// held item goes home and the release ends there (false; `running` as for
// StartFlightHome); otherwise the lid closes and the tap is over
// (Global::isTapped cleared).
template <class Kitchen>
bool BeginRelease(Kitchen& k, engine::Coroutine& running) {
  if (SendHomeWhenTimeIsUp(k, running)) return false;
  CloseDustBinLid(k.dustbin.get());
  Global::isTapped = false;
  return true;
}

// The end of a street kitchen's release, after its decision: the gesture's
// flags cleared (moved, matched, and the press on the refill button, which
// is this touch's only), `tidy()` (the street's refill icon and its plates
// at rest), the hour-of-play achievement checked, and the flight home
// started when the decision asked for one (`running` as for
// StartFlightHome); `noFlight()` otherwise.
template <class Kitchen, class Tidy, class NoFlight>
void EndRelease(Kitchen& k, engine::Coroutine& running, Tidy tidy, NoFlight noFlight) {
  k.moved = false;
  k.matched = false;
  k.isRefillButtonPressed = false;
  tidy();
  contracts::Get<contracts::Achievements>().CheckGPAchievement(contracts::GPAchievementID::playFor1HourStraight);
  if (k.shouldMove) {
    k.shouldMove = false;
    StartFlightHome(k, running, k.TraverseBack());
  } else {
    noFlight();
  }
}

// The release's decision for a kitchen that drags (SelectAndPut), with the
// street's own rows (`release`: Dragged(hit), TapHit(hit), SendBack()):
// a dragged item is decided under it (the drop ray from the item over
// `rayLength`, into hit1); over empty space it flies home as from any other
// wrong place, since left hanging where it was let go its station would
// stay empty. A tap shows the source again (EnableItem), hands what lies
// under the pointer to TapHit, and sends the item home.
template <class Kitchen, class Release>
void DecideRelease(Kitchen& k, Release& release, float rayLength) {
  if (k.inputType != InputType::SelectAndPut) return;
  if (k.moved) {
    if (engine::GameObject* hit = KitchenPointerRay::HitUnderItem(k.selectedObject.get(), k.hit1, rayLength))
      release.Dragged(hit);
    else
      release.SendBack();
    return;
  }
  k.EnableItem();
  if (engine::GameObject* hit = KitchenPointerRay::HitUnderPointer(k.selectedObject.get())) release.TapHit(hit);
  release.SendBack();
}

// A street kitchen's whole release: BeginRelease, the street's decision
// (DecideRelease with its `release` over `rayLength`), then EndRelease with
// `tidy()` and `noFlight()`. False when the level's time was up and the held
// item went home instead (the release ended there).
template <class Kitchen, class Release, class Tidy, class NoFlight>
bool RunRelease(Kitchen& k, engine::Coroutine& running, Release& release, float rayLength, Tidy tidy,
                NoFlight noFlight) {
  if (!BeginRelease(k, running)) return false;
  DecideRelease(k, release, rayLength);
  EndRelease(k, running, tidy, noFlight);
  return true;
}

// How many pixels the dragged item rides above the finger: the kitchen's
// offsetY under a finger, so the finger does not hide it; none under a mouse
// pointer, which hides nothing: the drop is decided under the item, so there
// it is decided where the player points.
inline float HeldLift(float offsetY) {
  return engine::Input::pointerDevice() == engine::PointerDevice::Mouse ? 0.0f : offsetY;
}

// Every customer figure back at its resting size.
inline void RestoreCustomerFigures(std::vector<ScaleCustomers>& scaleCustomers) {
  for (ScaleCustomers& place : scaleCustomers)
    if (engine::Transform* figure = place.customerobj.get())
      figure->set_localScale({place.originalScaleX, place.originalScaleY, 1});
}

// An order callout under a matching item grows by `factor` in x and y, kept
// between `low` and `high`; z stays. Called again while the item rests there,
// it keeps growing up to `high`.
inline void GrowCallout(engine::Transform* callout, float factor, float low, float high) {
  const engine::Vector3 s = callout->localScale();
  callout->set_localScale({std::clamp(s.x * factor, low, high), std::clamp(s.y * factor, low, high), s.z});
}

// How much a customer figure grows under a matching item: the front places
// (1 to 3) stand nearer and need less to stand out.
inline float FigureGrowth(int place) { return place < 3 ? 0.005f : 0.015f; }

// The place index (scaleCustomers entry) of the counter place named `name`
// among `places` places "Customer1" to "Customer<places>"; -1 for none.
inline int CustomerPlaceNamed(const std::string& name, int places) {
  for (int place = 0; place < places; ++place)
    if (name == "Customer" + std::to_string(place + 1)) return place;
  return -1;
}

// The customer highlight of one drag frame, for the object `hit` under the
// held item; nothing when nothing is under it. `places` counter places are
// named "Customer1" to "Customer<places>" (a street whose places share
// figures names its own by `placeOf`); the figure at place index i grows by
// growth(i), a street's own measure.
template <class Kitchen>
void HighlightCustomersUnderDrag(Kitchen& k, engine::GameObject* hit, engine::GameObject* held, int places,
                                 float (*growth)(int place) = &FigureGrowth,
                                 int (*placeOf)(const std::string& name, int places) = &CustomerPlaceNamed) {
  if (hit == nullptr) return;
  const std::string& name = hit->name();
  if (name.find("Customer") != std::string::npos) {
    k.ResetCustomerOrderScale();
    RestoreCustomerFigures(k.scaleCustomers);
    k.scaledObj = k.CheckProductDelivery(hit, held);
    if (!k.scaledObj.objTransform || !k.scaledObj.isScaleCustomer) return;
    const int place = placeOf(name, places);
    if (place < 0 || place >= static_cast<int>(k.scaleCustomers.size())) return;
    ScaleCustomers& entry = k.scaleCustomers[static_cast<size_t>(place)];
    engine::Transform* figure = entry.customerobj.get();
    if (figure == nullptr) return;
    const float added = growth(place);
    figure->set_localScale({entry.originalScaleX + added, entry.originalScaleY + added, 1});
    k.customerScaledObj = figure;
    return;
  }
  engine::Transform* callout = k.scaledObj.objTransform.get();
  if (callout == nullptr) return;
  callout->set_localScale({k.scaledObj.originalScale, k.scaledObj.originalScale, callout->localScale().z});
  k.ResetCustomerOrderScale();
  if (k.customerScaledObj) {
    RestoreCustomerFigures(k.scaleCustomers);
    k.customerScaledObj = nullptr;
  }
  k.scaledObj = ScaledDeliveryItems{};
}

// The held copy of a drag frame; null when the drag does nothing (the
// result screen shows, the level is not running, items are not moved by
// touch, or nothing is held).
template <class Kitchen>
engine::GameObject* HeldForDrag(Kitchen& k) {
  if (engine::ShownSelf(k.resultScreenObject.get()) || !GameManager::canGoInside ||
      k.inputType != InputType::SelectAndPut)
    return nullptr;
  return k.selectedObject.get();
}

// The copy follows the finger, offsetY pixels above it (HeldLift). Any
// movement counts; while the finger rests where it went down the copy stays
// put. True when it moved.
template <class Kitchen>
bool FollowFinger(Kitchen& k, engine::GameObject* held) {
  const engine::Vector3 pointer = engine::Input::mousePosition();
  k.mousePositionMoved1 = {pointer.x, pointer.y, k.scaleOffset};
  k.mousePositionMoved = {pointer.x, pointer.y + HeldLift(k.offsetY), k.scaleOffset};
  if ((k.mousePositionMoved1 - k.mousePositionPressed).sqrMagnitude() < 1e-10f) return false;
  k.moved = true;
  k.shouldPlaySFX = true;
  if (engine::Camera* camera = engine::Camera::main())
    held->transform()->set_position(camera->ScreenToWorldPoint(k.mousePositionMoved));
  return true;
}

// One frame of a street kitchen's drag, with the street's own drawing of the
// held item and its own plate highlight: nothing unless the level accepts
// play, no result screen shows, the kitchen drags (SelectAndPut) and
// something is held. Any movement off the touch point (mousePositionMoved1
// against mousePositionPressed) sets moved and shouldPlaySFX and puts the
// item at the pointer, HeldLift(offsetY) above it, drawn by drawAbove(held);
// then, under the item, the lid, plateHighlight(hit, held name) and the
// customers (HighlightCustomersUnderDrag with `places` and `growth`), these
// only for an item that `offered(held)` says can be offered to a customer
// (without `offered`, every item); `placeOf` as for
// HighlightCustomersUnderDrag.
template <class Kitchen, class DrawAbove, class PlateHighlight>
void DragHeldItem(Kitchen& k, DrawAbove drawAbove, PlateHighlight plateHighlight, int places,
                  float (*growth)(int place) = &FigureGrowth, bool (*offered)(const engine::GameObject* held) = nullptr,
                  int (*placeOf)(const std::string& name, int places) = &CustomerPlaceNamed) {
  engine::GameObject* held = HeldForDrag(k);
  if (held == nullptr) return;
  if (FollowFinger(k, held)) drawAbove(held);
  k.ResetCustomerOrderScale();
  // Every test of the drag looks straight down from where the item hangs; the
  // item's own colliders are not in the way.
  const engine::Vector3 at = held->transform()->position();
  engine::GameObject* hit = KitchenPointerRay::HitAt({at.x, at.y}, held);
  SetDustBinLid(k.dustbin.get(), hit);
  plateHighlight(hit, held->name());
  if (offered == nullptr || offered(held)) HighlightCustomersUnderDrag(k, hit, held, places, growth, placeOf);
}

}  // namespace streetkitchen
