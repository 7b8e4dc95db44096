// The dessert order of a customer character: its placement beside the
// customer, its own bar and time-out, and its removal.

#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "gameplay/customers/extras/CustomerExtras.h"
#include "gameplay/customers/handler/CustomerHandler.h"
#include "gameplay/customers/handler/SpawnTutorial.h"
#include "gameplay/customers/orders/CalloutArt.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/level/session/GameManager.h"
#include "gameplay/level/session/LevelRandom.h"
#include "state/global/Global.h"

namespace {

using special_items::ShadowPlacement;
using special_items::SpecialItemPlacement;

// Place looks this child up by name on the character. A character without it gets no dessert copy,
// and the order's isOrdered flag is left as it was.
constexpr const char* kSpecialItemAnchor = "Special Item Pos";
// Bar fills at or below which the bar takes colour 1 and colour 2.
constexpr float kBarHalf = 0.6f;
constexpr float kBarLow = 0.3f;

// Accepts 0 to size - 1, so a negative "none" index is refused before the callers cast it to
// size_t, where it would turn into a huge number.
template <class T>
bool InRange(const std::vector<T>& list, int index) {
  return index >= 0 && index < static_cast<int>(list.size());
}

// A direct child of that name that is not already on its way out.
engine::Transform* LiveChildNamed(engine::Transform* node, std::string_view name) {
  if (!node) return nullptr;
  for (int i = 0; i < node->childCount(); ++i) {
    engine::Transform* child = node->GetChild(i);
    // An object queued for destruction still sits in the child list, so matching by name alone
    // could return a copy that an earlier removal has already dealt with.
    if (child && child->gameObject()->name() == name && !child->gameObject()->pendingDestroy()) return child;
  }
  return nullptr;
}

// Does nothing when the copy has no child 0 or that child has no renderer, so a template without a
// shadow is left as it is.
void SetShadow(engine::Transform* copy, const SpecialItemPlacement& placement) {
  engine::Transform* child = callouts::ChildAt(copy, 0);
  if (!child || !callouts::RendererOf(child)) return;
  // This case takes its sprite by name from the street's bundle and not from a kitchen art field.
  // It returns early because its table row carries no shadowField to fall back on.
  if (placement.shadow == ShadowPlacement::Child0FromStreetBundle) {
    if (Global::cityID == special_items::kPuddingStreet)
      callouts::SetSprite(child,
                          callouts::SpriteNamed(special_items::kPuddingStreet, special_items::kPuddingShadowName));
    return;
  }
  if (placement.shadowField) callouts::SetArt(child, placement.street, placement.shadowField);
}

// The art a copy gets before it is switched on, at the dessert's saved level
// (no game mode raises it).
void DressCopy(engine::Transform* copy, const SpecialItemPlacement& placement) {
  // A null spriteField, as in the bruschetta row, keeps whatever art the template already carries.
  if (placement.spriteField) {
    // A negative upgradeRecord means the dessert has no record to ask, so its first sprite, level
    // 0, is used.
    const int level = placement.upgradeRecord < 0 ? 0 : callouts::P(placement.upgradeRecord);
    if (placement.childrenWithSprite == 0) {
      callouts::SetArt(copy, placement.street, placement.spriteField, level);
    } else {
      // The sprite is fetched once and shared by the first childrenWithSprite children. The mochi
      // row has 2, so children 0 and 1 both get it while the copy's own renderer is not touched.
      const engine::SpritePtr sprite = callouts::Art(placement.street, placement.spriteField, level);
      for (int child = 0; child < placement.childrenWithSprite; ++child)
        callouts::SetSprite(callouts::ChildAt(copy, child), sprite);
    }
  }
  // Child0AfterActivation is left out on purpose: Place handles that case itself once the copy is
  // active.
  if (placement.shadow == ShadowPlacement::Child0 || placement.shadow == ShadowPlacement::Child0FromStreetBundle)
    SetShadow(copy, placement);
}

// Switches the bar's parent object and not the bar, so whatever else hangs under that parent
// appears and disappears with it.
void ShowSpecialItemBar(MoveCustomer& customer, bool on) {
  engine::Transform* bar = customer.specialItemWaitingBar.get();
  if (bar && bar->parent()) bar->parent()->gameObject()->SetActive(on);
}

// Makes the dessert copy for the first entry of the customer's order. Each missing piece (order,
// handler, slot, template, anchor) ends it before anything is created or marked, so a failed
// placement leaves no half-made copy and no visible bar.
void Place(MoveCustomer& customer, const SpecialItemPlacement& placement) {
  if (!customer.customerOrderedSpecialItem || customer.customerOrderedSpecialItem->empty()) return;
  CustomerHandler* handler = CustomerHandler::instance();
  if (!handler) return;
  // The slot comes from the order entry, not from the customer object. RemoveSpecialItem later
  // compares the two numbers before it destroys anything.
  const int slot = customer.customerOrderedSpecialItem->front().customerNumber;
  if (!InRange(handler->Customers, slot) || !InRange(handler->item, placement.templateIndex)) return;
  engine::GameObject* character = handler->Customers[static_cast<size_t>(slot)].get();
  engine::GameObject* itemTemplate = handler->item[static_cast<size_t>(placement.templateIndex)].get();
  if (!character || !itemTemplate) return;
  engine::Transform* anchor = character->transform()->Find(kSpecialItemAnchor);
  if (!anchor) return;

  engine::GameObject* copy = engine::Instantiate(itemTemplate);
  if (!copy) return;
  copy->transform()->set_position(anchor->position());
  // The correction applies to x and y only. With a specialItemScale of 1.0 and the cheesecake's
  // -0.1, the copy is scaled 0.9, 0.9, 1.0.
  const float scale = customer.specialItemScale + placement.scaleCorrection;
  copy->transform()->set_localScale(engine::Vector3(scale, scale, customer.specialItemScale));
  // RemoveSpecialItem finds the copy again by this name, so both must use the same table row's
  // copyName.
  copy->set_name(placement.copyName);
  // With -1 the ID that came with the template stays. A copy without ProductDetails is placed all
  // the same.
  if (placement.productIdSet >= 0)
    if (auto* product = copy->GetComponent<ProductDetails>()) product->ID = placement.productIdSet;
  // Dressing comes before SetActive so that the copy is not switched on with the template's art
  // still showing.
  DressCopy(copy->transform(), placement);
  copy->transform()->SetParent(character->transform(), true);
  copy->SetActive(true);
  if (placement.shadow == ShadowPlacement::Child0AfterActivation) SetShadow(copy->transform(), placement);

  // Marked only now that a copy really exists under the character.
  if (customer.customerOrderedSpecialItem && !customer.customerOrderedSpecialItem->empty())
    customer.customerOrderedSpecialItem->front().isOrdered = true;
  if (customer.specialItemBg) customer.specialItemBg->SetActive(true);
  ShowSpecialItemBar(customer, true);
}

// An id without a table row is ignored, so nothing is placed and no flag changes.
void PlaceById(MoveCustomer& customer, int itemId) {
  if (const SpecialItemPlacement* placement = special_items::FindPlacement(itemId)) Place(customer, *placement);
}

void SetSpecialBarColour(MoveCustomer& customer, float fill) {
  if (!customer.specialWaitingBarSpriteRenderer) return;
  // The lower limit is tested first because a fill under 0.3 is also under 0.6. A fill of 0.8
  // gives colour 0, 0.6 gives 1 and 0.3 gives 2. A customer with fewer colours keeps the current
  // one.
  const size_t index = fill <= kBarLow ? 2 : fill <= kBarHalf ? 1 : 0;
  if (index < customer.color.size()) customer.specialWaitingBarSpriteRenderer->set_color(customer.color[index]);
}

// Needs a non-empty dessert order, since front() is read unchecked; FillSpecialItemBar tests this
// just before the call. The flags go to the order entry, the customer's own record and both
// handler tables, so that code reading any of them sees the time-out. RemoveSpecialItem must come
// last because it drops the order that was just flagged.
void TimeOut(MoveCustomer& customer) {
  customer.customerOrderedSpecialItem->front().isTimeOver = true;
  if (!customer.customerDetail.empty() && customer.customerDetail.front())
    customer.customerDetail.front()->isWaitingTimeOverForSpecialItem = true;
  if (CustomerHandler* handler = CustomerHandler::instance()) {
    for (CustomerTable* table : {&handler->customerDetails, &handler->customerDetailsForTotal})
      if (InRange(*table, customer.customerID) && (*table)[static_cast<size_t>(customer.customerID)])
        (*table)[static_cast<size_t>(customer.customerID)]->isWaitingTimeOverForSpecialItem = true;
  }
  CustomerExtras::RemoveSpecialItem(customer);
}

}  // namespace

