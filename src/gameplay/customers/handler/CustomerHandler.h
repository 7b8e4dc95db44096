#pragma once
// The level's customers: the customer table built from the level's rows, the
// spawning of due customers at free counter places, the bookkeeping of
// deliveries, tips and order repair, and the tap-serve reservations. One
// handler per street scene, reached through CustomerHandler::instance().
//
// The table exists twice, always with the same length and order:
// customerDetails, the live table (deliveries shorten its orders, patience
// runs down in it), and customerDetailsForTotal, the totals table (separate
// records keeping each order as loaded and the full patience). Whatever a
// customer is owed or has paid (served, bill, experience, tip) is written into
// both; the order list and the patience left only into the live one. A record's
// id is its index in both tables; records are appended during a level, never
// removed.
//
// The operations on customers are class-wide: they use the registered handler
// and answer a missing handler, an id out of range, a missing record or a
// missing scene object with -1, 0, false or nothing, never with an error.
// When an order list and the callouts shown over the customer disagree, the
// callouts count: what the player sees is what can be delivered.
//
// Deliberate choices:
//  - a level row that cannot be read (a cell that is not a whole number, more
//    item ids than its item count, a negative item count, an id that is not
//    its row number, a missing row) ends the table before that row with an
//    error naming the row; LevelData::maxCustomer is cut to the rows kept, so
//    the level plays the customers it could read;
//  - a due customer for whom every candidate character is already in use
//    waits for a later frame with one log line, instead of drawing a
//    character for ever;
//  - the extra-time booster on an empty table adds nobody, with an error line;
//  - callout children queued for destruction (a kitchen has just removed
//    them) do not count as shown.
// Main thread only.

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/MissingLookup.h"
#include "engine/core/Services.h"
#include "engine/core/Transform.h"
#include "gameplay/customers/handler/CustomerDetail.h"

class CustomerOrderBuilder;
class MoveCustomer;
class SpecialCustomerHandler;

class CustomerHandler : public engine::Behaviour {
  TRV_COMPONENT(CustomerHandler, "CustomerHandler")
 public:
  // RemoveDeliveredProductFromOrder: the product is not on the order.
  static constexpr int OrderRemoveNotFound = -2;
  // The most tip a customer pays, in coins.
  static constexpr int kTipCoins = 4;
  // Tag of the customer model's diagnostics.
  static constexpr const char* kLogTag = "[Customer_Debug]";
  // Callout children whose name begins with this are the dessert's.
  static constexpr const char* kSpecialItemChildPrefix = "SpecialItem";

  // --- Class-wide state -----------------------------------------------------------
  // How many children a customer character has of its own; the order's callout
  // items are the children from this index on. 8 until a handler is created.
  static inline int customerDefaultChildCount = 8;
  // Each customer's item count when the level started, in table order.
  static inline std::vector<int> customerItemOrderNumber;
  // Tap-serve reservations: customer id -> product id -> units promised (>= 1).
  static inline std::map<int, std::map<int, int>> _tapServeReservations;

  // The registered handler; when none is registered, the first one found in
  // the loaded scene (then registered). Null when the scene has none.
  static CustomerHandler* instance(const engine::SourceLocation& caller = engine::SourceLocation::current());
  // The statics above back to their start values, the registration dropped.
  static void ResetForTests();
  // customerDefaultChildCount of a street: 10 on streets 3, 4, 6, 9, 10, 11,
  // 15, 16, 18 and 20, 11 on the festival street (24), else 9.
  static int DefaultChildCountForStreet(int street);

  // --- Scene settings -------------------------------------------------------------
  // The street's customer characters; each carries a MoveCustomer, a
  // CustomerID and a CustomerCharacterstics, and is inactive while free.
  std::vector<engine::Ref<engine::GameObject>> Customers;
  // The festival's special-customer picker (extras); may be unset.
  engine::Ref<SpecialCustomerHandler> specialCustomerHandler;
  // The callout item templates, indexed by product id (used by order building).
  std::vector<engine::Ref<engine::GameObject>> item;

