// Order building: the frame of GetOrder (guards, the dessert record, the walk
// over the ordered items with the slot counter, the common steps of a placed
// item) and the builder's life cycle.

#include "gameplay/customers/orders/CustomerOrderBuilder.h"

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/text/Format.h"
#include "gameplay/customers/character/MoveCustomer.h"
#include "gameplay/customers/handler/CustomerHandler.h"
#include "gameplay/customers/orders/CalloutArt.h"
#include "gameplay/customers/orders/CalloutBlocks.h"
#include "state/global/Global.h"

namespace {

// The limit is inclusive: city 23 still looks its items up with BlockFor, and city 24 is the first
// to take the festival lookup in GetOrder.
constexpr int kLastStreetWithOwnProducts = 23;

std::string Tag() { return CustomerHandler::kLogTag; }

// The (street, product) pairs already reported with no callout: a level
// orders the same dish many times, the log says it once.
std::set<std::pair<int, int>>& ReportedWithoutCallout() {
  // Built on the first call and kept for the whole run, so a pair stays reported across levels
  // until ResetForTests clears the set.
  static std::set<std::pair<int, int>> reported;
  return reported;
}

void ReportNoCallout(int productId, int street) {
  // emplace does the lookup and the insert in one step: its second is false when the pair is
  // already there, which ends the call before the message is formatted.
  if (!ReportedWithoutCallout().emplace(street, productId).second) return;
  engine::Log::Warning(
      engine::Format("{0} GetOrder: no order callout for product {1} on street {2}; the bubble "
                     "cannot show it.",
                     Tag(), productId, street));
}

// Puts one clone of the block's template on the callout at slot n; false when
// the street has no such template (the item then takes no slot).
bool PlaceItem(const callouts::Block& block, int productId, int n, engine::Vector3 anchor, engine::GameObject* figure,
               const CustomerHandler& handler) {
  // The index comes from the block, not from the handler, so it is checked against the street's
  // template list. An index out of range and an empty entry both leave original null and share the
  // error below.
  const int index = block.templateIndex;
  const bool known = index >= 0 && index < static_cast<int>(handler.item.size());
  engine::GameObject* original = known ? handler.item[static_cast<size_t>(index)].get() : nullptr;
  if (!original) {
    engine::Log::Error(engine::Format(
        "{0} GetOrder: product {1} needs callout template {2}, which the street does not have; it is left off the "
        "callout.",
        Tag(), productId, index));
    return false;
  }
  engine::GameObject* clone = engine::Instantiate(original);
  if (!clone) return false;
  engine::Transform* t = clone->transform();
  const callouts::Placement& place = block.placement;

  if (block.scale) t->set_localScale({*block.scale, *block.scale, 1.0f});
  if (block.pose) block.pose(*t);
  // World placement is done before the clone gets its parent: SetParent is told to keep the world
  // pose, so the spot beside the anchor survives the attachment. Slot n picks the height, while x
  // and z are the same for all three slots.
  if (place.kind == callouts::Placement::Kind::World)
    t->set_position({anchor.x + place.dx, anchor.y + (*place.tableY)[static_cast<size_t>(n)], anchor.z});
  if (block.paint) block.paint(*t);
  if (block.sortingOrder) callouts::SetSortingOrder(t, *block.sortingOrder);
  clone->set_name(std::to_string(productId));
  t->SetParent(figure->transform(), true);

  // These positions are local to the character, so they are set after SetParent; set earlier, they
  // would be read against another parent and then converted. Column, for example, takes x from its
  // column and y from row n of the table plus dy.
  switch (place.kind) {
    case callouts::Placement::Kind::Column:
      t->set_localPosition({(*place.tableX)[static_cast<size_t>(place.column)],
                            (*place.tableY)[static_cast<size_t>(n)] + place.dy, 1.0f});
      break;
    case callouts::Placement::Kind::Anchor: {
      engine::Transform* slots = figure->transform()->Find(CustomerOrderBuilder::kItemPosName);
      // Slots count from 0 and anchor names from 1, so slot 0 looks for the prefix followed by "1"
      // and slot 2 for the prefix followed by "3".
      const std::string name = place.anchorName + std::to_string(n + 1);
      engine::Transform* slot = slots ? slots->Find(name) : nullptr;
      // Reached both when the character has no slot parent and when that parent lacks this one
      // anchor.
      if (!slot) {
        engine::Log::Warning(
            engine::Format("{0} GetOrder: character {1} has no slot anchor \"{2}/{3}\"; product {4} "
                           "stays where its template is.",
                           Tag(), figure->name(), CustomerOrderBuilder::kItemPosName, name, productId));
        // Leaves only the switch: the clone remains attached, still gets afterAttach, is hidden,
        // and counts as placed, so it uses up its slot.
        break;
      }
      const engine::Vector3 at = slot->localPosition();
      t->set_localPosition({at.x, at.y + place.anchorDy[static_cast<size_t>(n)], 1.0f});
      break;
    }
    case callouts::Placement::Kind::Fixed:
      t->set_localPosition({place.x, place.y[static_cast<size_t>(n)], place.z});
      break;
    // World was positioned before the attachment, and None keeps the pose carried over from the
    // template, so neither has a local position to set.
    case callouts::Placement::Kind::World:
    case callouts::Placement::Kind::None:
      break;
  }
  // Runs last among the pose steps, so a block's hook can adjust the final local position for its
  // slot without being overwritten here.
  if (block.afterAttach) block.afterAttach(*t, n);
  clone->SetActive(false);
  return true;
}

}  // namespace