// --- Placements ------------------------------------------------------------------------------

#define TRV_SPECIAL_ITEM_PLACEMENT(Method, id) \
  void CustomerExtras::Method(MoveCustomer& customer) { PlaceById(customer, id); }

// Each line defines a member that places one fixed dessert, whatever itemId the order names; the
// order supplies only the slot. The number must be an itemId in the placement table, or the member
// does nothing.
TRV_SPECIAL_ITEM_PLACEMENT(InstantiateBruschetta, 10)
TRV_SPECIAL_ITEM_PLACEMENT(InstantiateCheeseCake, 11)
TRV_SPECIAL_ITEM_PLACEMENT(InstantiateChocolateTruffle, 25)
TRV_SPECIAL_ITEM_PLACEMENT(Instantiatechurros, 65)
TRV_SPECIAL_ITEM_PLACEMENT(InstantiateDonut, 132)
TRV_SPECIAL_ITEM_PLACEMENT(InstantiateCookies, 188)
TRV_SPECIAL_ITEM_PLACEMENT(InstantiatePudding, 215)
TRV_SPECIAL_ITEM_PLACEMENT(InstantiateKeyLimePie, 240)
TRV_SPECIAL_ITEM_PLACEMENT(InstantiateDanishPastry, 271)
TRV_SPECIAL_ITEM_PLACEMENT(InstantiateCupCake, 371)
TRV_SPECIAL_ITEM_PLACEMENT(InstantiateCakepop, 475)
TRV_SPECIAL_ITEM_PLACEMENT(InstantiateFortuneCookies, 530)
TRV_SPECIAL_ITEM_PLACEMENT(InstantiateCherryTart, 549)
TRV_SPECIAL_ITEM_PLACEMENT(InstantiateBlackForest, 592)
TRV_SPECIAL_ITEM_PLACEMENT(InstantiateTresLechesCake, 647)
TRV_SPECIAL_ITEM_PLACEMENT(InstantiateTessaractChurros, 674)
TRV_SPECIAL_ITEM_PLACEMENT(InstantiateMochi, 699)
TRV_SPECIAL_ITEM_PLACEMENT(InstantiateFlan, 728)
TRV_SPECIAL_ITEM_PLACEMENT(InstantiateHalwa, 746)
TRV_SPECIAL_ITEM_PLACEMENT(InstantiatePapayaCream, 769)
TRV_SPECIAL_ITEM_PLACEMENT(InstantiateCaramelPopcornBrownie, 845)
TRV_SPECIAL_ITEM_PLACEMENT(InstantiateCheeseCakeBar, 991)