  // Positions of the item slots inside an order callout (used by order building).
  std::array<float, 3> offsetY{0.764f, -0.025f, -0.775f};
  std::array<float, 3> offsetX_TexMex{-1.6575f, -1.605f, -1.65f};
  std::array<float, 3> offsetY_TexMex{1.344f, 0.58f, -0.195f};
  std::array<float, 3> offsetY_Sandwich{0.764f, -0.05f, -0.9f};
  std::array<float, 3> offsetX_Breakfast{-1.6575f, -1.605f, -1.65f};
  std::array<float, 3> offsetY_Breakfast{1.5f, 0.74f, -0.035f};
  std::array<float, 3> offsetYWaffle{0.76f, -0.025f, -0.82f};
  std::array<float, 3> offsetX_SpaceStreet{-1.618f, -1.605f, -1.65f};
  std::array<float, 3> offsetX_TacoStreet{-1.618f, -1.605f, -1.65f};
  std::array<float, 3> offsetX_TandoorStreet{-1.618f, -1.605f, -1.65f};
  std::array<float, 3> offsetY_SpaceStreet{1.344f, 0.58f, -0.195f};
  std::array<float, 3> offsetY_TacoStreet{1.344f, 0.58f, -0.195f};
  std::array<float, 3> offsetY_TandoorStreet{1.414f, 0.568f, -0.294f};

  // --- The level's tables -----------------------------------------------------------
  CustomerTable customerDetails;          // live
  CustomerTable customerDetailsForTotal;  // totals (separate records)
  // Live records placed so far this level, in placing order (the same objects).
  CustomerTable cDetails;
  // Scratch list of the rows chosen while the dessert customers are drawn.
  std::vector<int> customerDemandingSpecialItem;

  // --- The level clock ------------------------------------------------------------------
  // Frame time at which the handler started; the tutorial moves it later to
  // hide the time a step held the clock.
  float startTime = 0.0f;
  // Level time elapsed (frame time - startTime), refreshed by GetCustomerToBeCome.
  float time = 0.0f;
  // The spawn clock in whole seconds, advanced by the level session.
  int timeCount = 0;

  // --- The customer table ------------------------------------------------------------------
  // Builds the level's table: clears the reservations, LoadLevel, then notes
  // each customer's item count.
  void StartLevel();
  // The table building proper, from LevelData's rows.
  void LoadLevel();

  // --- Spawning ---------------------------------------------------------------------------------
  // Places every customer whose spawn second has come at a free place with a
  // free character. cDetails, or null when a due customer found no free place
  // or no free character (it and the customers after it wait).
  CustomerTable* GetCustomerToBeCome();
  // The extra-time booster's three customers, due 5, 10 and 15 s after the
  // last customer of the table.
  void AddCustomerForExtraTimeBooster();
  // Sends away every customer whose patience ran out. The customer character
  // does the same itself; nothing in the level calls this.
  void WaitTimeOver();

  // --- Counting (class-wide) --------------------------------------------------------------------
  // The first character in Customers order that exists, is switched on and
  // shows record id; null for a negative id.
  static engine::Transform* FindActiveCustomerTransform(int customerDetailsId);
  static bool IsSpecialItemChild(const engine::Transform* child);
  // Regular callout children counting for productId (any product when it is
  // negative), from the last child down to customerDefaultChildCount; with
  // activeOnly, switched-off children are skipped.
  static int CountRegularCalloutChildren(const engine::Transform* customerTransform, int productId, bool activeOnly);
  static int CountActiveCalloutsForProduct(const engine::Transform* customerTransform, int productID);
  static int CountTotalRegularCalloutChildren(const engine::Transform* customerTransform);
  static int CountRequestedProduct(const CustomerDetail* customerDetail, int productID);
  static int CountRequestedSpecialItem(const CustomerDetail* customerDetail, int specialProductID);

  // --- Delivery (class-wide) ---------------------------------------------------------------------
  // Removes one delivered product from the live order: the items still owed,
  // OrderRemoveNotFound when the product is neither on the list nor shown, -1
  // for invalid input.
  static int RemoveDeliveredProductFromOrder(int customerDetailsId, int deliveredProductId);
  // After a delivery: marks a complete order served and books its tip. True
  // only when the order is complete although its list held an entry when the
  // call began (the caller then sends the customer away).
  static bool FinalizeOrderAfterDelivery(engine::Transform* customerTransform, int customerDetailsId);
  // 4 when the bar shows at least half or more than half the patience is
  // left, else 0.
  static int CalculateTipAmount(int customerDetailsId, const MoveCustomer* moveCustomer);
  // The customer's tip, computed and booked only when none was booked yet.
  static int EnsureTipAwardedForCompletedOrder(int customerDetailsId, const MoveCustomer* moveCustomer);
  // Books a tip into the level and lifetime counters, quests and achievements.
  static void RecordTipGlobals(int tipAmount);
  // A pending dessert no longer holds a customer who is leaving.
  static void ResolveSpecialItemGateOnDeparture(int customerDetailsId);
  // Whether the customer no longer keeps the level from ending.
  static bool CountsAsCustomerWent(const CustomerDetail* customerDetail, int customerDetailsId);
  // The coins of served customers still lying uncollected on the counter.
  static int CoinAmountForServedCustomerWhoDidNotPaid();