// The leading :: is required: inside the class the plain name means this method, which hides the
// type of the same name.
std::optional<::DonutStreetCalloutScaleSO> CustomerOrderBuilder::DonutStreetCalloutScaleSO() {
  return ::DonutStreetCalloutScaleSO::Load();
}

// --- GetOrder ------------------------------------------------------------------------------

void CustomerOrderBuilder::ResetForTests() { ReportedWithoutCallout().clear(); }

void CustomerOrderBuilder::GetOrder(int customerToCome, int availableCustomer, int placeID) {
  CustomerHandler* handler = CustomerHandler::instance();
  if (!handler) {
    engine::Log::Error(Tag() + " GetOrder found no customer handler in the scene; no order is built.");
    return;
  }
  const auto& customers = handler->Customers;
  const auto& details = handler->customerDetails;
  const int customerCount = static_cast<int>(customers.size());
  const int rowCount = static_cast<int>(details.size());

  // This check only logs, and control goes on to the next one. A negative placeID therefore leaves
  // its messages but still gets an order built, since the place is not used as an index here.
  if (customerToCome < 0 || availableCustomer < 0 || placeID < 0 || customers.empty() || details.empty()) {
    engine::Log::Error(
        engine::Format("Negative value detected  {0} {1} {2}", customerToCome, availableCustomer, placeID));
    engine::Log::Error(engine::Format("Empty List detected {0} {1}", customerCount, rowCount));
  }
  // Empty lists need no case of their own: with a count of 0, even index 0 fails the >= test and
  // the method returns.
  if (customerToCome < 0 || customerToCome >= rowCount || availableCustomer < 0 || availableCustomer >= customerCount) {
    engine::Log::Error(engine::Format(
        "{0} GetOrder index mismatch. customerToCome={1}, customerDetails.Count={2}, availableCustomer={3}, "
        "Customers.Length={4}, placeID={5}, timeCount={6}",
        Tag(), customerToCome, rowCount, availableCustomer, customerCount, placeID, handler->timeCount));
    engine::Log::Error(Tag() + " GetOrder returning early due to invalid indexes.");
    return;
  }

  const CustomerDetailPtr record = details[static_cast<size_t>(customerToCome)];
  engine::GameObject* figure = customers[static_cast<size_t>(availableCustomer)].get();
  if (!record || !figure) {
    engine::Log::Error(engine::Format("{0} GetOrder: row {1} or character {2} is missing; no order is built.", Tag(),
                                      customerToCome, availableCustomer));
    return;
  }

  // The character's own position is the fallback. Only blocks with World placement read the
  // anchor.
  engine::Vector3 anchor = figure->transform()->position();
  if (engine::Transform* itemPlace = figure->transform()->Find(kItemPlaceName)) {
    anchor = itemPlace->position();
  } else {
    engine::Log::Warning(
        engine::Format("{0} GetOrder: character {1} has no \"{2}\"; its callout is anchored on the "
                       "character itself.",
                       Tag(), figure->name(), kItemPlaceName));
  }

  if (record->isOrderedSpecialItem) {
    if (auto* move = figure->GetComponent<MoveCustomer>()) {
      // The whole list is replaced, so dessert records from an earlier visit of this pooled
      // character do not carry over. An order built at time 12 is due at 17, with a waiting time
      // of 8 seconds.
      move->customerOrderedSpecialItem = std::vector<SpecialItemDetail>{SpecialItemDetail(
          customerToCome, record->specialItemID, availableCustomer, engine::Time::time() + kSpecialItemSpawnDelay,
          false, kSpecialItemWaitingTime, false, false)};
    } else {
      engine::Log::Warning(engine::Format(
          "{0} GetOrder: character {1} has no customer component; the dessert of row {2} is not ordered.", Tag(),
          figure->name(), customerToCome));
    }
  }

  const bool festival = Global::cityID > kLastStreetWithOwnProducts;
  // A row without an item list is treated as an empty order: the loop does not run and the row is
  // still marked ordered.
  const std::vector<int> ordered = record->itemID.value_or(std::vector<int>{});
  std::vector<int> leftOff;
  int slot = 0;
  for (int productId : ordered) {
    const std::optional<callouts::Block> block =
        festival ? callouts::FestivalBlockFor(productId) : callouts::BlockFor(productId, *handler);
    // Tested before the slot limit, so an id with no picture is neither counted against the three
    // slots nor added to leftOff; it stays in the row's item list.
    if (!block) {
      ReportNoCallout(productId, Global::cityID);
      continue;
    }
    if (slot >= kCalloutSlots) {
      leftOff.push_back(productId);
      continue;
    }
    // The slot advances only after a successful placement, so a missing template leaves no gap: if
    // the second of three items fails, the third takes slot 1.
    if (PlaceItem(*block, productId, slot, anchor, figure, *handler)) ++slot;
  }

  // A callout has three slots: what does not fit cannot be shown, so it is no
  // longer owed either (the totals table keeps the order as loaded).
  if (!leftOff.empty() && record->itemID) {
    std::string ids;
    for (int productId : leftOff) {
      ids += (ids.empty() ? "" : ", ") + std::to_string(productId);
      auto& list = *record->itemID;
      // Searching from the back removes the last copy of a repeated id, matching the item that
      // found no slot. With three slots filled from 5, 7, 9, 5, the final 5 goes and the list
      // becomes 5, 7, 9. A reverse iterator's base() lies one past its element, so
      // next(last).base() is the forward iterator erase needs.
      if (auto last = std::find(list.rbegin(), list.rend(), productId); last != list.rend())
        list.erase(std::next(last).base());
    }
    // Recounted from the shortened list, so the count and the list agree after the removal.
    record->numberOfItemOrdered = static_cast<int>(record->itemID->size());
    engine::Log::Warning(engine::Format(
        "{0} GetOrder: customer {1} orders more than {2} items; product {3} is left off the callout and the order.",
        Tag(), record->id, kCalloutSlots, ids));
  }
  // Set even when no item could be placed. The early returns above leave the flag as it was.
  record->isOrdered = true;
}