#undef TRV_SPECIAL_ITEM_PLACEMENT

bool CustomerExtras::PlaceSpecialItem(MoveCustomer& customer) {
  // False means there is no dessert order or its id has no placement, so a caller can tell that no
  // placement was attempted.
  if (!customer.customerOrderedSpecialItem || customer.customerOrderedSpecialItem->empty()) return false;
  const SpecialItemPlacement* placement =
      special_items::FindPlacement(customer.customerOrderedSpecialItem->front().itemId);
  if (!placement) return false;
  // The result reports that a placement was found. Place can still return early, for example when
  // the character has no anchor.
  Place(customer, *placement);
  return true;
}

// --- The drain ---------------------------------------------------------------------------------

engine::Routine CustomerExtras::FillSpecialItemBar(MoveCustomer& customer, float time, float start, float target) {
  // The speed is the distance over the time: from 1 to 0 in 20 seconds it is 0.05 per second, so a
  // frame of 0.1 seconds takes off 0.005. A time of zero or less must not be divided by.
  const float speed = time > 0.0f ? std::fabs(start - target) / time : std::numeric_limits<float>::infinity();
  // Follows the bar, so a refill by someone else counts; without a bar the
  // drain still keeps time.
  float fill = start;
  for (;;) {
    // The bar is fetched afresh after each yield, since it may have gone in the meantime. Its y
    // scale is the fill.
    if (engine::Transform* bar = customer.specialItemWaitingBar.get()) fill = bar->localScale().y;
    // Written as a negated test so that a fill that is not a number also ends the loop. A bar that
    // starts at or below the target ends it at once, without a yield.
    if (!(fill > target)) break;
    fill -= speed * engine::Time::deltaTime();
    if (engine::Transform* bar = customer.specialItemWaitingBar.get())
      bar->set_localScale(engine::Vector3(bar->localScale().x, fill, 0.0f));
    SetSpecialBarColour(customer, fill);
    co_yield nullptr;
  }
  // Served or already removed: nothing more to do.
  if (!customer.customerOrderedSpecialItem || customer.customerOrderedSpecialItem->empty() ||
      customer.customerOrderedSpecialItem->front().isServed)
    co_return;
  // The check above guarantees the non-empty order that TimeOut relies on.
  TimeOut(customer);
}