  // --- Order repair (class-wide) -----------------------------------------------------------------
  // Items owed but no regular callout shown: nobody could ever deliver it.
  static bool IsOrderListGhost(const engine::Transform* customerTransform, const CustomerDetail* customerDetail);
  // Turns a ghost order into a completed one (served, tipped).
  static bool ClearGhostOrder(engine::Transform* customerTransform, int customerDetailsId);
  // Rebuilds the list when it is shorter than the callouts.
  static void SyncOrderListIfStale(const engine::Transform* customerTransform, CustomerDetail* customerDetail);
  // The list rebuilt from the callouts, in reverse child order.
  static void RepairItemIdListFromCallouts(CustomerDetail* customerDetail, const engine::Transform* customerTransform);
  // Rebuilds an emptied, unserved list while callouts are still shown; true
  // when the customer owes items again.
  static bool TryRestoreOrderListFromCalloutChildren(const engine::Transform* customerTransform,
                                                     CustomerDetail* customerDetail);

  // --- Tap-serve reservations (class-wide) -------------------------------------------------------
  // The standing customer with the least patience left who still needs a unit
  // of the product beyond those already promised; null when none.
  static engine::Transform* GetFirstCustomerForProduct(int productID);
  // The standing customer with the least patience left whose pending dessert
  // is this one and not yet promised; null when none.
  static engine::Transform* GetFirstCustomerForSpecialItem(int specialProductID);
  static bool ReserveCustomerProductForTapServe(const engine::Transform* customerTransform, int productId);
  static bool ReserveCustomerSpecialItemForTapServe(const engine::Transform* customerTransform, int specialProductId);
  static void ReleaseCustomerProductTapReservation(const engine::Transform* customerTransform, int productId);
  static void ReleaseAllTapReservationsForCustomer(int customerDetailsId);
  static void ClearTapServeReservations();
  static int GetTapServeReservationCount(int customerDetailsId, int productId);
  // Callouts showing the product (shown or not); with no regular callout at
  // all, the entries for it in the order list; 0 without record.
  static int CountTapServeEligibleProduct(const engine::Transform* customerTransform,
                                          const CustomerDetail* customerDetail, int productID);
  static int CountRemainingProductOrder(const engine::Transform* customerTransform,
                                        const CustomerDetail* customerDetail, int productID);

  // --- Life cycle ------------------------------------------------------------------------------------
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnApplicationQuit() override;

  // The order builder beside this handler, else the first one in the scene;
  // null when the scene has none (a placed customer's row is then marked
  // ordered without a callout, so it is never placed twice).
  CustomerOrderBuilder* OrderBuilder() const;

 private:
  // LoadLevel's steps.
  bool ReadCustomerRows();
  void ChooseSpecialItemCustomers();
  void ApplyInteriorUpgrades();
  void AddUpgradeCustomers(int extraCustomers);
  void SetStarTargets();

  // Spawning's steps.
  bool PlaceDueCustomers();
  void PlaceCustomer(int recordIndex, int placeIndex, int character, bool pickSpecialCustomer);
  // A character setting off while others still walk in starts behind them,
  // away from its place: all walk at one speed, so they stay apart.
  void LineUpBehindComing(engine::GameObject* figure, engine::Vector3 place);
  int DrawFreeCharacter(int recordIndex);
  bool IsPlaced(const CustomerDetailPtr& record) const;

  // The live record of id (index), or null.
  static CustomerDetail* LiveRecord(int customerDetailsId);
  static CustomerDetail* TotalsRecord(int customerDetailsId);

  // contracts::Customers while this handler lives in a scene the program's
  // customers do not serve.
  engine::ComponentServices sessionAnswer_;
  // The customer whose character shortage was last logged, so that a wait of
  // many frames is logged once.
  int characterWaitLogged_ = -1;

  static inline engine::Ref<CustomerHandler> _instance;
};