// --- Removal ---------------------------------------------------------------------------------

void CustomerExtras::RemoveSpecialItem(MoveCustomer& customer) {
  // A missing order also means the removal has already run, so a second call, say from a time-out
  // after a delivery, changes nothing.
  if (!customer.customerOrderedSpecialItem) return;

  // Looked up under this customer's own character only, so a removal never
  // touches another customer's dessert.
  if (!customer.customerOrderedSpecialItem->empty()) {
    // A reference into the order list, valid only until the reset further down; everything that
    // needs the dessert's id or slot has to happen before that.
    const SpecialItemDetail& dessert = customer.customerOrderedSpecialItem->front();
    // Only the current street's rows are searched. On street 0 the id decides between two copy
    // names: 10 leads to "SpecialItem1" and 11 to "SpecialItem2".
    for (const SpecialItemPlacement& placement : special_items::PlacementsOfStreet(Global::cityID)) {
      if (dessert.itemId != placement.itemId) continue;
      CustomerHandler* handler = CustomerHandler::instance();
      if (customer.customerNumber == dessert.customerNumber && handler &&
          InRange(handler->Customers, customer.customerNumber)) {
        if (engine::GameObject* character = handler->Customers[static_cast<size_t>(customer.customerNumber)].get())
          if (engine::Transform* copy = LiveChildNamed(character->transform(), placement.copyName))
            engine::Destroy(copy->gameObject());
      }
      // Item ids are unique in the table, so no later row can match.
      break;
    }
  }

  // A customer whose dishes are already served had only the dessert left to wait for, so it starts
  // to leave here. One still waiting for dishes stays and loses just the dessert.
  if (!customer.customerDetail.empty() && customer.customerDetail.front() &&
      customer.customerDetail.front()->isServed) {
    spawning::MoveSpritesToDefaultLayer(customer.customerNumber);
    // Picks one of the exits. The index is checked before use, so a shorter target list leaves the
    // current target in place.
    const int exit = LevelRandom::Range(0, 2);
    customer.isGoing = true;
    if (InRange(customer.customerGoingTarget, exit))
      customer.target = customer.customerGoingTarget[static_cast<size_t>(exit)];
  }

  // Dropping the order is what stops later work: the drain ends without a time-out when it finds
  // none, and a repeated removal returns on its first line.
  customer.customerOrderedSpecialItem.reset();
  customer.isStarted = false;
  // Undoes what Place switched on, the bar's parent and the background, whether or not a copy was
  // found to destroy.
  ShowSpecialItemBar(customer, false);
  if (customer.specialItemBg) customer.specialItemBg->SetActive(false);
}
